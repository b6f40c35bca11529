// The strip's go button: the check of the task's travel kind, and the screen it opens.
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZText.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "mainscene/task/ZTaskIds.h"

#include <charconv>

namespace {

using namespace taskui;

// Conversion stops at the first character that is not a digit, so "103,104" gives 103, and a list
// of ids can be passed in whole to get its first one. Empty text, text that starts with something
// else and a number too large for int all leave the 0.
int toInt(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The first stage of the first chapter of a dungeon kind's list in row 1 of the dungeon map; 0 when any row is
/// missing.
int firstStageOf(int list)
{
    const auto* map = zstate::findRow<ZfbMapTable>(1);
    if (!map)
        return 0;
    // List 2 reads chapters2, and each other value reads chapters3. Only the leading number of the
    // chapter list, and then of that chapter's stage list, is used.
    const std::string& chapters = list == 2 ? map->chapters2 : map->chapters3;
    const auto* chapter = zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(toInt(chapters)));
    return chapter ? toInt(chapter->stages) : 0;
}

// The 0 that firstStageOf returns for a missing row is turned down before the player is asked. A
// state of -1 counts as no record.
bool stageHasRecord(int stage)
{
    return stage != 0 && ZPlayerManager::instance()->player->getFBPointState(stage) != -1;
}

/// The module that a travel kind needs, 0 for none.
std::optional<ZUtility::EZModuleOpenType> moduleOf(int kind)
{
    using enum ZUtility::EZModuleOpenType;
    // A kind without a case gives nullopt, which makes travelRefusal skip the module check. Kinds
    // 15 and 16 share one module.
    switch (kind) {
    case 2: return MysteriousShop;
    case 3: return TrialDungeon;
    case 5: return EliteDungeon;
    case 6: return HeroDungeon;
    case 12: return ChallengeDungeon;
    case 14: return Arena;
    case 15:
    case 16: return Exploration;
    default: return std::nullopt;
    }
}

}

// An empty result is the signal to go ahead. The module check comes first, so a kind 5 task with a
// closed module shows the module's text even when its stage has no record either.
std::string ZEveryTaskUI::travelRefusal() const
{
    if (const auto module = moduleOf(travelKind_); module && !ZUtility::moduleIsOpen(*module))
        return ZUtility::moduleDescText(*module);
    if (travelKind_ == 5 || travelKind_ == 6) {
        if (!stageHasRecord(firstStageOf(travelKind_ == 5 ? 2 : 3)))
            return ui::text("fubenshangweikaiqi");
    }
    // Kind 13 names its stage in the first parameter. With no parameters the stage becomes 0,
    // which has no record, so the travel is refused.
    if (travelKind_ == 13 && !stageHasRecord(travelParams_.empty() ? 0 : toInt(travelParams_.front())))
        return ui::text("fubenshangweikaiqi");
    return {};
}

void ZEveryTaskUI::travleBtn(engine::Node* /*sender*/)
{
    if (travelKind_ < 1 || travelKind_ > 16)
        return;
    if (const std::string refusal = travelRefusal(); !refusal.empty()) {
        if (auto* main = ZMainScene::getMainScene())
            main->addPromtInfo(ZPromtInfo::create(refusal, 1, "", "", 0));
        return;
    }
    // The switch itself runs in travelBtnEffect, which is handed over as the callback, so the
    // refusal must be settled before this point.
    mainhooks::darken({this, &ZEveryTaskUI::travelBtnEffect});
}

// The caller's argument has already built the screen when this runs. Checking it before anything
// is removed keeps the current view in place when there is no screen to show.
void ZEveryTaskUI::openTravelScreen(engine::Node* screen, int z)
{
    auto* main = ZMainScene::getMainScene();
    if (!main || !screen)
        return;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(screen, z);
}

void ZEveryTaskUI::travelBtnEffect(engine::Node* /*sender*/)
{
    if (mainhooks::guideOpenStep() == kGuideGo)
        mainhooks::guideCloseCurStep();
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::Home, 1, 1, 1, 1, 1, 1));
    // The strip may go with the home widgets below: keep it until the switch is done.
    const engine::Ref<ZEveryTaskUI> self = this;
    switch (travelKind_) {
    case 1: openTravelScreen(mainhooks::shop(), 0); break;
    case 2: openTravelScreen(mainhooks::shopOnTab(2), 0); break;
    case 3:
    case 12: openTravelScreen(mainhooks::activities(), 0); break;
    case 4:
    case 5:
    // Kinds 4, 5 and 6 become chapter map indices 0, 1 and 2. Kinds 15 and 16 become exploration
    // indices 0 and 1 in the same way.
    case 6: openTravelScreen(mainhooks::chapterMap(travelKind_ - 4, 0), 0); break;
    case 8: openTravelScreen(mainhooks::shopOnTab(1), 2); break;
    case 9: openTravelScreen(mainhooks::friends(0), 0); break;
    case 11: openTravelScreen(mainhooks::shopOnTab(3), 2); break;
    case 13: travelToFbList(); break;
    case 14: openTravelScreen(mainhooks::arena(0), 0); break;
    case 15:
    case 16: openTravelScreen(mainhooks::exploration(travelKind_ - 15), 2); break;
    case 7:
    case 10:
        if (auto* main = ZMainScene::getMainScene())
            main->heroListPosPercent = 0;
        openTravelScreen(mainhooks::heroCenter(0), 0);
        break;
    default: break;
    }
}

void ZEveryTaskUI::travelToFbList()
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    auto* battle = ZBattleManager::instance();
    // travelBtnEffect has already closed the open guide step by now, so the test below asks for
    // the last step and not for the open one.
    const ZfbMapPointTable* chapter = nullptr;
    // During the guide the chapter is the number in the go step's fourth text.
    if (mainhooks::guideLastStep() == kGuideGo) {
        const auto* step = zstate::findRow<ZNewGuideTable>(kGuideGo);
        chapter = step ? zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(toInt(step->battleScript))) : nullptr;
        if (!chapter)
            return;
        // The hundreds digit of the chapter's id picks the music: id 1203 gives 12, then 2.
        main->battleMusicIndex = chapter->id / 100 % 10;
    } else {
        const int stageId = travelParams_.empty() ? 0 : toInt(travelParams_.front());
        const auto* stage = zstate::findRow<ZFbPointTable>(static_cast<unsigned>(stageId));
        // A stage's id is its chapter's id and its place in the chapter, two digits.
        chapter = stage ? zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(stageId / 100)) : nullptr;
        if (!chapter)
            return;
        // With one parameter the stage itself becomes the jump target, and with two or more the
        // target is -1. This is set only after both rows were found, so a failed lookup leaves the
        // target as it was.
        ZUtility::instance()->fbJumpTarget = travelParams_.size() >= 2 ? -1 : stageId;
        // The stage's kind counts from one and the index from zero, so kind 1 gives index 0.
        main->fbTypeIndex = stage->kind - 1;
        main->battleMusicIndex = stage->musicIndex;
    }
    battle->fbMapId = chapter->id;
    battle->fbMapName = chapter->name;
    openTravelScreen(mainhooks::stageList(chapter->stages, chapter->name), 0);
}
