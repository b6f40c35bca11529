/*
 * Shows a hero beside its form one grade up and carries out the evolution. createInitAll builds
 * the labels, five material slots, button and card list, and has to run before setHeroInfo, which
 * empties both columns and fills them again from the hero and its condition row. A press on the
 * button goes through evolutionCallback to promptCallFunc, which checks level, gold and materials
 * before it sends the request. The reply handler is registered only between onEnter and onExit. A
 * good reply clears the left column and plays an animation, and the end of that animation leads
 * back to setHeroInfo with the evolved hero.
 */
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
constexpr ElementId kPlatformFrom{128012};
constexpr ElementId kPlatformTo{128018};
constexpr ElementId kPlatform{128014};
constexpr ElementId kStandArea{128015};
constexpr ElementId kArrow2{128017};
constexpr ElementId kMiddleBg{128019};
// First of five consecutive element ids: slot k sits at 128020 + k, so the slots use 128020 to
// 128024.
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

// The request and its reply are separate messages: the screen sends 6, 29 and listens for 6, 30.
constexpr ZNetMsg kEvolveMsg{6, 29};
constexpr ZNetMsg kEvolveReply{6, 30};
constexpr int kListZ = 10;

using growth::kGreen;
using growth::kRed;
using growth::kYellow;

// The player has to exist before the first call, because the pointer is dereferenced directly.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

bool soundOn()
{
    return ZUtility::instance()->soundOn != 0;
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
    // Background and strip are both optional: a picture that fails to load is left out, and the
    // counts are still created.
    if (auto* white = sprites->parseSpriteFormPlistFile("pic/publicBox.plist,pbWriteBg.png")) {
        growth::stretch(*white, slotSize);
        slot->addChild(white);
    }
    if ((slot->strip_ = sprites->parseSpriteFormPlistFile("pic/publicImage.plist,piHuiSeBg.png"))) {
        growth::stretch(*slot->strip_, stripSize);
        slot->strip_->setPosition(stripPlace);
        // Order 1 for the strip and 2 for the counts keeps them above the box and icon, which
        // setItem adds later without an order of their own.
        slot->addChild(slot->strip_, 1);
    }
    auto label = [&](engine::Point anchor) {
        auto* made = growth::label("", 20, anchor);
        made->setPosition(countPlace);
        slot->addChild(made, 2);
        return made;
    };
    // Both labels sit on the same point, one anchored at its right edge and the other at its left.
    // "3" and "/5" therefore meet there and read as 3/5 however many digits either side has.
    slot->owned_ = label({1, 0.5f});
    slot->needed_ = label({0, 0.5f});
    // A new slot starts empty: code 0 hides the strip and makes onTouchBegan ignore the slot.
    slot->setShowObjectType(0, 0);
    return slot;
}

// Takes the old pictures off the slot before the references are let go, so a refill never stacks a
// second box or icon on the first.
void ZHEUIShowObject::clearPictures()
{
    if (box_)
        box_->removeFromParent();
    if (icon_)
        icon_->removeFromParent();
    box_.reset();
    icon_.reset();
}

// Has to come before setItem, which compares the owned amount with the count stored here and looks
// up the picture by this code when nothing is owned.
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

// Adds up all stacks of the material and compares the sum with the need. With a need of 5, stacks
// of 3 and 4 give 7, so the slot is enough and reads 5/5 in yellow; a single stack of 2 reads 2/5
// in red.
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
        // The first stack supplies box and icon for the whole slot.
        showPictures(items.front()->quality, items.front()->icon);
        int owned = 0;
        for (const ZItem* item : items)
            owned += item->count;
        if (owned >= needCount_) {
            enough_ = true;
            // A covered need shows the needed number, not the owned one, so the left figure never
            // exceeds the right.
            owned_->setString(ui::format("%d", needCount_));
            owned_->setColor(kYellow);
        } else {
            owned_->setString(ui::format("%d", owned));
            owned_->setColor(kRed);
        }
        // Stacks are marked for use in list order until they cover the need. For a need of 5 and
        // stacks of 3, 4 and 2, taken goes 0, 3, 7: the first two ids are marked and the third
        // goes into allIds_ only. If the sum falls short, every stack is marked.
        int taken = 0;
        for (const ZItem* item : items) {
            allIds_.push_back(item->id);
            if (taken < needCount_) {
                consumeIds_.push_back(item->id);
                taken += item->count;
            }
        }
    } else {
        // With no stack to take a picture from, the item table supplies it. Without a row the slot
        // has no picture but still shows the 0 in red, and enough_ stays false.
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
    // Ids already in the vector stay, so one vector can collect from several slots in turn.
    ids.insert(ids.end(), consumeIds_.begin(), consumeIds_.end());
}

void ZHEUIShowObject::onEnter()
{
    // Touches are registered only while the slot is in a running scene; onExit undoes the two
    // steps in reverse order.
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
    // A hidden or empty slot declines the touch, so unused slots open no prompt.
    if (!isVisible() || itemCode_ == 0)
        return false;
    // Gives the touch as an offset from the slot's position, which the test below treats as the
    // slot's centre. A slot 80 wide accepts offsets between -40 and 40, with the edges themselves
    // excluded.
    const engine::Point at = parent()->convertToNodeSpace(touch.location) - position();
    if (std::abs(at.x) >= slotSize_.width / 2 || std::abs(at.y) >= slotSize_.height / 2)
        return false;
    if (soundOn())
        engine::audio::playEffect("music/click_button.mp3");
    ZHeroGrowthFrame::openItemPrompt(itemCode_, ZPropsPrompt::Evolution);
    return true;
}

// ---- the screen ----

ZHeroEvolutionUI* ZHeroEvolutionUI::show()
{
    return engine::make<ZHeroEvolutionUI>();
}

ZHeroEvolutionUI::~ZHeroEvolutionUI()
{
    // The animation's movement handler has this screen as its target, so figures and animation are
    // dropped along with the screen.
    for (auto& figure : figures_)
        figure.drop();
    animation_.drop();
}

void ZHeroEvolutionUI::createInitAll()
{
    // The list comes after the labels, slots and button; setHeroInfo needs all of them, as it ends
    // by refilling the list.
    createInit1();
    createInit2();
    createInit3();
}

void ZHeroEvolutionUI::createInit1()
{
    loadGrowthSheets();
    auto label = [this](ElementId at, std::string_view text, engine::Color colour, engine::Point anchor,
                        float size = 22) {
        return ui::addLabel(*this, at, text, {.size = size, .color = colour, .anchor = anchor});
    };
    const engine::Point centred{0.5f, 0.5f};
    const engine::Point left{0, 0.5f};
    // The distance between the two level captions is the step from the left column to the right
    // one. Names, level texts and the attribute table all use it, so moving a caption moves the
    // whole right column.
    const engine::Point column = ui::point(kRightCaption) - ui::point(kLeftCaption);

    ui::addSprite(*this, kBackground, "hlJinHuaBg.png", ui::Fit::Stretch, -2);
    buildFrame();
    label(kLeftCaption, ui::text("lvdian"), kYellow, centred);
    rightLevelCaption_ = label(kRightCaption, ui::text("lvdian"), kYellow, centred);
    const engine::Size box = ui::size(kLevelTextBox);
    // Turns the element's centre into its top left corner. A centre of 200, 300 with a size of 100
    // by 40 gives 150, 320.
    const engine::Point textCorner =
        ui::point(kLevelText) + engine::Point(-ui::size(kLevelText).width / 2, ui::size(kLevelText).height / 2);
    // Side 0 is the hero now and side 1 the hero after evolving, as in the other paired arrays.
    // Only the x of the column step is used here, which keeps both texts at one height.
    for (size_t side = 0; side < 2; ++side) {
        levelTexts_[side] = ZRichText::create(22, box, false, engine::kBlack);
        levelTexts_[side]->setPosition(textCorner + engine::Point(side == 1 ? column.x : 0, 0));
        addChild(levelTexts_[side]);
    }
    names_[0] = label(kName, "", engine::kWhite, {1, 0.5f});
    names_[1] = label(kName, "", kGreen, {1, 0.5f});
    names_[1]->setPosition(names_[0]->position() + column);
    table_.build(*this, column, kFirstMax);
    // The platforms have their own offset, taken from two other elements; the right stand point
    // uses it too, so the figure stays on its platform.
    const engine::Point platformOffset = ui::point(kPlatformTo) - ui::point(kPlatformFrom);
    platforms_[0] = ui::addSprite(*this, kPlatform, "hlsHeroPlatform2.png", ui::Fit::Stretch);
    platforms_[1] = ui::addSprite(*this, kPlatform, "hlsHeroPlatform2.png", ui::Fit::Stretch);
    if (platforms_[1])
        platforms_[1]->setPosition(platforms_[1]->position() + platformOffset);
    standArea_ = ui::size(kStandArea);
    // The middle of the area's bottom edge, where the figure stands: a centre at y 300 with a
    // height of 200 gives y 100 less, 200.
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
    // The button stays off until setHeroInfo gets a hero that can still gain a grade.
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
    // The handler captures this screen, so onExit has to remove it again.
    ZNetManager::instance()->addNetMsgFunc(kEvolveReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_heroEvolutionMsgFunc(this, reply); }});
    // The guide moves from step 45 to 46 on entering; a press closes 46, and a successful reply
    // opens 47.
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
    // A missing card becomes a null hero, which the other overload ignores.
    setHeroInfo(card ? card->hero() : nullptr);
}

void ZHeroEvolutionUI::setHeroInfo(ZHero* hero)
{
    if (!hero)
        return;
    // A condition id of 0 marks a hero with no evolution. The return comes before heroId_ changes,
    // so the screen keeps the hero it had.
    if (hero->evolveConditionId == 0) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxdpzyjdfzj"), false);
        return;
    }
    // The tab buttons pass this id on, so the level and advancement screens open on the same hero.
    heroId_ = hero->id;
    refreshRedSpr();
    button_->setIsCanClick(true);
    button_->normalClickSound = true;
    table_.clear(growth::AttributeTable::Now);
    table_.clear(growth::AttributeTable::After);
    names_[0]->setString("");
    for (auto& figure : figures_)
        figure.drop();
    if (auto* main = ZMainScene::getMainScene())
        main->evolutionHeroId = hero->id;
    // All five are emptied first because a condition row may fill fewer. With three materials the
    // last two keep code 0, which promptCallFunc skips.
    for (auto& slot : slots_)
        slot->setShowObjectType(0, 0);

    levelTexts_[0]->clearAllStr();
    levelTexts_[0]->addStringWithColor(
        ui::textf(hero->level < hero->levelCap ? "dengjizhibi1" : "dengjizhibi2", hero->level, hero->levelCap));
    names_[0]->setString(hero->name);
    names_[0]->setColor(ZUtility::getHeroColorValue(hero->grade));
    table_.show(growth::AttributeTable::Now, *hero);
    // Puts the platform behind the figure but still in front of the background, which is at -2.
    if (platforms_[0])
        reorderChild(platforms_[0], -1);
    figures_[0].show(*this, hero->armature, standPoints_[0], standArea_.height);

    // The right column was filled by the hero shown before; a last grade leaves it empty.
    levelTexts_[1]->clearAllStr();
    names_[1]->setString("");
    // At the last grade there is nothing to compare with: the gold cost and right captions are
    // hidden, the max marks appear and the button is turned off.
    const bool last = hero->grade >= hero->maxGrade;
    for (auto* node : {static_cast<engine::Node*>(goldCaption_.get()), static_cast<engine::Node*>(goldValue_.get()),
                       static_cast<engine::Node*>(rightLevelCaption_.get())})
        node->setVisible(!last);
    table_.showMaxMarks(last);
    for (auto& caption : table_.captions[growth::AttributeTable::After])
        caption->setVisible(!last);
    button_->setIsCanClick(!last);
    if (!last) {
        if (const auto* row = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId))) {
            // The shortest of the three sets the limit, so no list is read past its end: 6 codes,
            // 4 counts and 5 slots fill 4 slots.
            const size_t count = std::min({row->materialCodes.size(), row->materialCounts.size(), slots_.size()});
            for (size_t j = 0; j < count; ++j) {
                slots_[j]->setShowObjectType(row->materialCodes[j], row->materialCounts[j]);
                slots_[j]->setItem(me().getItemFromItemCode(row->materialCodes[j]));
            }
            goldValue_->setString(ui::format("%d", row->goldCost));
        }
        if (zstate::findRow<ZHeroTable>(static_cast<unsigned>(hero->heroCode))) {
            // A levelAfterEvolve of 0 means the level is kept: a hero at level 40 then shows 40 on
            // the right, while a value of 10 would show 10.
            const int after = hero->levelAfterEvolve != 0 ? hero->levelAfterEvolve : hero->level;
            const auto next = growth::heroAfter(*hero, after, hero->grade + 1, hero->star);
            levelTexts_[1]->addStringWithColor(ui::textf("dengjizhibi3", after, hero->nextLevelCap));
            names_[1]->setString(next->name);
            names_[1]->setColor(ZUtility::getHeroColorValue(hero->grade + 1));
            table_.show(growth::AttributeTable::After, *next);
            if (platforms_[1])
                reorderChild(platforms_[1], -1);
            figures_[1].show(*this, next->armature, standPoints_[1], standArea_.height, 1);
        }
    }
    // Rebuilt on each change of hero, so one that has just reached its last grade drops out of the
    // list.
    refreshDragList();
}

void ZHeroEvolutionUI::refreshDragList()
{
    // Only heroes below their last grade get a card.
    std::vector<ZHEUIDragObject*> cards;
    for (const int64_t id : heroIdsFor([](const ZHero& hero) { return hero.grade < hero.maxGrade; }))
        cards.push_back(ZHEUIDragObject::create(id));
    heroListSort(cards);
    std::vector<ZDragItem*> items(cards.begin(), cards.end());
    dragList_->resetItemList(items);
}

void ZHeroEvolutionUI::heroListSort(std::vector<ZHEUIDragObject*>& cards)
{
    // Readiness is stored on every card before sorting because the sort reads it from there. A
    // card without a hero counts as not ready.
    for (ZHEUIDragObject* card : cards)
        card->setCanEvolutionState(card->hero() && me().heroIsCanEvolution(card->hero()) != 0);
    growth::sortByReadiness(cards, [](const ZHEUIDragObject& card) { return card.canEvolution(); });
}

bool ZHeroEvolutionUI::getRedSprState(const ZHero* hero)
{
    // Grade and level come first, so the materials are counted only for a hero that meets both.
    // With a need of 5 and 4 owned, a single material is enough to give false.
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

void ZHeroEvolutionUI::evolutionCallback(engine::Node* sender)
{
    // Presses during the animation are ignored, so no second request goes out before the evolved
    // hero is shown.
    if (animation_.playing())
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
    // The checks run in the order level, gold, materials, and the first failure ends the call. A
    // hero short of both gold and materials gets only the gold offer. Each refusal also turns off
    // the button's normal click sound, which comes back once all checks pass.
    if (hero->level < hero->evolveLevel) {
        button_->normalClickSound = false;
        heroscreens::toast(ui::text("yxwddzddj"), true);
        return;
    }
    const auto* row = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId));
    const int32_t cost = row ? row->goldCost : 0;
    if (me().gold < cost) {
        button_->normalClickSound = false;
        offerGold(static_cast<int32_t>(ZUtility::EZU_BackType::HeroEvolution));
        return;
    }
    // Slots with code 0 are not part of this hero's cost. The others answer with the result of
    // their last setItem, not with a new count.
    for (const auto& slot : slots_)
        if (slot->itemCode() != 0 && !slot->enough()) {
            button_->normalClickSound = false;
            heroscreens::toast(ui::text("bqclbzkusjclb"), true);
            return;
        }
    button_->normalClickSound = true;
    sendGrowthRequest(kEvolveMsg, hero->id, cost, "金币英雄进化 ");
}

void ZHeroEvolutionUI::heroEvolutionMsgFunc(ZByteBuffer* reply)
{
    // A reply that does not read as a success leaves the screen as it was.
    if (!readGrowthReply(*reply))
        return;
    if (ZHero* hero = currentHero())
        hero->refreshHeroCombatPower();
    // Any earlier animation goes first, so that only one is on the screen and its end event
    // belongs to this evolution.
    animation_.drop();
    if (soundOn())
        engine::audio::playEffect("music/evolution_hero.mp3");
    if (auto* armature = animation_.play(*this, "YX_jinhua", 2))
        armature->animation().setMovementHandler({this, &ZHeroEvolutionUI::onAnimationEvent});
    clearLeftHeroShowAndConsume();
    if (heroguide::lastStep() == 46)
        heroguide::showStep(47);
    // Without the animation in the pack the evolved hero shows at once.
    if (!animation_.playing())
        setHeroInfo(currentHero());
}

void ZHeroEvolutionUI::S_heroEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // The cast lets a null target or another kind of object pass without effect.
    if (auto* screen = dynamic_cast<ZHeroEvolutionUI*>(target))
        screen->heroEvolutionMsgFunc(reply);
}

// Empties the left column and the costs while the animation runs; the right column stays, and its
// figure returns to its stand movement. The button remains off until setHeroInfo decides on it
// again.
void ZHeroEvolutionUI::clearLeftHeroShowAndConsume()
{
    levelTexts_[0]->clearAllStr();
    names_[0]->setString("");
    table_.clear(growth::AttributeTable::Now);
    figures_[0].drop();
    for (auto& slot : slots_)
        slot->setShowObjectType(0, 0);
    goldValue_->setString("0");
    if (figures_[1].node)
        figures_[1].node->animation().play("stand");
    button_->setIsCanClick(false);
}

void ZHeroEvolutionUI::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                        const std::string& /*movement*/)
{
    // The end of a single run and the end of a loop both count as finished; other events, such as
    // the start, are ignored.
    if (event != engine::MovementEvent::Complete && event != engine::MovementEvent::LoopComplete)
        return;
    // This runs inside a callback of the animation that is about to be dropped. The extra
    // reference keeps the screen alive until the function returns.
    engine::Ref<engine::Node> hold(this);
    animation_.drop();
    setHeroInfo(currentHero());
}

void ZHeroEvolutionUI::leftUpEffectCallBack(engine::Node* /*sender*/)
{
    // Step 47 is the one opened after a successful evolution; leaving through the back button
    // reaches this by way of backDone.
    leaveClosingGuideStep(47);
}
