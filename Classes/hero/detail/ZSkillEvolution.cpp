/*
 * Shows one skill of a hero in a popup and lets the player strengthen or evolve it. ZUpgradePopup
 * supplies the shared frame and checks, and kKind and the callbacks here adapt it to skills.
 * rebuildPanels redraws the four panels from the hero's current data, and the costs they store are
 * the ones the buttons report later. A button click only checks and sends a request; the reply
 * arrives through the static receivers and goes to the shared readReply.
 */
#include "hero/detail/ZSkillEvolution.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/skills/ZSkill.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/detail/ZEquipEvolution.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/growth/ZHeroGrowthFrame.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <cmath>
#include <tuple>

using namespace upgradeui;

namespace {

constexpr ZNetMsg kStrengthen{6, 58};
constexpr ZNetMsg kStrengthenReply{6, 59};
constexpr ZNetMsg kEvolve{6, 60};
constexpr ZNetMsg kEvolveReply{6, 61};
constexpr float kPointRefresh = 0.3f;

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kRed{255, 0, 0};

// Everything the shared popup needs to know about skills: the messages to listen for, the
// receivers for them, and the pictures, texts and node names to use.
const ZUpgradePopup::Kind kKind{
    .strengthenReply = kStrengthenReply,
    .evolveReply = kEvolveReply,
    .strengthenReceiver = &ZSkillEvolution::S_skillStrengthenMsgFunc,
    .evolveReceiver = &ZSkillEvolution::S_skillEvolutionMsgFunc,
    .backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroSkillPiece),
    .propsKind = ZPropsPrompt::SkillUpgrade,
    .module = static_cast<int32_t>(ZUtility::EZModuleOpenType::Skills),
    .pointKind = ZHDIPointBuy::SkillPoints,
    .guideStep = 78,
    .title = "esuSkillText.png",
    .icon = "esuSkillIcon.png",
    .strengthenCaption = "esuSkillStren.png",
    .evolveCaption = "esuSkillEvo.png",
    .strengthenText = "dangqianshuliangdu",
    .evolveText = "xiangjiangjinengqianghuazhi",
    .closeName = "skillPopupClose",
    .materialName = "skillMaterial",
    .evolveName = "skillEvolve",
};

int size(const std::vector<int32_t>& list)
{
    // Signed on purpose: size(list) - 1 is then -1 for an empty list, where the unsigned size
    // would wrap to a huge number.
    return static_cast<int>(list.size());
}

/// What the steps of every level below `level` add, at `perStep` a step, plus `count` steps of `level`.
int64_t stepsValue(const std::vector<int32_t>& perStep, const std::vector<int32_t>& caps, int level, int count)
{
    // With perStep {10, 20}, caps {5, 8}, level 1 and count 3, the full level 0 adds 10 * 5 = 50
    // and the three steps of level 1 add 60, which makes 110. Widening before each product keeps
    // it from overflowing 32 bits.
    int64_t sum = 0;
    for (int i = 0; i < level; ++i)
        sum += int64_t{entry(perStep, i)} * entry(caps, i);
    return sum + int64_t{entry(perStep, level)} * count;
}

}

std::string ZSkillEvolution::replaceString(const std::string& text, const std::string& find,
                                           const std::string& replacement)
{
    std::string out = text;
    // Replaces the first match only. The test for an empty search text is needed because find
    // would report a match at position 0 and the replacement would be put in front.
    if (const size_t at = out.find(find); !find.empty() && at != std::string::npos)
        out.replace(at, find.size(), replacement);
    return out;
}

std::string ZSkillEvolution::tenths(int64_t value)
{
    // Values are stored in tenths, and whole numbers drop the decimal: 250 becomes "25" and 255
    // becomes "25.5".
    if (value % 10 == 0)
        return ui::format("%d", static_cast<int>(value / 10));
    return ui::format("%0.1f", static_cast<double>(value) / 10.0);
}

// Fills the single-letter placeholders of the skill's description. The leader and passive skills
// (places 0 and 2) take their numbers from the buff table, the anger skill from the skill table.
// At an upper limit a longer phrase is replaced instead of the letter, so that a notice can stand
// where the gain would be.
std::string ZSkillEvolution::describe(const ZSkill& skill, int place)
{
    const int level = skill.level;
    const int count = skill.strengthenCount;
    const auto& caps = skill.strengthenSteps;
    // The last entry of strengthenSteps is the top level: with 4 entries, levels 0 to 2 can evolve
    // and level 3 cannot.
    const bool canEvolve = level < size(caps) - 1;
    std::string text = skill.description;
    if (place == 0 || place == 2) {
        const auto* buff = zstate::findRow<ZSkillBuffTable>(static_cast<unsigned>(skill.buffId));
        // An empty list stands in when the buff row is not found, so the references below always
        // have something to bind to.
        static const std::vector<int32_t> none;
        const auto& v = buff ? buff->levelValues : none;
        const auto& w = buff ? buff->levelValues2 : none;
        // The level's own value plus all steps taken so far. With level values {100, 150}, step
        // values {10, 20}, caps {5, 8}, level 1 and count 3, this is 150 + 110 = 260, shown as
        // "26".
        text = replaceString(text, "x", tenths(entry(v, level) + stepsValue(w, caps, level, count)));
        if (canEvolve) {
            const int32_t next = level < size(v) - 1 ? entry(v, level + 1) : 0;
            text = replaceString(text, "n", tenths(int64_t{next} - entry(v, level)));
        } else {
            text = replaceString(text, ui::text("jinhua+n%"), ui::text("jinhuayidashangxian"));
        }
        // Past the end of the caps there is no step to describe, and the text for strengthening
        // stays as it is.
        if (level < size(caps)) {
            if (count < entry(caps, level))
                text = replaceString(text, "m", tenths(entry(w, level)));
            else
                text = replaceString(text, ui::text("qianghua+m"), ui::text("yidaqianghuashangxian"));
        }
        return text;
    }
    const auto* row = zstate::findRow<ZSkillTable>(static_cast<unsigned>(skill.skillId));
    static const std::vector<int32_t> none;
    const auto& c = row ? row->hits : none;
    const auto& g = row ? row->stepValues : none;
    text = replaceString(text, "x", ui::format("%d", entry(c, level)));
    if (canEvolve) {
        const bool rises = level < size(c) - 1 && entry(c, level + 1) != 0;
        text =
            replaceString(text, "n", ui::format("%d", rises ? entry(c, level + 1) - entry(c, level) : entry(c, level)));
    } else {
        text = replaceString(text, ui::text("jinhua+n"), ui::text("jinhuayidashangxian"));
    }
    // The skill's value already holds what its levels and steps add: it is shown once, as the battle uses it.
    text = replaceString(text, "y", tenths(skill.value));
    // Below the cap the text shows what one more step at this level adds; at the cap it shows the
    // notice.
    if (count < entry(caps, level))
        text = replaceString(text, "z", tenths(entry(g, level)));
    else
        text = replaceString(text, ui::text("qianghua+z"), ui::text("yidaqianghuashangxian"));
    return text;
}

// Maps the popup's place to a skill: 0 leader, 1 anger, 2 passive, anything else null. The hero
// keeps ownership, so the pointer must not be kept once the hero may have been replaced.
ZSkill* ZSkillEvolution::skillOf(const ZHero& hero, int place)
{
    switch (place) {
    case 0: return hero.leaderSkill.get();
    case 1: return hero.angerSkill.get();
    case 2: return hero.passiveSkill.get();
    default: return nullptr;
    }
}

ZSkillEvolution* ZSkillEvolution::create(int place, const ZHero& hero, engine::Callback<engine::Node*> owner)
{
    const ZSkill* shown = skillOf(hero, place);
    // Callers must expect null: an empty place, or a skill with id 0, opens no popup.
    if (!shown || shown->skillId == 0)
        return nullptr;
    auto* popup = engine::make<ZSkillEvolution>();
    // The slot and the hero id are set before build, because skill() depends on them to find what
    // to draw.
    popup->slot_ = place;
    popup->heroId_ = hero.id;
    popup->owner_ = std::move(owner);
    popup->build();
    return popup;
}

ZSkill* ZSkillEvolution::skill() const
{
    // Looked up on every call, as the hero may have changed or gone since the popup opened; each
    // user below checks for null.
    const ZHero* shown = hero();
    return shown ? skillOf(*shown, slot_) : nullptr;
}

ZSkillEvolution::ZSkillEvolution() : ZUpgradePopup(kKind) {}

void ZSkillEvolution::build()
{
    buildFrame({this, &ZSkillEvolution::closeBtn});
    // Points can change without a panel being rebuilt, so their label is rewritten about every 0.3
    // seconds.
    schedule(&ZSkillEvolution::refreshSkillPoint, kPointRefresh);
}

void ZSkillEvolution::rebuildPanels()
{
    // Must come first: the panels below index their level lists with grade_. If the skill has
    // gone, the last grade stays.
    if (const ZSkill* shown = skill())
        grade_ = shown->level;
    skillInfo();
    skillAttribute();
    skillStrengthen();
    skillEvolution();
}

void ZSkillEvolution::refreshSkillPoint(float /*dt*/)
{
    // The timer may fire while no label exists.
    if (pointLabel_)
        pointLabel_->setString(ui::format("(%d/%d)", me().skillPoints, me().maxSkillPoints));
}

void ZSkillEvolution::skillInfo()
{
    engine::Node& node = *panelNode(infoNode_, 195004);
    const ZSkill* shown = skill();
    if (!shown)
        return;
    // The level shown counts from 1, so a skill with no steps taken reads as 1.
    fillInfo(node, shown->icon, shown->strengthenCount + 1, shown->name, ZUtility::getSkillColorValue(grade_));
}

void ZSkillEvolution::skillAttribute()
{
    engine::Node& node = *panelNode(attributeNode_, 195009);
    // Cleared before the null check, so a skill that has gone leaves no old description behind.
    description_.reset();
    descriptionText_.clear();
    const ZSkill* shown = skill();
    if (!shown)
        return;
    const engine::Size box = ui::size(ElementId{195009});
    description_ = ZRichText::create(22, box, false, engine::kBlack);
    // Half the box to the left and half up from the panel's origin: a box of 400 by 120 starts at
    // (-200, 60).
    description_->setPosition(-box.width / 2, box.height / 2);
    descriptionText_ = describe(*shown, slot_);
    description_->addStringWithColor(descriptionText_);
    node.addChild(description_);
}

void ZSkillEvolution::skillStrengthen()
{
    const ZSkill* shown = skill();
    // This label hangs on the popup itself and not on the panel node, so it has to be removed
    // separately before a new one is made.
    if (pointLabel_)
        pointLabel_->removeFromParent();
    pointLabel_ = label(*this, 195020, ui::format("(%d/%d)", me().skillPoints, me().maxSkillPoints), 20, kYellow, true);
    engine::Node& node = *panelNode(strengthenNode_, 195021);
    if (!shown)
        return;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/pushButton.plist", false);
    const int cap = entry(shown->strengthenSteps, grade_);
    // At the cap the panel shows the maximum picture in place of the two levels, and the button
    // below cannot be clicked.
    const bool atCap = shown->strengthenCount >= cap;
    if (!atCap) {
        auto* first = picture(node, 195022, "esuLv.png");
        auto* second = picture(node, 195024, "esuLv.png");
        picture(node, 195023, "esuArrow.png");
        // Current level in white, next one in green: 4 steps taken show 5 and 6. A level picture
        // that could not be made gets no number.
        for (const auto& [lv, value, colour] : {std::tuple{first, shown->strengthenCount + 1, engine::kWhite},
                                                std::tuple{second, shown->strengthenCount + 2, kGreen}})
            if (lv) {
                auto* number = growth::label(ui::format("%d", value), 28, {0, 0.5f});
                number->setColor(colour);
                // The number is anchored at its left edge, so half the picture's width puts it
                // directly to the right of the picture.
                number->setPosition(lv->position() + engine::Point(lv->contentSize().width / 2, 0));
                node.addChild(number);
            }
    } else {
        picture(node, 195023, "esuMax.png");
    }
    if (grade_ + 1 < size(shown->strengthenSteps)) {
        const auto base = static_cast<float>(entry(shown->strengthenEnergy, grade_));
        const auto percent = static_cast<float>(entry(shown->strengthenGrowthPercents, grade_)) / 100;
        // The cost grows by a fixed factor with each step and its fraction is cut off. Base 100 at
        // 150 percent gives 100 * 1.5^3 = 337.5 after three steps, which is stored as 337.
        strengthenCost_ = static_cast<int32_t>(
            base * static_cast<float>(std::pow(static_cast<double>(percent), shown->strengthenCount)));
        // Red only when the energy falls short; owning exactly the cost still shows yellow.
        replaceOnPopup(strengthenCostLabel_, label(*this, 195027, ui::priceText(strengthenCost_, ui::Precision::Single),
                                                   24, me().energy < strengthenCost_ ? kRed : kYellow, true));
    } else {
        replaceOnPopup(strengthenCostLabel_, nullptr);
        if (strengthenEnergy_) {
            strengthenEnergy_->removeFromParent();
            strengthenEnergy_.reset();
        }
    }
    if (strengthenButton_)
        strengthenButton_->removeFromParent();
    strengthenButton_ =
        ZButtonManager::createButton(ButtonType::Enhance, ui::point(ElementId{195028}), ui::size(ElementId{195028}),
                                     {this, &ZSkillEvolution::skillStrengthenBtn}, ui::kScreenPriority);
    strengthenButton_->setName("skillStrengthen");
    strengthenButton_->setIsCanClick(!atCap);
    addChild(strengthenButton_);
}

void ZSkillEvolution::skillEvolution()
{
    const ZSkill* shown = skill();
    // Removed before anything else, because at the top level, or without a skill, no new label
    // takes its place.
    replaceOnPopup(evolutionLevelLabel_, nullptr);
    engine::Node& node = *panelNode(evolutionNode_, 195036);
    if (!shown)
        return;
    // The last level has steps to strengthen but no evolution.
    const bool more = grade_ < size(shown->strengthenSteps) - 1;
    if (more) {
        // The level that evolution requires, counted from 1 like the level shown: a cap of 9 steps
        // reads "Lv.10", which is the display after 9 steps.
        evolutionLevelLabel_ =
            label(*this, 195032, ui::format("Lv.%d", entry(shown->strengthenSteps, grade_) + 1), 20, kYellow, true);
        // The material code and both amounts are stored before fillMaterial, which is passed only
        // the node and the click callback.
        materialCode_ = shown->materialCode;
        materialOwned_ = me().getItemNum(materialCode_);
        materialNeeded_ = shown->materialCount;
        fillMaterial(node, {this, &ZSkillEvolution::clickItemBtn});
        evolutionCost_ = shown->evolveEnergy;
        replaceOnPopup(evolutionCostLabel_, label(*this, 195039, ui::priceText(evolutionCost_, ui::Precision::Single),
                                                  24, me().energy < evolutionCost_ ? kRed : kYellow, true));
    } else {
        showEvolutionMax(node);
    }
    // The first argument is true only when a further level exists and all steps of this one are
    // taken: with a cap of 9, the eighth step is not enough.
    addEvolveButton(more && shown->strengthenCount >= entry(shown->strengthenSteps, grade_),
                    {this, &ZSkillEvolution::skillEvolutionBtn});
}

void ZSkillEvolution::skillStrengthenBtn(engine::Node* /*sender*/)
{
    const ZHero* shownHero = hero();
    const ZSkill* shown = skill();
    // The null tests stand first because the arguments of mayStrengthen dereference both pointers.
    // The hero's grade selects the limit from extraList1, and the callback takes over when energy
    // has been bought.
    if (!shownHero || !shown ||
        !mayStrengthen(shown->getStrengthenCount(), entry(shownHero->extraList1, shownHero->grade), me().skillPoints,
                       {this, &ZSkillEvolution::buyEnergyCallFunc}))
        return;
    // Reports the cost stored when the panel was last drawn, which is the one the player saw.
    ZAnySdkManager::instance()->energySub(strengthenCost_, "能量技能强化 ");
    ZWaitUI::openWait();
    // Sends only the hero and the slot, not the cost. Nothing on the skill is changed here; that
    // is left to the handling of the reply.
    net::send(kStrengthen, heroId_, int64_t{slot_});
}

void ZSkillEvolution::skillEvolutionBtn(engine::Node* /*sender*/)
{
    // The hero and skill must still exist at the moment of the click, since the popup can outlast
    // them.
    if (!hero() || !skill() || !mayEvolve({this, &ZSkillEvolution::buyEnergyCallFunc}))
        return;
    ZAnySdkManager::instance()->energySub(evolutionCost_, "能量技能进化 ");
    ZWaitUI::openWait();
    net::send(kEvolve, heroId_, int64_t{slot_});
}

void ZSkillEvolution::clickItemBtn(engine::Node* /*sender*/)
{
    openMaterialPrompt();
}

void ZSkillEvolution::buyEnergyCallFunc(engine::Node* /*sender*/)
{
    energyBought();
}

void ZSkillEvolution::skillStrengthenMsgFunc(ZByteBuffer* reply)
{
    // Both replies share one reader; only the name passed along differs between strengthening and
    // evolving.
    readReply(*reply, "qinghua");
}

void ZSkillEvolution::S_skillStrengthenMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // Replies come with a generic target, so one that is not this popup is dropped without being
    // read.
    if (auto* popup = dynamic_cast<ZSkillEvolution*>(target))
        popup->skillStrengthenMsgFunc(reply);
}

void ZSkillEvolution::skillEvolutionMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "jinjie");
}

void ZSkillEvolution::S_skillEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZSkillEvolution*>(target))
        popup->skillEvolutionMsgFunc(reply);
}

void ZSkillEvolution::closeBtn(engine::Node* /*sender*/)
{
    closePopup();
}
