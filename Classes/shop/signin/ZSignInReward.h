// The seven-day sign-in popup: one cell per sign-in day with its reward, the claimable day highlighted with a
// receive button, days taken marked with a hook. The main layer opens it on entering when a day is claimable.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;

/// Modal: swallows every touch. It has no close button and leaves after a successful claim.
class ZSignInReward : public engine::Node {
public:
    static constexpr size_t kCells = 7;

    static ZSignInReward* create();
    ZSignInReward();

    void receiveSignInRewardBtn(engine::Node* sender);
    void signInRewardMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_signInRewardMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int claimDay() const { return day_; }
    /// The days in cell order.
    const std::vector<int>& shownDays() const { return shown_; }
    bool waiting() const { return waiting_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addCell(const struct SPSignInReward& entry, size_t position);

    int day_ = 0;
    int32_t amount_ = 0;
    std::vector<int> shown_;
    bool waiting_ = false;
    bool claimed_ = false;
};
