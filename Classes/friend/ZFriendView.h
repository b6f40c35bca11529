// The friends screen: the friend list (tab 0) and the add-friend page (tab 1) under one tab bar, each tab with its
// red point, and the back button to the home view.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>

class ZAddFriendContainer;
class ZFriendListContainer;
class ZTagList;
namespace engine {
class Sprite;
}

class ZFriendView : public engine::Node {
public:
    static ZFriendView* create(int tab);

    void refreshFriendListContainer();
    void refreshRedPoints();
    /// The exit slide of the page on show, then `done`; at once when none shows.
    void playFriendViewExitEffect(engine::Callback<> done);
    void onClickFriendList(int64_t playerId);
    void tabCallBack1(engine::Node* sender);
    void tabCallBack2(engine::Node* sender);
    void leftUpCallBack(engine::Node* sender);

    ZFriendListContainer* friendList() const { return list_; }
    ZAddFriendContainer* addFriends() const { return add_; }
    bool listRedPoint() const;
    bool addRedPoint() const;

protected:
    void onEnter() override;

private:
    void init(int tab);
    void removeEmptyPictures();
    void showListAfterExit(engine::Node* sender);
    void showAddAfterExit(engine::Node* sender);
    void backAfterExit();
    void backDark(engine::Node* sender);

    int startTab_ = 0;
    engine::Ref<ZTagList> tags_;
    engine::Ref<ZFriendListContainer> list_;
    engine::Ref<ZAddFriendContainer> add_;
    engine::Ref<engine::Sprite> listRed_;
    engine::Ref<engine::Sprite> addRed_;
    engine::Ref<engine::Sprite> emptyBg_;
    engine::Ref<engine::Sprite> emptyText_;
};
