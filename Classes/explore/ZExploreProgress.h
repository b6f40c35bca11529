// The progress of a resource exploration under way: the team that went out, the point's power and the server's
// estimate, the expected gain, the time, the progress, and a button that finishes it at once for diamonds.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>

class ZByteBuffer;
class ZExploreResourceMap;
class ZScrollBarBase;
namespace engine {
class Label;
}

class ZExploreProgress : public engine::Node {
public:
    static ZExploreProgress* create(int pointId, ZExploreResourceMap* map, ZSenderCallback onFinished);

    void topUI();
    void centerUI();
    void downUI();
    int32_t getGoldNum() const;
    int32_t getPowerNum() const;
    int32_t getElseNum() const;
    static int32_t getMinute(int32_t seconds);
    void refreshBar(float dt);
    void finishBtn(engine::Node* sender);
    void finishExploreMsgFunc(ZByteBuffer* reply);
    void closeBtn(engine::Node* sender);

    int32_t cost() const { return cost_; }
    /// The fraction shown: the record's progress while under way, all of it once finished, none otherwise.
    float fraction() const;
    std::string percentText() const;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int pointId, ZExploreResourceMap* map, ZSenderCallback onFinished);

    int pointId_ = 0;
    engine::Weak<ZExploreResourceMap> map_;
    ZSenderCallback onFinished_;
    int32_t power_ = 0;
    int32_t cost_ = 1;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Label> percent_;
    engine::Ref<ZScrollBarBase> bar_;
    engine::Weak<engine::Node> prompt_;
};
