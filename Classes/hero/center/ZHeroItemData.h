// A small stand-alone hero card: head in its grade's frame, level badge, stars and the leader mark. The endless
// challenge shows it; nothing in the hero screens does.
#pragma once

#include "engine/scene/Node.h"

class ZHeroItemData : public engine::Node {
public:
    /// star + 1 stars are drawn; the level is the number on the badge.
    static ZHeroItemData* create(bool leader, int heroCode, int grade, int star, int level);

private:
    void build(bool leader, int heroCode, int grade, int star, int level);
};
