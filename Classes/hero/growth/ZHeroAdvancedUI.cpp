/*
 * Lets the player raise a hero's star for soul stones and gold. Choosing a card fills the present
 * values on one side and those after the next star on the other, with the price between button and
 * stone. The button runs through the checks and sends the request; the reply fills the screen
 * again from the updated hero and plays an animation, and a frame event in it empties the present
 * side. The hero is kept by id between these steps. The labels and button of createInit1 must
 * exist before setHeroInfo runs, as must the list of createInit2.
 */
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

constexpr ZNetMsg kAdvanceMsg{6, 52};
constexpr ZNetMsg kAdvanceReply{6, 53};
constexpr int kListZ = 10;

using growth::kRed;
using growth::kYellow;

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
    animation_.drop();
}

void ZHeroAdvancedUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZHeroAdvancedUI::createInit1()
{
    loadGrowthSheets();
    auto label = [this](ElementId at, std::string_view text, engine::Color colour, engine::Point anchor,
                        float size = 22) {
        return ui::addLabel(*this, at, text, {.size = size, .color = colour, .anchor = anchor});
    };
    const engine::Point centred{0.5f, 0.5f};
    const engine::Point left{0, 0.5f};

    ui::addSprite(*this, kBackground, "hlBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameBg, "hlNameBg2.png", ui::Fit::Stretch);
    buildFrame();
    name_ = label(kName, "", engine::kWhite, centred, 24);
    starSize_ = ui::size(kStarsNow);
    // The offset between the two star rows also separates the value columns: rows at x 100 and 500
    // put the second column 400 to the right.
    table_.build(*this, ui::point(kStarsNext) - ui::point(kStarsNow), kFirstMax);
    platform_ = ui::addSprite(*this, kPlatform, "hlHeroPlat.png", ui::Fit::Stretch);
    standArea_ = ui::size(kStandArea);
    // The middle of the area's lower edge, where the figure's feet go: a centre at y 300 and a
    // height of 200 give y 200.
    standPoint_ = ui::point(kStandArea) - engine::Point(0, standArea_.height / 2);
    ui::addSprite(*this, kMiddleBg, "hlMiddleBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kItemBg, "hlAduItemBg.png", ui::Fit::Stretch);
    stoneName_ = label(kStoneName, "", engine::kWhite, left, 24);
    highestMark_ = ui::addSprite(*this, kHighest, "hlAdvMax.png", ui::Fit::Stretch);
    if (highestMark_)
        highestMark_->setVisible(false);
    stonesCaption_ = label(kStonesCaption, ui::text("xiaohaoshuliang:"), kYellow, centred, 20);
    // The owned count ends and the needed count begins at the same point, so "3" and "/10" read as
    // 3/10 however many digits each has, and each keeps its own colour.
    stonesOwned_ = label(kStones, "0", kRed, {1, 0.5f}, 20);
    stonesNeeded_ = label(kStones, "0", kYellow, left, 20);
    goldCaption_ = label(kGoldCaption, ui::text("xiaohaojinbi:"), kYellow, centred, 20);
    goldValue_ = label(kGoldValue, "0", kYellow, left, 20);
    button_ = ZButtonManager::createButton(ButtonType::Advance, ui::point(kButton), ui::size(kButton),
                                           {this, &ZHeroAdvancedUI::advancedCallback}, ui::kScreenPriority);
    button_->setName("advanceButton");
    // No hero is chosen yet; setHeroInfo unlocks the button.
    button_->setIsCanClick(false);
    addChild(button_);
}

void ZHeroAdvancedUI::createInit2()
{
    // The list has to be built first, because refreshDragList fills it.
    buildDragList(kListZ, ui::point(kDrop), ui::size(kDrop));
    refreshDragList();
}

void ZHeroAdvancedUI::onEnter()
{
    ZHeroGrowthFrame::onEnter();
    // Goes through the static receiver, which checks the target's type before using it.
    ZNetManager::instance()->addNetMsgFunc(kAdvanceReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_heroAdvancedMsgFunc(this, reply); }});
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
    // The references are emptied too, so a second call finds nothing to remove.
    for (auto* stars : {&starsNow_, &starsNext_})
        if (*stars) {
            (*stars)->removeFromParent();
            stars->reset();
        }
}

size_t ZHeroAdvancedUI::soulStoneBoxCount() const
{
    // At most one box is held, so the answer is 0 or 1; a box that is no longer a child of this
    // screen does not count.
    return stoneBox_ && stoneBox_->parent() == this ? 1 : 0;
}

void ZHeroAdvancedUI::setHeroInfo(ZHAUIDragObject* card)
{
    // A missing card becomes a null hero, which the overload ignores.
    setHeroInfo(card ? card->hero() : nullptr);
}

// Null or a hero without a soul stone returns before anything is cleared, so the hero shown before
// stays in place. Otherwise the old contents are removed first and then rebuilt.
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
    // All of the last hero's contents go first. A hero at the highest star fills only the present
    // side, so leftovers on the other would otherwise remain.
    name_->setString("");
    table_.clear(growth::AttributeTable::Now);
    table_.clear(growth::AttributeTable::After);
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
    table_.show(growth::AttributeTable::Now, *hero);
    figure_.show(*this, hero->armature, standPoint_, standArea_.height, 1);
    // Stars are counted from 0, so one is added for display: star 2 with a starCount of 4 shows 3
    // of 5.
    starsNow_ = ZStarUI::create(ZStarUI::ZStarUIType::FromLeft, hero->star + 1, starSize_, 0, hero->starCount + 1);
    ui::place(*starsNow_, kStarsNow);
    addChild(starsNow_);

    // At star 4 of starCount 4 the row above is full, 5 of 5. The price, the stone's name and the
    // values after are then hidden and the highest mark appears.
    const bool highest = hero->star >= hero->starCount;
    // Overrides the unlocking above for a hero who has no star left to gain.
    button_->setIsCanClick(!highest);
    for (auto& value : table_.values[growth::AttributeTable::After])
        value->setVisible(!highest);
    table_.showMaxMarks(highest);
    stoneName_->setVisible(!highest);
    if (highestMark_)
        highestMark_->setVisible(highest);
    for (auto* node :
         {stonesCaption_.get(), stonesOwned_.get(), stonesNeeded_.get(), goldCaption_.get(), goldValue_.get()})
        node->setVisible(!highest);
    if (!highest) {
        // One star more than the present row: star 2 of starCount 4 shows 4 of 5 here.
        starsNext_ = ZStarUI::create(ZStarUI::ZStarUIType::FromLeft, hero->star + 2, starSize_, 0, hero->starCount + 1);
        ui::place(*starsNext_, kStarsNext);
        addChild(starsNext_);
        // Level and grade are passed unchanged, so the difference between the columns comes from
        // the star alone.
        table_.show(growth::AttributeTable::After, *growth::heroAfter(*hero, hero->level, hero->grade, hero->star + 1));
        // A stone without an item row leaves the box, icon and name empty; the counts and the gold
        // are still shown.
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
        // Exactly enough counts as enough: with 10 needed, 10 is yellow and 9 is red.
        stonesOwned_->setColor(owned >= hero->starStoneNeed ? kYellow : kRed);
        stonesNeeded_->setString(ui::format("/%d", hero->starStoneNeed));
        goldValue_->setString(ui::format("%d", hero->starGoldCost));
    }
    // Done after the hero is filled in, because this also runs after a reply: a hero who has just
    // reached the last star drops out of the list.
    refreshDragList();
}

// Makes new cards on each call from the heroes who can still gain a star, and sorts them before
// the list takes them over.
void ZHeroAdvancedUI::refreshDragList()
{
    std::vector<ZHAUIDragObject*> cards;
    for (const int64_t id : heroIdsFor([](const ZHero& hero) { return hero.star < hero.starCount; }))
        cards.push_back(ZHAUIDragObject::create(id));
    heroListSort(cards);
    // The list takes base class pointers, so the sorted cards are copied into a vector of that
    // type.
    std::vector<ZDragItem*> items(cards.begin(), cards.end());
    dragList_->resetItemList(items);
}

void ZHeroAdvancedUI::heroListSort(std::vector<ZHAUIDragObject*>& cards)
{
    growth::sortByReadiness(cards, [](const ZHAUIDragObject& card) { return card.canAdvance(); });
}

bool ZHeroAdvancedUI::getRedSprState(const ZHero* hero)
{
    // Gold is left out on purpose of the mark: a hero with enough stones but too little gold is
    // still marked, and promptCallFunc then offers gold.
    return hero && hero->star < hero->starCount && me().getItemNum(hero->soulStoneCode) >= hero->starStoneNeed;
}

void ZHeroAdvancedUI::advancedCallback(engine::Node* sender)
{
    // Presses are ignored while the last advance is still playing, so a second request cannot
    // start during it.
    if (animation_.node && animation_.node->isVisible())
        return;
    heroguide::closeIfOpen(70);
    if (currentHero())
        promptCallFunc(sender);
}

// Checks against the hero as it is now, not against the labels. Gold is tested before stones, so a
// player short of both is offered gold first.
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
    // Exactly the price is enough: with a cost of 5000, 5000 passes and 4999 leads to the offer.
    if (me().gold < hero->starGoldCost) {
        offerGold(static_cast<int32_t>(ZUtility::EZU_BackType::HeroAdvancement));
        return;
    }
    if (me().getItemNum(hero->soulStoneCode) < hero->starStoneNeed) {
        // The ordinary click sound is switched off along with the toast and back on once all
        // checks have passed.
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("bqclbzkusjclb"), true);
        return;
    }
    button_->normalClickSound = true;
    sendGrowthRequest(kAdvanceMsg, hero->id, hero->starGoldCost, "金币英雄进阶 ");
}

void ZHeroAdvancedUI::heroAdvancedMsgFunc(ZByteBuffer* reply)
{
    // A reply that is not accepted leaves the screen as it was.
    if (!readGrowthReply(*reply))
        return;
    // Looks the hero up again by id, so the new star, price and stone count are read from the
    // updated hero.
    setHeroInfo(currentHero());
    if (ZHero* hero = currentHero())
        hero->refreshHeroCombatPower();
    // Drops an animation left from an earlier advance, so only one is held at a time.
    animation_.drop();
    if (soundOn())
        engine::audio::playEffect("music/shengxing_hero.mp3");
    // When nothing can be played, no handlers are set, and the present side then keeps its newly
    // filled values.
    if (auto* armature = animation_.play(*this, "YX_jinjie", 0)) {
        armature->animation().setFrameEventHandler({this, &ZHeroAdvancedUI::onArmatureFrameEvent});
        armature->animation().setMovementHandler({this, &ZHeroAdvancedUI::onAnimationEvent});
    }
    if (heroguide::lastStep() == 70)
        heroguide::showStep(71);
}

void ZHeroAdvancedUI::S_heroAdvancedMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target of another type, or null, gives a null cast and the reply is ignored.
    if (auto* screen = dynamic_cast<ZHeroAdvancedUI*>(target))
        screen->heroAdvancedMsgFunc(reply);
}

void ZHeroAdvancedUI::onArmatureFrameEvent(const std::string& /*bone*/, const std::string& event, int /*frame*/,
                                           int /*reached*/)
{
    // The event's name is text set in the animation, so it must match this string exactly; other
    // events pass without effect.
    if (event == "6")
        clearLeftHeroShowAndConsume();
}

// Takes away the present side's values, figure and stars. The stars and values of the next step
// are not touched. The button stays locked until setHeroInfo runs again for a hero who can
// advance.
void ZHeroAdvancedUI::clearLeftHeroShowAndConsume()
{
    table_.clear(growth::AttributeTable::Now);
    figure_.drop();
    if (starsNow_) {
        starsNow_->removeFromParent();
        starsNow_.reset();
    }
    goldValue_->setString("0");
    button_->setIsCanClick(false);
}

void ZHeroAdvancedUI::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                       const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete) {
        // This runs from the animation's own handler, so the screen is held while the animation is
        // dropped.
        engine::Ref<engine::Node> hold(this);
        animation_.drop();
    }
}

bool ZHeroAdvancedUI::onTouchBegan(engine::Touch& touch)
{
    if (!stoneIcon_ || !stoneIcon_->isVisible())
        return false;
    // Measured from the icon's position as its middle: with a content width of 80, offsets under
    // 40 to either side hit, and 40 itself misses.
    const engine::Point at = convertToNodeSpace(touch.location) - stoneIcon_->position();
    const engine::Size half = stoneIcon_->contentSize() * 0.5f;
    if (std::abs(at.x) >= half.width || std::abs(at.y) >= half.height)
        return false;
    const ZHero* hero = currentHero();
    if (!hero)
        return false;
    // The touch is claimed only when a prompt is asked for; in the other cases false leaves it to
    // others.
    openItemPrompt(hero->soulStoneCode, ZPropsPrompt::Advancement);
    return true;
}

void ZHeroAdvancedUI::leftUpEffectCallBack(engine::Node* /*sender*/)
{
    // Step 71 is the one shown after a successful advance, so leaving the screen ends it.
    leaveClosingGuideStep(71);
}
