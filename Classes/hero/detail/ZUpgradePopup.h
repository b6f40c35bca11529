// What the equipment and the skill upgrade popups share: the frame of four panels over a dimmed screen, the hero held
// by its id and the upgraded thing by its slot, the energy quick-buy, the material's prompt, the evolve button with
// its checks, and the replies that rebuild the panels from the player's state and play the effect.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Armature;
class Label;
class Sprite;
enum class MovementEvent;
}
class ZButton;
class ZByteBuffer;
class ZHero;

class ZUpgradePopup : public engine::Node {
public:
    /// What one kind of popup shows and speaks.
    struct Kind {
        ZNetMsg strengthenReply;
        ZNetMsg evolveReply;
        /// The popup's static receivers of the two replies, registered for them while it is on the stage.
        void (*strengthenReceiver)(engine::Object* target, ZByteBuffer* reply);
        void (*evolveReceiver)(engine::Object* target, ZByteBuffer* reply);
        /// The back record of the energy quick-buy, which rebuilds this popup.
        int32_t backType;
        /// Who opens the material's prompt.
        int32_t propsKind;
        /// The module that must be open to strengthen, and which points strengthening spends (the kinds of the
        /// point purchase).
        int32_t module;
        int32_t pointKind;
        /// The guide step whose end opens the popup's own step.
        int32_t guideStep;
        /// The title, its icon and the two panel captions' pictures.
        const char* title;
        const char* icon;
        const char* strengthenCaption;
        const char* evolveCaption;
        /// The text keys under the captions.
        const char* strengthenText;
        const char* evolveText;
        /// Names of the close, material and evolve controls.
        const char* closeName;
        const char* materialName;
        const char* evolveName;
    };

    ~ZUpgradePopup() override;

    void onAnimationEvent(engine::Armature* animation, engine::MovementEvent event, const std::string& movement);
    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

    ZHero* hero() const;
    int32_t strengthenCost() const { return strengthenCost_; }
    int32_t evolutionCost() const { return evolutionCost_; }
    ZButton* strengthenButton() const { return strengthenButton_; }
    ZButton* evolveButton() const { return evolveButton_; }
    engine::Label* pointLabel() const { return pointLabel_; }
    engine::Armature* effect() const { return effect_; }

protected:
    explicit ZUpgradePopup(const Kind& kind) : kind_(kind) {}

    void onEnter() override;
    void onExit() override;

    /// The frame, the panels and the effect; the close button calls `close`.
    void buildFrame(engine::Callback<engine::Node*> close);
    virtual void rebuildPanels() = 0;
    engine::Node* panelNode(engine::Ref<engine::Node>& panel, int element);
    void replaceOnPopup(engine::Ref<engine::Node>& node, engine::Node* made);

    /// The energy quick-buy, whose purchase calls `bought`.
    void openEnergyQuickBuy(engine::Callback<engine::Node*> bought);
    /// After energy was bought: the hero's power and the panels again.
    void energyBought();
    /// Strengthening's checks: `count` below the `limit` of the hero's grade, the module open, the energy (a
    /// quick-buy whose purchase calls `bought`), then a point to spend (else the point purchase opens); false when
    /// the request must not go.
    bool mayStrengthen(int count, int limit, int points, engine::Callback<engine::Node*> bought);
    /// Evolution's checks, energy then material; false when the request must not go (a dialog or toast says why).
    bool mayEvolve(engine::Callback<engine::Node*> bought);
    /// The information panel: the box, the grade's frame, the icon, the level and the name.
    void fillInfo(engine::Node& panel, const std::string& icon, int level, const std::string& name,
                  engine::Color nameColour);
    /// The evolution material (`materialCode_`, owned and needed) in the evolution panel, with its count and a tap
    /// target over it that calls `tapped`.
    void fillMaterial(engine::Node& panel, engine::Callback<engine::Node*> tapped);
    /// The prompt of the evolution material, which may lead to where it drops.
    void openMaterialPrompt();
    /// The evolution panel once nothing is left to evolve to.
    void showEvolutionMax(engine::Node& panel);
    /// The evolve button, clickable when there is a next grade and the strengthening has reached it.
    void addEvolveButton(bool clickable, engine::Callback<engine::Node*> pressed);
    /// A reply of either request: the refusal, or the panels rebuilt, the owner told and the effect played.
    void readReply(ZByteBuffer& reply, const char* movement);
    void closePopup();

    int32_t materialOwned_ = 0;
    int32_t materialNeeded_ = 0;
    int32_t materialCode_ = 0;
    int32_t slot_ = 0;
    int32_t grade_ = 0;
    int32_t evolutionCost_ = 0;
    int32_t strengthenCost_ = 0;
    int64_t heroId_ = 0;
    engine::Callback<engine::Node*> owner_;
    engine::Ref<engine::Label> pointLabel_;
    engine::Ref<engine::Node> evolutionLevelLabel_;
    engine::Ref<engine::Node> infoNode_;
    engine::Ref<engine::Node> attributeNode_;
    engine::Ref<engine::Node> strengthenNode_;
    engine::Ref<engine::Node> evolutionNode_;
    engine::Ref<engine::Node> evolutionCostLabel_;
    engine::Ref<ZButton> evolveButton_;
    engine::Ref<ZButton> strengthenButton_;
    engine::Ref<engine::Sprite> strengthenEnergy_;
    engine::Ref<engine::Sprite> evolutionEnergy_;
    engine::Ref<engine::Armature> effect_;

private:
    Kind kind_;
};

class ZPlayer;

/// The small pieces both popups lay their panels out with.
namespace upgradeui {
ZPlayer& me();
/// A picture at an element, scaled to it, in `parent`.
engine::Sprite* picture(engine::Node& parent, int element, std::string_view name, int z = 0);
engine::Label* label(engine::Node& parent, int element, std::string_view text, float size, engine::Color colour,
                     bool left = false);
/// A 10 x 10 black strip at alpha 125 scaled to an element.
engine::Sprite* strip(engine::Node& parent, int element);
/// The list's entry at `index`, 0 outside it.
int32_t entry(const std::vector<int32_t>& list, int index);
}
