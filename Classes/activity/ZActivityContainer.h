// The activity screen: a background and the list of activity groups. Opening it asks the server for the activity
// data; the player's state rebuilds the list when the answer comes while this screen is current.
#pragma once

#include "ZData/activity/ZActivity.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace engine {
class Sprite;
}

class ZActivityListItem : public engine::Node {
public:
    enum Kind { Group = 0, Entry = 1 };

    /// A row of the player's activity data: group `group`, and for an entry row its entry `entry`.
    static ZActivityListItem* create(int kind, int group, int entry);

    void setIsOpenList(bool unfolded);
    bool getIsOpenList() const { return unfolded_; }
    void setZheZhaoIsVisible(bool visible);

    int kind() const { return kind_; }
    int32_t groupId() const { return groupId_; }
    bool hasEntries() const { return hasEntries_; }
    const ZActivity::SASmallFbData& entry() const { return entry_; }
    bool entryOpen() const { return entryOpen_; }

    engine::Point homePoint;

private:
    void buildGroup(const ZActivity::SABigFbData& group);
    void buildEntry(const ZActivity::SASmallFbData& entry);

    int kind_ = Group;
    int32_t groupId_ = 0;
    bool hasEntries_ = false;
    bool unfolded_ = false;
    engine::Sprite* up_ = nullptr;
    engine::Sprite* down_ = nullptr;
    engine::Node* mask_ = nullptr;
    ZActivity::SASmallFbData entry_;
    bool entryOpen_ = false;
};

class ZActivityList : public engine::Node {
public:
    static ZActivityList* create(engine::Size view, engine::Size groupRow, engine::Size entryRow);

    void registerInfo();
    void createActivityList();
    void playOnEnterEffect();
    void updatePlayOnEnterEffect(float dt);
    void correctionContainerPos();
    engine::Rect getItemRect(const ZActivityListItem& row) const;
    void clickBigFb(engine::Node* sender);
    void clickSmallFb();
    void clickSmallFBCallFunc(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    const std::vector<engine::Ref<ZActivityListItem>>& rows() const { return rows_; }
    engine::Node* content() const { return content_; }
    float contentHeight() const { return contentHeight_; }
    bool unfolded() const { return unfolded_; }
    int32_t unfoldedGroup() const { return unfoldedGroup_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(engine::Size view, engine::Size groupRow, engine::Size entryRow);
    void addRow(ZActivityListItem* row, engine::Size size);
    bool inView(engine::Point world) const;
    void releasedOn(ZActivityListItem& row);
    void fling(float seconds);

    engine::Size view_;
    engine::Size groupRow_;
    engine::Size entryRow_;
    engine::Point top_;
    engine::Node* content_ = nullptr;
    std::vector<engine::Ref<ZActivityListItem>> rows_;
    int pressed_ = -1;
    int64_t beganMs_ = 0;
    int64_t endedMs_ = 0;
    bool moved_ = false;
    bool upward_ = false;
    bool unfolded_ = false;
    int32_t unfoldedGroup_ = 0;
    bool firstBuild_ = true;
    float contentHeight_ = 0;
    ZWinScrollBar* scrollBar_ = nullptr;
    // What was tapped, copied at the tap: a new activity push during the darkening replaces every row.
    int32_t clickedGroup_ = 0;
    std::optional<ZActivity::SASmallFbData> clickedEntry_;
};

class ZActivityContainer : public engine::Node {
public:
    static ZActivityContainer* create();

    void createActivityList();
    ZActivityList* list() const { return list_; }

private:
    void init();

    ZActivityList* list_ = nullptr;
};
