// The online-reward popup: the current reward's items, and a countdown that becomes the receive button when the
// reward is due.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>

class ZByteBuffer;
namespace engine {
class Label;
}

class ZOnlineRewardsUI : public engine::Node {
public:
    static ZOnlineRewardsUI* create(engine::Node* target, ZSenderCallback collected);
    ZOnlineRewardsUI(engine::Node* target, ZSenderCallback collected);

    void initViewUI();
    void update(float dt) override;
    void receiveBtn(engine::Node* sender);
    void closeBtn(engine::Node* sender);
    void receiveMsgFunc(ZByteBuffer* reply);
    static void S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int32_t rewardId() const { return rewardId_; }
    /// Null once the reward is due.
    engine::Label* countdown() const { return countdown_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Weak<engine::Node> target_;
    ZSenderCallback collected_;
    int32_t rewardId_ = 0;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::Node> content_;
};
