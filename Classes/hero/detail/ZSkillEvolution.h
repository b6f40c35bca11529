// The popup in which the player raises one of a hero's three upgradable skills: the skill, its description with
// today's numbers and what the next step and level add, strengthening for energy and a skill point, and evolution
// for energy and a material. As with the pieces, the server's pushes update the hero and a successful reply
// rebuilds the panels from it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Armature;
class Label;
class Sprite;
enum class MovementEvent;
}
class ZButton;
class ZByteBuffer;
class ZHero;
class ZRichText;
class ZSkill;

class ZSkillEvolution : public engine::Node {
public:
    /// Places 0, 1 and 2 are the hero's leader, anger and passive skill; the normal attack has no popup. The hero
    /// is held by its id and the skill by its place: the server's pushes replace both while the popup is open.
    static ZSkillEvolution* create(int place, const ZHero& hero, engine::Callback<engine::Node*> owner);
    ~ZSkillEvolution() override;

    void closeBtn(engine::Node* sender);
    void skillStrengthenBtn(engine::Node* sender);
    void skillEvolutionBtn(engine::Node* sender);
    void clickItemBtn(engine::Node* sender);
    void buyEnergyCallFunc(engine::Node* sender);
    void skillStrengthenMsgFunc(ZByteBuffer* reply);
    void skillEvolutionMsgFunc(ZByteBuffer* reply);
    void skillInfo();
    void skillAttribute();
    void skillStrengthen();
    void skillEvolution();
    void refreshSkillPoint(float dt);
    void onAnimationEvent(engine::Armature* animation, engine::MovementEvent event, const std::string& movement);
    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

    /// `text` with the first `find` replaced; unchanged when there is none.
    static std::string replaceString(const std::string& text, const std::string& find, const std::string& replacement);
    /// The skill's description template with its numbers filled in, for a skill of the given place.
    static std::string describe(const ZSkill& skill, int place);
    /// A number kept in tenths: "12" for 120, "12.5" for 125.
    static std::string tenths(int64_t value);

    /// The skill at a place of a hero, or null.
    static ZSkill* skillOf(const ZHero& hero, int place);

    ZHero* hero() const;
    ZSkill* skill() const;
    int place() const { return slot_; }
    int32_t strengthenCost() const { return strengthenCost_; }
    int32_t evolutionCost() const { return evolutionCost_; }
    ZButton* strengthenButton() const { return strengthenButton_; }
    ZButton* evolveButton() const { return evolveButton_; }
    engine::Label* pointLabel() const { return pointLabel_; }
    ZRichText* description() const { return description_; }
    /// The text the description shows.
    const std::string& descriptionText() const { return descriptionText_; }
    engine::Node* evolutionPanel() const { return evolutionNode_; }
    engine::Armature* effect() const { return effect_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void rebuildPanels();
    engine::Node* panelNode(engine::Ref<engine::Node>& panel, int element);
    void replaceOnPopup(engine::Ref<engine::Node>& node, engine::Node* made);
    void openEnergyQuickBuy();
    void readReply(ZByteBuffer& reply, const char* movement);

    int32_t materialOwned_ = 0;
    int32_t materialNeeded_ = 0;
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
    engine::Ref<engine::Node> strengthenCostLabel_;
    engine::Ref<engine::Node> evolutionCostLabel_;
    engine::Ref<ZButton> evolveButton_;
    engine::Ref<ZButton> strengthenButton_;
    int32_t materialCode_ = 0;
    engine::Ref<engine::Sprite> strengthenEnergy_;
    engine::Ref<engine::Sprite> evolutionEnergy_;
    engine::Ref<engine::Armature> effect_;
    engine::Ref<ZRichText> description_;
    std::string descriptionText_;
};
