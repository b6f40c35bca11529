// A picked-up reward that flies to its counter: a hop, a flight to the target, then it shrinks and fades. No screen
// creates one.
#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

class ZGoodsFall : public engine::Node {
public:
    enum ZGoodsFallType { Coin = 0, Power = 1, Item = 2, Equipment = 3, HeroCard = 4 };
    static constexpr float kLegSeconds = 0.25f;

    /// Starts at once from `from`; when it has faded, `done` is called with it and it removes itself. The picture
    /// is left out for a type outside 0..4.
    static ZGoodsFall* create(ZGoodsFallType type, int amount, engine::Point from, engine::Point to,
                              engine::Callback<engine::Node*> done);

    int getNumber() const { return amount_; }
    engine::Sprite* picture() const { return picture_; }

private:
    engine::Ref<engine::Sprite> picture_;
    int amount_ = 0;
};
