// The hero choice for an open resource point: the player's free heroes, three places (the middle one the leader),
// and as the team changes its power against the point's, a success estimate, the expected gain and the time.
#pragma once

#include "ZData/explore/ZExplore.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "engine/scene/Node.h"
#include "explore/ZExploreRules.h"

#include <array>
#include <cstdint>
#include <vector>

class ZByteBuffer;
class ZExploreResourceMap;
class ZExploreResourceShowUI;
class ZHero;
class ZNMNumBase;
class ZScrollPage;
namespace engine {
class Label;
class Sprite;
}

// A row keeps its hero only as an id. The popup looks the hero up again when the row is chosen, so
// no stored pointer can outlive it.
class ZExploreResourceItem : public ZScrollItem {
public:
    static ZExploreResourceItem* create(const ZHero& hero, ZExploreResourceShowUI* popup);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void setStatus(bool chosen);

    int64_t heroId() const { return heroId_; }
    bool chosen() const { return chosen_; }

private:
    void init(const ZHero& hero, ZExploreResourceShowUI* popup);

    int64_t heroId_ = 0;
    // Weak because the popup holds references to its rows: a strong pointer back would keep both
    // alive.
    engine::Weak<ZExploreResourceShowUI> popup_;
    bool chosen_ = false;
    // The verdict of the last OnClickBefore, without which OnClick does nothing.
    bool clickable_ = false;
    engine::Rect rect_;
    // The cover and the mark are null while the row is not chosen.
    engine::Ref<engine::Sprite> cover_;
    engine::Ref<engine::Sprite> mark_;
};

class ZExploreResourceShowUI : public engine::Node {
public:
    static ZExploreResourceShowUI* create(int pointId, ZExploreResourceMap* map);

    int32_t calCurPower() const;
    void refreshPower();
    explore::Success getSucRate() const;
    // Works the estimate out anew from power_, so it is current only after refreshPower.
    engine::Color getSucRateColor() const { return getSucRate().color; }
    void refreshSucRate();
    void refreshEconomizeTime();
    static int32_t getMinute(int32_t seconds);
    int32_t getGoldNum() const;
    int32_t getPowerNum() const;
    int32_t getElseNum() const;
    void refreshRewardNum();
    void headTickCallBack(engine::Node* button);
    void startExploreCallBack(engine::Node* sender);
    void sendExploreRequest();
    void exploreServerMsgFunc(ZByteBuffer* reply);
    void closeBtnCallFunc(engine::Node* sender);

    /// Puts a hero into the first empty place, middle first; false when all three are taken.
    bool choose(ZExploreResourceItem& row);
    int filledPlaces() const;
    // Takes 0 to 2, and at() throws for anything else. The result is 0 for an empty place.
    int64_t placeHero(int place) const { return places_.at(static_cast<size_t>(place)); }
    int32_t rewardAmount() const { return reward_; }
    const std::vector<engine::Ref<ZExploreResourceItem>>& rows() const { return rows_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int pointId, ZExploreResourceMap* map);
    void buildLabels();
    void addCard(int place, const ZHero& hero);

    int pointId_ = 0;
    // The point's figures as copied when the popup was built.
    ZExplore::SEResourceInfo record_;
    engine::Weak<ZExploreResourceMap> map_;
    // Hero ids by place, 0 for an empty one. Index 1 is the leader.
    std::array<int64_t, 3> places_{};
    // Cards and buttons share the index of places_: a slot's pair is set while its id is not 0.
    std::array<engine::Ref<engine::Node>, 3> cards_;
    std::array<engine::Ref<engine::Node>, 3> cardButtons_;
    std::vector<engine::Ref<ZExploreResourceItem>> rows_;
    engine::Ref<ZScrollPage> page_;
    // Written by refreshPower alone; the success rate and the rewards read it instead of summing
    // again.
    int32_t power_ = 0;
    int32_t reward_ = 0;
    bool hasReward_ = false;
    // Holds a RewardLine value as an int, because that enum is private to the source file.
    int rewardLine_ = 0;
    engine::Ref<ZNMNumBase> powerNumber_;
    engine::Ref<engine::Label> success_;
    engine::Ref<engine::Label> saving_;
    engine::Ref<engine::Label> time_;
    // Stays null when the point's reward is not recognised, so it is tested before use.
    engine::Ref<engine::Label> rewardAmount_;
};
