// The small hero card of the arena screens: quality frames, head, level badge, an optional star row and an optional
// leader mark. The exploration team choice uses it as well.
#pragma once

#include "engine/scene/Node.h"

class ZHero;

namespace engine {
class Label;
class Sprite;
}

class ZAreanaHeroItem : public engine::Node {
public:
    static ZAreanaHeroItem* create(const ZHero* hero, bool leaderMark, bool stars);
    /// An empty card.
    static ZAreanaHeroItem* create();

    void resetCrownPos(engine::Point point);
    /// Mirrors the head, for opponents.
    void overturnHeroImg();
    /// Lays the card out again by three layout elements: the frame, the head and the level badge.
    void resetALLPos(int frameId, int headId, int levelId);

private:
    void build(const ZHero& hero, bool leaderMark, bool stars);
    void addStars(int star);

    engine::Sprite* inSideBox_ = nullptr;
    engine::Sprite* head_ = nullptr;
    engine::Sprite* outSideBox_ = nullptr;
    engine::Sprite* levelBg_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Sprite* crown_ = nullptr;
};
