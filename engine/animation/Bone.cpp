#include "engine/animation/Bone.h"

#include "engine/render/Sprite.h"

#include <cmath>
#include <numbers>

namespace engine {

Bone::Bone(std::string name, Point anchor, SpriteFrame* picture)
{
    setName(std::move(name));
    setCascadeColor(true);
    setCascadeOpacity(true);
    if (picture) {
        picture_ = Sprite::createWithFrame(picture);
        if (picture_) {
            picture_->setAnchorPoint(anchor);
            addChild(picture_);
        }
    }
}

void Bone::place(const Transform& m, const BonePose& pose)
{
    // Undoes Transform::from: the first column is the x axis turned and scaled; the second, projected on the turned
    // y axis, gives the y scale and keeps a mirroring sign.
    float scaleX = std::hypot(m.a, m.b);
    float radians = 0;
    float scaleY = 0;
    if (scaleX > 1e-6f) {
        radians = std::atan2(m.b, m.a);
        scaleY = -m.c * std::sin(radians) + m.d * std::cos(radians);
    } else {
        scaleX = 0;
        radians = std::atan2(-m.c, m.d);
        scaleY = std::hypot(m.c, m.d);
    }
    setPosition(m.tx, m.ty);
    setRotation(-radians * 180 / std::numbers::pi_v<float>);
    setScaleX(scaleX);
    setScaleY(scaleY);
    setOpacity(static_cast<uint8_t>(std::lround(pose.opacity)));
    pose_ = pose;
}

}
