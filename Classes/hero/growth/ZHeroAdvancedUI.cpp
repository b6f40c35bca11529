#include "hero/growth/ZHeroAdvancedUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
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
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/growth/ZHeroEvolutionUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ElementId kBackground{196001};
constexpr ElementId kNameBg{196016};
constexpr ElementId kName{196025};
constexpr ElementId kStarsNow{196017};
constexpr ElementId kStarsNext{196018};
constexpr ElementId kLine{128004};
constexpr ElementId kAttributeBg{128005};
constexpr ElementId kFirstCaption{128006};
constexpr ElementId kFirstValue{128007};
constexpr ElementId kSecondCaption{128008};
constexpr ElementId kCaptionColumn{128010};
constexpr ElementId kArrow{128011};
constexpr int kFirstMax = 196019;
constexpr ElementId kPlatform{196003};
constexpr ElementId kStandArea{196004};
constexpr ElementId kMiddleBg{196005};
constexpr ElementId kItemBg{196006};
constexpr ElementId kStoneBox{196007};
constexpr ElementId kStoneIcon{196008};
constexpr ElementId kStoneName{196010};
constexpr ElementId kHighest{196024};
constexpr ElementId kStonesCaption{196011};
constexpr ElementId kStones{196012};
constexpr ElementId kGoldCaption{196013};
constexpr ElementId kGoldValue{196014};
constexpr ElementId kButton{196015};
constexpr ElementId kDrop{128039};

constexpr const char* kAnimationFile = "ea/UI_YXjinjie.ExportJson,100";
constexpr ZNetMsg kAdvanceMsg{6, 52};
constexpr ZNetMsg kAdvanceReply{6, 53};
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

}

ZHeroAdvancedUI* ZHeroAdvancedUI::show()
{
    return engine::make<ZHeroAdvancedUI>();
}

ZHeroAdvancedUI::~ZHeroAdvancedUI()
{
    figure_.drop();
    dropAnimation();
}

void ZHeroAdvancedUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZHeroAdvancedUI::createInit1()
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
    const engine::Point captionColumn = ui::point(kCaptionColumn) - ui::point(kFirstCaption);
    const engine::Point rowStep = ui::point(kSecondCaption) - ui::point(kFirstCaption);

    ui::addSprite(*this, kBackground, "hlBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameBg, "hlNameBg2.png", ui::Fit::Stretch);
    buildFrame();
    name_ = label(kName, "", engine::kWhite, centred, 24);
    starSize_ = ui::size(kStarsNow);
    const engine::Point nextOffset = ui::point(kStarsNext) - ui::point(kStarsNow);
    for (const engine::Point offset : {engine::Point{}, nextOffset})
        if (auto* line = ui::addSprite(*this, kLine, "hlsHENLine.png", ui::Fit::Stretch))
            line->setPosition(line->position() + offset);
    ui::addSprite(*this, kAttributeBg, "hlsHEAttBg.png", ui::Fit::Stretch);
    const char* captions[] = {"shengming:", "gongji:", "fangyu:", "sudu:"};
    for (size_t row = 0; row < 4; ++row) {
        const engine::Point step = rowStep * static_cast<float>(row);
        for (const engine::Point column : {engine::Point{}, captionColumn}) {
            auto* caption = label(kFirstCaption, ui::text(captions[row]), kYellow, centred);
            caption->setPosition(caption->position() + step + column);
        }
        values_[0][row] = label(kFirstValue, "", engine::kWhite, left);
        values_[0][row]->setPosition(values_[0][row]->position() + step);
        values_[1][row] = label(kFirstValue, "", kGreen, left);
        values_[1][row]->setPosition(values_[0][row]->position() + captionColumn);
    }
    ui::addSprite(*this, kArrow, "hlsHEArrow.png", ui::Fit::Stretch);
    for (size_t row = 0; row < 4; ++row) {
        maxMarks_[row] =
            ui::addSprite(*this, ElementId{kFirstMax + static_cast<int>(row)}, "hlMaxTextmax.png", ui::Fit::Stretch, 1);
        if (maxMarks_[row])
            maxMarks_[row]->setVisible(false);
    }
    platform_ = ui::addSprite(*this, kPlatform, "hlHeroPlat.png", ui::Fit::Stretch);
    standArea_ = ui::size(kStandArea);
    standPoint_ = ui::point(kStandArea) - engine::Point(0, standArea_.height / 2);
    ui::addSprite(*this, kMiddleBg, "hlMiddleBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kItemBg, "hlAduItemBg.png", ui::Fit::Stretch);
    stoneName_ = label(kStoneName, "", engine::kWhite, left, 24);
    highestMark_ = ui::addSprite(*this, kHighest, "hlAdvMax.png", ui::Fit::Stretch);
    if (highestMark_)
        highestMark_->setVisible(false);
    stonesCaption_ = label(kStonesCaption, ui::text("xiaohaoshuliang:"), kYellow, centred, 20);
    stonesOwned_ = label(kStones, "0", kRed, {1, 0.5f}, 20);
    stonesNeeded_ = label(kStones, "0", kYellow, left, 20);
    goldCaption_ = label(kGoldCaption, ui::text("xiaohaojinbi:"), kYellow, centred, 20);
    goldValue_ = label(kGoldValue, "0", kYellow, left, 20);
    button_ = ZButtonManager::createButton(ButtonType::Advance, ui::point(kButton), ui::size(kButton),
                                           {this, &ZHeroAdvancedUI::advancedCallback}, ui::kScreenPriority);
    button_->setName("advanceButton");
    button_->setIsCanClick(false);
    addChild(button_);
}

void ZHeroAdvancedUI::createInit2()
{
    buildDragList(kListZ, ui::point(kDrop), ui::size(kDrop));
    refreshDragList();
}

void ZHeroAdvancedUI::onEnter()
{
    ZHeroGrowthFrame::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kAdvanceReply.id(), this, &ZHeroAdvancedUI::heroAdvancedMsgFunc);
    if (heroguide::lastStep() == 69)
        heroguide::showStep(70);
    registerTouch(ui::kScreenPriority, true);
}

void ZHeroAdvancedUI::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kAdvanceReply.id());
    unregisterTouch();
    ZHeroGrowthFrame::onExit();
}

void ZHeroAdvancedUI::removeStars()
{
    for (auto* stars : {&starsNow_, &starsNext_})
        if (*stars) {
            (*stars)->removeFromParent();
            stars->reset();
        }
}

size_t ZHeroAdvancedUI::soulStoneBoxCount() const
{
    return stoneBox_ && stoneBox_->parent() == this ? 1 : 0;
}

void ZHeroAdvancedUI::setHeroInfo(ZHAUIDragObject* card)
{
    setHeroInfo(card ? card->hero() : nullptr);
}

void ZHeroAdvancedUI::setHeroInfo(ZHero* hero)
{
    if (!hero)
        return;
    if (hero->soulStoneCode == 0) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxdpzyjdfzj"), false);
        return;
    }
    button_->setIsCanClick(true);
    button_->normalClickSound = true;
    heroId_ = hero->id;
    refreshRedSpr();
    name_->setString("");
    for (auto& side : values_)
        for (auto& value : side)
            value->setString("");
    figure_.drop();
    removeStars();
    for (auto* picture : {&stoneIcon_, &stoneBox_})
        if (*picture) {
            (*picture)->removeFromParent();
            picture->reset();
        }
    stoneName_->setString("");
    if (auto* main = ZMainScene::getMainScene())
        main->evolutionHeroId = hero->id;

    name_->setString(hero->name);
    name_->setColor(ZUtility::getHeroColorValue(hero->grade));
    values_[0][0]->setString(ui::format("%d", static_cast<int>(hero->getHp())));
    values_[0][1]->setString(ui::format("%d", static_cast<int>(hero->getAttack())));
    values_[0][2]->setString(ui::format("%d", static_cast<int>(hero->getDefense())));
    values_[0][3]->setString(ui::format("%d", static_cast<int>(hero->getRate())));
    figure_.show(*this, hero->armature, standPoint_, standArea_.height, 1);
    starsNow_ = ZStarUI::create(ZStarUI::ZStarUIType::FromLeft, hero->star + 1, starSize_, 0, hero->starCount + 1);
    ui::place(*starsNow_, kStarsNow);
    addChild(starsNow_);

    const bool highest = hero->star >= hero->starCount;
    button_->setIsCanClick(!highest);
    for (size_t row = 0; row < 4; ++row) {
        values_[1][row]->setVisible(!highest);
        if (maxMarks_[row])
            maxMarks_[row]->setVisible(highest);
    }
    stoneName_->setVisible(!highest);
    if (highestMark_)
        highestMark_->setVisible(highest);
    for (auto* node :
         {stonesCaption_.get(), stonesOwned_.get(), stonesNeeded_.get(), goldCaption_.get(), goldValue_.get()})
        node->setVisible(!highest);
    if (!highest) {
        starsNext_ = ZStarUI::create(ZStarUI::ZStarUIType::FromLeft, hero->star + 2, starSize_, 0, hero->starCount + 1);
        ui::place(*starsNext_, kStarsNext);
        addChild(starsNext_);
        const auto values = growth::growthValuesOf(*hero);
        ZHero::SGrowthValues v{};
        std::copy_n(values.begin(), v.size(), v.begin());
        const ZHero next(hero->id, hero->heroCode, hero->level, hero->grade, hero->star + 1, 0, v);
        values_[1][0]->setString(ui::format("%d", static_cast<int>(next.getHp())));
        values_[1][1]->setString(ui::format("%d", static_cast<int>(next.getAttack())));
        values_[1][2]->setString(ui::format("%d", static_cast<int>(next.getDefense())));
        values_[1][3]->setString(ui::format("%d", static_cast<int>(next.getRate())));
        if (const auto* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(hero->soulStoneCode))) {
            if ((stoneBox_ = ZUtility::getItemBox(row->quality))) {
                ui::place(*stoneBox_, kStoneBox);
                growth::stretch(*stoneBox_, ui::size(kStoneBox));
                addChild(stoneBox_);
            }
            if ((stoneIcon_ = ZSpriteManager::instance()->parseSpriteFormPlistFile(row->icon))) {
                ui::place(*stoneIcon_, kStoneIcon);
                growth::stretch(*stoneIcon_, ui::size(kStoneIcon));
                addChild(stoneIcon_);
            }
            stoneName_->setString(row->name);
        }
        const int owned = me().getItemNum(hero->soulStoneCode);
        stonesOwned_->setString(ui::format("%d", owned));
        stonesOwned_->setColor(owned >= hero->starStoneNeed ? kYellow : kRed);
        stonesNeeded_->setString(ui::format("/%d", hero->starStoneNeed));
        goldValue_->setString(ui::format("%d", hero->starGoldCost));
    }
    refreshDragList();
}

void ZHeroAdvancedUI::refreshDragList()
{
    std::vector<ZHAUIDragObject*> cards;
    for (const auto& [id, hero] : me().heroes)
        if (hero && hero->star < hero->starCount && hero->id != heroId_)
            cards.push_back(ZHAUIDragObject::create(hero->id));
    heroListSort(cards);
    std::vector<ZDragItem*> items(cards.begin(), cards.end());
    dragList_->resetItemList(items);
}

void ZHeroAdvancedUI::heroListSort(std::vector<ZHAUIDragObject*>& cards)
{
    auto first = [](ZHAUIDragObject* a, ZHAUIDragObject* b) {
        const ZHero* ha = a->hero();
        const ZHero* hb = b->hero();
        if (!ha || !hb)
            return false;
        if (a->canAdvance() != b->canAdvance())
            return a->canAdvance();
        if (ha->combatPower != hb->combatPower)
            return ha->combatPower > hb->combatPower;
        return ha->heroCode < hb->heroCode;
    };
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (first(cards[j], cards[i]))
                std::swap(cards[i], cards[j]);
}

void ZHeroAdvancedUI::dragItemCallback(engine::Node* object)
{
    if (ZHLUIDragObject* card = droppedCard(object))
        setHeroInfo(card->hero());
}

bool ZHeroAdvancedUI::getRedSprState(const ZHero* hero)
{
    return hero && hero->star < hero->starCount && me().getItemNum(hero->soulStoneCode) >= hero->starStoneNeed;
}

void ZHeroAdvancedUI::refreshRedSpr()
{
    const ZHero* hero = currentHero();
    showRedPoints(ZHeroEvolutionUI::getRedSprState(hero), getRedSprState(hero));
}

void ZHeroAdvancedUI::advancedCallback(engine::Node* sender)
{
    if (animation_ && animation_->isVisible())
        return;
    heroguide::closeIfOpen(70);
    if (currentHero())
        promptCallFunc(sender);
}

void ZHeroAdvancedUI::promptCallFunc(engine::Node* /*sender*/)
{
    const ZHero* hero = currentHero();
    if (!hero)
        return;
    if (hero->soulStoneCode == 0) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxwddzddj"), true);
        return;
    }
    if (me().gold < hero->starGoldCost) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroAdvancement);
            buy->backParams = {std::to_string(hero->id), "0", "0"};
        }
        return;
    }
    if (me().getItemNum(hero->soulStoneCode) < hero->starStoneNeed) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("bqclbzkusjclb"), true);
        return;
    }
    button_->normalClickSound = true;
    ZAnySdkManager::instance()->gameMoneySub(hero->starGoldCost, "金币英雄进阶 ");
    ZWaitUI::openWait();
    net::send(kAdvanceMsg, hero->id);
}

void ZHeroAdvancedUI::heroAdvancedMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply))
        return;
    reply->readLong();
    setHeroInfo(currentHero());
    if (ZHero* hero = currentHero())
        hero->refreshHeroCombatPower();
    dropAnimation();
    if (soundOn())
        engine::audio::playEffect("music/shengxing_hero.mp3");
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAnimationFile, 1, engine::kWhite)) {
        animation_ = armature;
        armature->animation().setFrameEventHandler({this, &ZHeroAdvancedUI::onArmatureFrameEvent});
        armature->animation().setMovementHandler({this, &ZHeroAdvancedUI::onAnimationEvent});
        armature->animation().play("YX_jinjie");
        addChild(armature);
    }
    if (heroguide::lastStep() == 70)
        heroguide::showStep(71);
}

void ZHeroAdvancedUI::onArmatureFrameEvent(const std::string& /*bone*/, const std::string& event, int /*frame*/,
                                           int /*reached*/)
{
    if (event == "6")
        clearLeftHeroShowAndConsume();
}

void ZHeroAdvancedUI::clearLeftHeroShowAndConsume()
{
    for (auto& value : values_[0])
        value->setString("");
    figure_.drop();
    if (starsNow_) {
        starsNow_->removeFromParent();
        starsNow_.reset();
    }
    goldValue_->setString("0");
    button_->setIsCanClick(false);
}

void ZHeroAdvancedUI::dropAnimation()
{
    if (!animation_)
        return;
    animation_->removeFromParent(true);
    animation_.reset();
    ZSpriteManager::instance()->removeRoleArmatureRes(kAnimationFile, true);
}

void ZHeroAdvancedUI::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                       const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete) {
        engine::Ref<engine::Node> hold(this);
        dropAnimation();
    }
}

bool ZHeroAdvancedUI::onTouchBegan(engine::Touch& touch)
{
    if (!stoneIcon_ || !stoneIcon_->isVisible())
        return false;
    const engine::Point at = convertToNodeSpace(touch.location) - stoneIcon_->position();
    const engine::Size half = stoneIcon_->contentSize() * 0.5f;
    if (std::abs(at.x) >= half.width || std::abs(at.y) >= half.height)
        return false;
    const ZHero* hero = currentHero();
    if (!hero)
        return false;
    auto* prompt = ZPropsPrompt::create(hero->soulStoneCode, ZPropsPrompt::Advancement, nullptr, {});
    if (!prompt)
        return true;
    auto& director = engine::Director::instance();
    prompt->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(prompt, ZPropsPrompt::kSceneZ);
    return true;
}

void ZHeroAdvancedUI::leftUpEffectCallBack(engine::Node* /*sender*/)
{
    heroguide::closeIfOpen(71);
    if (heroguide::lastStep() == 71) {
        leaveHomeWithGuideStep(72);
        return;
    }
    leaveToDetail();
}
