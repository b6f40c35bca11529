// The chapter story: a full-screen popup that flashes in, types the opening or completion story of a chapter, then
// shows that the chapter opened or was completed. Closing it tells the owner, which reports the story as seen.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Node.h"

#include <string>

class ZRichText;
namespace engine {
class Armature;
class Sprite;
}

class ZFBStoryDescribe : public engine::Node {
public:
    static constexpr int kSceneZ = 107;
    static constexpr int kAnimationZ = 108;
    static constexpr int kFlashZ = 109;
    static constexpr int kTouchPriority = -130;
    static constexpr float kFadeSeconds = 1.5f;

    /// Opens the popup of a story on the running scene; `completion` picks the completion look over the opening.
    static ZFBStoryDescribe* showUI(int storyId, ZSenderCallback onClose, int unused, bool completion);
    ~ZFBStoryDescribe() override;

    void playSelfAnimateIn();
    void setSelfVisableTrue();
    void inCallBack();
    void playStatusAnimateCallBack(engine::Node* sender);
    void statusCompleteCallBack(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void outCallBack();
    void playSelfAnimateOut();
    void setSelfVisableFalse();
    void closeSelf();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    bool mayClose() const { return mayClose_; }
    int storyId() const { return storyId_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build(int storyId, bool completion);
    void typeNext(float dt);
    void dropAnimation(engine::Ref<engine::Armature>& armature, const char* spec);

    int storyId_ = 0;
    ZSenderCallback onClose_;
    std::string status_;
    std::string text_;
    size_t typed_ = 0;
    engine::Ref<ZRichText> typing_;
    engine::Ref<engine::Armature> continue_;
    engine::Ref<engine::Armature> statusAnimation_;
    engine::Ref<engine::Sprite> flash_;
    bool mayClose_ = false;
    bool closed_ = false;
};
