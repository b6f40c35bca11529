/*
 * Shows the dungeon chapters on three tabs and opens the stage list of the chapter pressed. The
 * map table gives one chapter list per tab; these become rows once, and one scroll page shows the
 * rows of the current tab. The createInit steps must run in order and before the screen enters the
 * scene, because onEnter selects the starting tab. A tab change slides the old rows out, fills the
 * page and slides the new rows in, with effectRunning_ blocking other changes meanwhile. Leaving
 * the screen sets leaving_ and goes through slide, darkening and screen change.
 */
#include "ZFB/ZFBPointUI.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

#include <algorithm>

namespace {

constexpr ElementId kBackground{147001};
constexpr ElementId kBack{147002};
constexpr ElementId kTabBar{167013};
constexpr ElementId kPage{183001};
constexpr ElementId kRow{183002};
constexpr ElementId kRowFrame{183003};
constexpr ElementId kRowPicture{183004};
constexpr ElementId kRowCleared{183005};
// The tables of row frames and tab callbacks are sized by this and indexed by tab, so they must
// change together.
constexpr int kTabs = 3;
constexpr auto kEliteModule = ZUtility::EZModuleOpenType::EliteDungeon;
constexpr auto kHeroModule = ZUtility::EZModuleOpenType::HeroDungeon;
constexpr auto kActivityModule = ZUtility::EZModuleOpenType::TrialDungeon;
constexpr int kGuideChapterStep = 20;

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

std::vector<int> idsOf(std::string_view list)
{
    std::vector<int> ids;
    // Empty pieces are skipped, so "101,,102" gives 101 and 102, and an empty list gives no ids.
    for (const std::string& piece : ZUtility::parseString(list, ','))
        if (!piece.empty())
            ids.push_back(static_cast<int>(ZUtility::strToUi64(piece)));
    return ids;
}

ZFBPointUI* screenOf(engine::Node* row)
{
    // Row, then the page's container, the page and the screen.
    engine::Node* node = row;
    for (int up = 0; up < 3 && node; ++up)
        node = node->parent();
    return dynamic_cast<ZFBPointUI*>(node);
}

}

// --- Chapter rows.

ZFBPointItem* ZFBPointItem::create(const ZfbMapPointTable& chapter, int tab)
{
    auto* row = engine::make<ZFBPointItem>();
    row->init(chapter, tab);
    return row;
}

void ZFBPointItem::init(const ZfbMapPointTable& chapter, int tab)
{
    ZSpriteManager::instance()->addPlistFile("pic/fbChoose.plist", false);
    chapterId_ = chapter.id;
    name_ = chapter.name;
    stages_ = chapter.stages;
    tab_ = tab;
    setContentSize(ui::size(kRow));
    setName("chapter" + std::to_string(chapterId_));
    // A chapter without a picture still gets its frame and title; the press tint then has nothing
    // to act on.
    if (auto* picture = ZSpriteManager::instance()->parseSpriteFormPlistFile(chapter.picture)) {
        fb::fitTo(*picture, kRowPicture);
        addChild(picture);
        picture_ = picture;
    }
    static constexpr std::array<const char*, kTabs> kFrames = {"fcSelectBox1.png", "fcSelectBox2.png",
                                                               "fcSelectBox3.png"};
    if (tab >= 0 && tab < kTabs)
        fb::addFitted(*this, kRowFrame, kFrames[static_cast<size_t>(tab)]);
    const std::vector<int> stages = idsOf(stages_);
    // The check for an empty list is needed because all_of is true for no elements. States 1, 2, 1
    // count as cleared; 1, 0, 1 do not.
    cleared_ = !stages.empty() && std::ranges::all_of(stages, [](int id) { return player().getFBPointState(id) >= 1; });
    if (cleared_)
        fb::addFitted(*this, kRowCleared, "fcTongGuan.png");
    const std::string title = name_;
    ui::addLabel(*this, kRowPicture, title, {.size = 30}, 2);
}

void ZFBPointItem::OnClickBefore(const engine::Touch& /*touch*/)
{
    if (picture_)
        picture_->setColor({125, 125, 125});
}

void ZFBPointItem::OnClickAfter()
{
    if (picture_)
        picture_->setColor(engine::kWhite);
}

void ZFBPointItem::OnClick()
{
    if (!isCanClick())
        return;
    ZFBPointUI* screen = screenOf(this);
    // A second press during the exit must not start another stage list.
    if (!screen || screen->leaving())
        return;
    if (fb::guideOpenStep() == kGuideChapterStep)
        fb::guideCloseCurStep();
    fb::playClick();
    if (screen->page())
        scrollFraction_ = screen->page()->getPosPercent();
    // The row itself receives the callback, so the chapter's data need not be passed along.
    screen->playCurListExitEffect({this, &ZFBPointItem::onClickListExitEffect});
}

void ZFBPointItem::onClickListExitEffect(engine::Node* /*sender*/)
{
    ZScreenDarkened::show({this, &ZFBPointItem::onClickEffect});
}

void ZFBPointItem::onClickEffect(engine::Node* /*sender*/)
{
    // Removing the chapter map destroys this row with it: everything the stage list needs is copied first.
    const int chapter = chapterId_;
    const std::string name = name_;
    const std::string stages = stages_;
    const int tab = tab_;
    const float fraction = scrollFraction_;
    const engine::Ref<engine::Node> keep(this);
    auto* battle = ZBattleManager::instance();
    // The chapter id and name are left in shared places for the battle, since the stage list is
    // given only the name.
    battle->fbMapId = chapter;
    fblinks::battleName() = name;
    // The record holds the tab and the scroll fraction taken at the press, enough to rebuild the
    // map as it was.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::ChapterMap, tab, fraction));
    auto* list = ZFBChooseUI::create(stages, name, tab);
    list->createInitAll();
    ui::openFullScreen(list);
}

// --- The chapter map.

ZFBPointUI* ZFBPointUI::create(int tab, float scrollFraction)
{
    auto* screen = engine::make<ZFBPointUI>();
    // Nothing is selected yet: onEnter turns these values into the first tab selection.
    screen->curTab_ = tab;
    screen->startTab_ = tab;
    screen->startFraction_ = scrollFraction;
    screen->setName("chapterMap");
    return screen;
}

void ZFBPointUI::createInit1()
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/fbChoose.plist", "pic/heroListShow.plist", "pic/emailView.plist"})
        sprites->addPlistFile(sheet, false);
    fb::addFitted(*this, kBackground, "evBigBg.png");
    tags_ = ZTagList::create(ZTagList::ETLType::Standard);
    void (ZFBPointUI::*callbacks[kTabs])(engine::Node*) = {
        &ZFBPointUI::TabButtonCallBack1, &ZFBPointUI::TabButtonCallBack2, &ZFBPointUI::TabButtonCallBack3};
    // The caption, the callback and the row list of a tab all share this index.
    for (int tab = 0; tab < kTabs; ++tab)
        tags_->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                          sprites->spriteFromPlistFile(fb::tabCaption(tab)),
                          {this, callbacks[static_cast<size_t>(tab)]});
    // The tab bar sounds its own clicks only for tabs that open; the screen decides that.
    tags_->playClickSound = false;
    tags_->setName("chapterTabs");
    ui::place(*tags_, kTabBar);
    addChild(tags_, 1);
    fb::addBackButton(*this, kBack, {this, &ZFBPointUI::leftUpCallBack}, 1);
}

void ZFBPointUI::createInit2()
{
    for (auto& rows : rows_)
        rows.clear();
    readStaticTable(1);
}

void ZFBPointUI::readStaticTable(int row)
{
    const auto* map = ZStaticTableManager::instance()->getRecord<ZfbMapTable>(static_cast<unsigned>(row));
    // Without the map record the chapter lists stay empty, no rows are made, and a press on a tab
    // is refused.
    if (!map)
        return;
    // The order matters: the position in chapterLists_ is the tab number, with chapters1 for tab
    // 0.
    for (const std::string* list : {&map->chapters1, &map->chapters2, &map->chapters3})
        chapterLists_.push_back(*list);
}

void ZFBPointUI::createInit3()
{
    auto* tables = ZStaticTableManager::instance();
    for (size_t tab = 0; tab < rows_.size() && tab < chapterLists_.size(); ++tab) {
        for (const int id : idsOf(chapterLists_[tab])) {
            // A chapter the map lists but the chapters table lacks is left out.
            const auto* chapter = tables->getRecord<ZfbMapPointTable>(static_cast<unsigned>(id));
            if (!chapter)
                continue;
            const std::vector<int> stages = idsOf(chapter->stages);
            // One stage with state 0 or more is enough to show the chapter. States 0, -1, -1 give
            // a row without the cleared mark, while -1 throughout gives none.
            if (std::ranges::any_of(stages, [](int stage) { return player().getFBPointState(stage) >= 0; }))
                rows_[tab].push_back(ZFBPointItem::create(*chapter, static_cast<int>(tab)));
        }
    }
}

void ZFBPointUI::createInit4()
{
    // The highest chapter id goes on top: 1, 2, 3 is shown as 3, 2, 1.
    for (auto& rows : rows_)
        std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->chapterId() > b->chapterId(); });
    // The page starts empty; the rows arrive when a tab is selected.
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    ui::place(*page_, kPage);
    addChild(page_);
}

void ZFBPointUI::createInit5() {}

void ZFBPointUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
    createInit4();
    createInit5();
}

void ZFBPointUI::onEnter()
{
    engine::Node::onEnter();
    // Without the tab bar and the page, which createInit1 and createInit4 make, there is nothing
    // to select.
    if (!tags_ || !page_)
        return;
    startTab_ = curTab_;
    // With -1 as the current tab, the selection below counts as the first one: it makes no click
    // sound, skips the exit slide and restores the scroll position.
    curTab_ = -1;
    tags_->onClickTagIndex(startTab_);
}

void ZFBPointUI::TabButtonCallBack1(engine::Node*)
{
    clickTagButton(0);
}
void ZFBPointUI::TabButtonCallBack2(engine::Node*)
{
    clickTagButton(1);
}
void ZFBPointUI::TabButtonCallBack3(engine::Node*)
{
    clickTagButton(2);
}

void ZFBPointUI::clickTagButton(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    // A press while the rows leave for good would take over the exit; the screen is going, so it is ignored.
    if (leaving_) {
        tags_->showTagIndex(curTab_);
        return;
    }
    // A tab without rows is refused and the highlight returns to the tab on show. Elite and hero
    // explain themselves with their module's text, the normal tab with a general one.
    if (rows_[static_cast<size_t>(tab)].empty()) {
        tags_->showTagIndex(curTab_);
        const std::string text = tab == 1   ? ZUtility::moduleDescText(kEliteModule)
                                 : tab == 2 ? ZUtility::moduleDescText(kHeroModule)
                                            : ui::text("fubenshangweikaiqi");
        fb::redToast(text);
        fb::playFail();
        return;
    }
    if (curTab_ != -1)
        fb::playClick();
    // A press on the current tab or during a slide changes nothing. A second slide would otherwise
    // start before the first had filled the page.
    if (tab == curTab_ || effectRunning_) {
        tags_->showTagIndex(curTab_);
        return;
    }
    // Kept on the main layer because other screens use it, such as the friend choice for its
    // background.
    if (auto* main = ZMainScene::getMainScene())
        main->fbTypeIndex = tab;
    effectRunning_ = true;
    // The old tab only picks the exit callback. curTab_ changes before the slide, since that
    // callback fills the page from it.
    const int left = curTab_;
    curTab_ = tab;
    if (left >= 0) {
        void (ZFBPointUI::*exits[kTabs])(engine::Node*) = {
            &ZFBPointUI::playListExitEffect1, &ZFBPointUI::playListExitEffect2, &ZFBPointUI::playListExitEffect3};
        page_->playOnExitEffect({this, exits[static_cast<size_t>(left)]});
        return;
    }
    const auto& rows = rows_[static_cast<size_t>(tab)];
    std::vector<ZScrollItem*> items(rows.begin(), rows.end());
    // The rows go in before the scroll position is set, so that the fraction applies to a filled
    // list. Later tab changes do not use the starting fraction.
    page_->addItemList(items);
    page_->setPosPercent(startFraction_);
    fillAndSlideIn();
}

void ZFBPointUI::fillAndSlideIn()
{
    void (ZFBPointUI::*enters[kTabs])(engine::Node*) = {
        &ZFBPointUI::playListEnterEffect1, &ZFBPointUI::playListEnterEffect2, &ZFBPointUI::playListEnterEffect3};
    // Expects the page to hold the current tab's rows already; it only starts the slide and picks
    // the callback for its end.
    page_->playOnEnterEffect({this, enters[static_cast<size_t>(curTab_)]});
}

void ZFBPointUI::playListExitEffect1(engine::Node*)
{
    // curTab_ is the new tab by now. Going from tab 0 to tab 2 ends here through the first
    // callback, yet loads the rows of tab 2.
    const auto& rows = rows_[static_cast<size_t>(curTab_)];
    std::vector<ZScrollItem*> items(rows.begin(), rows.end());
    page_->addItemList(items);
    effectRunning_ = true;
    fillAndSlideIn();
}
void ZFBPointUI::playListExitEffect2(engine::Node* sender)
{
    playListExitEffect1(sender);
}
void ZFBPointUI::playListExitEffect3(engine::Node* sender)
{
    playListExitEffect1(sender);
}

void ZFBPointUI::enterDone()
{
    // From here on the tabs can be changed again.
    effectRunning_ = false;
}

void ZFBPointUI::playListEnterEffect1(engine::Node*)
{
    enterDone();
    // Only the normal tab carries the guide on, from step 19 to step 20, once its rows stand
    // still. OnClick closes that step again.
    if (fb::guideLastStep() == kGuideChapterStep - 1)
        fb::guideShowStep(kGuideChapterStep);
}
void ZFBPointUI::playListEnterEffect2(engine::Node*)
{
    enterDone();
}
void ZFBPointUI::playListEnterEffect3(engine::Node*)
{
    enterDone();
}

void ZFBPointUI::playCurListExitEffect(engine::Callback<engine::Node*> done)
{
    if (leaving_)
        return;
    // Never cleared, so only the first way out gets its callback; rows and tabs check it too. The
    // page from createInit4 must exist.
    leaving_ = true;
    page_->playOnExitEffect(std::move(done));
}

void ZFBPointUI::leftUpCallBack(engine::Node*)
{
    playCurListExitEffect({this, &ZFBPointUI::leftUpListEffectCallBack});
}

void ZFBPointUI::leftUpListEffectCallBack(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBPointUI::leftUpEffectCallBack});
}

void ZFBPointUI::leftUpEffectCallBack(engine::Node*)
{
    // The jump back removes this screen, and the reference keeps it alive until the method ends.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
    if (auto* main = ZMainScene::getMainScene())
        main->scrollPosPercent = 0;
}

void ZFBPointUI::rightUpCallBack(engine::Node*)
{
    // A closed module is refused before the slide, so the list stays in place and usable.
    if (!ZUtility::moduleIsOpen(kActivityModule)) {
        fb::redToast(ZUtility::moduleDescText(kActivityModule));
        return;
    }
    playCurListExitEffect({this, &ZFBPointUI::rightUpListEffectCallBack});
}

void ZFBPointUI::rightUpListEffectCallBack(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBPointUI::rightUpEffectCallBack});
}

void ZFBPointUI::rightUpEffectCallBack(engine::Node*)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    const engine::Ref<engine::Node> keep(this);
    auto* activities = mainhooks::activities();
    if (!activities)
        return;
    // The record is added only when there is a screen to open, so a failed attempt leaves no extra
    // step on the way back. The tab and the scroll position come from the main layer here.
    ZUtility::instance()->addUiBackInfo(
        back::record(ZUtility::EZU_BackType::ChapterMap, main->fbTypeIndex, main->scrollPosPercent));
    ui::openFullScreen(activities);
}
