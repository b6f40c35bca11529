// One page of the formation screen: three platforms, the leader's in the middle, each with the standing hero, its
// type icon and its stars. Places are numbered 0 right, 1 middle (the leader), 2 left.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Armature;
class Sprite;
}
class ZHero;
class ZHeroTeamUI;
class ZStarUI;

class ZHeroTeamNode : public engine::Node {
public:
    static ZHeroTeamNode* create(int index, int mode, int edit);
    ~ZHeroTeamNode() override;

    /// Each returns whether the hero was put there; the guide's gates may refuse it. Null empties the place.
    bool setLeftHero(const ZHero* hero);
    bool setMiddleHero(const ZHero* hero);
    bool setRightHero(const ZHero* hero);
    /// Puts the hero of a place, by place number.
    bool setPlaceHero(int place, const ZHero* hero);
    /// The leader's figure back on its platform at its normal size.
    void resetMiddleHeroPos();

    engine::Weak<ZHeroTeamUI> owner;
    int index() const { return index_; }
    /// The id of the hero at a place, 0 when empty (and for an endless enemy, which has no id).
    int64_t heroAt(int place) const { return heroIds_.at(static_cast<size_t>(place)); }
    /// The hero at a place: the player's, or on a read-only page the one made from the other player's record.
    const ZHero* heroOf(int place) const;
    /// The HP bar over a place's hero, or null.
    engine::Node* hpBarAt(int place) const { return place >= 0 && place < 3 ? hpBars_[slotOf(place)].get() : nullptr; }
    /// The standing figure of a place, or null.
    engine::Node* figureAt(int place) const;
    engine::Point heroPosition(int place) const;
    /// The lists left to right hold places 2, 1 and 0.
    static size_t slotOf(int place) { return static_cast<size_t>(2 - place); }

private:
    void build(int index, int mode, int edit);
    void buildPlace(size_t slot);
    void clearPlace(size_t slot);
    void showHero(size_t slot, const ZHero& hero);
    bool putHero(int place, const ZHero* hero);

    int index_ = 0;
    int mode_ = 0;
    int edit_ = 0;
    std::array<int64_t, 3> heroIds_{};
    std::array<engine::Ref<ZStarUI>, 3> stars_;
    std::array<engine::Ref<engine::Sprite>, 3> shadows_;
    std::array<engine::Ref<engine::Sprite>, 3> typeIcons_;
    std::array<engine::Point, 3> heroPositions_;
    std::array<engine::Size, 3> heroSizes_;
    std::array<engine::Ref<engine::Node>, 3> figures_;
    std::array<std::string, 3> specs_;
    std::array<engine::Point, 3> touchPositions_;
    std::array<engine::Size, 3> touchSizes_;
    std::array<engine::Ref<engine::Node>, 3> hpBars_;
    bool showHp_ = false;
    /// Read-only pages: the heroes made from the other player's record, in place order.
    std::array<std::unique_ptr<ZHero>, 3> others_;
};
