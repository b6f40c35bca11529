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

namespace {

constexpr ZNetMsg kStrengthen{6, 54};
constexpr ZNetMsg kStrengthenReply{6, 55};
constexpr ZNetMsg kEvolve{6, 56};
constexpr ZNetMsg kEvolveReply{6, 57};
constexpr const char* kEffect = "ea/UI_QHJJ.ExportJson,100";

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGrey{125, 125, 125};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

void stretch(engine::Node& node, engine::Size size)
{
    const engine::Size own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

/// A picture at an element, scaled to it, in `parent`.
engine::Sprite* picture(engine::Node& parent, int element, std::string_view name, int z = 0)
{
    return ui::addSprite(parent, ElementId{element}, name, ui::Fit::Stretch, z);
}

engine::Label* label(engine::Node& parent, int element, std::string_view text, float size, engine::Color colour,
                     bool left = false)
{
    return ui::addLabel(
        parent, ElementId{element}, text,
        {.size = size, .color = colour, .anchor = left ? engine::Point{0, 0.5f} : engine::Point{0.5f, 0.5f}});
}

/// A 10 x 10 black strip at alpha 125 scaled to an element.
engine::Sprite* strip(engine::Node& parent, int element)
{
    auto* made = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
    ui::place(*made, ElementId{element});
    stretch(*made, ui::size(ElementId{element}));
    parent.addChild(made);
    return made;
}

int32_t entry(const std::vector<int32_t>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

const char* attributeKey(int kind)
{
    static const char* keys[] = {
        "shengming:", "gongji:", "fangyu:", "sudu:", "mingzhong:", "shanbi:", "baoji:", "renxing:"};
    return kind >= 1 && kind <= 8 ? keys[kind - 1] : "";
}

}

std::string ZEquipEvolution::amountText(int32_t value)
{
    if (value <= 9999)
        return ui::format("%d", value);
    if (value % 10000 == 0)
        return ui::format("%d%s", value / 10000, ui::text("wan"));
    return ui::format("%.1lf%s", static_cast<double>(static_cast<float>(value) / 10000), ui::text("wan"));
}

ZEquipEvolution* ZEquipEvolution::create(int slot, const ZHero& hero, engine::Callback<engine::Node*> owner)
{
    if (slot < 0 || slot >= static_cast<int>(hero.equips.size()))
        return nullptr;
    auto* popup = engine::make<ZEquipEvolution>();
    popup->slot_ = slot;
    popup->heroId_ = hero.id;
    popup->owner_ = std::move(owner);
    popup->build();
    return popup;
}

ZEquipEvolution::~ZEquipEvolution()
{
    if (effect_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kEffect, true);
}

ZHero* ZEquipEvolution::hero() const
{
    return me().getHeroByHeroId(heroId_);
}

ZEquip* ZEquipEvolution::piece() const
{
    ZHero* shown = hero();
    if (!shown || slot_ < 0 || slot_ >= static_cast<int>(shown->equips.size()))
        return nullptr;
    return shown->equips[static_cast<size_t>(slot_)].get();
}

void ZEquipEvolution::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/equipSkillUI.plist", false);
    auto* dim = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    ui::place(*dim, ElementId{195000});
    stretch(*dim, {ZUtility::instance()->designWidth, ZUtility::instance()->designHeight});
    addChild(dim);
    picture(*this, 195001, "esuBigBg.png");
    picture(*this, 195002, "esuEquipText.png");
    picture(*this, 195003, "esuEquipIcon.png");
    picture(*this, 195018, "esuEquipStren.png");
    picture(*this, 195030, "esuEquipEvo.png");
    label(*this, 195019, ui::text("dangqianqianghuadian"), 20, engine::kWhite);
    label(*this, 195031, ui::text("xuxianjiangzhuangbeiquanghuazhi"), 20, engine::kWhite);
    strengthenEnergy_ = picture(*this, 195026, "piEnergy.png");
    evolutionEnergy_ = picture(*this, 195038, "piEnergy.png");
    auto* close =
        ZButtonManager::createButton(ButtonType::ClosePopup, ui::point(ElementId{195042}), ui::size(ElementId{195042}),
                                     {this, &ZEquipEvolution::closeBtn}, ui::kScreenPriority);
    close->setName("equipPopupClose");
    addChild(close);
    rebuildPanels();
    scheduleUpdate();
    if ((effect_ = sprites->parseAndAddRoleArmatureRes(kEffect, 1, engine::kWhite))) {
        effect_->setVisible(false);
        ui::place(*effect_, ElementId{195004});
        addChild(effect_, 100);
    }
}

void ZEquipEvolution::rebuildPanels()
{
    if (const ZEquip* shown = piece())
        grade_ = shown->level;
    equipInfo();
    equipAttribute();
    equipStrengthen();
    equipEvolution();
}

engine::Node* ZEquipEvolution::panelNode(engine::Ref<engine::Node>& panel, int element)
{
    if (panel)
        panel->removeFromParent(true);
    panel = ui::addPanel(*this, ElementId{element});
    return panel;
}

void ZEquipEvolution::replaceOnPopup(engine::Ref<engine::Node>& node, engine::Node* made)
{
    if (node)
        node->removeFromParent(true);
    node = made;
}

void ZEquipEvolution::update(float /*dt*/)
{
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
    if (auto* box = ZSpriteManager::instance()->spriteFromPlistFile("esuBigBox.png")) {
        stretch(*box, ui::size(ElementId{195004}));
        node.addChild(box);
    }
    if (auto* frame = ZUtility::getItemBox(grade_)) {
        ui::place(*frame, ElementId{195005});
        stretch(*frame, ui::size(ElementId{195005}));
        node.addChild(frame);
    }
    if (auto* icon = ZSpriteManager::instance()->parseSpriteFormPlistFile(shown->icon)) {
        ui::place(*icon, ElementId{195006});
        stretch(*icon, ui::size(ElementId{195006}));
        node.addChild(icon);
    }
    strip(node, 195007);
    label(node, 195007, ui::format("Lv.%d", shown->strengthenCount + 1), 24, kYellow);
    label(node, 195008, shown->name, 24, ZUtility::getEquipColorValue(grade_), true);
}

void ZEquipEvolution::equipAttribute()
{
    engine::Node& node = *panelNode(attributeNode_, 195009);
    const ZEquip* shown = piece();
    if (!shown)
        return;
    const int rows[] = {195010, 195015, 195016, 195017};
    size_t row = 0;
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
        if (shown->strengthenCount < entry(shown->strengthenSteps, grade_)) {
            const auto& growth = i < shown->attrGrowth.size() ? shown->attrGrowth[i] : std::vector<int32_t>{};
            gain = entry(growth, grade_ - unlock);
        } else if (grade_ + 1 < static_cast<int>(shown->levelPercents.size())) {
            gain = value * entry(shown->levelPercents, grade_ + 1) / 100 - value;
        }
        if (!gain)
            continue;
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
    if (pointLabel_)
        pointLabel_->removeFromParent();
    pointLabel_ = label(*this, 195020, "", 20, kYellow, true);
    engine::Node& node = *panelNode(strengthenNode_, 195021);
    if (!shown)
        return;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/pushButton.plist", false);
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
        strengthenCost_ = static_cast<int32_t>(
            base * static_cast<float>(std::pow(static_cast<double>(percent), shown->strengthenCount)));
        strengthenCostLabel_ =
            label(*this, 195027, amountText(strengthenCost_), 24, me().energy < strengthenCost_ ? kRed : kYellow, true);
    } else if (strengthenEnergy_) {
        strengthenEnergy_->removeFromParent();
        strengthenEnergy_.reset();
    }
    if (strengthenButton_)
        strengthenButton_->removeFromParent();
    strengthenButton_ =
        ZButtonManager::createButton(ButtonType::Enhance, ui::point(ElementId{195028}), ui::size(ElementId{195028}),
                                     {this, &ZEquipEvolution::equipStrengthenBtn}, ui::kScreenPriority);
    strengthenButton_->setName("equipStrengthen");
    strengthenButton_->setIsCanClick(!atCap);
    addChild(strengthenButton_);
}

void ZEquipEvolution::equipEvolution()
{
    const ZEquip* shown = piece();
    replaceOnPopup(evolutionLevelLabel_, nullptr);
    engine::Node& node = *panelNode(evolutionNode_, 195036);
    if (!shown)
        return;
    const int evolutions = static_cast<int>(shown->evolveMaterialCodes.size());
    const bool more = grade_ < evolutions;
    if (more) {
        evolutionLevelLabel_ =
            label(*this, 195032, ui::format("Lv.%d", entry(shown->strengthenSteps, grade_) + 1), 20, kYellow, true);
        materialCode_ = entry(shown->evolveMaterialCodes, grade_);
        materialOwned_ = me().getItemNum(materialCode_);
        materialNeeded_ = entry(shown->evolveMaterialCounts, grade_);
        const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(materialCode_));
        picture(node, 195033, "esuItemBox.png");
        if (item) {
            if (auto* frame = ZUtility::getItemBox(item->quality)) {
                ui::place(*frame, ElementId{195034});
                stretch(*frame, ui::size(ElementId{195034}));
                node.addChild(frame);
            }
            if (auto* icon = ZSpriteManager::instance()->parseSpriteFormPlistFile(item->icon)) {
                ui::place(*icon, ElementId{195034});
                stretch(*icon, ui::size(ElementId{195034}));
                node.addChild(icon);
            }
            label(node, 195035, item->name, 22, ZUtility::getColorValue(item->quality), true);
        }
        strip(node, 195037);
        if (materialOwned_ >= materialNeeded_) {
            label(node, 195037, ui::format("(%d/%d)", materialOwned_, materialNeeded_), 22, engine::kWhite);
        } else {
            auto* text = ZRichText::create(22, ui::size(ElementId{195037}), false, engine::kBlack);
            text->addStringWithColor(ui::textf("shuliangzhibi", materialOwned_, materialNeeded_));
            // One line: its labels hang from the pen's height, a line's height tall.
            text->setPosition(ui::point(ElementId{195037}) +
                              engine::Point(-text->widestLine() / 2, 22.0f / 2 - text->pen().y));
            node.addChild(text);
        }
        evolutionCost_ = entry(shown->evolveEnergy, grade_);
        replaceOnPopup(evolutionCostLabel_, label(*this, 195039, amountText(evolutionCost_), 24,
                                                  me().energy < evolutionCost_ ? kRed : kYellow, true));
        auto* tap = ZButton::create(ui::point(ElementId{195033}), ui::size(ElementId{195033}), nullptr,
                                    static_cast<engine::Node*>(nullptr), {this, &ZEquipEvolution::clickItemBtn},
                                    ui::kScreenPriority);
        tap->setName("equipMaterial");
        node.addChild(tap);
    } else {
        materialCode_ = 0;
        if (auto* max = ZSpriteManager::instance()->spriteFromPlistFile("esuMax.png"))
            node.addChild(max);
        replaceOnPopup(evolutionCostLabel_, nullptr);
        if (evolutionEnergy_) {
            evolutionEnergy_->removeFromParent();
            evolutionEnergy_.reset();
        }
    }
    if (evolveButton_)
        evolveButton_->removeFromParent();
    evolveButton_ =
        ZButtonManager::createButton(ButtonType::EvolveEquip, ui::point(ElementId{195040}), ui::size(ElementId{195040}),
                                     {this, &ZEquipEvolution::equipEvolutionBtn}, ui::kScreenPriority);
    evolveButton_->setName("equipEvolve");
    evolveButton_->setIsCanClick(more && shown->strengthenCount >= entry(shown->strengthenSteps, grade_));
    addChild(evolveButton_);
}

void ZEquipEvolution::openEnergyQuickBuy()
{
    if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Energy, {this, &ZEquipEvolution::buyMoneyCallFunc})) {
        buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroEquipPiece);
        buy->backParams = {ZUtility::longlongToStr(heroId_), ZUtility::longlongToStr(slot_)};
    }
}

void ZEquipEvolution::equipStrengthenBtn(engine::Node* /*sender*/)
{
    const ZHero* shownHero = hero();
    const ZEquip* shown = piece();
    if (!shownHero || !shown)
        return;
    const int limit = entry(shownHero->equipStrengthenLimits, shownHero->grade);
    if (shown->getStrengthenCount() >= limit) {
        heroscreens::toast(ZUtility::getStringFromEvoNum(shownHero->grade), false);
        return;
    }
    if (!ZUtility::moduleIsOpen(2)) {
        heroscreens::toast(ZUtility::moduleDescText(2), true);
        return;
    }
    if (me().energy < strengthenCost_) {
        openEnergyQuickBuy();
        return;
    }
    if (me().equipPoints <= 0) {
        auto* buy = ZHDIPointBuy::show(ZHDIPointBuy::StrengthenPoints);
        buy->heroId = heroId_;
        buy->popupSlot = slot_;
        addChild(buy, 101);
        return;
    }
    ZAnySdkManager::instance()->gameMoneySub(strengthenCost_, "金币装备强化 ");
    ZWaitUI::openWait();
    net::send(kStrengthen, heroId_, int64_t{slot_});
}

void ZEquipEvolution::equipEvolutionBtn(engine::Node* /*sender*/)
{
    if (!hero() || !piece())
        return;
    if (me().energy < evolutionCost_) {
        openEnergyQuickBuy();
        return;
    }
    if (materialOwned_ < materialNeeded_) {
        heroscreens::toast(ui::text("bqclbzkusjclb"), true);
        return;
    }
    ZAnySdkManager::instance()->gameMoneySub(evolutionCost_, "金币装备进化 ");
    ZWaitUI::openWait();
    net::send(kEvolve, heroId_, int64_t{slot_});
}

void ZEquipEvolution::clickItemBtn(engine::Node* /*sender*/)
{
    if (materialCode_ == 0)
        return;
    if (auto* prompt = ZPropsPrompt::create(materialCode_, ZPropsPrompt::EquipUpgrade, nullptr, {})) {
        auto& director = engine::Director::instance();
        prompt->setPosition(director.winSize().center());
        if (auto* scene = director.runningScene())
            scene->addChild(prompt, ZPropsPrompt::kSceneZ);
    }
    if (auto* main = ZMainScene::getMainScene()) {
        main->evolutionHeroId = heroId_;
        main->evolutionItemIndex = slot_;
    }
}

void ZEquipEvolution::buyMoneyCallFunc(engine::Node* /*sender*/)
{
    if (ZHero* shown = hero())
        shown->refreshHeroCombatPower();
    rebuildPanels();
}

void ZEquipEvolution::readReply(ZByteBuffer& reply, const char* movement)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(reply, net::Refusal::RedPrompt))
        return;
    if (ZHero* shown = hero())
        shown->refreshHeroCombatPower();
    rebuildPanels();
    owner_(this);
    if (effect_) {
        effect_->setVisible(true);
        effect_->animation().play(movement);
    }
}

void ZEquipEvolution::equipStrengthenMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "qinghua");
}

void ZEquipEvolution::equipEvolutionMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "jinjie");
}

void ZEquipEvolution::onAnimationEvent(engine::Armature* animation, engine::MovementEvent event,
                                       const std::string& /*movement*/)
{
    if (animation && (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete))
        animation->setVisible(false);
}

void ZEquipEvolution::closeBtn(engine::Node* /*sender*/)
{
    engine::Ref<engine::Node> hold(this);
    owner_(this);
    removeFromParent(true);
}

void ZEquipEvolution::onEnter()
{
    // Every touch stays in the popup while it is shown; its buttons, registered after it, are asked first.
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kEvolveReply.id(), this, &ZEquipEvolution::equipEvolutionMsgFunc);
    net->addNetMsgFunc(kStrengthenReply.id(), this, &ZEquipEvolution::equipStrengthenMsgFunc);
    if (heroguide::lastStep() == 75)
        heroguide::showStep(76);
}

void ZEquipEvolution::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kEvolveReply.id());
    net->removeNetMsgFunc(kStrengthenReply.id());
    Node::onExit();
}
