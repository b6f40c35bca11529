// The parsed contents of one skeletal-animation file: bones, movements, key frames and frame events. Immutable once
// parsed, and shared by every armature made from it.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bone's offset from its rest pose: added to x, y and rotation, multiplying the scales. Opacity is 0..255.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 255;
};

struct BoneData {
    std::string name;
    int parent = -1;     ///< Index of the parent bone, which always comes earlier; -1 for a root bone.
    std::string picture; ///< Frame name; empty for a bone that only carries children.
    Point position;      ///< Rest pose in the parent's space; rotation in degrees, clockwise.
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    int z = 0;
    Point anchor{0.5f, 0.5f};
};

/// A key frame with every value filled in: a value that the file leaves out keeps the previous key frame's.
struct KeyFrame {
    int frame = 0;
    BonePose pose;
};

struct FrameEventData {
    int frame = 0;
    std::string bone;
    std::string name;
};

struct MovementData {
    std::string name;
    int frames = 1;
    bool loop = false;
    /// Per bone index, its key frames in ascending frame order; empty for a bone that keeps its rest pose.
    std::vector<std::vector<KeyFrame>> tracks;
    /// Sorted by frame; events of one frame keep the file's order.
    std::vector<FrameEventData> events;

    /// The pose of a bone at a frame position: linear between key frames, held before the first and after the last.
    BonePose poseAt(size_t bone, double position) const;
};

struct AnimationData {
    std::string name;
    float fps = 30;
    std::vector<std::string> sheets;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    const MovementData* findMovement(std::string_view name) const;
    int findBone(std::string_view name) const;
};

/// Reads the JSON of an animation file. On a malformed, cut or inconsistent file gives null and says why in `error`.
std::shared_ptr<const AnimationData> parseAnimation(std::string_view json, std::string& error);

}
