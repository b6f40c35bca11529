/*
 * Builds one node per bone of the loaded data and, whenever a pose is shown, works out where each
 * bone stands in the armature's space. `update` hands the frame time to the animation, which moves
 * its position, fires events and calls back into `showPose`. `data_->bones`, `bones_` and
 * `toArmature_` share one index, so their order and length must stay the same.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/AnimationCache.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

Armature* Armature::create(std::string_view stem)
{
    auto data = AnimationCache::instance().findByStem(stem);
    if (!data)
        return nullptr;
    return make<Armature>(std::move(data), std::string(stem));
}

Armature::Armature(std::shared_ptr<const AnimationData> data, std::string stem)
    : data_(std::move(data)), stem_(std::move(stem))
{
    setName(stem_);
    setCascadeColor(true);
    setCascadeOpacity(true);
    auto& frames = FrameCache::instance();
    for (const auto& bone : data_->bones) {
        SpriteFrame* picture = bone.picture.empty() ? nullptr : frames.find(bone.picture);
        auto node = makeRef<Bone>(bone.name, bone.anchor, picture);
        // Every bone is a direct child of the armature, not of its parent bone, so z orders
        // pictures across the whole skeleton; `showPose` applies the parent chain itself.
        addChild(node, bone.z);
        bones_.push_back(std::move(node));
    }
    toArmature_.resize(bones_.size());
    // The rest pose, so that the bones read sensibly before the first play.
    showPose(nullptr, 0);
}

Bone* Armature::bone(std::string_view name) const
{
    const int index = data_->findBone(name);
    return index < 0 ? nullptr : bones_[static_cast<size_t>(index)].get();
}

void Armature::showPose(const MovementData* movement, double position)
{
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& bone = data_->bones[i];
        const BonePose pose = movement ? movement->poseAt(i, position) : BonePose{};
        const Transform local = Transform::from(bone.position + Point(pose.x, pose.y), bone.rotation + pose.rotation,
                                                bone.scaleX * pose.scaleX, bone.scaleY * pose.scaleY);
        // Reads the matrix the parent got earlier in this same pass, which works only because
        // parents come first. With an unturned, unscaled parent at x 10, a child at x 5 lands at
        // 15.
        toArmature_[i] = bone.parent < 0 ? local : toArmature_[static_cast<size_t>(bone.parent)] * local;
        bones_[i]->place(toArmature_[i], pose);
    }
}

void Armature::onEnter()
{
    Node::onEnter();
    // Here rather than at construction: removal with clean-up drops the update, and a cached armature comes back.
    scheduleUpdate();
}

void Armature::update(float dt)
{
    animation_.advance(dt);
}

void Armature::visit(Renderer& renderer, const Transform& parent)
{
    if (animation_.hasPlayed())
        Node::visit(renderer, parent);
}

}
