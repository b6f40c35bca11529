// The toolkit's lists, bars and numbers as a player meets them on the game's own screens: the daily tasks, a list
// longer than its window, dragged, flung and pulled past both ends, with a row and a row's button tapped; the hero
// level-up screen's card strip scrolled sideways and a card dropped on the platform; and a dungeon battle won,
// with its bars animating, its damage digits floating, the victory's counters rolling and OK going back to the
// stage list.
#include "tests/journeys/hub/SignedIn.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/result/ZBattleVictory.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBInviteFriend.h"
#include "ZFB/ZFBPointUI.h"
#include "ZFB/ZFBStory.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZUtility/bars/ZScrollBarKinds.h"
#include "ZUtility/lists/ZDragContainer.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/numbers/ZScrollNumber.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/growth/ZHeroGrowthFrame.h"
#include "hero/growth/ZHeroLevelUI.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>
#include <map>
#include <set>

namespace toolkitjourney {
namespace {

using localserver::Role;
using namespace std::chrono_literals;

/// Every node of type T on the running scene, depth first.
template <class T>
void collect(engine::Node& node, std::vector<T*>& found)
{
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (const auto& child : node.children())
        collect(*child, found);
}

template <class T>
std::vector<T*> allOnScene()
{
    std::vector<T*> found;
    if (auto* scene = engine::Director::instance().runningScene())
        collect(*scene, found);
    return found;
}

using support::worldOf;

class ListsAndBattle : public hub::SignedIn {
protected:
    ListsAndBattle() : SignedIn("toolkit") {}

    template <class Screen>
    Screen* current()
    {
        return dynamic_cast<Screen*>(main().curShowNode());
    }

    template <class Screen>
    Screen* waitFor()
    {
        EXPECT_TRUE(stepUntil([&] { return current<Screen>() != nullptr; })) << "the screen never came";
        player.app().stepSeconds(1.5); // the slides and the darkening end
        return current<Screen>();
    }

    Role storedRole() { return *server.role(accountId); }
};

// --- A long list: the daily tasks.

void nineTasks(Role& role)
{
    role.profile.guideStep = localserver::kGuideFinished;
    role.profile.level = 30;
    role.profile.gold = 1000;
    role.rewards.tasks.clear();
    // Task 3 is done and waits to be claimed, so it heads the list; the others show their go buttons.
    for (int32_t id = 1; id <= 9; ++id)
        role.rewards.tasks.push_back({.id = id, .progress = id == 3 ? 1 : 0, .state = id == 3 ? 1 : 0});
}

TEST_F(ListsAndBattle, ALongListDragsFlingsSpringsBackFromBothEndsAndTakesTapsOnARowAndOnItsButton)
{
    signIn(nineTasks);
    tapButton("rewards");
    ASSERT_TRUE(stepUntil([&] { return current<ZRewardUI>() != nullptr; }));
    player.wait(0.6);
    ZRewardUI& rewards = *current<ZRewardUI>();
    auto* tabs = dynamic_cast<ZTagList*>(support::findByName("rewardsTabs"));
    ASSERT_NE(tabs, nullptr);
    player.tap(*tabs->textSprite(ZRewardUI::DailyTasks));
    ASSERT_TRUE(stepUntil([&] { return rewards.currentTab() == ZRewardUI::DailyTasks; }));
    player.wait(1);
    ZScrollPage* page = rewards.page(ZRewardUI::DailyTasks);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 9U);
    const float view = page->contentSize().height;
    const float range = page->scrollContentSize().height - view;
    ASSERT_GT(range, 0) << "nine tasks fit in the window: nothing to scroll";
    ASSERT_NE(page->scrollBar(), nullptr);
    auto offset = [&] { return page->container()->position().y; };
    const engine::Point middle = worldOf(*page);
    auto& app = player.app();

    // A slow drag up moves the content with the finger and shows the bar.
    app.press(middle - engine::Point(0, 60));
    for (int k = 1; k <= 10; ++k) {
        app.moveTo(middle - engine::Point(0, 60 - 8.0f * static_cast<float>(k)));
        app.step(1);
    }
    EXPECT_GT(offset(), 60) << "the content did not follow the finger";
    EXPECT_TRUE(page->scrollBar()->isVisible());
    player.shoot("list-dragged");
    // Let go while moving: the content flies on and slows down.
    app.release();
    app.step(1);
    const float atRelease = offset();
    EXPECT_GT(page->flingSpeed(), 2) << "no fling on release";
    app.step(3);
    EXPECT_GT(offset(), atRelease) << "the fling did not carry the content on";
    player.wait(2);
    EXPECT_EQ(page->flingSpeed(), 0);

    // Pulled far past the top, it springs back to the first row; the main layer hears the list is at its top.
    for (int k = 0; k < 3; ++k)
        app.drag(middle + engine::Point(0, 150), middle - engine::Point(0, 150), 6);
    app.step(1);
    EXPECT_LT(offset(), 0) << "the pull did not go past the top";
    player.shoot("list-past-top");
    player.wait(2);
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(main().scrollPosPercent, 0);
    EXPECT_FALSE(page->scrollBar()->isVisible()) << "the bar stays after the list settled";

    // A tap on the waiting task claims it: the row shows the press for three frames, then clicks.
    ASSERT_EQ(rewards.rows(ZRewardUI::DailyTasks).front()->entryId(), 3);
    tapButton("task3");
    ASSERT_TRUE(stepUntil([&] {
        const auto tasks = storedRole().rewards.tasks;
        return std::ranges::none_of(tasks, [](const auto& task) { return task.id == 3; });
    })) << "the tap on the row claimed nothing";
    ASSERT_TRUE(stepUntil([&] { return rewards.rows(ZRewardUI::DailyTasks).size() == 8; }));
    player.wait(1);
    page = rewards.page(ZRewardUI::DailyTasks);
    const float shortRange = page->scrollContentSize().height - page->contentSize().height;
    ASSERT_GT(shortRange, 0);

    // Pulled far past the end, it springs back to the last row; the main layer hears the list is at its end.
    for (int k = 0; k < 4; ++k)
        app.drag(middle - engine::Point(0, 150), middle + engine::Point(0, 150), 6);
    app.step(1);
    EXPECT_GT(page->container()->position().y, shortRange) << "the pull did not go past the end";
    player.shoot("list-past-end");
    player.wait(2);
    EXPECT_FLOAT_EQ(page->container()->position().y, shortRange);
    EXPECT_FLOAT_EQ(main().scrollPosPercent, 1);
    EXPECT_FLOAT_EQ(page->getPosPercent(), 1);
    player.shoot("list-at-end");

    // The go button of a row near the end leads to where the task is done.
    tapButton("taskGo8");
    ASSERT_TRUE(stepUntil([&] {
        auto* shop = current<ZShopView>();
        return shop && shop->currentTab() == ZShopView::ShopList;
    })) << "the row's button did not lead to the shop";
}

// --- The hero level-up screen's card strip.

constexpr int32_t kLion = 101;

void eightHeroes(Role& role)
{
    role.profile.guideStep = localserver::kGuideFinished;
    role.profile.level = 30;
    role.profile.gold = 100'000;
    role.profile.energy = 100'000;
    // The lion the player starts with leads the hero list, the strongest.
    for (auto& hero : role.heroes)
        if (hero.code == kLion)
            hero.level = 9;
    for (int32_t code = 102; code <= 108; ++code)
        role.heroes.push_back({.id = 0, .code = code, .level = 1});
}

TEST_F(ListsAndBattle, OnHeroLevelUpTheCardStripScrollsSidewaysAndACardDroppedOnThePlatformTakesItsPlace)
{
    signIn(eightHeroes);
    tapButton("menuHeroes");
    player.wait(1.2);
    auto* centre = current<ZHeroCenterContainer>();
    ASSERT_NE(centre, nullptr);
    for (const auto& card : centre->listPage()->ownedCards())
        if (card->heroCode == kLion) {
            player.tapAt(worldOf(*card));
            break;
        }
    player.wait(1);
    ASSERT_NE(support::findByName("trainLevel"), nullptr) << "the lion's detail screen did not open";
    tapButton("trainLevel");
    const bool opened = stepUntil([&] { return current<ZHeroLevelUI>() != nullptr; });
    if (!opened)
        player.shoot("level-not-opened");
    ASSERT_TRUE(opened);
    player.wait(0.5);
    auto* level = current<ZHeroLevelUI>();
    ASSERT_NE(level, nullptr);
    const int64_t lion = ZPlayerManager::instance()->player->getHeroFromHeroCode(kLion)->id;
    EXPECT_EQ(level->currentHeroId(), lion);

    ZDragList* strip = level->dragList();
    ASSERT_NE(strip, nullptr);
    ZDragContainer& cards = *strip->container();
    ASSERT_GT(cards.getMaxSize().width, cards.contentSize().width) << "the cards fit: nothing to scroll";
    EXPECT_TRUE(cards.rightIsHaveSpace());
    EXPECT_FALSE(cards.leftIsHaveSpace());
    player.shoot("level-strip");

    // A quick sideways swipe scrolls the strip to the left; it stays inside its ends.
    const engine::Point middle = worldOf(cards);
    auto& app = player.app();
    app.drag(middle + engine::Point(150, 0), middle - engine::Point(150, 0), 6);
    player.wait(1.5);
    const float scrolled = cards.content()->position().x;
    EXPECT_LT(scrolled, 0) << "the swipe did not scroll the strip";
    EXPECT_TRUE(cards.leftIsHaveSpace());
    EXPECT_GE(cards.getPosPercent(), 0);
    EXPECT_LE(cards.getPosPercent(), 1);
    player.shoot("level-strip-scrolled");

    // The right-most card in view, held and carried onto the platform, becomes the hero shown.
    const auto shown = level->cards();
    const ZHLUIDragObject* pick = nullptr;
    for (const auto* card : shown) {
        const engine::Point at = cards.convertToNodeSpace(worldOf(*card));
        if (std::abs(at.x) < cards.contentSize().width / 2 - 40 && (!pick || worldOf(*card).x > worldOf(*pick).x))
            pick = card;
    }
    ASSERT_NE(pick, nullptr);
    const int64_t picked = pick->heroId();
    ASSERT_NE(picked, lion);
    const engine::Rect drop = level->dropRect();
    const engine::Point target = level->convertToWorldSpace(drop.origin + drop.size.center());
    const engine::Point from = worldOf(*pick);
    app.press(from);
    app.step(12); // held: the card comes up
    EXPECT_NE(strip->dragPicture(), nullptr) << "holding the card did not pick it up";
    for (int k = 1; k <= 10; ++k) {
        app.moveTo(from + (target - from) * (static_cast<float>(k) / 10));
        app.step(1);
    }
    player.shoot("level-card-carried");
    app.release();
    app.step(2);
    EXPECT_EQ(strip->dragPicture(), nullptr);
    EXPECT_EQ(level->currentHeroId(), picked) << "the dropped card's hero is not on the platform";
    player.wait(0.5);
    player.shoot("level-card-dropped");
}

// --- A dungeon battle won.

void dungeonPlayer(Role& role)
{
    role.profile.level = 12;
    role.profile.gold = 100'000;
    role.profile.stamina = 60;
    role.profile.staminaCap = 100;
    // Past the two training stages, whose one golem falls to the first blows, to a stage of three waves of three.
    role.dungeons.stars.push_back({10101, 3});
    role.dungeons.stars.push_back({10102, 3});
    role.dungeons.stars.push_back({10103, 0});
    for (auto& hero : role.heroes)
        hero.level = 20;
}

/// The digits that a stopped counter reads, left to right.
int64_t reading(const ZScrollNumber& counter)
{
    std::vector<const ZScrollNumberBase*> columns;
    for (const auto& child : counter.children())
        if (const auto* column = dynamic_cast<const ZScrollNumberBase*>(child.get()))
            columns.push_back(column);
    std::ranges::sort(columns, [](const auto* a, const auto* b) { return a->position().x < b->position().x; });
    int64_t value = 0;
    for (const auto* column : columns)
        value = value * 10 + column->targetDigit();
    return value;
}

/// Whether the column shows its own digit exactly in its cell.
bool settled(const ZScrollNumberBase& column)
{
    const engine::Node* digit = column.digitSprite(column.targetDigit() == 0 ? 10 : column.targetDigit());
    return column.state() == ZScrollNumberBase::State::Stopped && digit && digit->position().y == 0;
}

TEST_F(ListsAndBattle, ADungeonBattleWonAnimatesItsBarsFloatsItsDigitsRollsItsCountersAndOKGoesBackToTheStages)
{
    signIn(dungeonPlayer);
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr);
    auto story = [] { return dynamic_cast<ZFBStoryDescribe*>(support::findByName("story")); };
    ASSERT_TRUE(stepUntil([&] { return story() && story()->mayClose(); }, 30s)) << "no story to close";
    player.tapAt({320, 480});
    player.app().stepSeconds(ZFBStoryDescribe::kFadeSeconds + 0.2);
    tapButton("stage10103");
    ASSERT_NE(waitFor<ZFBInviteFriend>(), nullptr);
    tapButton("skip");
    ASSERT_NE(waitFor<ZStartBattleUI>(), nullptr);
    const int64_t goldBefore = storedRole().profile.gold;
    tapButton("start");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() && ZBattleLayer::current()->roundCounter() >= 1; }, 60s))
        << "the battle never began";

    // The fight: an HP bar glides to its new value over several frames, and the damage rises and fades.
    std::map<const engine::ProgressBar*, float> lastPercent;
    std::map<const engine::ProgressBar*, int> changingFrames;
    int longestGlide = 0;
    bool rose = false;
    engine::Ref<ZSpriteMoveLose> watched;
    float watchedY = 0;
    float watchedOpacity = 0;
    const bool seen = stepUntil(
        [&] {
            for (ZHpType* bar : allOnScene<ZHpType>()) {
                const engine::ProgressBar* fill = bar->fill();
                const float now = fill->percentage();
                const auto known = lastPercent.find(fill);
                if (known != lastPercent.end() && known->second != now)
                    longestGlide = std::max(longestGlide, ++changingFrames[fill]);
                else
                    changingFrames[fill] = 0;
                lastPercent[fill] = now;
            }
            if (!watched) {
                const auto numbers = allOnScene<ZSpriteMoveLose>();
                if (!numbers.empty() && !numbers.front()->children().empty()) {
                    watched = numbers.front();
                    watchedY = watched->children().front()->position().y;
                    watchedOpacity = static_cast<float>(watched->children().front()->opacity());
                    player.shoot("battle-digits-floating");
                }
            } else if (watched->parent() && !watched->children().empty()) {
                const engine::Node& digits = *watched->children().front();
                if (digits.position().y > watchedY + 5 && static_cast<float>(digits.opacity()) < watchedOpacity)
                    rose = true;
            }
            return longestGlide >= 3 && rose;
        },
        90s);
    EXPECT_TRUE(seen) << "the longest HP glide lasted " << longestGlide << " frames; a damage number "
                      << (watched ? (rose ? "rose and faded" : "stood still") : "never showed");

    // The rest of the battle is skipped; the victory's counters roll, then settle on what the battle brought.
    ASSERT_TRUE(stepUntil(
        [] {
            auto* battle = ZBattleLayer::current();
            if (battle && !battle->ended())
                battle->leapfrogBattle();
            return battle && dynamic_cast<ZBattleVictory*>(battle->resultNode()) != nullptr;
        },
        60s))
        << "no victory";
    auto* victory = dynamic_cast<ZBattleVictory*>(ZBattleLayer::current()->resultNode());
    std::vector<ZScrollNumber*> counters;
    collect(*victory, counters);
    ASSERT_EQ(counters.size(), 4U) << "experience, energy, gold and proficiency";
    bool rolled = false;
    std::map<const engine::Node*, float> digitY;
    for (int frame = 0; frame < 600 && !std::ranges::all_of(counters, &ZScrollNumber::isStopped); ++frame) {
        player.app().step(1);
        std::vector<ZScrollNumberBase*> columns;
        for (ZScrollNumber* counter : counters)
            collect(*counter, columns);
        for (const ZScrollNumberBase* column : columns) {
            const engine::Node* zero = column->digitSprite(0);
            if (!zero)
                continue;
            const auto known = digitY.find(zero);
            if (column->state() == ZScrollNumberBase::State::Rolling && known != digitY.end() &&
                known->second != zero->position().y)
                rolled = true;
            digitY[zero] = zero->position().y;
        }
        if (frame == 4)
            player.shoot("victory-counters-rolling");
    }
    EXPECT_TRUE(rolled) << "no column rolled";
    ASSERT_TRUE(std::ranges::all_of(counters, &ZScrollNumber::isStopped)) << "the counters never stopped";
    for (ZScrollNumber* counter : counters) {
        std::vector<ZScrollNumberBase*> columns;
        collect(*counter, columns);
        for (const ZScrollNumberBase* column : columns) {
            EXPECT_TRUE(settled(*column)) << "a column stopped off its digit";
            // A column's clip is centred on it only when its digits are drawn at their own size; scaled, the
            // cell would show a sliver of the next digit.
            EXPECT_FLOAT_EQ(column->digitScale(), 1) << "the counter's digit pictures do not fit its cells";
        }
    }
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.gold > goldBefore; })) << "the win brought no gold";
    const int64_t goldGained = storedRole().profile.gold - goldBefore;
    std::set<int64_t> readings;
    for (const ZScrollNumber* counter : counters)
        readings.insert(reading(*counter));
    EXPECT_TRUE(readings.contains(goldGained)) << "no counter reads the " << goldGained << " gold won";
    player.shoot("victory-counters-settled");

    tapButton("victoryOk");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr) << "OK did not go back to the stage list";
    EXPECT_EQ(ZBattleLayer::current(), nullptr);
    player.shoot("victory-back-to-stages");
}

}
}
