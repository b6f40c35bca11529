#include "hero/growth/ZHeroEvolutionUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/objects/ZItem.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/growth/ZHeroAdvancedUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ElementId kBackground{132042};
constexpr ElementId kLeftCaption{128001};
constexpr ElementId kRightCaption{128009};
constexpr ElementId kLevelText{128002};
constexpr ElementId kLevelTextBox{197019};
constexpr ElementId kName{128003};
constexpr ElementId kLine{128004};
constexpr ElementId kAttributeBg{128005};
constexpr ElementId kFirstCaption{128006};
constexpr ElementId kFirstValue{128007};
constexpr ElementId kSecondCaption{128008};
constexpr ElementId kCaptionColumn{128010};
constexpr ElementId kArrow1{128011};
constexpr ElementId kPlatformFrom{128012};
constexpr ElementId kPlatformTo{128018};
constexpr ElementId kPlatform{128014};
constexpr ElementId kStandArea{128015};
constexpr ElementId kArrow2{128017};
constexpr ElementId kMiddleBg{128019};
constexpr int kFirstSlot = 128020;
constexpr ElementId kSlotBox{128033};
constexpr ElementId kSlotIcon{128034};
constexpr ElementId kSlotCount{128035};
constexpr ElementId kSlotStrip{128041};
constexpr ElementId kGoldCaption{128025};
constexpr ElementId kGoldValue{128026};
constexpr ElementId kButton{128027};
constexpr int kFirstMax = 128044;
constexpr ElementId kDrop{132016};

constexpr const char* kAnimationFile = "ea/YX_jinhua.ExportJson,100";
constexpr ZNetMsg kEvolveMsg{6, 29};
constexpr ZNetMsg kEvolveReply{6, 30};
constexpr int kListZ = 10;

constexpr engine::Color kYellow{255, 240, 0};
constexpr engine::Color kGreen{30, 255, 0};
constexpr engine::Color kRed{255, 0, 0};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

bool soundOn()
{
    return ZUtility::instance()->soundOn != 0;
}

ZHero::SGrowthValues valuesOf(const ZHero& hero)
{
    const auto values = growth::growthValuesOf(hero);
    ZHero::SGrowthValues v{};
    std::copy_n(values.begin(), v.size(), v.begin());
    return v;
}

void openItemPrompt(int code, ZPropsPrompt::ENCenterType kind)
{
    auto* prompt = ZPropsPrompt::create(code, kind, nullptr, {});
    if (!prompt)
        return;
    auto& director = engine::Director::instance();
    prompt->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(prompt, ZPropsPrompt::kSceneZ);
}

}

// ---- a material slot ----

ZHEUIShowObject* ZHEUIShowObject::createShow(engine::Size slotSize, engine::Size boxSize, engine::Size iconSize,
                                             engine::Point countPlace, engine::Point stripPlace, engine::Size stripSize)
{
    auto* slot = engine::make<ZHEUIShowObject>();
    slot->slotSize_ = slotSize;
    slot->boxSize_ = boxSize;
    slot->iconSize_ = iconSize;
    slot->setContentSize(slotSize);
    auto* sprites = ZSpriteManager::instance();
    if (auto* white = sprites->parseSpriteFormPlistFile("pic/publicBox.plist,pbWriteBg.png")) {
        growth::stretch(*white, slotSize);
        slot->addChild(white);
    }
    if ((slot->strip_ = sprites->parseSpriteFormPlistFile("pic/publicImage.plist,piHuiSeBg.png"))) {
        growth::stretch(*slot->strip_, stripSize);
        slot->strip_->setPosition(stripPlace);
        slot->addChild(slot->strip_, 1);
    }
    auto label = [&](engine::Point anchor) {
        auto* made = growth::label("", 20, anchor);
        made->setPosition(countPlace);
        slot->addChild(made, 2);
        return made;
    };
    slot->owned_ = label({1, 0.5f});
    slot->needed_ = label({0, 0.5f});
    slot->setShowObjectType(0, 0);
    return slot;
}

void ZHEUIShowObject::clearPictures()
{
    if (box_)
        box_->removeFromParent();
    if (icon_)
        icon_->removeFromParent();
    box_.reset();
    icon_.reset();
}

void ZHEUIShowObject::setShowObjectType(int itemCode, int count)
{
    enough_ = false;
    itemCode_ = itemCode;
    needCount_ = count;
    allIds_.clear();
    consumeIds_.clear();
    clearPictures();
    owned_->setString("");
    needed_->setString("");
    if (strip_)
        strip_->setVisible(false);
}

void ZHEUIShowObject::setItem(const std::vector<ZItem*>& items)
{
    enough_ = false;
    clearPictures();
    if (strip_)
        strip_->setVisible(true);
    allIds_.clear();
    consumeIds_.clear();
    auto* sprites = ZSpriteManager::instance();
    auto showPictures = [&](int quality, const std::string& icon) {
        if ((box_ = ZUtility::getItemBox(quality))) {
            growth::stretch(*box_, slotSize_);
            addChild(box_);
        }
        if ((icon_ = sprites->parseSpriteFormPlistFile(icon))) {
            growth::stretch(*icon_, iconSize_);
            addChild(icon_);
        }
    };
    if (!items.empty()) {
        showPictures(items.front()->quality, items.front()->icon);
        int owned = 0;
        for (const ZItem* item : items)
            owned += item->count;
        if (owned >= needCount_) {
            enough_ = true;
            owned_->setString(ui::format("%d", needCount_));
            owned_->setColor(kYellow);
        } else {
            owned_->setString(ui::format("%d", owned));
            owned_->setColor(kRed);
        }
        int taken = 0;
        for (const ZItem* item : items) {
            allIds_.push_back(item->id);
            if (taken < needCount_) {
                consumeIds_.push_back(item->id);
                taken += item->count;
            }
        }
    } else {
        if (const auto* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode_)))
            showPictures(row->quality, row->icon);
        owned_->setString("0");
        owned_->setColor(kRed);
    }
    needed_->setString(ui::format("/%d", needCount_));
    needed_->setColor(kYellow);
}

void ZHEUIShowObject::getConsumeId(std::vector<int64_t>& ids) const
{
    ids.insert(ids.end(), consumeIds_.begin(), consumeIds_.end());
}

void ZHEUIShowObject::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZHEUIShowObject::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZHEUIShowObject::onTouchBegan(engine::Touch& touch)
{
    if (!isVisible() || itemCode_ == 0)
        return false;
    const engine::Point at = parent()->convertToNodeSpace(touch.location) - position();
    if (std::abs(at.x) >= slotSize_.width / 2 || std::abs(at.y) >= slotSize_.height / 2)
        return false;
    if (soundOn())
        engine::audio::playEffect("music/click_button.mp3");
    openItemPrompt(itemCode_, ZPropsPrompt::Evolution);
    return true;
}

// ---- the screen ----

ZHeroEvolutionUI* ZHeroEvolutionUI::show()
{
    return engine::make<ZHeroEvolutionUI>();
}

ZHeroEvolutionUI::~ZHeroEvolutionUI()
{
    for (auto& figure : figures_)
        figure.drop();
    dropAnimation();
}

void ZHeroEvolutionUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZHeroEvolutionUI::createInit1()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroListShow.plist", false);
    sprites->addPlistFile("pic/heroLevel.plist", false);
    sprites->addPlistFile("pic/heroDetailInfo.plist", false);
    auto label = [this](ElementId at, std::string_view text, engine::Color colour, engine::Point anchor,
                        float size = 22) {
        return ui::addLabel(*this, at, text, {.size = size, .color = colour, .anchor = anchor});
    };
    const engine::Point centred{0.5f, 0.5f};
    const engine::Point left{0, 0.5f};
    const engine::Point column = ui::point(kRightCaption) - ui::point(kLeftCaption);
    const engine::Point captionColumn = ui::point(kCaptionColumn) - ui::point(kFirstCaption);
    const engine::Point rowStep = ui::point(kSecondCaption) - ui::point(kFirstCaption);

    ui::addSprite(*this, kBackground, "hlJinHuaBg.png", ui::Fit::Stretch, -2);
    buildFrame();
    label(kLeftCaption, ui::text("lvdian"), kYellow, centred);
    rightLevelCaption_ = label(kRightCaption, ui::text("lvdian"), kYellow, centred);
    const engine::Size box = ui::size(kLevelTextBox);
    const engine::Point textCorner =
        ui::point(kLevelText) + engine::Point(-ui::size(kLevelText).width / 2, ui::size(kLevelText).height / 2);
    for (size_t side = 0; side < 2; ++side) {
        levelTexts_[side] = ZRichText::create(22, box, false, engine::kBlack);
        levelTexts_[side]->setPosition(textCorner + engine::Point(side == 1 ? column.x : 0, 0));
        addChild(levelTexts_[side]);
    }
    names_[0] = label(kName, "", engine::kWhite, {1, 0.5f});
    names_[1] = label(kName, "", kGreen, {1, 0.5f});
    names_[1]->setPosition(names_[0]->position() + column);
    for (const engine::Point offset : {engine::Point{}, column})
        if (auto* line = ui::addSprite(*this, kLine, "hlsHENLine.png", ui::Fit::Stretch))
            line->setPosition(line->position() + offset);
    ui::addSprite(*this, kAttributeBg, "hlsHEAttBg.png", ui::Fit::Stretch);
    const char* captions[] = {"shengming:", "gongji:", "fangyu:", "sudu:"};
    for (size_t row = 0; row < 4; ++row) {
        const engine::Point step = rowStep * static_cast<float>(row);
        auto* caption = label(kFirstCaption, ui::text(captions[row]), kYellow, centred);
        caption->setPosition(caption->position() + step);
        rightCaptions_[row] = label(kFirstCaption, ui::text(captions[row]), kYellow, centred);
        rightCaptions_[row]->setPosition(caption->position() + captionColumn);
        maxMarks_[row] =
            ui::addSprite(*this, ElementId{kFirstMax + static_cast<int>(row)}, "hlMaxTextmax.png", ui::Fit::Stretch, 1);
        if (maxMarks_[row])
            maxMarks_[row]->setVisible(false);
        values_[0][row] = label(kFirstValue, "", engine::kWhite, left);
        values_[0][row]->setPosition(values_[0][row]->position() + step);
        values_[1][row] = label(kFirstValue, "", kGreen, left);
        values_[1][row]->setPosition(values_[0][row]->position() + captionColumn);
    }
    ui::addSprite(*this, kArrow1, "hlsHEArrow.png", ui::Fit::Stretch);
    const engine::Point platformOffset = ui::point(kPlatformTo) - ui::point(kPlatformFrom);
    platforms_[0] = ui::addSprite(*this, kPlatform, "hlsHeroPlatform2.png", ui::Fit::Stretch);
    platforms_[1] = ui::addSprite(*this, kPlatform, "hlsHeroPlatform2.png", ui::Fit::Stretch);
    if (platforms_[1])
        platforms_[1]->setPosition(platforms_[1]->position() + platformOffset);
    standArea_ = ui::size(kStandArea);
    standPoints_[0] = ui::point(kStandArea) - engine::Point(0, standArea_.height / 2);
    standPoints_[1] = standPoints_[0] + platformOffset;
    ui::addSprite(*this, kArrow2, "hlsHEArrow.png", ui::Fit::Stretch);
    ui::addSprite(*this, kMiddleBg, "hlsEMiddleBg.png", ui::Fit::Stretch);
    // The count and strip elements hang off the first slot: their places are from a slot's centre.
    for (size_t k = 0; k < slots_.size(); ++k) {
        const ElementId at{kFirstSlot + static_cast<int>(k)};
        slots_[k] = ZHEUIShowObject::createShow(ui::size(at), ui::size(kSlotBox), ui::size(kSlotIcon),
                                                ui::point(kSlotCount), ui::point(kSlotStrip), ui::size(kSlotStrip));
        ui::place(*slots_[k], at);
        addChild(slots_[k]);
    }
    goldCaption_ = label(kGoldCaption, ui::text("xiaohaojinbi:"), kYellow, centred, 20);
    goldValue_ = label(kGoldValue, "0", kYellow, left, 20);
    button_ = ZButtonManager::createButton(ButtonType::EvolveHero, ui::point(kButton), ui::size(kButton),
                                           {this, &ZHeroEvolutionUI::evolutionCallback}, ui::kScreenPriority);
    button_->setName("evolveButton");
    button_->setIsCanClick(false);
    addChild(button_);
}

void ZHeroEvolutionUI::createInit2()
{
    buildDragList(kListZ, ui::point(kDrop), ui::size(kDrop));
}

void ZHeroEvolutionUI::onEnter()
{
    ZHeroGrowthFrame::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kEvolveReply.id(), this, &ZHeroEvolutionUI::heroEvolutionMsgFunc);
    if (heroguide::lastStep() == 45)
        heroguide::showStep(46);
}

void ZHeroEvolutionUI::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kEvolveReply.id());
    ZHeroGrowthFrame::onExit();
}

void ZHeroEvolutionUI::setHeroInfo(ZHEUIDragObject* card)
{
    setHeroInfo(card ? card->hero() : nullptr);
}

void ZHeroEvolutionUI::setHeroInfo(ZHero* hero)
{
    if (!hero)
        return;
    if (hero->evolveConditionId == 0) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxdpzyjdfzj"), false);
        return;
    }
    heroId_ = hero->id;
    refreshRedSpr();
    button_->setIsCanClick(true);
    button_->normalClickSound = true;
    for (auto& side : values_)
        for (auto& value : side)
            value->setString("");
    names_[0]->setString("");
    for (auto& figure : figures_)
        figure.drop();
    if (auto* main = ZMainScene::getMainScene())
        main->evolutionHeroId = hero->id;
    for (auto& slot : slots_)
        slot->setShowObjectType(0, 0);

    levelTexts_[0]->clearAllStr();
    levelTexts_[0]->addStringWithColor(
        ui::textf(hero->level < hero->levelCap ? "dengjizhibi1" : "dengjizhibi2", hero->level, hero->levelCap));
    names_[0]->setString(hero->name);
    names_[0]->setColor(ZUtility::getHeroColorValue(hero->grade));
    values_[0][0]->setString(ui::format("%d", static_cast<int>(hero->getHp())));
    values_[0][1]->setString(ui::format("%d", static_cast<int>(hero->getAttack())));
    values_[0][2]->setString(ui::format("%d", static_cast<int>(hero->getDefense())));
    values_[0][3]->setString(ui::format("%d", static_cast<int>(hero->getRate())));
    if (platforms_[0])
        reorderChild(platforms_[0], -1);
    figures_[0].show(*this, hero->armature, standPoints_[0], standArea_.height);

    // The right column was filled by the hero shown before; a last grade leaves it empty.
    levelTexts_[1]->clearAllStr();
    names_[1]->setString("");
    const bool last = hero->grade >= hero->maxGrade;
    for (auto* node : {static_cast<engine::Node*>(goldCaption_.get()), static_cast<engine::Node*>(goldValue_.get()),
                       static_cast<engine::Node*>(rightLevelCaption_.get())})
        node->setVisible(!last);
    for (size_t row = 0; row < 4; ++row) {
        if (maxMarks_[row])
            maxMarks_[row]->setVisible(last);
        rightCaptions_[row]->setVisible(!last);
    }
    button_->setIsCanClick(!last);
    if (!last) {
        if (const auto* row = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId))) {
            const size_t count = std::min({row->materialCodes.size(), row->materialCounts.size(), slots_.size()});
            for (size_t j = 0; j < count; ++j) {
                slots_[j]->setShowObjectType(row->materialCodes[j], row->materialCounts[j]);
                slots_[j]->setItem(me().getItemFromItemCode(row->materialCodes[j]));
            }
            goldValue_->setString(ui::format("%d", row->goldCost));
        }
        if (zstate::findRow<ZHeroTable>(static_cast<unsigned>(hero->heroCode))) {
            const int after = hero->levelAfterEvolve != 0 ? hero->levelAfterEvolve : hero->level;
            const ZHero next(hero->id, hero->heroCode, after, hero->grade + 1, hero->star, 0, valuesOf(*hero));
            levelTexts_[1]->addStringWithColor(ui::textf("dengjizhibi3", after, hero->nextLevelCap));
            names_[1]->setString(next.name);
            names_[1]->setColor(ZUtility::getHeroColorValue(hero->grade + 1));
            values_[1][0]->setString(ui::format("%d", static_cast<int>(next.getHp())));
            values_[1][1]->setString(ui::format("%d", static_cast<int>(next.getAttack())));
            values_[1][2]->setString(ui::format("%d", static_cast<int>(next.getDefense())));
            values_[1][3]->setString(ui::format("%d", static_cast<int>(next.getRate())));
            if (platforms_[1])
                reorderChild(platforms_[1], -1);
            figures_[1].show(*this, next.armature, standPoints_[1], standArea_.height, 1);
        }
    }
    refreshDragList();
}

void ZHeroEvolutionUI::refreshDragList()
{
    std::vector<ZHEUIDragObject*> cards;
    for (const auto& [id, hero] : me().heroes)
        if (hero && hero->grade < hero->maxGrade && hero->id != heroId_)
            cards.push_back(ZHEUIDragObject::create(hero->id));
    heroListSort(cards);
    std::vector<ZDragItem*> items(cards.begin(), cards.end());
    dragList_->resetItemList(items);
}

void ZHeroEvolutionUI::heroListSort(std::vector<ZHEUIDragObject*>& cards)
{
    for (ZHEUIDragObject* card : cards)
        card->setCanEvolutionState(card->hero() && me().heroIsCanEvolution(card->hero()) != 0);
    auto first = [](ZHEUIDragObject* a, ZHEUIDragObject* b) {
        const ZHero* ha = a->hero();
        const ZHero* hb = b->hero();
        if (!ha || !hb)
            return false;
        if (a->canEvolution() != b->canEvolution())
            return a->canEvolution();
        if (ha->combatPower != hb->combatPower)
            return ha->combatPower > hb->combatPower;
        return ha->heroCode < hb->heroCode;
    };
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (first(cards[j], cards[i]))
                std::swap(cards[i], cards[j]);
}

void ZHeroEvolutionUI::dragItemCallback(engine::Node* object)
{
    if (ZHLUIDragObject* card = droppedCard(object))
        setHeroInfo(card->hero());
}

bool ZHeroEvolutionUI::getRedSprState(const ZHero* hero)
{
    if (!hero || hero->grade >= hero->maxGrade || hero->level < hero->evolveLevel)
        return false;
    if (const auto* row = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId))) {
        const size_t count = std::min(row->materialCodes.size(), row->materialCounts.size());
        for (size_t j = 0; j < count; ++j)
            if (me().getItemNum(row->materialCodes[j]) < row->materialCounts[j])
                return false;
    }
    return true;
}

void ZHeroEvolutionUI::refreshRedSpr()
{
    const ZHero* hero = currentHero();
    showRedPoints(getRedSprState(hero), ZHeroAdvancedUI::getRedSprState(hero));
}

void ZHeroEvolutionUI::evolutionCallback(engine::Node* sender)
{
    if (animation_)
        return;
    heroguide::closeIfOpen(46);
    if (currentHero())
        promptCallFunc(sender);
}

void ZHeroEvolutionUI::promptCallFunc(engine::Node* /*sender*/)
{
    const ZHero* hero = currentHero();
    if (!hero)
        return;
    if (hero->level < hero->evolveLevel) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxwddzddj"), true);
        return;
    }
    const auto* row = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId));
    const int32_t cost = row ? row->goldCost : 0;
    if (me().gold < cost) {
        button_->normalClickSound = false;
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroEvolution);
            buy->backParams = {std::to_string(hero->id), "0", "0"};
        }
        return;
    }
    for (const auto& slot : slots_)
        if (slot->itemCode() != 0 && !slot->enough()) {
            button_->normalClickSound = false;
            heroscreens::toast(ui::text("bqclbzkusjclb"), true);
            return;
        }
    button_->normalClickSound = true;
    ZAnySdkManager::instance()->gameMoneySub(cost, "金币英雄进化 ");
    ZWaitUI::openWait();
    net::send(kEvolveMsg, hero->id);
}

void ZHeroEvolutionUI::heroEvolutionMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply))
        return;
    reply->readLong();
    if (ZHero* hero = currentHero())
        hero->refreshHeroCombatPower();
    dropAnimation();
    if (soundOn())
        engine::audio::playEffect("music/evolution_hero.mp3");
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAnimationFile, 1, engine::kWhite)) {
        animation_ = armature;
        armature->animation().setMovementHandler({this, &ZHeroEvolutionUI::onAnimationEvent});
        armature->animation().play("YX_jinhua");
        addChild(armature, 2);
    }
    clearLeftHeroShowAndConsume();
    if (heroguide::lastStep() == 46)
        heroguide::showStep(47);
    // Without the animation in the pack the evolved hero shows at once.
    if (!animation_)
        setHeroInfo(currentHero());
}

void ZHeroEvolutionUI::clearLeftHeroShowAndConsume()
{
    levelTexts_[0]->clearAllStr();
    names_[0]->setString("");
    for (auto& value : values_[0])
        value->setString("");
    figures_[0].drop();
    for (auto& slot : slots_)
        slot->setShowObjectType(0, 0);
    goldValue_->setString("0");
    if (figures_[1].node)
        figures_[1].node->animation().play("stand");
    button_->setIsCanClick(false);
}

void ZHeroEvolutionUI::dropAnimation()
{
    if (!animation_)
        return;
    animation_->removeFromParent(true);
    animation_.reset();
    ZSpriteManager::instance()->removeRoleArmatureRes(kAnimationFile, true);
}

void ZHeroEvolutionUI::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                        const std::string& /*movement*/)
{
    if (event != engine::MovementEvent::Complete && event != engine::MovementEvent::LoopComplete)
        return;
    engine::Ref<engine::Node> hold(this);
    dropAnimation();
    setHeroInfo(currentHero());
}

void ZHeroEvolutionUI::leftUpEffectCallBack(engine::Node* /*sender*/)
{
    heroguide::closeIfOpen(47);
    if (heroguide::lastStep() == 47) {
        leaveHomeWithGuideStep(48);
        return;
    }
    leaveToDetail();
}
