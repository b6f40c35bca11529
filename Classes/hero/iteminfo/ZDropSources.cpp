/*
 * Turns a source text into rows that each name a dungeon stage and, when that stage is open, carry
 * a button leading to it. Both row classes share the build, the click gate and the final switch to
 * the stage list; they differ in the sheet and places they use, the back record they leave and the
 * panel they close. A click passes through the darkening to the row's own effect callback, which
 * stores the chapter and the way back before it closes the panel and opens the list.
 */
#include "hero/iteminfo/ZDropSources.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/iteminfo/ZItemInfo.h"
#include "mainscene/ZMainScene.h"

#include <charconv>

namespace {

// Reading stops at the first character that is not part of the number, so "301,5" gives 301. Text
// that starts with anything else, even a space, and a number too large for 32 bits both give 0.
int32_t number(std::string_view text)
{
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string kindText(int kind)
{
    switch (kind) {
    case 1: return ui::text("putong2");
    case 2: return ui::text("jingying2");
    case 3: return ui::text("yingxiong2");
    default: return " ";
    }
}

}

// Empty pieces are dropped, so "3,301;;4,402;" yields two sources, in the order of the text.
std::vector<std::string> dropSourcesOf(std::string_view text)
{
    std::vector<std::string> sources;
    for (const auto& piece : ZUtility::parseString(text, ';'))
        if (!piece.empty())
            sources.push_back(piece);
    return sources;
}

void ZDropSourceRow::build(std::string_view source, const Elements& e)
{
    if (source.empty())
        return;
    ZSpriteManager::instance()->addPlistFile(e.sheet, false);
    ZSpriteManager::instance()->addPlistFile("pic/pushButton.plist", false);
    ui::addSprite(*this, e.background, "hdListBg.png", ui::Fit::Stretch);
    // A source of one number names no stage: the row stays empty.
    const auto comma = source.find(',');
    if (comma == std::string_view::npos)
        return;
    // For "3,301" the chapter key is 3 and the stage id 301. Both are stored before the lookups,
    // so they stay set even when a row is not found and nothing more is drawn.
    chapterKey = number(source.substr(0, comma));
    stageId = number(source.substr(comma + 1));
    const auto* chapter = zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(chapterKey));
    const auto* stage = zstate::findRow<ZFbPointTable>(static_cast<unsigned>(stageId));
    if (!chapter || !stage)
        return;
    stageList = chapter->stages;
    chapterName = chapter->name;
    chapterId = chapter->id;
    dungeonKind = stage->kind;
    auto* label =
        ui::addLabel(*this, e.label, ui::format("%s %s-%s", kindText(stage->kind), chapter->name, stage->name),
                     {.size = 22, .anchor = {0, 0.5f}});
    // The label is anchored at its left edge but placed at the middle of its area, so it moves
    // back by half the area's width: centre 200 and width 240 start the text at 80.
    label->setPositionX(label->position().x - ui::size(e.label).width / 2);
    // A long chapter and stage name is narrowed to the label's place rather than run under the go button.
    if (const float width = label->contentSize().width; width > ui::size(e.label).width)
        label->setScaleX(ui::size(e.label).width / width);
    // A state of -1 marks a stage the player cannot enter yet; two plain sprites then take the
    // button's place and nothing can be clicked.
    open = ZPlayerManager::instance()->player->getFBPointState(stageId) != -1;
    if (!open) {
        ui::addSprite(*this, e.button, "pbButtonBg7.png", ui::Fit::Stretch);
        ui::addSprite(*this, e.button, "pbButtonText50.png");
        return;
    }
    auto* go = ZButtonManager::createButton(ButtonType::Go, ui::point(e.button), ui::size(e.button),
                                            {this, &ZDropSourceRow::goBtnCallFunc}, ui::kScreenPriority);
    go->setName("dropGo");
    addChild(go);
}

void ZDropSourceRow::goBtnCallFunc(engine::Node* /*sender*/)
{
    // A click that arrives while clicking is blocked is dropped before the darkening starts.
    if (isCanClick())
        heroscreens::darken({this, &ZDropSourceRow::goBtnCallFuncEffect});
}

void ZDropSourceRow::rememberChapter() const
{
    // The stage list reads its chapter (star boxes, sweeping) from the battle manager.
    auto* battle = ZBattleManager::instance();
    // Takes the id and name from the chapter's table row, which build() fills only when both
    // chapter and stage are found; a go button exists only after that.
    battle->fbMapId = chapterId;
    battle->fbMapName = chapterName;
}

// Uses only its arguments and no field of the row, since the callers have closed the owning panel
// by now.
void ZDropSourceRow::openStageList(const std::string& stages, const std::string& chapter, int kind, int stage) const
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    // Kinds count from 1 and the index from 0, so kind 2 selects index 1.
    main->fbTypeIndex = kind - 1;
    main->removeCurShowNode();
    // The stage list opens scrolled to the stage that the row names.
    ZUtility::instance()->fbJumpTarget = stage;
    main->setViewVisiableState(HomeWidgets::bars());
    const auto& screens = ZScreenHooks::hooks().screens;
    const ZScreenHooks::Screen list = ZScreenHooks::call(screens.stageList, stages, chapter, 0);
    if (!list) {
        // The current screen is already gone here, so without a list all home widgets come back
        // instead of just the bars.
        main->setViewVisiableState(HomeWidgets::all());
        return;
    }
    ZScreenHooks::call(screens.stageListStage, *list, 0);
    main->showScreen(list, 0);
}

ZGoList* ZGoList::create(std::string_view source, ZItemInfo* owner)
{
    auto* row = engine::make<ZGoList>();
    row->owner_ = owner;
    row->build(source, {"pic/heroDebris.plist", ElementId{180015}, ElementId{180016}, ElementId{180017}});
    return row;
}

void ZGoList::goBtnCallFuncEffect(engine::Node* /*sender*/)
{
    // Removing the panel frees this row: what the switch needs is copied first.
    engine::Ref<ZGoList> hold(this);
    const std::string stages = stageList;
    const std::string chapter = chapterName;
    const int kind = dungeonKind;
    const int stage = stageId;
    rememberChapter();
    // The way back is recorded before the panel closes and the list opens.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::HeroCenter));
    if (ZItemInfo* owner = owner_)
        owner->removeThisNode();
    openStageList(stages, chapter, kind, stage);
}

ZTravelList* ZTravelList::create(std::string_view source, ZPropsPrompt* owner, int openerKind, int itemCode)
{
    auto* row = engine::make<ZTravelList>();
    row->owner_ = owner;
    row->openerKind_ = openerKind;
    row->itemCode_ = itemCode;
    row->build(source, {"pic/propsCenter.plist", ElementId{194011}, ElementId{194012}, ElementId{194013}});
    return row;
}

void ZTravelList::goBtnCallFuncEffect(engine::Node* /*sender*/)
{
    // Holds the row and copies its values for the same reason as in ZGoList: closing the owner can
    // release the row in mid-call.
    engine::Ref<ZTravelList> hold(this);
    const std::string stages = stageList;
    const std::string chapter = chapterName;
    const int kind = dungeonKind;
    const int stage = stageId;
    const int item = itemCode_;
    rememberChapter();
    auto* main = ZMainScene::getMainScene();
    // Read before openStageList() changes the main scene; without a main scene, zeros are
    // recorded.
    const int64_t hero = main ? main->evolutionHeroId : 0;
    const int tab = main ? main->itemTagIndex : 0;
    const int piece = main ? main->evolutionItemIndex : 0;
    using Type = ZUtility::EZU_BackType;
    auto* utility = ZUtility::instance();
    // The opener kind picks the screen to return to. Kinds 1 to 4 also store their own number
    // after the hero, and 3 and 4 add the piece: kind 3 with hero 9001, piece 2 and item 550
    // records HeroDetail, 9001, 3, 2, 550. An unlisted kind returns to Home.
    switch (openerKind_) {
    case 0: utility->addUiBackInfo(back::record(Type::Bag, tab, 0, item)); break;
    case 1: utility->addUiBackInfo(back::record(Type::HeroEvolution, hero, 1, item)); break;
    case 2: utility->addUiBackInfo(back::record(Type::HeroAdvancement, hero, 2, item)); break;
    case 3: utility->addUiBackInfo(back::record(Type::HeroDetail, hero, 3, piece, item)); break;
    case 4: utility->addUiBackInfo(back::record(Type::HeroDetail, hero, 4, piece, item)); break;
    case 5: utility->addUiBackInfo(back::record(Type::HomeThenVip)); break;
    default: utility->addUiBackInfo(back::record(Type::Home, 1, 1, 1, 1, 1, 1)); break;
    }
    if (ZPropsPrompt* owner = owner_)
        owner->removeThisNode();
    openStageList(stages, chapter, kind, stage);
}
