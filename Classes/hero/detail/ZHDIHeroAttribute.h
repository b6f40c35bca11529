// The header of the hero detail screen: portrait, stars, combat power, level and the eight attributes.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Label;
class Sprite;
}
class ZHero;

class ZHDIHeroAttribute : public engine::Node {
public:
    static ZHDIHeroAttribute* create();
    /// `ownHero` false: another player's hero, whose level the viewer's own level does not cap.
    void refreshAttributeShow(const ZHero& hero, bool ownHero = true);

    engine::Label* powerLabel() const { return power_; }
    engine::Label* levelLabel() const { return level_; }
    engine::Label* attributeLabel(size_t k) const { return values_.at(k); }
    int litStars() const;

private:
    void build();

    std::array<engine::Ref<engine::Sprite>, 5> lit_;
    std::array<engine::Ref<engine::Sprite>, 5> unlit_;
    engine::Ref<engine::Sprite> portrait_;
    engine::Ref<engine::Label> power_;
    engine::Ref<engine::Label> level_;
    std::array<engine::Ref<engine::Label>, 8> values_;
};

/// The level a hero can reach now: the smaller of the player level's hero cap and its grade's cap.
int heroLevelLimit(const ZHero& hero);
