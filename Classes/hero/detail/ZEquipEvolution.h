// The popup in which the player raises one equipment piece of a hero: the piece, its attributes with what the next
// step adds, strengthening for energy and a strengthen point, and evolution for energy and a material. Nothing is
// applied here: the server's pushes update the hero, and a successful reply rebuilds the panels from it.
#pragma once

#include "hero/detail/ZUpgradePopup.h"

#include <cstdint>
#include <string>

class ZEquip;

class ZEquipEvolution : public ZUpgradePopup {
public:
    /// The slot must name one of the hero's pieces. The hero is held by its id and the piece by its slot: the
    /// server's pushes replace both while the popup is open.
    static ZEquipEvolution* create(int slot, const ZHero& hero, engine::Callback<engine::Node*> owner);
    ZEquipEvolution();

    void closeBtn(engine::Node* sender);
    void equipStrengthenBtn(engine::Node* sender);
    void equipEvolutionBtn(engine::Node* sender);
    void clickItemBtn(engine::Node* sender);
    void buyMoneyCallFunc(engine::Node* sender);
    void equipStrengthenMsgFunc(ZByteBuffer* reply);
    static void S_equipStrengthenMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void equipEvolutionMsgFunc(ZByteBuffer* reply);
    static void S_equipEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void equipInfo();
    void equipAttribute();
    void equipStrengthen();
    void equipEvolution();
    void update(float dt) override;

    ZEquip* piece() const;
    int slot() const { return slot_; }
    engine::Label* strengthenCostLabel() const { return strengthenCostLabel_; }
    engine::Node* attributePanel() const { return attributeNode_; }

private:
    void build();
    void rebuildPanels() override;

    engine::Ref<engine::Label> strengthenCostLabel_;
};
