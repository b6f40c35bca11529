// A skeletal-animation node: the bones of one loaded animation file, posed by the movement that plays.
#pragma once

#include "engine/animation/AnimationData.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/Bone.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Placed like a plain node: the bones stand around its position. Tint and opacity cascade to every bone. Draws
/// nothing until a movement has been played.
class Armature : public Node {
public:
    /// An armature of the loaded file with this stem ("hero1" for "ea/hero1.ExportJson"); null when no loaded file
    /// has it. Load the file first with `AnimationCache`.
    static Armature* create(std::string_view stem);
    Armature(std::shared_ptr<const AnimationData> data, std::string stem);

    ArmatureAnimation& animation() { return animation_; }
    const ArmatureAnimation& animation() const { return animation_; }
    const AnimationData& data() const { return *data_; }
    const std::string& stem() const { return stem_; }
    /// In the file's order, parents first.
    const std::vector<Ref<Bone>>& bones() const { return bones_; }
    Bone* bone(std::string_view name) const;

    void update(float dt) override;
    void visit(Renderer& renderer, const Transform& parent) override;

protected:
    void onEnter() override;

private:
    friend class ArmatureAnimation;
    /// Poses every bone for a frame position of a movement; without a movement, in the rest pose.
    void showPose(const MovementData* movement, double position);

    std::shared_ptr<const AnimationData> data_;
    std::string stem_;
    std::vector<Ref<Bone>> bones_;
    std::vector<Transform> toArmature_; // per bone, reused every frame
    ArmatureAnimation animation_{*this};
};

}
