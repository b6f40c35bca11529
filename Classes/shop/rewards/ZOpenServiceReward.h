// The login-reward popup of a new server: one row per login-reward day of the player with its rewards and a
// receive button. No screen opens it; the server's login rewards still come with every login.
#pragma once

#include "ZData/records/ZRewardRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZButton;
class ZByteBuffer;
class ZOpenServiceReward;
class ZScrollPage;

/// One day: its picture, its rewards and a button by its state.
class ZOSRewardItem : public ZScrollItem {
public:
    static ZOSRewardItem* create(const SPRewardInfo& entry, ZOpenServiceReward& popup);
    ZOSRewardItem(const SPRewardInfo& entry, ZOpenServiceReward& popup);

    void receiveBtn(engine::Node* sender);

    int16_t entryId() const { return id_; }
    ZButton* button() const { return button_; }

private:
    int16_t id_ = 0;
    engine::Weak<ZOpenServiceReward> popup_;
    ZButton* button_ = nullptr;
};

/// Swallows every touch while it lives. The caller places it on the window's centre and adds it.
class ZOpenServiceReward : public engine::Node {
public:
    /// `closed` is called when the popup closes.
    static ZOpenServiceReward* create(ZSenderCallback closed);
    explicit ZOpenServiceReward(ZSenderCallback closed);

    /// Sends the claim of one day; the day counts as received once the server agrees.
    void receive(int16_t entryId);
    void closeBtn(engine::Node* sender);

    void receiveRewardMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_receiveRewardMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// The days listed, in order.
    const std::vector<engine::Ref<ZOSRewardItem>>& rows() const { return rows_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Lists the days; received ones only when `all`.
    void buildList(bool all);

    ZSenderCallback closed_;
    engine::Ref<ZScrollPage> page_;
    std::vector<engine::Ref<ZOSRewardItem>> rows_;
    int16_t pending_ = 0;
    bool waiting_ = false;
};
