// The picture of a hero's card that the growth and formation lists drag: the grade's inner box, the head, the outer
// box, the level on its plate and the stars, merged into one node.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class ZHero;
class ZSpriteMerge;

namespace engine {
class Object;
}

/// Where the card's parts stand, from the card's centre.
struct ZHeroCardPlaces {
    engine::Size card;
    engine::Point box;
    engine::Size boxSize;
    engine::Point head;
    engine::Size headSize;
    engine::Point levelBg;
    engine::Size levelBgSize;
    engine::Point levelText;
    engine::Point stars;
    engine::Size starSize;
    float starGap = 0;
    engine::Point mark;
    engine::Size markSize;
};

namespace herocard {

/// A merge of the card's size that shows `hero`, or nothing for none. `carried` goes into its user data.
/// `underStars` adds what lies below the stars; it gets the card's centre, since a merge's children stand from its
/// lower-left corner.
ZSpriteMerge* picture(const ZHero* hero, const ZHeroCardPlaces& places, engine::Object* carried,
                      const std::function<void(ZSpriteMerge&, engine::Point)>& underStars = {});

}
