// The popup in which the player raises one of a hero's three upgradable skills: the skill, its description with
// today's numbers and what the next step and level add, strengthening for energy and a skill point, and evolution
// for energy and a material. As with the pieces, the server's pushes update the hero and a successful reply
// rebuilds the panels from it.
#pragma once

#include "hero/detail/ZUpgradePopup.h"

#include <cstdint>
#include <string>

class ZRichText;
class ZSkill;

class ZSkillEvolution : public ZUpgradePopup {
public:
    /// Places 0, 1 and 2 are the hero's leader, anger and passive skill; the normal attack has no popup. The hero
    /// is held by its id and the skill by its place: the server's pushes replace both while the popup is open.
    static ZSkillEvolution* create(int place, const ZHero& hero, engine::Callback<engine::Node*> owner);
    ZSkillEvolution();

    void closeBtn(engine::Node* sender);
    void skillStrengthenBtn(engine::Node* sender);
    void skillEvolutionBtn(engine::Node* sender);
    void clickItemBtn(engine::Node* sender);
    void buyEnergyCallFunc(engine::Node* sender);
    void skillStrengthenMsgFunc(ZByteBuffer* reply);
    static void S_skillStrengthenMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void skillEvolutionMsgFunc(ZByteBuffer* reply);
    static void S_skillEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void skillInfo();
    void skillAttribute();
    void skillStrengthen();
    void skillEvolution();
    void refreshSkillPoint(float dt);

    /// `text` with the first `find` replaced; unchanged when there is none.
    static std::string replaceString(const std::string& text, const std::string& find, const std::string& replacement);
    /// The skill's description template with its numbers filled in, for a skill of the given place.
    static std::string describe(const ZSkill& skill, int place);
    /// A number kept in tenths: "12" for 120, "12.5" for 125.
    static std::string tenths(int64_t value);

    /// The skill at a place of a hero, or null.
    static ZSkill* skillOf(const ZHero& hero, int place);

    ZSkill* skill() const;
    int place() const { return slot_; }
    ZRichText* description() const { return description_; }
    /// The text the description shows.
    const std::string& descriptionText() const { return descriptionText_; }
    engine::Node* evolutionPanel() const { return evolutionNode_; }

private:
    void build();
    void rebuildPanels() override;

    engine::Ref<engine::Node> strengthenCostLabel_;
    engine::Ref<ZRichText> description_;
    std::string descriptionText_;
};
