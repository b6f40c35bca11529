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

namespace {

constexpr ZNetMsg kStrengthen{6, 58};
constexpr ZNetMsg kStrengthenReply{6, 59};
constexpr ZNetMsg kEvolve{6, 60};
constexpr ZNetMsg kEvolveReply{6, 61};
constexpr const char* kEffect = "ea/UI_QHJJ.ExportJson,100";
constexpr float kPointRefresh = 0.3f;

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kRed{255, 0, 0};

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

int size(const std::vector<int32_t>& list)
{
    return static_cast<int>(list.size());
}

/// What the steps of every level below `level` add, at `perStep` a step, plus `count` steps of `level`.
int64_t stepsValue(const std::vector<int32_t>& perStep, const std::vector<int32_t>& caps, int level, int count)
{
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
    if (const size_t at = out.find(find); !find.empty() && at != std::string::npos)
        out.replace(at, find.size(), replacement);
    return out;
}

std::string ZSkillEvolution::tenths(int64_t value)
{
    if (value % 10 == 0)
        return ui::format("%d", static_cast<int>(value / 10));
    return ui::format("%0.1f", static_cast<double>(value) / 10.0);
}

std::string ZSkillEvolution::describe(const ZSkill& skill, int place)
{
    const int level = skill.level;
    const int count = skill.strengthenCount;
    const auto& caps = skill.strengthenSteps;
    const bool canEvolve = level < size(caps) - 1;
    std::string text = skill.description;
    if (place == 0 || place == 2) {
        const auto* buff = zstate::findRow<ZSkillBuffTable>(static_cast<unsigned>(skill.buffId));
        static const std::vector<int32_t> none;
        const auto& v = buff ? buff->levelValues : none;
        const auto& w = buff ? buff->levelValues2 : none;
        text = replaceString(text, "x", tenths(entry(v, level) + stepsValue(w, caps, level, count)));
        if (canEvolve) {
            const int32_t next = level < size(v) - 1 ? entry(v, level + 1) : 0;
            text = replaceString(text, "n", tenths(int64_t{next} - entry(v, level)));
        } else {
            text = replaceString(text, ui::text("jinhua+n%"), ui::text("jinhuayidashangxian"));
        }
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
    if (count < entry(caps, level))
        text = replaceString(text, "z", tenths(entry(g, level)));
    else
        text = replaceString(text, ui::text("qianghua+z"), ui::text("yidaqianghuashangxian"));
    return text;
}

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
    if (!shown || shown->skillId == 0)
        return nullptr;
    auto* popup = engine::make<ZSkillEvolution>();
    popup->slot_ = place;
    popup->heroId_ = hero.id;
    popup->owner_ = std::move(owner);
    popup->build();
    return popup;
}

ZSkillEvolution::~ZSkillEvolution()
{
    if (effect_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kEffect, true);
}

ZHero* ZSkillEvolution::hero() const
{
    return me().getHeroByHeroId(heroId_);
}

ZSkill* ZSkillEvolution::skill() const
{
    const ZHero* shown = hero();
    return shown ? skillOf(*shown, slot_) : nullptr;
}

void ZSkillEvolution::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/equipSkillUI.plist", false);
    auto* dim = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    ui::place(*dim, ElementId{195000});
    stretch(*dim, {ZUtility::instance()->designWidth, ZUtility::instance()->designHeight});
    addChild(dim);
    picture(*this, 195001, "esuBigBg.png");
    picture(*this, 195002, "esuSkillText.png");
    picture(*this, 195003, "esuSkillIcon.png");
    picture(*this, 195018, "esuSkillStren.png");
    picture(*this, 195030, "esuSkillEvo.png");
    label(*this, 195019, ui::text("dangqianshuliangdu"), 20, engine::kWhite);
    label(*this, 195031, ui::text("xiangjiangjinengqianghuazhi"), 20, engine::kWhite);
    strengthenEnergy_ = picture(*this, 195026, "piEnergy.png");
    evolutionEnergy_ = picture(*this, 195038, "piEnergy.png");
    auto* close =
        ZButtonManager::createButton(ButtonType::ClosePopup, ui::point(ElementId{195042}), ui::size(ElementId{195042}),
                                     {this, &ZSkillEvolution::closeBtn}, ui::kScreenPriority);
    close->setName("skillPopupClose");
    addChild(close);
    rebuildPanels();
    schedule(&ZSkillEvolution::refreshSkillPoint, kPointRefresh);
    if ((effect_ = sprites->parseAndAddRoleArmatureRes(kEffect, 1, engine::kWhite))) {
        effect_->setVisible(false);
        ui::place(*effect_, ElementId{195004});
        addChild(effect_, 100);
    }
}

void ZSkillEvolution::rebuildPanels()
{
    if (const ZSkill* shown = skill())
        grade_ = shown->level;
    skillInfo();
    skillAttribute();
    skillStrengthen();
    skillEvolution();
}

engine::Node* ZSkillEvolution::panelNode(engine::Ref<engine::Node>& panel, int element)
{
    if (panel)
        panel->removeFromParent(true);
    panel = ui::addPanel(*this, ElementId{element});
    return panel;
}

void ZSkillEvolution::replaceOnPopup(engine::Ref<engine::Node>& node, engine::Node* made)
{
    if (node)
        node->removeFromParent(true);
    node = made;
}

void ZSkillEvolution::refreshSkillPoint(float /*dt*/)
{
    if (pointLabel_)
        pointLabel_->setString(ui::format("(%d/%d)", me().skillPoints, me().maxSkillPoints));
}

void ZSkillEvolution::skillInfo()
{
    engine::Node& node = *panelNode(infoNode_, 195004);
    const ZSkill* shown = skill();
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
    label(node, 195008, shown->name, 24, ZUtility::getSkillColorValue(grade_), true);
}

void ZSkillEvolution::skillAttribute()
{
    engine::Node& node = *panelNode(attributeNode_, 195009);
    description_.reset();
    descriptionText_.clear();
    const ZSkill* shown = skill();
    if (!shown)
        return;
    const engine::Size box = ui::size(ElementId{195009});
    description_ = ZRichText::create(22, box, false, engine::kBlack);
    description_->setPosition(-box.width / 2, box.height / 2);
    descriptionText_ = describe(*shown, slot_);
    description_->addStringWithColor(descriptionText_);
    node.addChild(description_);
}

void ZSkillEvolution::skillStrengthen()
{
    const ZSkill* shown = skill();
    if (pointLabel_)
        pointLabel_->removeFromParent();
    pointLabel_ = label(*this, 195020, ui::format("(%d/%d)", me().skillPoints, me().maxSkillPoints), 20, kYellow, true);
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
    if (grade_ + 1 < size(shown->strengthenSteps)) {
        const auto base = static_cast<float>(entry(shown->strengthenEnergy, grade_));
        const auto percent = static_cast<float>(entry(shown->strengthenGrowthPercents, grade_)) / 100;
        strengthenCost_ = static_cast<int32_t>(
            base * static_cast<float>(std::pow(static_cast<double>(percent), shown->strengthenCount)));
        replaceOnPopup(strengthenCostLabel_, label(*this, 195027, ZEquipEvolution::amountText(strengthenCost_), 24,
                                                   me().energy < strengthenCost_ ? kRed : kYellow, true));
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
    replaceOnPopup(evolutionLevelLabel_, nullptr);
    engine::Node& node = *panelNode(evolutionNode_, 195036);
    if (!shown)
        return;
    // The last level has steps to strengthen but no evolution.
    const bool more = grade_ < size(shown->strengthenSteps) - 1;
    if (more) {
        evolutionLevelLabel_ =
            label(*this, 195032, ui::format("Lv.%d", entry(shown->strengthenSteps, grade_) + 1), 20, kYellow, true);
        materialCode_ = shown->materialCode;
        materialOwned_ = me().getItemNum(materialCode_);
        materialNeeded_ = shown->materialCount;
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
        evolutionCost_ = shown->evolveEnergy;
        replaceOnPopup(evolutionCostLabel_, label(*this, 195039, ZEquipEvolution::amountText(evolutionCost_), 24,
                                                  me().energy < evolutionCost_ ? kRed : kYellow, true));
        auto* tap = ZButton::create(ui::point(ElementId{195033}), ui::size(ElementId{195033}), nullptr,
                                    static_cast<engine::Node*>(nullptr), {this, &ZSkillEvolution::clickItemBtn},
                                    ui::kScreenPriority);
        tap->setName("skillMaterial");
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
                                     {this, &ZSkillEvolution::skillEvolutionBtn}, ui::kScreenPriority);
    evolveButton_->setName("skillEvolve");
    evolveButton_->setIsCanClick(more && shown->strengthenCount >= entry(shown->strengthenSteps, grade_));
    addChild(evolveButton_);
}

void ZSkillEvolution::openEnergyQuickBuy()
{
    if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Energy, {this, &ZSkillEvolution::buyEnergyCallFunc})) {
        buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroSkillPiece);
        buy->backParams = {ZUtility::longlongToStr(heroId_), ZUtility::longlongToStr(slot_)};
    }
}

void ZSkillEvolution::skillStrengthenBtn(engine::Node* /*sender*/)
{
    const ZHero* shownHero = hero();
    const ZSkill* shown = skill();
    if (!shownHero || !shown)
        return;
    const int limit = entry(shownHero->skillStrengthenLimits, shownHero->grade);
    if (shown->getStrengthenCount() >= limit) {
        heroscreens::toast(ZUtility::getStringFromEvoNum(shownHero->grade), false);
        return;
    }
    if (!ZUtility::moduleIsOpen(3)) {
        heroscreens::toast(ZUtility::moduleDescText(3), true);
        return;
    }
    if (me().energy < strengthenCost_) {
        openEnergyQuickBuy();
        return;
    }
    if (me().skillPoints <= 0) {
        auto* buy = ZHDIPointBuy::show(ZHDIPointBuy::SkillPoints);
        buy->heroId = heroId_;
        buy->popupSlot = slot_;
        addChild(buy, 101);
        return;
    }
    ZAnySdkManager::instance()->energySub(strengthenCost_, "能量技能强化 ");
    ZWaitUI::openWait();
    net::send(kStrengthen, heroId_, int64_t{slot_});
}

void ZSkillEvolution::skillEvolutionBtn(engine::Node* /*sender*/)
{
    if (!hero() || !skill())
        return;
    if (me().energy < evolutionCost_) {
        openEnergyQuickBuy();
        return;
    }
    if (materialOwned_ < materialNeeded_) {
        heroscreens::toast(ui::text("bqclbzkusjclb"), true);
        return;
    }
    ZAnySdkManager::instance()->energySub(evolutionCost_, "能量技能进化 ");
    ZWaitUI::openWait();
    net::send(kEvolve, heroId_, int64_t{slot_});
}

void ZSkillEvolution::clickItemBtn(engine::Node* /*sender*/)
{
    if (materialCode_ == 0)
        return;
    if (auto* prompt = ZPropsPrompt::create(materialCode_, ZPropsPrompt::SkillUpgrade, nullptr, {})) {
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

void ZSkillEvolution::buyEnergyCallFunc(engine::Node* /*sender*/)
{
    if (ZHero* shown = hero())
        shown->refreshHeroCombatPower();
    rebuildPanels();
}

void ZSkillEvolution::readReply(ZByteBuffer& reply, const char* movement)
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

void ZSkillEvolution::skillStrengthenMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "qinghua");
}

void ZSkillEvolution::skillEvolutionMsgFunc(ZByteBuffer* reply)
{
    readReply(*reply, "jinjie");
}

void ZSkillEvolution::onAnimationEvent(engine::Armature* animation, engine::MovementEvent event,
                                       const std::string& /*movement*/)
{
    if (animation && (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete))
        animation->setVisible(false);
}

void ZSkillEvolution::closeBtn(engine::Node* /*sender*/)
{
    engine::Ref<engine::Node> hold(this);
    owner_(this);
    removeFromParent(true);
}

void ZSkillEvolution::onEnter()
{
    // Every touch stays in the popup while it is shown; its buttons, registered after it, are asked first.
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kEvolveReply.id(), this, &ZSkillEvolution::skillEvolutionMsgFunc);
    net->addNetMsgFunc(kStrengthenReply.id(), this, &ZSkillEvolution::skillStrengthenMsgFunc);
    if (heroguide::lastStep() == 78)
        heroguide::showStep(79);
}

void ZSkillEvolution::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kEvolveReply.id());
    net->removeNetMsgFunc(kStrengthenReply.id());
    Node::onExit();
}
