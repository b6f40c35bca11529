// An empty sprite that holds positioned pictures and texts, so that a screen can move or hide them as one.
#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

class ZSpriteMerge : public engine::Sprite {
public:
    static ZSpriteMerge* spriteMerge();

    /// Places the sprite and stretches it to `size`, unless the size's width is 0.
    void addSprite(engine::Sprite* sprite, engine::Point point, engine::Size size);
    void addText(std::string_view text, engine::Point point, float fontSize, engine::Color colour);
};
