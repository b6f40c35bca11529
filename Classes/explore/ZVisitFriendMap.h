// The friend-visit map: one point per friend found, each with the friend's leader, name and, while a visit runs,
// its progress; the visit popup that starts a visit with the items it asks for; a paid refresh of the friends.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"
#include "explore/ZExploreContainer.h"

#include <cstdint>
#include <vector>

class ZButton;
class ZByteBuffer;
class ZScrollBarBase;
namespace engine {
class Label;
class Sprite;
}

class ZVisitFriendItem : public engine::Node {
public:
    static ZVisitFriendItem* create(int recordId);

    void setZheZhaoIsVisible(bool shown);
    void updateScrollPercentage(float dt);

    int recordId() const { return recordId_; }
    /// The record's state when the point was built.
    int builtState() const { return state_; }
    bool hasBar() const { return bar_ != nullptr; }
    std::string percentText() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int recordId);

    int recordId_ = 0;
    int state_ = 0;
    engine::Ref<engine::Sprite> mask_;
    engine::Ref<ZScrollBarBase> bar_;
    engine::Ref<engine::Label> percent_;
};

class ZVisitFriendMap : public engine::Node {
public:
    static ZVisitFriendMap* create();

    void addFriendInfo();
    void refreshVisitFriend(engine::Node* sender);
    void sendexplorrFriend(engine::Node* sender);
    void explorrFriendBtn(engine::Node* sender);
    void exploreFriendMsgFunc(ZByteBuffer* reply);
    void refreshFriendVisitMsgFunc(ZByteBuffer* reply);
    void refreshFriendBtn(engine::Node* sender);
    void refreshFriendCallFunc(engine::Node* sender);
    void rulesExplainBtn(engine::Node* sender);
    static engine::Rect getItemRect(const engine::Node& item);

    size_t pointCount() const { return points_.size(); }
    ZVisitFriendItem* point(size_t index) const { return points_.at(index).get(); }
    bool searching() const { return search_.running(); }
    bool noVisitUnderWay() const { return noVisitUnderWay_; }
    int32_t refreshPrice() const { return price_; }
    /// The popup a point opened, while it is open.
    engine::Node* openPopup() const { return popup_.get(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    ZVisitFriendItem* pressedPoint() const;
    void openPoint(ZVisitFriendItem& point);
    void showPrompt(int kind);

    engine::Ref<engine::Node> panel_;
    std::vector<engine::Ref<ZVisitFriendItem>> points_;
    int pressed_ = -1;
    bool noVisitUnderWay_ = true;
    int32_t price_ = 0;
    ZExploreSearch search_;
    engine::Weak<engine::Node> popup_;
    engine::Weak<engine::Node> prompt_;
};

class ZVisitFriend : public engine::Node {
public:
    static ZVisitFriend* create(int recordId, ZVisitFriendMap* map, ZSenderCallback onVisited);

    void topUI();
    void centerUI();
    void downUI();
    void visitBtn(engine::Node* sender);
    void startVisitFriendMsgFunc(ZByteBuffer* reply);
    void closeBtn(engine::Node* sender);

    bool canVisit() const { return canVisit_; }
    int32_t soulStoneCode() const { return soulStone_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int recordId, ZVisitFriendMap* map, ZSenderCallback onVisited);

    int recordId_ = 0;
    engine::Weak<ZVisitFriendMap> map_;
    ZSenderCallback onVisited_;
    bool canVisit_ = true;
    engine::Ref<engine::Node> panel_;
    int32_t soulStone_ = 0;
};

namespace explore {

/// The gains of a visit, shared by the visit popup and its progress: the leader's soul stone, badges and minutes.
struct VisitGains {
    ElementId mayBring;
    ElementId stoneNode;
    ElementId name;
    ElementId alwaysBrings;
    ElementId badgeNode;
    ElementId time;
};
void addVisitGains(engine::Node& panel, const VisitGains& places, int32_t soulStoneCode, int32_t minutes);

/// The visit's top: caption, friend name, three heads with the leader mark; returns the leader's soul stone code.
struct VisitTop {
    ElementId caption;
    ElementId left;
    ElementId middle;
    ElementId right;
    ElementId head;
    ElementId levelBadge;
    ElementId leaderMark;
};
int32_t addVisitTop(engine::Node& panel, const VisitTop& places, int recordId);

}
