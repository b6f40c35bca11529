// The add-friend page of the friends screen: the player's own id, a search by another player's id, and in one place
// either the friend requests received (accept or refuse) or the player found (ask to be friends).
#pragma once

#include "ZData/records/ZSocialRecords.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"
#include "friend/ZFriendList.h"

#include <vector>

class ZByteBuffer;
class ZEditBox;
class ZScrollPage;
namespace engine {
class Sprite;
}

// The inherited addPlayerParts draws the player, and heroPressed_ records whether the touch began
// on the hero, so OnClick can tell a press there from one elsewhere in the row.
class ZAddFriendItem : public ZFriendPlayerItem {
public:
    static ZAddFriendItem* create(const SFVFriendInfo& record, bool isSearchRow);

    void appAddFriendCallBack(engine::Node* sender);
    void agreeCallBack(engine::Node* sender);
    void repulseCallBack(engine::Node* sender);
    void OnClick() override;

    int64_t playerId() const { return playerId_; }

private:
    void init(const SFVFriendInfo& record, bool isSearchRow);

    bool search_ = false;
    int64_t playerId_ = 0;
    // ZFriendListItem finds the hero id in the player's friends at the click. A player on this
    // page need not be a friend yet, so the row has a field of its own for it.
    int64_t heroId_ = 0;
};

class ZAddFriendContainer : public engine::Node, public engine::EditBoxDelegate {
public:
    static ZAddFriendContainer* create();

    void playListEnterEffect(engine::Callback<engine::Node*> done);
    // ZFriendView shows the friend list, or leaves the screen, from `done`, so the effect has to
    // run it even with no rows to move. For the enter effect the view passes an empty callback.
    void playListExitEffect(engine::Callback<engine::Node*> done);
    void editingEnded(engine::EditBox& box) override;
    void searchCallBack(engine::Node* sender);

    void searchMsgFunc(ZByteBuffer* reply);
    void requestMsgFunc(ZByteBuffer* reply);
    void answerMsgFunc(ZByteBuffer* reply);
    void heroMsgFunc(ZByteBuffer* reply);

    ZEditBox* editBox() const { return edit_; }
    // Returned by reference: a caller that keeps a row past a change of the list needs its own
    // Ref.
    const std::vector<engine::Ref<ZAddFriendItem>>& requestRows() const { return requestRows_; }
    const std::vector<engine::Ref<ZAddFriendItem>>& searchRows() const { return searchRows_; }
    bool searchShown() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void fillRequests();
    void showSearch(bool shown);

    engine::Ref<ZEditBox> edit_;
    engine::Ref<ZScrollPage> requests_;
    engine::Ref<ZScrollPage> searches_;
    std::vector<engine::Ref<ZAddFriendItem>> requestRows_;
    std::vector<engine::Ref<ZAddFriendItem>> searchRows_;
    std::vector<SFVFriendInfo> found_;
};
