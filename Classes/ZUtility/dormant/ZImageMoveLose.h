// The "miss" picture that rises and fades over a fighter who dodged. No screen creates one.
#pragma once

#include "engine/render/Sprite.h"

class ZImageMoveLose : public engine::Node {
public:
    enum ImageLoseType { Miss = 0 };
    static constexpr float kSeconds = 1;

    /// Type 0 rises by an eighth of the window's height while it fades, then removes itself; other types are empty.
    static ZImageMoveLose* create(int type);

    engine::Sprite* picture() const { return picture_; }

private:
    engine::Ref<engine::Sprite> picture_;
};
