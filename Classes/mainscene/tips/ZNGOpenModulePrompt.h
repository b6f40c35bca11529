// The module-opened card: a full-screen card that announces a newly opened feature with its picture, a close
// button and a go button that jumps to the feature; a guide step points at the go button and, after the jump, at
// the feature's first control.
#pragma once

#include "ZUtility/ZUtility.h"
#include "engine/scene/Node.h"

class ZNGOpenModulePrompt : public engine::Node {
public:
    static constexpr int kSceneZ = 104;

    /// What the card knows of a module type; types 0, 1 and from 14 on have no picture and no steps.
    struct SModule {
        ZUtility::EZModuleOpenType type{};
        const char* picture = nullptr;
        int stepOnShow = 0;
        int stepAfterJump = 0;
    };
    static const SModule* moduleOf(ZUtility::EZModuleOpenType type);

    /// Replaces a shown card (closing the open guide step first) with one for the type, at the screen's centre.
    static ZNGOpenModulePrompt* show(ZUtility::EZModuleOpenType type);
    static ZNGOpenModulePrompt* instance_;

    explicit ZNGOpenModulePrompt(ZUtility::EZModuleOpenType type);
    ~ZNGOpenModulePrompt() override;

    ZUtility::EZModuleOpenType type() const { return type_; }
    void closeBtn(engine::Node* sender);
    void goBtn(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void zoomEnded();
    /// Opens the module's screen on the main layer; false when it has none.
    void jump();

    ZUtility::EZModuleOpenType type_;
    engine::Ref<engine::Node> content_;
};
