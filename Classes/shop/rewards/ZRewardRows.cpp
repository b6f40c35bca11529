/*
 * Builds the achievement and daily-task rows of the rewards screen and handles their clicks. Both
 * create functions look up a table row, work out the progress text and pass it to the shared
 * ZRewardRow::build, which draws by the row's state: 1 can be claimed, 0 is not yet done. A click
 * on a row in state 1 sends its claim. A task in state 0 may instead carry a button that checks
 * whether its target is open, darkens the screen, stores the way back and then opens that target.
 */
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/view/ZShopView.h"

#include <algorithm>

namespace {

constexpr ZNetMsg kClaimAchievement{8, 12};
constexpr ZNetMsg kClaimTask{8, 15};
/// The rewards screen on its daily-task tab, at a scroll percent.
constexpr int kBackToTasks = 18;
// Sizes the quality frame of the small item slots in both row kinds, although its number lies
// among the task row's elements.
constexpr ElementId kItemFrameSize{161016};

}

/// The elements of one row kind.
struct ZRewardRow::Look {
    ElementId background;
    ElementId bigFrame;
    ElementId bigIcon;
    // In reward order: the first reward is drawn here in slot 0 and again in the big slot.
    std::array<ElementId, 3> slots;
    ElementId name;
    ElementId description;
    ElementId rewardLabel;
    ElementId mark;
};

namespace {

// Filled by position, and nearly all fields have the same type, so swapping two fields of Look
// would compile and quietly move elements. The order here and in kTaskLook must follow the struct.
constexpr ZRewardRow::Look kAchievementLook{
    ElementId{158003}, ElementId{158004}, ElementId{158005}, {ElementId{158006}, ElementId{158008}, ElementId{158011}},
    ElementId{158009}, ElementId{158012}, ElementId{158013}, ElementId{158016}};
constexpr ZRewardRow::Look kTaskLook{
    ElementId{161003}, ElementId{161004}, ElementId{161005}, {ElementId{161013}, ElementId{161006}, ElementId{161007}},
    ElementId{161008}, ElementId{161010}, ElementId{161012}, ElementId{161015}};

/// The picture of a reward kind; empty for kinds shown without one. Kind 14 differs between the two row kinds.
std::string rewardPicture(const SRewardLine& r, bool taskRow)
{
    switch (r.kind) {
    case 2: return ui::itemPictures(r.id).icon;
    case 14: return taskRow ? "pic/emailIcon.plist,ei0001.png" : "pic/emailIcon.plist,ei0007.png";
    default: return ui::currencyIcon(r.kind);
    }
}

// Kinds that call for the plain orange frame in the big slot. Kind 2 is absent because build gives
// an item the box of its quality instead.
bool pictured(int kind)
{
    return kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 12 || kind == 13 || kind == 14;
}

// Joins three parallel table columns into lines and stops at the shortest: with 3 kinds, 2 ids and
// 3 amounts it gives 2 lines, so uneven columns are never read past their end.
std::vector<SRewardLine> linesOf(const std::vector<int32_t>& kinds, const std::vector<int32_t>& ids,
                                 const std::vector<int32_t>& amounts)
{
    std::vector<SRewardLine> lines;
    const size_t n = std::min({kinds.size(), ids.size(), amounts.size()});
    for (size_t k = 0; k < n; ++k)
        lines.push_back({kinds[k], ids[k], amounts[k]});
    return lines;
}

/// Anchored at its left edge, with every line of a text of several lines starting there.
engine::Label* leftLabel(engine::Node& parent, ElementId at, const std::string& text, float size, engine::Color c)
{
    auto* label = ui::addLabel(parent, at, text, {.size = size, .color = c, .anchor = {0, 0.5f}}, 3);
    label->setHorizontalAlignment(engine::TextAlign::Left);
    return label;
}

}

// Does nothing for either row kind, as does OnClickAfter: the click sound is played in OnClick,
// once the row is known to be claimable.
void ZRewardRow::OnClickBefore(const engine::Touch& /*touch*/) {}

void ZRewardRow::OnClickAfter() {}

// Reads state_ for the background, the progress colour and the mark, so create must set it before
// calling. The mark of state 0 is left to the callers, because a task may show a button in its
// place.
void ZRewardRow::build(const Look& look, const std::string& name, const std::string& description,
                       const std::vector<SRewardLine>& rewards, const std::string& progress, bool taskRow)
{
    ui::addSprite(*this, look.background,
                  state_ != 0 ? "pic/rewardUI.plist,piItemBg2.png" : "pic/publicImage.plist,piItemBg.png",
                  ui::Fit::Stretch);
    // Three slots: further rewards of a row are not shown.
    for (size_t k = 0; k < rewards.size() && k < look.slots.size(); ++k) {
        // k counts rewards and slots alike, so a reward without a picture leaves its slot empty:
        // if the first of two has none, the second still goes to slot 1.
        const SRewardLine& r = rewards[k];
        const std::string picture = rewardPicture(r, taskRow);
        if (picture.empty())
            continue;
        // Only items get a frame in the small slots. It is added below the picture, which has z
        // order 1, and is left out if the item has no table row.
        if (r.kind == 2) {
            if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(r.id)))
                if (auto* frame = ui::addSprite(*this, look.slots[k], ZUtility::itemBoxPicture(item->quality)))
                    shoplook::fitTo(*frame, ui::size(kItemFrameSize));
        }
        ui::addSprite(*this, look.slots[k], picture, ui::Fit::Stretch, 1);
        const engine::Point at = ui::point(look.slots[k]);
        auto* amount = leftLabel(*this, look.slots[k], ui::format("x%d", r.amount), 20, engine::kWhite);
        // Moves the label from the slot's point to 5 units past its right edge: a slot at x 200
        // with width 40 gives 225.
        amount->setPosition(at.x + ui::size(look.slots[k]).width / 2 + 5, at.y);
    }
    if (!rewards.empty()) {
        const SRewardLine& first = rewards.front();
        std::string frame;
        // The big frame depends on the first reward if that is an item, and is the quality box of
        // that item; no table row means no frame.
        if (first.kind == 2) {
            if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(first.id)))
                frame = ZUtility::itemBoxPicture(item->quality);
        } else if (std::ranges::any_of(rewards, [](const SRewardLine& r) { return pictured(r.kind); })) {
            frame = "pic/publicBox.plist,pbOrangeBg.png";
        }
        // A first reward shown without a picture leaves the big slot empty.
        if (!frame.empty())
            ui::addSprite(*this, look.bigFrame, frame, ui::Fit::Stretch, 1);
        if (const std::string icon = rewardPicture(first, taskRow); !icon.empty())
            ui::addSprite(*this, look.bigIcon, icon, ui::Fit::Stretch, 2);
    }
    ui::addLabel(*this, look.rewardLabel, ui::format("%s:", ui::text("jiangli")),
                 {.size = 20, .color = {0, 255, 18}, .shadow = false}, 3);
    auto* title = leftLabel(*this, look.name, name, 22, engine::kWhite);
    leftLabel(*this, look.description, description, 20, {255, 230, 0});
    if (!progress.empty()) {
        auto* count = leftLabel(*this, look.name, progress, taskRow ? 20 : 22,
                                state_ == 1 ? engine::Color{0, 255, 18} : engine::Color{255, 60, 60});
        // The title is anchored at its left edge, so its x plus its width is where it ends. A
        // title at x 20 that is 110 wide puts the progress at 136, whatever the length of the
        // name.
        count->setPositionX(title->position().x + title->contentSize().width + 6);
    }
    if (state_ == 1)
        ui::addSprite(*this, look.mark, "pic/rewardUI.plist,ruYesPng.png", ui::Fit::Natural, 3);
}

// --- Achievements.

ZAchievementReward* ZAchievementReward::create(int32_t id, int32_t value, const std::string& progress, int16_t state)
{
    // Sets id, state, name and size before the table lookup, so an unknown id still yields a row
    // of the right size, just with nothing drawn in it.
    auto* row = engine::make<ZAchievementReward>();
    row->id_ = id;
    row->state_ = state;
    row->setName("achievement" + std::to_string(id));
    row->setContentSize(ui::size(ElementId{158002}));
    const auto* table = zstate::findRow<ZEffortTable>(static_cast<unsigned>(id));
    if (!table)
        return row;
    row->rewards_ = linesOf(table->rewardKinds, table->rewardIds, table->rewardCounts);
    // Condition kind 11 counts list entries rather than comparing a number: progress "3/7" against
    // the list "3,7,9" shows (2/3). Other kinds show value and target directly, such as (4/10).
    const bool byEntries = table->conditionKind == 11;
    const auto done = byEntries ? static_cast<int>(ZUtility::parseString(progress, '/').size()) : value;
    const auto need =
        byEntries ? static_cast<int>(ZUtility::parseString(table->kind11List, ',').size()) : table->target;
    row->build(kAchievementLook, table->name, table->description, row->rewards_, ui::format("(%d/%d)", done, need),
               false);
    // build draws a mark for state 1 and this adds the one for state 0; a row in any other state
    // has none.
    if (state == 0)
        ui::addSprite(*row, kAchievementLook.mark, "pic/rewardUI.plist,ruNoPng.png", ui::Fit::Natural, 3);
    return row;
}

// Claims only in state 1 and leaves state_ as it is; the row does not mark itself as received.
void ZAchievementReward::OnClick()
{
    if (!isCanClick() || state_ != 1)
        return;
    shoplook::playEffect("music/click_button.mp3");
    ZWaitUI::openWait();
    net::send(kClaimAchievement, id_);
    auto* sdk = ZAnySdkManager::instance();
    // Reports the currencies among the rewards to the SDK: kind 5 as gift diamonds, 7 as energy, 4
    // as game money. Rewards of 20 of kind 5 and one item lead to a single call, freeGiftDiamond
    // with 20. Other kinds are not reported.
    for (const SRewardLine& r : rewards_) {
        if (r.kind == 5)
            sdk->freeGiftDiamond(r.amount, "成就奖励");
        else if (r.kind == 7)
            sdk->energyAdd(r.amount, "成就奖励");
        else if (r.kind == 4)
            sdk->gameMoneyAdd(r.amount, "成就奖励");
    }
}

// --- Daily tasks.

ZDailyTask* ZDailyTask::create(int32_t taskId, int64_t progress, int16_t state)
{
    // As with achievements, an unknown task id gives a named, sized but empty row; its jump fields
    // then keep their defaults.
    auto* row = engine::make<ZDailyTask>();
    row->id_ = taskId;
    row->state_ = state;
    row->setName("task" + std::to_string(taskId));
    row->setContentSize(ui::size(ElementId{161002}));
    const auto* table = zstate::findRow<ZTaskTable>(static_cast<unsigned>(taskId));
    if (!table)
        return row;
    row->jumpKind_ = table->travelKind;
    row->jumpParams_ = ZUtility::parseString(table->travelTarget, ',');
    // A target of 0 means there is nothing to count: the text is empty and build leaves the
    // progress label out.
    const std::string count =
        table->target != 0 ? ui::format("(%d/%d)", static_cast<int32_t>(progress), table->target) : std::string();
    row->build(kTaskLook, table->name, table->description,
               linesOf(table->rewardKinds, table->rewardIds, table->rewardCounts), count, true);
    if (state == 0) {
        // A task with a jump kind gets the go button where one without gets the "not done" mark.
        // Rows in other states get neither, so travelling is offered only while the task is
        // unfinished.
        if (row->jumpKind_ != 0) {
            if (auto* go = ui::addButton(*row, ElementId{161014}, ButtonType::Go, {row, &ZDailyTask::travelToTaskBtn}))
                go->setName("taskGo" + std::to_string(taskId));
        } else {
            ui::addSprite(*row, kTaskLook.mark, "pic/rewardUI.plist,ruNoPng.png", ui::Fit::Natural, 3);
        }
    }
    return row;
}

// The same rule as for achievements, state 1 only, but with the task's own message and no report
// to the SDK.
void ZDailyTask::OnClick()
{
    if (!isCanClick() || state_ != 1)
        return;
    shoplook::playEffect("music/click_button.mp3");
    ZWaitUI::openWait();
    net::send(kClaimTask, id_);
}

// Checks everything that can refuse the jump and shows a toast with the reason; nothing is opened
// here. The jump itself runs in travelToTaskBtnEffect, called back by the darkening.
void ZDailyTask::travelToTaskBtn(engine::Node* /*sender*/)
{
    // The range matches the cases of the switch in travelToTaskBtnEffect; a new kind has to be
    // added in both places.
    if (!isCanClick() || jumpKind_ < 1 || jumpKind_ > 16)
        return;
    struct Gate {
        int kind;
        ZUtility::EZModuleOpenType module;
    };
    using enum ZUtility::EZModuleOpenType;
    // Jump kinds that depend on a module being open. Kinds not listed, such as 1 or 8, pass
    // without this check, and 15 and 16 share one module.
    constexpr Gate kGates[] = {{2, MysteriousShop},    {3, TrialDungeon}, {5, EliteDungeon}, {6, HeroDungeon},
                               {12, ChallengeDungeon}, {14, Arena},       {15, Exploration}, {16, Exploration}};
    for (const Gate& gate : kGates) {
        if (gate.kind == jumpKind_ && !ZUtility::moduleIsOpen(gate.module)) {
            shoplook::toast(ZUtility::moduleDescText(gate.module), 1);
            return;
        }
    }
    // A dungeon jump needs its stage reached; a row the tables lack refuses the jump.
    int stage = 0;
    if (jumpKind_ == 13) {
        // The stage must have its row and its chapter's, or the stage list could not be built.
        const auto* row =
            jumpParams_.empty()
                ? nullptr
                : zstate::findRow<ZFbPointTable>(static_cast<unsigned>(ZUtility::strToUi64(jumpParams_.front())));
        if (row && zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(row->chapterId)))
            stage = row->id;
    } else if (jumpKind_ == 5 || jumpKind_ == 6) {
        // Kinds 5 and 6 name no stage, so the first stage of the first chapter stands for the
        // whole mode. If chapters2 begins with 201 and chapter 201 lists "20101,20102", stage
        // becomes 20101. An empty list or missing row at any step leaves it 0.
        const auto* map = zstate::findRow<ZfbMapTable>(1);
        const auto chapters = map ? ZUtility::parseString(jumpKind_ == 5 ? map->chapters2 : map->chapters3, ',')
                                  : std::vector<std::string>{};
        const auto* chapter =
            chapters.empty()
                ? nullptr
                : zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(ZUtility::strToUi64(chapters.front())));
        const auto stages = chapter ? ZUtility::parseString(chapter->stages, ',') : std::vector<std::string>{};
        stage = stages.empty() ? 0 : static_cast<int>(ZUtility::strToUi64(stages.front()));
    }
    // Refuses both a stage that could not be found and one whose state is -1 for the player.
    // Testing 0 first avoids asking the player for a stage that doesn't exist.
    if ((jumpKind_ == 13 || jumpKind_ == 5 || jumpKind_ == 6) &&
        (stage == 0 || ZPlayerManager::instance()->player->getFBPointState(stage) == -1)) {
        shoplook::toast(ui::text("fubenshangweikaiqi"), 1);
        return;
    }
    ZScreenDarkened::show({this, &ZDailyTask::travelToTaskBtnEffect});
}

namespace {

/// Opens a screen of the back table's hooks as the current screen with the bars.
void openHooked(ZScreenHooks::Screen screen, int z = 0)
{
    ui::openFullScreen(screen, HomeWidgets::bars(), z);
}

}

// Stores the way back first and opens the target after, because the scroll position has to be read
// while the row is still within its page.
void ZDailyTask::travelToTaskBtnEffect(engine::Node* /*node*/)
{
    // The task page sits in the page's parent screen; its scroll percent brings the player back to this row.
    float percent = 0;
    // Climbs to the nearest enclosing scroll page; if there is none, the percent stays 0.
    for (engine::Node* node = parent(); node; node = node->parent()) {
        if (auto* page = dynamic_cast<ZScrollPage*>(node)) {
            percent = page->getPosPercent();
            break;
        }
    }
    // The percent travels as text: halfway down, 0.5, is stored as "0.500000" beside the tab "1".
    ZUtility::instance()->addUiBackInfo(
        {static_cast<ZUtility::EZU_BackType>(kBackToTasks), {"1", ui::format("%f", percent)}});
    const auto& screens = ZScreenHooks::hooks().screens;
    const auto call = [](const auto& hook, auto... args) { return ZScreenHooks::call(hook, args...); };
    // The tab is switched only if the shop really opened. FindTreasure needs no switch: the view
    // is left on the tab it was created with.
    const auto shop = [](int tab, int z) {
        auto* view = ZShopView::create();
        if (ui::openFullScreen(view, HomeWidgets::bars(), z) && tab != ZShopView::FindTreasure)
            view->showTagIndex(static_cast<ZShopView::EZSVTagType>(tab));
    };
    switch (jumpKind_) {
    case 1: shop(ZShopView::FindTreasure, 0); break;
    case 2: shop(ZShopView::Mysterious, 0); break;
    case 3:
    case 12: openHooked(call(screens.activities)); break;
    case 4:
    case 5:
    // Turns kinds 4, 5 and 6 into the map's index 0, 1 and 2.
    case 6: openHooked(call(screens.chapterMap, jumpKind_ - 4, 0.0f)); break;
    case 7:
    case 10:
        // The hero list opens at its top.
        if (auto* main = ZMainScene::getMainScene())
            main->heroListPosPercent = 0;
        // The position is reset before this call, so that it is already 0 when the hero screen is
        // built.
        openHooked(call(screens.heroCenter, 0));
        break;
    case 8: shop(ZShopView::ShopList, 2); break;
    case 9: openHooked(call(screens.friends, 0)); break;
    case 11: shop(ZShopView::Charge, 2); break;
    case 13: travelToFbList(); break;
    case 14: openHooked(call(screens.arena, 0)); break;
    case 15:
    // Kind 15 opens index 0 of the exploration screen and kind 16 index 1.
    case 16: openHooked(call(screens.exploration, jumpKind_ - 15), 2); break;
    default: break;
    }
}

// Looks up the stage and its chapter, leaves the choice in the state shared with the battle and
// the main scene, and then opens the chapter's stage list. Returning before the chapter is known
// leaves that state untouched.
void ZDailyTask::travelToFbList()
{
    if (jumpParams_.empty())
        return;
    const auto* stage = zstate::findRow<ZFbPointTable>(static_cast<unsigned>(ZUtility::strToUi64(jumpParams_.front())));
    const auto* chapter = stage ? zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(stage->chapterId)) : nullptr;
    if (!chapter)
        return;
    auto* battle = ZBattleManager::instance();
    battle->fbMapId = chapter->id;
    fblinks::battleName() = chapter->name;
    // With exactly one jump parameter the stage itself becomes the target; with several it is -1,
    // and the first parameter serves only to find the chapter.
    ZUtility::instance()->fbJumpTarget = jumpParams_.size() == 1 ? stage->id : -1;
    if (auto* main = ZMainScene::getMainScene()) {
        // The stage's kind counts from 1 and the index from 0, so kind 2 gives index 1.
        main->fbTypeIndex = stage->kind - 1;
        main->battleMusicIndex = stage->musicIndex;
    }
    const auto& screens = ZScreenHooks::hooks().screens;
    // May give no screen; then nothing is opened, though the shared values above are already set.
    const ZScreenHooks::Screen list = ZScreenHooks::call(screens.stageList, chapter->stages, chapter->name, 0);
    if (!list)
        return;
    // Applied to the list before it is opened as the current screen.
    ZScreenHooks::call(screens.stageListStage, *list, 0);
    openHooked(list);
}
