// The first-recharge gift popup: the gift after the player's last taken one, what is still to recharge for it, its
// rewards, a way to the charge list and the button that takes it. Nothing in the game opens it.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>

class ZByteBuffer;

class ZFirstFlushUI : public engine::Node {
public:
    static ZFirstFlushUI* create(engine::Node* target, ZSenderCallback taken);
    ZFirstFlushUI(engine::Node* target, ZSenderCallback taken);

    void chargeBtn(engine::Node* sender);
    void receiveBtn(engine::Node* sender);
    void closeBtn(engine::Node* sender);
    void receiveMsgFunc(ZByteBuffer* reply);
    static void S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// The gift stage shown: the one after the last taken; 0 when the table has none.
    int16_t stage() const { return stage_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Weak<engine::Node> target_;
    ZSenderCallback taken_;
    int16_t stage_ = 0;
    bool heroReward_ = false;
};
