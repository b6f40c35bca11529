// The full-screen reveal of a newly gained hero: the screen darkens, the recruit animation plays, the hero stands
// up with its name and stars, and once the animation ends the close button shows. Closing it lets the draw that
// opened it go on.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

class ZButton;
class ZStarUI;

namespace engine {
class Armature;
class Label;
enum class MovementEvent;
}

/// Swallows every touch from its construction until it leaves the scene.
class ZSVFTCHeroShowArmature : public engine::Node {
public:
    static constexpr const char* kRecruitSpec = "ea/UI_yixiongzhaomu.ExportJson,100";
    /// Owner kinds: the treasure draw's container, the limited-time draw's container.
    enum EOwnerKind { DrawContainer = 0, TimeDrawContainer = 1 };

    static ZSVFTCHeroShowArmature* create(int32_t heroCode, int32_t grade, int32_t starValue, std::string text,
                                          int ownerKind);
    ZSVFTCHeroShowArmature(int32_t heroCode, int32_t grade, int32_t starValue, std::string text, int ownerKind);
    ~ZSVFTCHeroShowArmature() override;

    /// The node whose draw animation the close resumes; null for none.
    void setOwner(engine::Node* owner) { owner_ = owner; }
    int ownerKind() const { return ownerKind_; }

    void onBgArmatureFrameEvent(std::string_view bone, std::string_view eventName, int originFrame, int currentFrame);
    void onBgAnimationEvent(engine::Armature* animation, engine::MovementEvent movementType,
                            std::string_view movementName);
    void closeButtonCallback(engine::Node* sender);

    engine::Armature* heroArmature() const { return hero_; }
    ZButton* closeButton() const { return close_; }
    engine::Label* nameLabel() const { return name_; }
    ZStarUI* stars() const { return stars_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    engine::Ref<engine::Armature> recruit_;
    engine::Ref<engine::Armature> hero_;
    std::string heroSpec_;
    engine::Ref<engine::Label> name_;
    engine::Ref<ZStarUI> stars_;
    engine::Ref<ZButton> close_;
    engine::Weak<engine::Node> owner_;
    std::string text_;
    int ownerKind_ = DrawContainer;
};
