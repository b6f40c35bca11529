/*
 * Builds the screen shown before a dungeon battle and carries the player on into the fight, to the
 * formation screen or back. init reads the stage row and lays out the screen; fbMonsterInfo and
 * dropItemInfo add the icons, and addIcon records each one in three vectors that share an index,
 * which the touch methods use to light an icon and open its bubble. Each button first runs the
 * darkening effect, and the effect's callback does the real work. Start sends the request, and its
 * reply is handled only between onEnter and onExit.
 */
#include "ZFB/ZStartBattleUI.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

#include <array>

namespace {

constexpr ElementId kBackground{140018};
constexpr ElementId kPanel{141031};
constexpr ElementId kBack{147002};
constexpr ElementId kTeam{141034};
constexpr ElementId kName{141001};
constexpr ElementId kStar{141002};
constexpr ElementId kStaminaText{141003};
constexpr ElementId kStamina{141004};
constexpr ElementId kTriesText{141005};
constexpr ElementId kTries{141006};
constexpr ElementId kStart{141029};
constexpr ElementId kEnemiesCaption{141007};
constexpr ElementId kDropsCaption{141020};
constexpr ElementId kMonster{141009};
constexpr ElementId kMonsterBox{141010};
constexpr ElementId kMonsterIcon{141011};
constexpr ElementId kMonsterLevelBg{141012};
constexpr ElementId kBoss{141016};
constexpr ElementId kBossBox{141017};
constexpr ElementId kBossIcon{141018};
constexpr ElementId kBossMark{141019};
constexpr ElementId kBossLevelBg{141030};
constexpr ElementId kDropBox{141023};
constexpr ElementId kDropIcon{141024};
constexpr ElementId kBubble{141032};
constexpr ElementId kBubbleText{141033};
// The first entry is the same element as kMonster and the last the same as kBoss. fbMonsterInfo
// measures its steps between neighbouring entries, so the order of the places matters.
constexpr std::array<ElementId, 5> kMonsterPlaces = {ElementId{141009}, ElementId{141013}, ElementId{141014},
                                                     ElementId{141015}, ElementId{141016}};
constexpr std::array<ElementId, 5> kDropPlaces = {ElementId{141022}, ElementId{141025}, ElementId{141026},
                                                  ElementId{141027}, ElementId{141028}};
constexpr ZNetMsg kBattleStartMsg{4, 1};
constexpr ZNetMsg kBattleStartReplyMsg{4, 2};
constexpr int kBossKind = 2;
constexpr int kHighlightAlpha = 125;
// Keys for getActiveIsDouble: this one doubles the daily tries of kind 2 stages, kHeroDouble those
// of kind 3.
constexpr int kEliteDouble = 5;
constexpr int kHeroDouble = 6;
constexpr engine::Color kYellow{255, 255, 0};

// The pointer is not checked, so a player must exist before this screen is built.
ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Without a main scene the index falls back to 0, so callers need no check of their own.
int dungeonTab()
{
    auto* main = ZMainScene::getMainScene();
    return main ? main->fbTypeIndex : 0;
}

// The cell takes its size from the layout element because cellAt later uses that size and the
// position as the touch area.
engine::Node* addCell(engine::Node& parent, ElementId element, engine::Point at)
{
    auto* cell = engine::Node::create();
    cell->setContentSize(ui::size(element));
    cell->setPosition(at);
    parent.addChild(cell, 2);
    return cell;
}

// Starts hidden until a touch shows it. Order 5 puts it above the box, icon, frame and level
// label, which use 0 to 4 inside the cell.
engine::Sprite* addHighlight(engine::Node& cell, ElementId element)
{
    auto* highlight = fb::blackCover(ui::size(element), kHighlightAlpha);
    ui::place(*highlight, element);
    highlight->setVisible(false);
    cell.addChild(highlight, 5);
    return highlight;
}

}

// --- The description bubble.

ZDescribeBox::ZDescribeBox(std::string_view text)
{
    ZSpriteManager::instance()->addPlistFile("pic/battleGroup.plist", false);
    setContentSize(ui::size(kBubble));
    auto* inner = engine::Node::create();
    inner->setContentSize(ui::size(kBubble));
    ui::place(*inner, kBubble);
    addChild(inner);
    if (auto* grey = ZSpriteManager::instance()->spriteFromPlistFile("bgHuiSeBg.png")) {
        // Each axis is scaled on its own so the picture fills the bubble whatever its shape: 40
        // units wide in a bubble of 200 gives a horizontal scale of 5.
        grey->setScaleX(ui::size(kBubble).width / grey->contentSize().width);
        grey->setScaleY(ui::size(kBubble).height / grey->contentSize().height);
        inner->addChild(grey);
    }
    const engine::Size box = ui::size(kBubbleText);
    auto* rich = ZRichText::create(22, box, false, engine::kWhite);
    // The text must go in before the position is worked out, because widestLine and pen depend on
    // it. With a widest line of 200, the left edge lands 100 left of the element's point, which
    // centres the text across the bubble.
    rich->addStringWithColor(text);
    rich->setAnchorPoint({0, 0});
    const engine::Point at = ui::point(kBubbleText);
    rich->setPosition(at.x - rich->widestLine() / 2, at.y + (22 - rich->pen().y) / 2);
    inner->addChild(rich, 1);
}

// --- The start screen.

ZStartBattleUI* ZStartBattleUI::create(int stageId, int battleType)
{
    auto* screen = engine::make<ZStartBattleUI>();
    if (!screen->init(stageId, battleType))
        return nullptr;
    return screen;
}

bool ZStartBattleUI::init(int stageId, int battleType)
{
    stageId_ = stageId;
    battleType_ = battleType;
    setName("startBattle");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/battleGroup.plist", false);
    // The lookup comes before any child is added, so a stage without a row fails early and create
    // returns null instead of a half-built screen.
    const auto* stage = ZStaticTableManager::instance()->getRecord<ZFbPointTable>(static_cast<unsigned>(stageId));
    if (!stage)
        return false;
    if (auto* main = ZMainScene::getMainScene())
        main->battleMusicIndex = stage->musicIndex;
    if (auto* background = ZUtility::getFbBg(dungeonTab())) {
        fb::fitTo(*background, kBackground);
        addChild(background);
    }
    fb::addFitted(*this, kPanel, "bgBigBg.png");
    fb::addTitleBar(*this, "bgFbDscribe.png", 1);
    fb::addBackButton(*this, kBack, {this, &ZStartBattleUI::leftBackBtn}, 1);
    ui::addButton(*this, kTeam, ButtonType::ChangeTeam, {this, &ZStartBattleUI::teamChangeBtn})->setName("formation");
    ui::addLabel(*this, kName, stage->name, {.size = 24, .color = {255, 168, 0}});
    const int state = player().getFBPointState(stageId);
    const engine::Point star = ui::point(kStar);
    // The state is compared with each star's number, so state 2 lights the first two and leaves
    // the third dim. The stars stand one element width apart, starting at the layout point.
    for (int i = 1; i <= 3; ++i)
        if (auto* picture = fb::addFitted(*this, kStar, state >= i ? "piStar1.png" : "piStar2.png"))
            picture->setPosition(star.x + ui::size(kStar).width * static_cast<float>(i - 1), star.y);
    ui::addLabel(*this, kStaminaText, ui::text("xiaohaotili"), {.size = 22});
    ui::addLabel(*this, kStamina, ui::format("%d", stage->staminaCost),
                 {.size = 22, .color = kYellow, .anchor = {0, 0.5f}});
    // Kind 1 stages show no daily limit. For the others an active doubling raises the allowance
    // before the used tries are taken off: 3 daily attempts doubled are 6, and after 2 attacks the
    // label reads 4/6. It turns red below one.
    if (stage->kind != 1) {
        const bool doubled = (stage->kind == 2 && player().getActiveIsDouble(kEliteDouble)) ||
                             (stage->kind == 3 && player().getActiveIsDouble(kHeroDouble));
        const int allowed = doubled ? stage->dailyAttempts * 2 : stage->dailyAttempts;
        const int left = allowed - player().getFBAttackNum(stageId);
        ui::addLabel(*this, kTriesText, ui::text("jinrishengyucishu"), {.size = 22});
        ui::addLabel(*this, kTries, ui::format("%d/%d", left, allowed),
                     {.size = 22, .color = left < 1 ? engine::Color{255, 0, 0} : engine::kWhite, .anchor = {0, 0.5f}});
    }
    ui::addLabel(*this, kEnemiesCaption, ui::text("direnxinxi"), {.size = 22, .color = {255, 168, 0}});
    ui::addLabel(*this, kDropsCaption, ui::text("diaoluowupin"), {.size = 22, .color = {255, 168, 0}});
    ui::addButton(*this, kStart, ButtonType::StartBattle, {this, &ZStartBattleUI::startBattleBtn})->setName("start");
    fbMonsterInfo(*stage);
    dropItemInfo(*stage);
    return true;
}

void ZStartBattleUI::fbMonsterInfo(const ZFbPointTable& stage)
{
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    auto* tables = ZStaticTableManager::instance();
    // Ordinary monsters and bosses use separate steps, each measured from the layout, so moving
    // the elements there moves the icons without a change here.
    const float step = ui::point(kMonsterPlaces[1]).x - ui::point(kMonsterPlaces[0]).x;
    const float bossStep = ui::point(kMonsterPlaces[4]).x - ui::point(kMonsterPlaces[3]).x;
    float x = ui::point(kMonster).x;
    // Five places, and a boss may stand sixth, one step right of the fifth place.
    const size_t shown = std::min({stage.shownMonsterKinds.size(), stage.shownMonsterIds.size(),
                                   stage.shownMonsterLevels.size(), kMonsterPlaces.size() + 1});
    for (size_t i = 0; i < shown; ++i) {
        const auto* monster = tables->getRecord<ZMonsterTable>(static_cast<unsigned>(stage.shownMonsterIds[i]));
        if (!monster)
            continue;
        const bool boss = stage.shownMonsterKinds[i] == kBossKind;
        // The sixth entry has room only for a boss; any other kind there is skipped.
        if (!boss && i >= kMonsterPlaces.size())
            continue;
        // A boss stands one step right of the place before it; listed first, it takes the first place.
        const float bossX = i == 0 ? ui::point(kMonsterPlaces[0]).x : ui::point(kMonsterPlaces[i - 1]).x + bossStep;
        const ElementId box = boss ? kBossBox : kMonsterBox;
        // A boss is placed by its index in the list, an ordinary monster by the running x. A boss
        // at index 4 stands at the fourth place plus bossStep, which is exactly the fifth place;
        // at index 5 it stands one step further right.
        engine::Node* cell = boss ? addCell(*this, kBoss, {bossX, ui::point(kBoss).y})
                                  : addCell(*this, kMonster, {x, ui::point(kMonster).y});
        cell->setName("monster" + std::to_string(i));
        fb::addFitted(*cell, box, ZUtility::heroInSideBoxPicture(monster->grade));
        fb::addFitted(*cell, boss ? kBossIcon : kMonsterIcon, monster->icon, 1);
        fb::addFitted(*cell, box, ZUtility::heroOutSideBoxPicture(monster->grade), 2);
        if (boss)
            fb::addFitted(*cell, kBossMark, "bgBossImage.png", 3);
        const ElementId levelBg = boss ? kBossLevelBg : kMonsterLevelBg;
        fb::addFitted(*cell, levelBg, "hcLvBg.png", 3);
        ui::addLabel(*cell, levelBg, ui::format("%d", stage.shownMonsterLevels[i]), {.size = 20}, 4);
        // The highlight uses the same box element as the frame, so it covers a boss's box as well
        // as an ordinary one.
        addIcon(cell, addHighlight(*cell, box), monster->description);
        // x moves only after an ordinary monster was drawn, so an entry without a monster row
        // leaves no gap in the line.
        if (!boss)
            x += step;
    }
}

// Each drop has a fixed place taken from its index, so an unknown item leaves its place empty and
// the later ones do not move up. Codes beyond the fifth are not shown.
void ZStartBattleUI::dropItemInfo(const ZFbPointTable& stage)
{
    auto* tables = ZStaticTableManager::instance();
    const size_t shown = std::min(stage.dropItemCodes.size(), kDropPlaces.size());
    for (size_t k = 0; k < shown; ++k) {
        const auto* item = tables->getRecord<ZItemTable>(static_cast<unsigned>(stage.dropItemCodes[k]));
        if (!item)
            continue;
        engine::Node* cell = addCell(*this, kDropPlaces[k], ui::point(kDropPlaces[k]));
        cell->setName("drop" + std::to_string(k));
        fb::addFitted(*cell, kDropBox, ZUtility::itemBoxPicture(item->quality));
        fb::addFitted(*cell, kDropIcon, item->icon, 1);
        addIcon(cell, addHighlight(*cell, kDropBox), item->description);
    }
}

// The only place that fills the three vectors. They must grow together, because the touch methods
// use an index found in cells_ to read the other two.
void ZStartBattleUI::addIcon(engine::Node* cell, engine::Sprite* highlight, std::string description)
{
    cells_.emplace_back(cell);
    highlights_.emplace_back(highlight);
    descriptions_.push_back(std::move(description));
}

// The reply handler is registered here and removed in onExit, so a reply cannot reach the screen
// once it has left the stage. Guide steps 22 and 50 are followed by 23 and 51, the two steps that
// startBattleBtn closes.
void ZStartBattleUI::onEnter()
{
    engine::Node::onEnter();
    registerTouch(kTouchPriority, true);
    ZNetManager::instance()->addNetMsgFunc(kBattleStartReplyMsg.id(), this, &ZStartBattleUI::startBattleMsgFunc);
    const int guide = fb::guideLastStep();
    if (guide == 22)
        fb::guideShowStep(23);
    else if (guide == 50)
        fb::guideShowStep(51);
}

// Undoes onEnter, and also drops the bubble in case the screen leaves while an icon is still held.
void ZStartBattleUI::onExit()
{
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kBattleStartReplyMsg.id());
    removeBubble();
    engine::Node::onExit();
}

// Expects a point in this screen's own coordinates, because the cells are direct children and
// their positions are compared unconverted. Returns the first cell that contains the point, or -1
// when there is none.
int ZStartBattleUI::cellAt(engine::Point inScreen) const
{
    for (size_t i = 0; i < cells_.size(); ++i) {
        const engine::Node& cell = *cells_[i];
        const engine::Size size = cell.contentSize();
        if (engine::Rect::around(cell.position(), size).contains(inScreen))
            return static_cast<int>(i);
    }
    return -1;
}

bool ZStartBattleUI::onTouchBegan(engine::Touch& touch)
{
    const int index = cellAt(convertToNodeSpace(touch.location));
    if (index >= 0) {
        pressed_ = index;
        const auto at = static_cast<size_t>(index);
        highlights_[at]->setVisible(true);
        // The old bubble goes before the new one is made, so at most one hangs on the screen.
        removeBubble();
        bubble_ = engine::make<ZDescribeBox>(descriptions_[at]);
        // The bubble is centred across the screen's origin and raised above the cell's centre by a
        // quarter of its own height.
        bubble_->setPosition(0, cells_[at]->position().y + bubble_->contentSize().height / 4);
        addChild(bubble_, 10);
    }
    return true;
}

// Sliding off the icon hides its highlight and removes the bubble. Sliding back lights the icon
// again, but the bubble stays away, since only a new touch creates one.
void ZStartBattleUI::onTouchMoved(engine::Touch& touch)
{
    if (pressed_ < 0 || static_cast<size_t>(pressed_) >= cells_.size())
        return;
    const bool inside = cellAt(convertToNodeSpace(touch.location)) == pressed_;
    highlights_[static_cast<size_t>(pressed_)]->setVisible(inside);
    if (!inside)
        removeBubble();
}

void ZStartBattleUI::onTouchEnded(engine::Touch& /*touch*/)
{
    removeBubble();
    if (pressed_ >= 0 && static_cast<size_t>(pressed_) < highlights_.size())
        highlights_[static_cast<size_t>(pressed_)]->setVisible(false);
}

void ZStartBattleUI::onTouchCancelled(engine::Touch& touch)
{
    onTouchEnded(touch);
}

// Does nothing without a bubble, so touch, move and exit code may call it freely. Clearing the
// reference lets the bubble go once it has left its parent.
void ZStartBattleUI::removeBubble()
{
    if (bubble_)
        bubble_->removeFromParent();
    bubble_ = nullptr;
}

// The request is not sent here: it waits for the darkening effect to call
// startBattleEffectCallFunc. The music is only paused at this point and is stopped when the server
// accepts.
void ZStartBattleUI::startBattleBtn(engine::Node*)
{
    const int open = fb::guideOpenStep();
    if (open == 23 || open == 51)
        fb::guideCloseCurStep();
    engine::audio::pauseMusic();
    ZScreenDarkened::show({this, &ZStartBattleUI::startBattleEffectCallFunc});
}

void ZStartBattleUI::startBattleEffectCallFunc(engine::Node*)
{
    ZWaitUI::openWait();
    // The explicit types fix the width of each field in the message: the stage goes out in 32
    // bits, the friend in 64. The wait overlay opened above is closed by startBattleMsgFunc.
    net::send(kBattleStartMsg, int32_t{stageId_}, int64_t{ZPlayerManager::instance()->battleFriendId});
}

// The cast yields null for a target that is not this screen, and the reply is then ignored.
void ZStartBattleUI::S_startBattleMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZStartBattleUI*>(target))
        screen->startBattleMsgFunc(reply);
}

void ZStartBattleUI::startBattleMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // Opening the battle can take this screen out of the scene while the method is still running,
    // so a reference holds it until the end.
    const engine::Ref<engine::Node> keep(this);
    startFromReply(*reply, battleType_);
}

// The buffer is read strictly in order: status, battle id, then the tail for the battle manager.
// The manager must have its data before startBattle opens the battle. Being static, it also serves
// callers that have a reply but no start screen.
bool ZStartBattleUI::startFromReply(ZByteBuffer& reply, int battleType)
{
    if (net::showRefusal<int32_t>(reply, net::Refusal::Prompt))
        return false;
    const int32_t battleId = reply.readInt();
    ZBattleManager::instance()->readBattleStartTail(&reply);
    engine::audio::stopMusic();
    fblinks::startBattle(battleType, battleId, fblinks::battleName(), false);
    return true;
}

void ZStartBattleUI::teamChangeBtn(engine::Node*)
{
    ZScreenDarkened::show({this, &ZStartBattleUI::teamChangeEffectCallFunc});
}

void ZStartBattleUI::teamChangeEffectCallFunc(engine::Node*)
{
    auto* team = mainhooks::teamFormation(0, 0, 1);
    // Leaving before the back record is added means a missing formation screen leaves no stray
    // entry in the way back.
    if (!team)
        return;
    const engine::Ref<engine::Node> keep(this);
    // The record carries the stage and battle type, the two values create needs to build this
    // screen again.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::BattlePreparation, stageId_, battleType_));
    ui::openFullScreen(team, HomeWidgets::info());
}

void ZStartBattleUI::leftBackBtn(engine::Node*)
{
    ZScreenDarkened::show({this, &ZStartBattleUI::leftBackEffectCallFunc});
}

void ZStartBattleUI::leftBackEffectCallFunc(engine::Node*)
{
    // The jump replaces this screen, so the reference keeps it alive until the call returns.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
}
