// The page area of the team strip, built for one shown team: a page per open team with the three heroes on their
// places, turned by swipes with wrap-around, clipped to the strip. A tap opens the team formation screen.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZMainTeamNode : public engine::Node {
public:
    static constexpr int kPlaces = 3;
    /// A move shorter than this in both directions is a tap.
    static constexpr float kTapDistance = 20;
    static constexpr float kSlideSeconds = 0.3f;

    /// What a place shows of its hero; all empty for an empty place.
    struct SPlace {
        int star = 0;
        std::string showPicture;
        std::string showRect = "0,0,0,0";
        std::string armature;
        std::string plate;
    };

    static ZMainTeamNode* create(int team);
    ~ZMainTeamNode() override;

    void initArray();
    /// Orders and places the pages so that the shown team comes first.
    void resiveContianerPos();
    engine::Rect getRect() const { return touchRect_; }
    /// After a page slide: the tag list takes the new team.
    void moveCallFunc();
    void changeTeamBtnEffectCallFunc(engine::Node* sender);

    int curTeamIndex() const { return curTeamIndex_; }
    int teamCount() const { return static_cast<int>(teams_.size()); }
    const std::vector<engine::Ref<engine::Node>>& pageList() const { return pageList_; }
    /// The page of a team, in team order.
    engine::Node* page(int team) const { return pages_.at(static_cast<size_t>(team)); }
    const SPlace& place(int team, int place) const { return teams_.at(static_cast<size_t>(team)).at(place); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int team);
    engine::Node* buildPage(int team);
    void addHero(engine::Node& page, int team, int place);
    void addStars(engine::Node& page, int place, int stars);
    void dragPages(float dx);
    void slide(engine::Node* page, engine::Point to, bool last);

    engine::Ref<engine::Node> pageContainer_;
    engine::Rect touchRect_;
    engine::Point touchBeginPos_;
    engine::Point touchEndPos_;
    int32_t curTeamIndex_ = 0;
    float pageWidth_ = 0;
    std::vector<std::array<SPlace, kPlaces>> teams_;
    std::vector<engine::Ref<engine::Node>> pages_;
    std::vector<engine::Ref<engine::Node>> pageList_;
    /// The figure files this area loaded, each given back once when it goes.
    std::vector<std::string> loadedSpecs_;
};
