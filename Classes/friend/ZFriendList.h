// The friend list of the friends screen: a row per friend with the friend's leader hero, level, name, VIP level and
// total power, and buttons to give stamina, collect the stamina the friend gave, and delete the friend.
#pragma once

#include "ZData/records/ZSocialRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
class ZButton;
class ZScrollPage;
class ZNMNumBase;
namespace engine {
class Sprite;
}

/// A row of a player, on the friend list as on the add-friend page: a press on the leader hero darkens it until the
/// touch ends.
class ZFriendPlayerItem : public ZScrollItem {
public:
    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;

protected:
    /// What every such row shows: the background, the leader hero's head in its grade's frames with its level and
    /// stars, the level and the name in the VIP level's colour. A hero that is not known is not shown and cannot be
    /// pressed; one that is can be pressed within `heroArea`.
    void addPlayerParts(const SFVFriendInfo& record, engine::Rect heroArea);

    bool heroPressed_ = false;

private:
    engine::Rect heroRect_;
    bool hasHero_ = false;
    engine::Ref<engine::Sprite> cover_;
};

class ZFriendListItem : public ZFriendPlayerItem {
public:
    static ZFriendListItem* create(const SFVFriendInfo& record);

    void giveButtonCallBack(engine::Node* sender);
    void getButtonCallBack(engine::Node* sender);
    void deleteButtonCallBack(engine::Node* sender);
    void OnClick() override;

    int64_t playerId() const { return playerId_; }
    const SFVFriendInfo& record() const { return record_; }
    ZButton* giveButton() const { return give_; }
    ZButton* collectButton() const { return collect_; }

private:
    void init(const SFVFriendInfo& record);
    void confirmDelete(engine::Node* sender);
    /// The "not enough" dialog of a daily counter used up, with the way back to the friends screen.
    void counterUsedUp();

    int64_t playerId_ = 0;
    SFVFriendInfo record_;
    engine::Ref<ZButton> give_;
    engine::Ref<ZButton> collect_;
};

class ZFriendListContainer : public engine::Node {
public:
    static ZFriendListContainer* create();
    ~ZFriendListContainer() override;

    void refreshFriendList();
    void playListEnterEffect(engine::Callback<engine::Node*> done);
    void playListExitEffect(engine::Callback<engine::Node*> done);

    void getStaminaMsgFunc(ZByteBuffer* reply);
    void giveStaminaMsgFunc(ZByteBuffer* reply);
    void deleteFriendMsgFunc(ZByteBuffer* reply);
    void friendHeroMsgFunc(ZByteBuffer* reply);

    const std::vector<engine::Ref<ZFriendListItem>>& rows() const { return rows_; }
    bool lastWasGift() const { return lastWasGift_; }
    /// Whether a friend has sent stamina that the player may still collect today: the list tab's red point.
    static bool giftWaiting();

protected:
    void onEnter() override;

private:
    void init();
    void refreshAfterDialog(engine::Node* sender);

    engine::Ref<ZScrollPage> page_;
    std::vector<engine::Ref<ZFriendListItem>> rows_;
    engine::Ref<ZNMNumBase> count_;
    bool lastWasGift_ = false;
};
