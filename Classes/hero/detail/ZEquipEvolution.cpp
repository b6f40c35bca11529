/*
 * Draws and drives the equipment variant of ZUpgradePopup, which supplies the frame, the shared
 * checks and the reply handling. create() fixes the slot and hero id, and build() then makes the
 * frame and schedules update(), which keeps the point text current. rebuildPanels() copies the
 * piece's level into grade_ and redraws four panels that index the piece's lists by it. Costs are
 * worked out while drawing and kept in members, and the two buttons report those same figures to
 * the SDK before sending hero id and slot. Answers come back through the static receivers listed
 * in kKind.
 */
#include "hero/detail/ZEquipEvolution.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZEquip.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZCountdown.h"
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
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/growth/ZHeroGrowthFrame.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <cmath>
#include <optional>
#include <tuple>

using namespace upgradeui;

namespace {

// Each reply's second number is one above its request's: 6/54 is answered by 6/55 and 6/56 by
// 6/57. The button handlers send the requests; the replies are tied to their receivers through
// kKind.
constexpr ZNetMsg kStrengthen{6, 54};
constexpr ZNetMsg kStrengthenReply{6, 55};
constexpr ZNetMsg kEvolve{6, 56};
constexpr ZNetMsg kEvolveReply{6, 57};

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGrey{125, 125, 125};

// The constructor hands this table to ZUpgradePopup, so whatever differs for equipment (messages,
// receivers, pictures, text keys, node names) is set here. It has file scope and therefore
// outlives every popup built from it.
const ZUpgradePopup::Kind kKind{
    .strengthenReply = kStrengthenReply,
    .evolveReply = kEvolveReply,
    .strengthenReceiver = &ZEquipEvolution::S_equipStrengthenMsgFunc,
    .evolveReceiver = &ZEquipEvolution::S_equipEvolutionMsgFunc,
    .backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroEquipPiece),
    .propsKind = ZPropsPrompt::EquipUpgrade,
    .module = static_cast<int32_t>(ZUtility::EZModuleOpenType::Equipment),
    .pointKind = ZHDIPointBuy::StrengthenPoints,
    .guideStep = 75,
    .title = "esuEquipText.png",
    .icon = "esuEquipIcon.png",
    .strengthenCaption = "esuEquipStren.png",
    .evolveCaption = "esuEquipEvo.png",
    .strengthenText = "dangqianqianghuadian",
    .evolveText = "xuxianjiangzhuangbeiquanghuazhi",
    .closeName = "equipPopupClose",
    .materialName = "equipMaterial",
    .evolveName = "equipEvolve",
};

// Kinds count from 1, hence the shift by one: kind 2 reads keys[1], "gongji:". Zero and anything
// above 8 give an empty string, so the array and the upper bound must grow together.
const char* attributeKey(int kind)
{
    static const char* keys[] = {
        "shengming:", "gongji:", "fangyu:", "sudu:", "mingzhong:", "shanbi:", "baoji:", "renxing:"};
    return kind >= 1 && kind <= 8 ? keys[kind - 1] : "";
}

}

ZEquipEvolution* ZEquipEvolution::create(int slot, const ZHero& hero, engine::Callback<engine::Node*> owner)
{
    // Callers get nullptr for a slot outside the hero's list and have to test for it.
    if (slot < 0 || slot >= static_cast<int>(hero.equips.size()))
        return nullptr;
    auto* popup = engine::make<ZEquipEvolution>();
    // slot_ and heroId_ go in before build(), because piece() finds the equipment through them.
    popup->slot_ = slot;
    popup->heroId_ = hero.id;
    popup->owner_ = std::move(owner);
    popup->build();
    return popup;
}

// Looks the piece up afresh on every call, so the result is for immediate use and must not be kept
// across frames. It is null when the hero can't be found or no longer has that slot, and each
// caller tests for that.
ZEquip* ZEquipEvolution::piece() const
{
    ZHero* shown = hero();
    if (!shown || slot_ < 0 || slot_ >= static_cast<int>(shown->equips.size()))
        return nullptr;
    return shown->equips[static_cast<size_t>(slot_)].get();
}

ZEquipEvolution::ZEquipEvolution() : ZUpgradePopup(kKind) {}

void ZEquipEvolution::build()
{
    buildFrame({this, &ZEquipEvolution::closeBtn});
    scheduleUpdate();
}

void ZEquipEvolution::rebuildPanels()
{
    // grade_ must be current before the panels are drawn. If the piece is gone it keeps its last
    // value, and the panels return before using it.
    if (const ZEquip* shown = piece())
        grade_ = shown->level;
    equipInfo();
    equipAttribute();
    equipStrengthen();
    equipEvolution();
}

void ZEquipEvolution::update(float /*dt*/)
{
    // The label first exists once equipStrengthen() has run, and each rebuild replaces it.
    if (!pointLabel_)
        return;
    const auto& player = me();
    pointLabel_->setString(ui::format("%d (", player.equipPoints) +
                           ui::minutesSeconds(static_cast<int>(player.equipPointSecs)) + ")");
}

void ZEquipEvolution::equipInfo()
{
    engine::Node& node = *panelNode(infoNode_, 195004);
    const ZEquip* shown = piece();
    if (!shown)
        return;
    // Strengthening is counted from 0 but shown from 1, so an untouched piece appears as level 1.
    fillInfo(node, shown->icon, shown->strengthenCount + 1, shown->name, ZUtility::getEquipColorValue(grade_));
}

void ZEquipEvolution::equipAttribute()
{
    engine::Node& node = *panelNode(attributeNode_, 195009);
    const ZEquip* shown = piece();
    if (!shown)
        return;
    const int rows[] = {195010, 195015, 195016, 195017};
    size_t row = 0;
    // i walks the piece's parallel lists while row counts only the lines drawn. With types {2, 0,
    // 5}, kind 5 lands on the second line but still reads index 2 of the unlock, base and growth
    // lists. Drawing stops after four lines.
    for (size_t i = 0; i < shown->attrTypes.size() && row < 4; ++i) {
        const int kind = shown->attrTypes[i];
        if (kind == 0)
            continue;
        // Every row takes the places of the first row's elements, from its own centre.
        auto* line = engine::Node::create();
        line->setPosition(ui::point(ElementId{rows[row]}));
        line->setContentSize(ui::size(ElementId{rows[row]}));
        node.addChild(line);
        ++row;
        const std::string name = ui::text(attributeKey(kind));
        const int unlock = entry(shown->attrUnlockLevels, static_cast<int>(i));
        // A locked attribute shows its base value in grey and the level that opens it. Levels are
        // stored from 0, so a stored 2 is shown as 3.
        if (unlock > grade_) {
            label(*line, 195011, name, 24, kGrey);
            label(*line, 195012, ui::format("%d", entry(shown->attrBases, static_cast<int>(i))), 24, kGrey, true);
            label(*line, 195014, ui::text(ui::format("%djiejihuo", unlock + 1)), 20, kRed);
            continue;
        }
        label(*line, 195011, name, 24, kYellow);
        const int32_t value = shown->getAttributeValue(static_cast<ZEquip::EEquipAttributeType>(kind));
        auto* valueLabel = label(*line, 195012, ui::format("%d", value), 24, engine::kWhite, true);
        if (grade_ >= static_cast<int>(shown->strengthenSteps.size()))
            continue;
        std::optional<int32_t> gain;
        // Below the step limit the next gain comes from the growth list, which starts at the
        // attribute's own unlock level: unlocked at 1 and now at 3, it reads entry 2.
        if (shown->strengthenCount < entry(shown->strengthenSteps, grade_)) {
            const auto& growth = i < shown->attrGrowth.size() ? shown->attrGrowth[i] : std::vector<int32_t>{};
            gain = entry(growth, grade_ - unlock);
        } else if (grade_ + 1 < static_cast<int>(shown->levelPercents.size())) {
            // With the steps done, the gain shown is that of evolving. A value of 200 with 115
            // percent gives 230, so 30 is shown. Multiplying before the integer division keeps the
            // fraction out until the end: 55 at 110 percent gives 60, a gain of 5.
            gain = value * entry(shown->levelPercents, grade_ + 1) / 100 - value;
        }
        if (!gain)
            continue;
        // Placed from the measured width of the value label, so a longer number pushes the gain
        // and its arrow to the right.
        const engine::Point at = valueLabel->position() +
                                 engine::Point(valueLabel->contentSize().width + ui::size(ElementId{195013}).width, 0);
        auto* gainLabel = growth::label(ui::format("(%d)", *gain), 24, {0, 0.5f});
        gainLabel->setColor(kGreen);
        gainLabel->setPosition(at);
        line->addChild(gainLabel);
        if (auto* arrow = ZSpriteManager::instance()->spriteFromPlistFile("esuArrow2.png")) {
            arrow->setPosition(at + engine::Point(gainLabel->contentSize().width + 10, 0));
            line->addChild(arrow);
        }
    }
}

void ZEquipEvolution::equipStrengthen()
{
    const ZEquip* shown = piece();
    // This label sits on the popup itself, not in the panel node, so the old one has to be taken
    // off by hand. That happens before the test for a missing piece, which leaves update() a label
    // to write to.
    if (pointLabel_)
        pointLabel_->removeFromParent();
    pointLabel_ = label(*this, 195020, "", 20, kYellow, true);
    engine::Node& node = *panelNode(strengthenNode_, 195021);
    if (!shown)
        return;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/pushButton.plist", false);
    // The limit is compared with the total strengthen count. With a limit of 10, a count of 9
    // shows 10 and 11, and a count of 10 shows the maximum picture and disables the button.
    const int cap = entry(shown->strengthenSteps, grade_);
    const bool atCap = shown->strengthenCount >= cap;
    if (!atCap) {
        auto* first = picture(node, 195022, "esuLv.png");
        auto* second = picture(node, 195024, "esuLv.png");
        picture(node, 195023, "esuArrow.png");
        for (const auto& [lv, value, colour] : {std::tuple{first, shown->strengthenCount + 1, engine::kWhite},
                                                std::tuple{second, shown->strengthenCount + 2, kGreen}})
            if (lv) {
                auto* number = growth::label(ui::format("%d", value), 28, {0, 0.5f});
                number->setColor(colour);
                number->setPosition(lv->position() + engine::Point(lv->contentSize().width / 2, 0));
                node.addChild(number);
            }
    } else {
        picture(node, 195023, "esuMax.png");
    }
    if (strengthenCostLabel_)
        strengthenCostLabel_->removeFromParent();
    strengthenCostLabel_.reset();
    if (grade_ + 1 < static_cast<int>(shown->strengthenSteps.size())) {
        const auto base = static_cast<float>(entry(shown->strengthenEnergy, grade_));
        const auto percent = static_cast<float>(entry(shown->strengthenGrowthPercents, grade_)) / 100;
        // The cost grows by a power of the count: base 100 at 150 percent and count 2 gives 100 *
        // 1.5 * 1.5 = 225. A count of 0 costs the base, and the cast drops any fraction.
        strengthenCost_ = static_cast<int32_t>(
            base * static_cast<float>(std::pow(static_cast<double>(percent), shown->strengthenCount)));
        strengthenCostLabel_ = label(*this, 195027, ui::priceText(strengthenCost_, ui::Precision::Single), 24,
                                     me().energy < strengthenCost_ ? kRed : kYellow, true);
    } else if (strengthenEnergy_) {
        // Resetting the reference as well keeps a later rebuild from removing the same node again.
        strengthenEnergy_->removeFromParent();
        strengthenEnergy_.reset();
    }
    if (strengthenButton_)
        strengthenButton_->removeFromParent();
    strengthenButton_ =
        ZButtonManager::createButton(ButtonType::Enhance, ui::point(ElementId{195028}), ui::size(ElementId{195028}),
                                     {this, &ZEquipEvolution::equipStrengthenBtn}, ui::kScreenPriority);
    strengthenButton_->setName("equipStrengthen");
    // Only the step limit disables the button; points are looked at after the tap, in
    // equipStrengthenBtn().
    strengthenButton_->setIsCanClick(!atCap);
    addChild(strengthenButton_);
}

void ZEquipEvolution::equipEvolution()
{
    const ZEquip* shown = piece();
    // Cleared up front, so no level text is left over when the piece has no further evolution.
    replaceOnPopup(evolutionLevelLabel_, nullptr);
    engine::Node& node = *panelNode(evolutionNode_, 195036);
    if (!shown)
        return;
    const int evolutions = static_cast<int>(shown->evolveMaterialCodes.size());
    // One material code per evolution: with three codes, levels 0 to 2 can evolve and level 3
    // shows the maximum.
    const bool more = grade_ < evolutions;
    if (more) {
        evolutionLevelLabel_ =
            label(*this, 195032, ui::format("Lv.%d", entry(shown->strengthenSteps, grade_) + 1), 20, kYellow, true);
        // fillMaterial() takes no figures as arguments, so the three material members are set
        // before the call.
        materialCode_ = entry(shown->evolveMaterialCodes, grade_);
        materialOwned_ = me().getItemNum(materialCode_);
        materialNeeded_ = entry(shown->evolveMaterialCounts, grade_);
        fillMaterial(node, {this, &ZEquipEvolution::clickItemBtn});
        evolutionCost_ = entry(shown->evolveEnergy, grade_);
        replaceOnPopup(evolutionCostLabel_, label(*this, 195039, ui::priceText(evolutionCost_, ui::Precision::Single),
                                                  24, me().energy < evolutionCost_ ? kRed : kYellow, true));
    } else {
        showEvolutionMax(node);
    }
    addEvolveButton(more && shown->strengthenCount >= entry(shown->strengthenSteps, grade_),
                    {this, &ZEquipEvolution::equipEvolutionBtn});
}

void ZEquipEvolution::equipStrengthenBtn(engine::Node* /*sender*/)
{
    const ZHero* shownHero = hero();
    const ZEquip* shown = piece();
    // Hero and piece are looked up again at the tap, since either may have changed since the
    // panels were drawn.
    if (!shownHero || !shown ||
        !mayStrengthen(shown->getStrengthenCount(), entry(shownHero->extraList2, shownHero->grade), me().equipPoints,
                       {this, &ZEquipEvolution::buyMoneyCallFunc}))
        return;
    ZAnySdkManager::instance()->gameMoneySub(strengthenCost_, "金币装备强化 ");
    ZWaitUI::openWait();
    // The braces turn the int slot into a 64-bit argument for net::send; without them a different
    // type would be passed.
    net::send(kStrengthen, heroId_, int64_t{slot_});
}

void ZEquipEvolution::equipEvolutionBtn(engine::Node* /*sender*/)
{
    if (!hero() || !piece() || !mayEvolve({this, &ZEquipEvolution::buyMoneyCallFunc}))
        return;
    ZAnySdkManager::instance()->gameMoneySub(evolutionCost_, "金币装备进化 ");
    ZWaitUI::openWait();
    net::send(kEvolve, heroId_, int64_t{slot_});
}

void ZEquipEvolution::clickItemBtn(engine::Node* /*sender*/)
{
    openMaterialPrompt();
}

void ZEquipEvolution::buyMoneyCallFunc(engine::Node* /*sender*/)
{
    energyBought();
}

void ZEquipEvolution::equipStrengthenMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "qinghua");
}

void ZEquipEvolution::S_equipStrengthenMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A null target or one of another type makes the cast null, and the reply is then ignored.
    if (auto* popup = dynamic_cast<ZEquipEvolution*>(target))
        popup->equipStrengthenMsgFunc(reply);
}

void ZEquipEvolution::equipEvolutionMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "jinjie");
}

void ZEquipEvolution::S_equipEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZEquipEvolution*>(target))
        popup->equipEvolutionMsgFunc(reply);
}

void ZEquipEvolution::closeBtn(engine::Node* /*sender*/)
{
    closePopup();
}
