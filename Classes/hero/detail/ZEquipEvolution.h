// The popup in which the player raises one equipment piece of a hero: the piece, its attributes with what the next
// step adds, strengthening for energy and a strengthen point, and evolution for energy and a material. Nothing is
// applied here: the server's pushes update the hero, and a successful reply rebuilds the panels from it.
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
class ZEquip;
class ZHero;

class ZEquipEvolution : public engine::Node {
public:
    /// The slot must name one of the hero's pieces. The hero is held by its id and the piece by its slot: the
    /// server's pushes replace both while the popup is open.
    static ZEquipEvolution* create(int slot, const ZHero& hero, engine::Callback<engine::Node*> owner);
    ~ZEquipEvolution() override;

    void closeBtn(engine::Node* sender);
    void equipStrengthenBtn(engine::Node* sender);
    void equipEvolutionBtn(engine::Node* sender);
    void clickItemBtn(engine::Node* sender);
    void buyMoneyCallFunc(engine::Node* sender);
    void equipStrengthenMsgFunc(ZByteBuffer* reply);
    void equipEvolutionMsgFunc(ZByteBuffer* reply);
    void equipInfo();
    void equipAttribute();
    void equipStrengthen();
    void equipEvolution();
    void onAnimationEvent(engine::Armature* animation, engine::MovementEvent event, const std::string& movement);
    void update(float dt) override;
    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

    /// "%d" up to 9999, then in ten thousands.
    static std::string amountText(int32_t value);

    ZHero* hero() const;
    ZEquip* piece() const;
    int slot() const { return slot_; }
    int32_t strengthenCost() const { return strengthenCost_; }
    int32_t evolutionCost() const { return evolutionCost_; }
    ZButton* strengthenButton() const { return strengthenButton_; }
    ZButton* evolveButton() const { return evolveButton_; }
    engine::Label* strengthenCostLabel() const { return strengthenCostLabel_; }
    engine::Label* pointLabel() const { return pointLabel_; }
    engine::Node* attributePanel() const { return attributeNode_; }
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
    engine::Ref<engine::Label> strengthenCostLabel_;
    engine::Ref<engine::Node> evolutionCostLabel_;
    engine::Ref<ZButton> evolveButton_;
    engine::Ref<ZButton> strengthenButton_;
    int32_t materialCode_ = 0;
    engine::Ref<engine::Sprite> strengthenEnergy_;
    engine::Ref<engine::Sprite> evolutionEnergy_;
    engine::Ref<engine::Armature> effect_;
};
