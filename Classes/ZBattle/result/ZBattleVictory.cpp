/*
 * Shows a won battle's stars, rewards and dropped items, and leads on to the next stage, a replay
 * or the stage list. The create call builds the fixed parts, setBattlePointInfo loads the stars
 * hidden, and setGetInfo fills in the amounts and starts the stars. Call them in that order, since
 * setGetInfo's timer plays from the queue that setBattlePointInfo fills. Each finished star
 * animation starts the next. Several steps also depend on the player's guide progress, which can
 * open a guide step or change where OK leads.
 */
#include "ZBattle/result/ZBattleVictory.h"

#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleExits.h"
#include "ZData/ZBattle/ZBattleResults.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZScrollNumber.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"

namespace {

constexpr const char* kBannerSpec = "ea/Battle_victory.ExportJson,100";
constexpr const char* kStarSpec = "ea/Battle_star.ExportJson,100";
constexpr ElementId kBanner{137001};
constexpr int kFirstStar = 137002;
constexpr ElementId kStageName{137006};
constexpr ElementId kFirstSeparator{137015};
constexpr ElementId kSecondSeparator{137026};
constexpr ElementId kOk{137022};
constexpr ElementId kRetry{137023};
constexpr ElementId kNext{137024};
constexpr ElementId kExpCounter{137008};
constexpr ElementId kTile{137027};
constexpr ElementId kTileBox{137028};
constexpr ElementId kTilePicture{137029};
constexpr ElementId kTileCount{137031};
constexpr ElementId kTileNextColumn{137032};
constexpr ElementId kTileNextRow{137033};
constexpr size_t kMaxTiles = 10;
constexpr int kItemKind = 2;

struct Picture {
    int element;
    const char* frame;
};
constexpr Picture kPictures[] = {{137005, "bcBigBg.png"}, {137007, "bcExp.png"},       {137009, "bcEnergy.png"},
                                 {137011, "bcMoney.png"}, {137013, "bcShuLianDu.png"}, {137025, "bcWinText.png"}};

// Counts digits without the sign, with 1 for zero. For 1234 the loop sees 1234, 123 and 12 and
// stops at 1, giving 4.
int decimalDigits(int64_t value)
{
    int digits = 1;
    for (int64_t v = value < 0 ? -value : value; v >= 10; v /= 10)
        ++digits;
    return digits;
}

}

// --- Reward tile.

ZBVShowItem* ZBVShowItem::create()
{
    return engine::make<ZBVShowItem>();
}

void ZBVShowItem::setShowInfo(int kind, int id, int count)
{
    // Another kind or an unknown id leaves the tile without size, pictures or description.
    if (kind != kItemKind)
        return;
    const ZItemTable* row = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(id));
    if (!row)
        return;
    const engine::Size tile = ui::size(kTile);
    setContentSize(tile);
    if (engine::Sprite* box = ZUtility::getItemBox(row->quality)) {
        // Stretches the quality frame to the layout's tile, each axis on its own: a frame 100 wide
        // in a tile 80 wide gets a scale of 0.8. The item picture below is fitted the same way.
        box->setScaleX(tile.width / box->contentSize().width);
        box->setScaleY(tile.height / box->contentSize().height);
        addChild(box);
    }
    if (auto* picture = ZSpriteManager::instance()->parseSpriteFormPlistFile(row->icon)) {
        ui::place(*picture, kTilePicture);
        const engine::Size size = ui::size(kTilePicture);
        picture->setScaleX(size.width / picture->contentSize().width);
        picture->setScaleY(size.height / picture->contentSize().height);
        addChild(picture, 1);
    }
    const engine::Size shadeSize = ui::size(kTileBox);
    // The translucent strip sits between the picture at z 1 and the count at z 3, so the number
    // stays readable on bright icons.
    auto* shade =
        ZUtility::createSprite(0, 0, 0, 125, static_cast<int>(shadeSize.width), static_cast<int>(shadeSize.height));
    ui::place(*shade, kTileBox);
    addChild(shade, 2);
    ui::addLabel(*this, kTileCount, ui::format("%d", count), {.size = 28}, 3);
    description_ = row->description;
}

void ZBVShowItem::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
}

void ZBVShowItem::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZBVShowItem::onTouchBegan(engine::Touch& touch)
{
    const engine::Point at = convertToNodeSpace(touch.location);
    const engine::Size size = contentSize();
    // The tile's origin is its centre, so a tile 80 wide accepts x from -40 to 40. Returning false
    // leaves the touch to other listeners.
    if (std::abs(at.x) > size.width / 2 || std::abs(at.y) > size.height / 2)
        return false;
    // The description box is built on the first touch and only shown or hidden after that.
    if (!describeBox_) {
        auto* box = engine::Node::create();
        auto* back = ZSpriteManager::instance()->spriteFromPlistFile("bcDescribeBg.png");
        if (back)
            box->addChild(back);
        auto* text = ui::addLabel(*box, battle::kScreen, ZUtility::GBKToUTF8(description_), {.size = 20});
        text->setPosition(0, 0);
        // Undoing the tile's own x centres the box on the parent, whichever column was touched: a
        // tile at x 120 puts it at -120. Vertically it rests on the tile's top edge; a tile 80
        // high and a background 60 high give 40 + 30 = 70. Without a background picture, 20 stands
        // in for its half height.
        box->setPosition(-position().x, size.height / 2 + (back ? back->contentSize().height / 2 : 20));
        addChild(box, 10);
        describeBox_ = box;
    }
    describeBox_->setVisible(true);
    return true;
}

void ZBVShowItem::onTouchEnded(engine::Touch& /*touch*/)
{
    if (describeBox_)
        describeBox_->setVisible(false);
}

// A cancelled touch gets no end event, so the description would stay open without this.
void ZBVShowItem::onTouchCancelled(engine::Touch& touch)
{
    onTouchEnded(touch);
}

// --- Victory.

ZBattleVictory* ZBattleVictory::create()
{
    auto* victory = engine::make<ZBattleVictory>();
    victory->build();
    return victory;
}

ZBattleVictory::~ZBattleVictory()
{
    if (auto* sprites = ZSpriteManager::existing()) {
        if (banner_)
            sprites->removeRoleArmatureRes(kBannerSpec, true);
        // One release for each star that was loaded. The count comes from stars_ because
        // starQueue_ shrinks as the stars play.
        for (size_t k = 0; k < stars_.size(); ++k)
            sprites->removeRoleArmatureRes(kStarSpec, true);
    }
}

void ZBattleVictory::build()
{
    addBackdrop();
    banner_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kBannerSpec, 1, engine::kWhite);
    if (banner_) {
        ui::place(*banner_, kBanner);
        banner_->animation().play("Battle_victory");
        addChild(banner_, 2);
    }
    for (const Picture& picture : kPictures)
        ui::addSprite(*this, ElementId{picture.element}, picture.frame, ui::Fit::Stretch);
    // Left empty until setBattlePointInfo supplies the name.
    stageNameLabel_ = ui::addLabel(*this, kStageName, "", {.size = 22}, 1);
    const engine::Point first = ui::point(kFirstSeparator);
    const float pitch = first.y - ui::point(kSecondSeparator).y;
    for (int k = 0; k < 4; ++k)
        if (auto* line = ui::addSprite(*this, kFirstSeparator, "bcFengGe.png", ui::Fit::Stretch))
            line->setPositionY(first.y - static_cast<float>(k) * pitch);
    okButton_ =
        ui::addButton(*this, kOk, ButtonType::Ok, {this, &ZBattleVictory::buttonOkCallBack}, ui::kScreenPriority, 3);
    okButton_->setName("victoryOk");
    retryButton_ = ui::addButton(*this, kRetry, ButtonType::Replay, {this, &ZBattleVictory::buttonRetryCallBack},
                                 ui::kScreenPriority, 3);
    retryButton_->setName("victoryRetry");
    auto* manager = ZBattleManager::instance();
    // Without a following stage nextButton_ stays null, which is why setBattlePointInfo tests it
    // before hiding it.
    if (manager->nextFbPointId != 0) {
        nextButton_ = ui::addButton(*this, kNext, ButtonType::NextStage, {this, &ZBattleVictory::buttonNextCallBack},
                                    ui::kScreenPriority, 3);
        nextButton_->setName("victoryNext");
    }
    const auto& player = *ZPlayerManager::instance()->player;
    const int story = player.getFBStoryState(manager->fbMapId);
    // Story state 2 keeps the replay button in every case. In other states it is hidden when there
    // is no next stage, leaving OK as the way out.
    if (story == 2)
        retryButton_->setVisible(true);
    else if (manager->nextFbPointId == 0)
        retryButton_->setVisible(false);
    // Guide progress 34 opens step 36 and 61 opens step 62. buttonOkCallBack closes these same two
    // steps and continues from them, so the numbers must be changed in both places.
    const int last = ZBattleScreens::guideLastStep();
    if (last == 34)
        ZBattleScreens::showGuideStep(36, true);
    else if (last == 61)
        ZBattleScreens::showGuideStep(62, true);
    const ZUtility* utility = ZUtility::instance();
    if (utility->musicOn)
        engine::audio::playMusic("music/battlv_victory.mp3", false);
}

void ZBattleVictory::setBattlePointInfo(const std::string& stageName, int battleType, int pointType, int stars)
{
    battleType_ = battleType;
    setStageName(stageName, pointType);
    ZAnySdkManager::instance()->fbPointAttackSuccess(ZBattleManager::instance()->fbPointId);
    // Going on to the next stage is offered for dungeon battles only.
    if (battleType != ZBattleManager::Dungeon && nextButton_)
        nextButton_->setVisible(false);
    // At most three stars are placed, on consecutive elements: 2 stars use 137002 and 137003. A
    // star that fails to load is skipped, and the others keep their places.
    for (int k = 0; k < stars && k < 3; ++k) {
        auto* star = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kStarSpec, 1, engine::kWhite);
        if (!star)
            continue;
        ui::place(*star, ElementId{kFirstStar + k});
        // Hidden until playNextStar reaches it, so the stars appear one after another.
        star->setVisible(false);
        star->animation().setMovementHandler({this, &ZBattleVictory::onAnimationEvent});
        addChild(star, 2);
        // Held in two lists: stars_ lasts for the releases in the destructor, while starQueue_ is
        // used up by the playback.
        stars_.emplace_back(star);
        starQueue_.emplace_back(star);
    }
}

void ZBattleVictory::addCounter(engine::Ref<ZScrollNumber>& counter, int64_t value, int element, float boxWidth)
{
    const ElementId at{element};
    const engine::Size box{boxWidth, ui::size(at).height};
    counter = ZScrollNumber::create();
    counter->startScroll(value, box);
    engine::Point place = ui::point(at);
    // The width is that of one digit box, and the counter moves left by one box for each digit
    // after the first. 1234 with boxes 20 wide shifts by 60, and a value below 10 stays on the
    // element's point.
    place.x -= static_cast<float>(decimalDigits(value) - 1) * box.width;
    counter->setPosition(place);
    addChild(counter, 1);
}

void ZBattleVictory::setGetInfo(int oldLevel, int oldExp, int newLevel, int newExp, int energy, int gold,
                                int proficiency)
{
    // The channel's statistics name the source of the amounts in its own words.
    if (energy > 0)
        ZAnySdkManager::instance()->energyAdd(energy, "副本掉落");
    if (gold > 0)
        ZAnySdkManager::instance()->gameMoneyAdd(gold, "副本掉落");
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/battle_reward.mp3");
    // Levels and experience go in together because the gain can span a level change, where the
    // plain difference of the two experience values would be wrong.
    const zbattle::SExperienceGain gain = zbattle::experienceGained(oldLevel, oldExp, newLevel, newExp);
    experience_ = gain.gained;
    energy_ = energy;
    gold_ = gold;
    leveledUp_ = gain.levelledUp;
    const float boxWidth = ui::size(kExpCounter).width;
    addCounter(energyCounter_, energy, 137010, ui::size(ElementId{137010}).width);
    addCounter(goldCounter_, gold, 137012, ui::size(ElementId{137012}).width);
    addCounter(expCounter_, experience_, 137008, boxWidth);
    addCounter(proficiencyCounter_, proficiency, 137014, boxWidth);
    const zbattle::DropList items = zbattle::collectItemDrops();
    const engine::Point origin = ui::point(kTile);
    // The column and row steps are measured from the first tile to its neighbours in the layout,
    // so moving those elements changes the whole grid.
    const float dx = ui::point(kTileNextColumn).x - origin.x;
    const float dy = origin.y - ui::point(kTileNextRow).y;
    // Five tiles to a row and at most ten in all; further drops are not shown. Tile 7 goes to row
    // 1, column 2, which is two steps right of the origin and one down.
    for (size_t j = 0; j < items.size() && j < kMaxTiles; ++j) {
        auto* tile = ZBVShowItem::create();
        tile->setShowInfo(items[j].kind, items[j].id, items[j].count);
        const size_t row = j / 5;
        tile->setPosition(origin.x + static_cast<float>(j % 5) * dx, origin.y - static_cast<float>(row) * dy);
        tile->setName("victoryTile" + std::to_string(j));
        addChild(tile, 2);
        tiles_.emplace_back(tile);
    }
    const auto& exits = ZBattleExits::hooks();
    // A level change takes precedence over the task tip, so at most one of the two hooks is
    // called.
    if (oldLevel != newLevel) {
        // The popup compares the level before the last step with the new one, as the home view's popup does.
        if (exits.levelUp)
            exits.levelUp(newLevel - 1, newLevel);
    } else if (ZBattleScreens::guideLastStep() >= 73 && exits.taskTip) {
        const auto& player = *ZPlayerManager::instance()->player;
        // Stops at the first of these tasks whose state is 1, so one victory brings up no more
        // than one tip.
        for (int task : {3, 4, 5})
            if (const auto* entry = player.dailyTasks.find(task); entry && entry->state == 1) {
                exits.taskTip(task);
                break;
            }
    }
    // Starts the star chain after a short pause; from then on onAnimationEvent drives it.
    scheduleOnce(&ZBattleVictory::playNextStar, 0.2f);
}

void ZBattleVictory::playNextStar(float /*dt*/)
{
    // An empty queue ends the chain, and also covers a victory without stars.
    if (starQueue_.empty())
        return;
    engine::Ref<engine::Armature> star = starQueue_.front();
    starQueue_.pop_front();
    star->setVisible(true);
    star->animation().play("Battle_star");
}

void ZBattleVictory::onAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                      const std::string& movement)
{
    // The handler receives other events and movements too; reacting to those would start the next
    // star too early.
    if (event != engine::MovementEvent::Complete || movement != "Battle_star")
        return;
    // Stops this star where its animation ended before the next one begins.
    armature->animation().pause();
    playNextStar(0);
}

void ZBattleVictory::onEnter()
{
    ZBattleResultScreen::onEnter();
    const int stage = ZBattleManager::instance()->fbPointId;
    const int last = ZBattleScreens::guideLastStep();
    const auto& exits = ZBattleExits::hooks();
    if (!exits.moduleOpened)
        return;
    // Looks for a module whose opening condition is of kind 2 and names the stage just won. Just
    // keys 4 and 5 count, each while the guide has not passed 82 or 85, and the first match ends
    // the search so that one module is announced at a time.
    for (const auto& [key, row] : ZStaticTableManager::instance()->getTable<ZModuleOPenTable>().getRecord()) {
        if (row->conditionKind != 2 || row->threshold != stage)
            continue;
        if ((key == 4 && last <= 82) || (key == 5 && last <= 85)) {
            exits.moduleOpened(static_cast<int>(key));
            return;
        }
    }
}

void ZBattleVictory::buttonOkCallBack(engine::Node* /*sender*/)
{
    // Both ways out remove the shown node, which can be this screen, while its callback is still
    // running.
    const engine::Ref<ZBattleVictory> keep(this);
    const int open = ZBattleScreens::guideOpenStep();
    if (open == 36 || open == 62)
        ZBattleScreens::closeGuideStep();
    // Read after the close above, so that any progress recorded by closing the step is taken into
    // account.
    const int last = ZBattleScreens::guideLastStep();
    if (last == 36 || last == 62) {
        // The guide continues from the home view, so the way back to the stage list is dropped.
        // The next step, 37 after 36 or 63 after 62, opens only once goHome has brought the home
        // widgets back.
        ZUtility::instance()->clearUiBackInfo();
        goHome();
        ZBattleScreens::showGuideStep(last == 36 ? 37 : 63, true);
        return;
    }
    leaveToStageList(true);
}
