// One bone of an armature: a node placed in the armature's own space that shows the bone's picture, if it has one.
#pragma once

#include "engine/animation/AnimationData.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

/// Its position, rotation and scale are those of the bone in the armature's space; its opacity is the bone's own
/// key-frame opacity. Colour and opacity cascade from the armature through the bone to the picture.
class Bone : public Node {
public:
    /// `picture` null: a bone that only carries children, or whose frame is missing.
    Bone(std::string name, Point anchor, SpriteFrame* picture);

    /// Null for a bone without a picture.
    Sprite* picture() const { return picture_; }
    /// The key-frame values on top of the rest pose, as last shown.
    const BonePose& pose() const { return pose_; }

    /// Places the bone; `toArmature` maps its points to the armature's. Shear, which only a non-uniformly scaled
    /// parent bone turning a child can make, is dropped.
    void place(const Transform& toArmature, const BonePose& pose);

private:
    Sprite* picture_ = nullptr; // a child, so held by the children list
    BonePose pose_;
};

}
