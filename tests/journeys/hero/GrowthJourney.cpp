// A player grows a hero on the three growth screens: holds the feed button until the level cap stops it, evolves
// the hero with its materials after a look at one of them, gains a star with its soul stones, switches heroes by
// dragging a card onto the platform, and goes back to the hero's detail screen. The server keeps what the screens
// showed.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZBattle/ZBattleExits.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/growth/ZHeroAdvancedUI.h"
#include "hero/growth/ZHeroEvolutionUI.h"
#include "hero/growth/ZHeroLevelUI.h"
#include "mainscene/ZMainScene.h"

namespace hero {
namespace {

using localserver::Role;

constexpr int32_t kLion = 101;
constexpr int32_t kFox = 109;
constexpr int32_t kLionStone = 2101;
constexpr int32_t kSpiritShard = 1101;

// The player's state as the client holds it; serverHero gives the server's side. Comparing the two
// shows whether a change made on screen was also stored.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

using support::worldOf;

class Growth : public hub::SignedIn {
protected:
    Growth() : SignedIn("hero") {}

    // Goes through the hero centre's list and taps the card with this code. For a hero not owned
    // nothing is tapped, and the check at the end fails because the detail screen never opens.
    void openDetail(int32_t code)
    {
        tapButton("menuHeroes");
        player.wait(1.2);
        auto* centre = screen<ZHeroCenterContainer>();
        ASSERT_NE(centre, nullptr);
        for (const auto& card : centre->listPage()->ownedCards())
            if (card->heroCode == code)
                player.tapAt(worldOf(*card));
        player.wait(1);
        ASSERT_NE(screen<ZHeroDetailInfo>(), nullptr);
    }

    // The reference points into role_, which the next call overwrites, so use the result before
    // calling again. A missing hero throws, since a reference cannot stand for nothing.
    const localserver::Hero& serverHero(int32_t code)
    {
        // The whole role is kept, not only the hero, so that a test can read role_->profile from
        // the same moment right after this call.
        role_ = server.role(accountId);
        for (const auto& hero : role_->heroes)
            if (hero.code == code)
                return hero;
        throw std::runtime_error("no such hero on the server");
    }

    /// Drags the first card of the strip onto the middle of the drop rectangle.
    void dropFirstCard(ZHeroGrowthFrame& frame)
    {
        const auto cards = frame.cards();
        ASSERT_FALSE(cards.empty());
        const engine::Rect drop = frame.dropRect();
        // The rectangle is in the frame's own coordinates, so its middle, the origin plus half the
        // size, is converted to a world point for the touch.
        const engine::Point target = frame.convertToWorldSpace(drop.origin + drop.size.center());
        const engine::Point from = worldOf(*cards.front());
        auto& app = player.app();
        app.press(from);
        app.step(12); // held: the card comes up
        // Moves a tenth of the way at a time with a step after each, so the drag is seen as
        // movement; at k = 10 the finger is exactly on the target.
        for (int k = 1; k <= 10; ++k) {
            app.moveTo(from + (target - from) * (static_cast<float>(k) / 10));
            app.step(1);
        }
        app.release();
        app.step(2);
    }

    // Empty until serverHero is first called; reading it earlier would dereference an empty
    // optional.
    std::optional<Role> role_;
};

/// The lion every new player starts with.
localserver::Hero& lionOf(Role& role)
{
    // The result refers into role.heroes, and adding a hero may move the vector's contents.
    // Callers therefore finish with the lion before they push another hero.
    for (auto& hero : role.heroes)
        if (hero.code == kLion)
            return hero;
    return role.heroes.emplace_back(localserver::Hero{.id = 0, .code = kLion});
}

// Gold and energy are plentiful, so only the level cap can stop the feeding. Level 9 leaves two
// levels below the cap of 11, and the fox gives the card strip a hero to drop.
void lionAndFox(Role& role)
{
    role.profile.gold = 100'000;
    role.profile.energy = 100'000;
    lionOf(role).level = 9;
    role.heroes.push_back({.id = 0, .code = kFox, .level = 5});
}

TEST_F(Growth, HoldingFeedRaisesTheLevelUntilTheCapAndSendsOneBatch)
{
    signIn(lionAndFox);
    openDetail(kLion);
    tapButton("trainLevel");
    player.wait(0.5);
    auto* level = screen<ZHeroLevelUI>();
    ASSERT_NE(level, nullptr);
    ZHero* lion = me().getHeroFromHeroCode(kLion);
    EXPECT_EQ(level->currentHeroId(), lion->id);
    EXPECT_TRUE(level->halfStep()) << "half-level steps are on when the screen opens";
    EXPECT_EQ(level->levelLabel()->string(), "9/11") << "the player's level caps the hero at 11";
    EXPECT_NE(level->standFigure(), nullptr);
    player.shoot("growth-level");

    const int64_t goldBefore = me().gold;
    auto& app = player.app();
    app.press(worldOf(*level->feedButton()));
    app.step(1);
    EXPECT_TRUE(level->pressing());
    // Two half steps a level: 9 -> 11 takes four steps, the fifth is refused at the cap.
    ASSERT_TRUE(stepUntil([&] { return !level->pressing(); }, std::chrono::seconds(5)));
    app.release();
    app.step(1);
    player.wait(0.3);
    // Looked up again after the feeding instead of trusting the pointer taken before it.
    lion = me().getHeroFromHeroCode(kLion);
    EXPECT_EQ(lion->level, 11);
    EXPECT_TRUE(level->batch().empty()) << "the refusal sends what was fed";
    EXPECT_TRUE(player.sees("This hero is at its highest level for now."));
    EXPECT_EQ(level->levelLabel()->string(), "11/11");
    player.shoot("growth-level-capped");
    ASSERT_TRUE(stepUntil([&] { return serverHero(kLion).level == 11; }));
    // role_ is the snapshot left by the last serverHero call in the wait above, so it already
    // includes the charge for the batch.
    EXPECT_EQ(role_->profile.gold, me().gold) << "the server charged what the screen showed";
    EXPECT_LT(me().gold, goldBefore);
    // One batch for the whole press: a count, then 24 bytes a step (id, level before, clip flag, energy, gold).
    const auto bodies = server.requestBodies({6, 33});
    ASSERT_EQ(bodies.size(), 1u) << "the press is sent as one batch";
    ZByteBuffer batch(bodies.front());
    // Two bytes of count plus four steps of 24 make 98. This must hold before the reads below,
    // which take one 8-byte id and four 4-byte numbers for each step.
    ASSERT_EQ(bodies.front().size(), 2u + 4 * 24);
    EXPECT_EQ(batch.readShort(), 4);
    // Each step records the level before it was fed, so the two halves of a level carry the same
    // number: 9, 9 on the way to 10, then 10, 10 on the way to 11.
    const int32_t levels[] = {9, 9, 10, 10};
    const int32_t clips[] = {0, 2, 0, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(batch.readLong(), lion->id);
        EXPECT_EQ(batch.readInt(), levels[k]) << "step " << k;
        EXPECT_EQ(batch.readInt(), clips[k]) << "step " << k << ": the second half ends on the level";
        // The energy and gold of a step are only required to be above zero; their exact amounts
        // are left to the comparison of the totals with the server.
        EXPECT_GT(batch.readInt(), 0);
        EXPECT_GT(batch.readInt(), 0);
    }
}

TEST_F(Growth, TheTickSwitchesToTenthStepsThatEndThePressAtANewLevel)
{
    signIn(lionAndFox);
    openDetail(kLion);
    tapButton("trainLevel");
    player.wait(0.5);
    auto* level = screen<ZHeroLevelUI>();
    ASSERT_NE(level, nullptr);
    // Half steps are on when the screen opens, so one tap on the tick turns them off.
    player.tapAt(worldOf(*level->tick()));
    EXPECT_FALSE(level->halfStep());
    auto& app = player.app();
    app.press(worldOf(*level->feedButton()));
    ASSERT_TRUE(stepUntil([&] { return me().getHeroFromHeroCode(kLion)->level == 10; }, std::chrono::seconds(5)));
    app.step(1);
    EXPECT_FALSE(level->feedButton()->color() == ZHeroLevelUI::kPressed) << "a new level ends a tenth-step press";
    // A tenth of the level a step, rounded down: ten steps or, for the remainder, eleven.
    const size_t steps = level->batch().size();
    // For example, a level that costs 105 is fed 10 at a time: ten steps give 100 and an eleventh
    // brings the last 5. A cost of 100 takes ten steps.
    ASSERT_GE(steps, 10u);
    ASSERT_LE(steps, 11u);
    // Holds for the last step too: it brings the hero to level 10 but records the level it started
    // from.
    for (const auto& step : level->batch())
        EXPECT_EQ(step.heroLevel, 9);
    EXPECT_EQ(level->batch().front().clipFlag, 0);
    EXPECT_EQ(level->batch().back().clipFlag, 2) << "the last step ends exactly at the level";
    app.release();
    app.step(1);
    EXPECT_EQ(level->batch().size(), steps) << "releasing the finger does not send";

    // Another hero dropped on the platform sends the first hero's steps first.
    dropFirstCard(*level);
    // The platform shows the new hero at once and the batch is already empty; the server's level
    // is awaited because the request is still on its way.
    EXPECT_EQ(level->currentHeroId(), me().getHeroFromHeroCode(kFox)->id);
    EXPECT_TRUE(level->batch().empty());
    ASSERT_TRUE(stepUntil([&] { return serverHero(kLion).level == 10; }));
}

TEST_F(Growth, ACancelledPressStopsItsSoundAndLeavingSendsTheBatch)
{
    signIn(lionAndFox);
    openDetail(kLion);
    tapButton("trainLevel");
    player.wait(0.5);
    auto* level = screen<ZHeroLevelUI>();
    ASSERT_NE(level, nullptr);
    auto& app = player.app();
    app.press(worldOf(*level->feedButton()));
    app.step(2);
    ASSERT_TRUE(level->pressing());
    // Ends the touch the way the system does when it takes it away, not by lifting the finger, so
    // the button has to handle this path as well as a release.
    app.cancel();
    app.step(1);
    EXPECT_FALSE(level->pressing()) << "a cancelled touch ends the press and its looping sound";
    // With no hero there is nothing to mark, so both checks must answer false for null instead of
    // reading from it.
    EXPECT_FALSE(ZHeroEvolutionUI::getRedSprState(nullptr));
    EXPECT_FALSE(ZHeroAdvancedUI::getRedSprState(nullptr));

    // The level after the first, cancelled press, so that the check at the end can tell whether
    // the server's hero rose above it.
    const int fed = me().getHeroFromHeroCode(kLion)->level;
    app.press(worldOf(*level->feedButton()));
    app.step(3);
    EXPECT_FALSE(level->batch().empty());
    app.release();
    tapButton("growthBack");
    player.wait(1.5);
    EXPECT_NE(screen<ZHeroDetailInfo>(), nullptr) << "back leads to the hero's detail screen";
    ASSERT_TRUE(stepUntil([&] {
        const auto& hero = serverHero(kLion);
        // Three steps may be too short to fill a level, so energy stored towards the next one also
        // proves that the batch arrived.
        return hero.level > fed || hero.energy > 0;
    })) << "leaving the screen sent what was fed";
}

TEST_F(Growth, TheLevelScreenWithoutAHeroOrItsLevelRowTakesNoStep)
{
    signIn(lionAndFox);
    // Built as back navigation builds it for a hero that has gone: no hero on the platform.
    auto* level = ZHeroLevelUI::show();
    main().removeCurShowNode();
    main().showScreen(level, 0);
    player.app().step(2);
    // Two taps leave the step size as it was; what matters is that the tick can be used with no
    // hero on the platform.
    player.tapAt(worldOf(*level->tick()));
    player.tapAt(worldOf(*level->tick()));
    player.tapAt(worldOf(*level->feedButton()));
    EXPECT_FALSE(level->pressing()) << "no hero, nothing to feed";
    EXPECT_EQ(level->currentHeroId(), 0);

    // A level that the level table does not know costs nothing known: the step is refused, not divided by zero.
    ZHero* lion = me().getHeroFromHeroCode(kLion);
    // Changes only the client's hero; the server's lion stays at level 9. setHeroInfo then hands
    // the changed hero to the screen before the press.
    lion->level = 0;
    level->setHeroInfo(lion);
    const int64_t gold = me().gold;
    auto& app = player.app();
    app.press(worldOf(*level->feedButton()));
    app.step(3);
    app.release();
    app.step(1);
    EXPECT_TRUE(level->batch().empty());
    EXPECT_EQ(lion->level, 0);
    EXPECT_EQ(me().gold, gold);
}

// Level 20 and exactly the two shards the first evolution needs, so none are left afterwards. The
// gold covers the cost of 2,000 and ends at 98,000.
void readyToEvolve(Role& role)
{
    role.profile.gold = 100'000;
    lionOf(role).level = 20;
    role.heroes.push_back({.id = 0, .code = kFox, .level = 5});
    role.items.push_back({.id = 0, .code = kSpiritShard, .count = 2});
}

TEST_F(Growth, EvolvingSpendsTheMaterialsAndShowsTheNewGrade)
{
    signIn(readyToEvolve);
    openDetail(kLion);
    tapButton("trainEvolve");
    player.wait(0.5);
    auto* evolution = screen<ZHeroEvolutionUI>();
    ASSERT_NE(evolution, nullptr);
    EXPECT_TRUE(evolution->evolutionRedPoint()->isVisible());
    EXPECT_EQ(evolution->slot(0)->itemCode(), kSpiritShard);
    EXPECT_TRUE(evolution->slot(0)->enough());
    EXPECT_EQ(evolution->slot(0)->ownedLabel()->string(), "2");
    EXPECT_EQ(evolution->slot(0)->neededLabel()->string(), "/2");
    EXPECT_EQ(evolution->slot(1)->itemCode(), 0) << "one material leaves the other slots empty";
    EXPECT_EQ(evolution->goldValue()->string(), "2000");
    EXPECT_EQ(evolution->rightName()->string(), "Aurel +1");
    player.shoot("growth-evolution");

    // A look at the material, and back.
    player.tapAt(worldOf(*evolution->slot(0)));
    player.app().step(2);
    EXPECT_TRUE(player.sees("Spirit shard"));
    player.shoot("growth-evolution-material");
    player.tap("propsClose");
    player.app().step(2);

    tapButton("evolveButton");
    // The start of the animation is awaited before its end: a wait for null alone would be met at
    // once, before the reply has started anything.
    ASSERT_TRUE(stepUntil([&] { return evolution->evolutionAnimation() != nullptr; }));
    EXPECT_TRUE(evolution->leftName()->string().empty()) << "the left column empties while the animation plays";
    player.shoot("growth-evolution-animation");
    ASSERT_TRUE(stepUntil([&] { return evolution->evolutionAnimation() == nullptr; }, std::chrono::seconds(5)));
    EXPECT_EQ(evolution->leftName()->string(), "Aurel +1") << "the evolved hero shows when the animation ends";
    EXPECT_EQ(me().getItemNum(kSpiritShard), 0);
    // This call also refreshes role_, so it has to come before the gold check below.
    EXPECT_EQ(serverHero(kLion).grade(), 1);
    EXPECT_EQ(role_->profile.gold, 98'000);
    player.shoot("growth-evolution-done");
}

TEST_F(Growth, EvolutionRefusalsSendNothing)
{
    signIn([](Role& role) {
        // Short of both things at once: 100 gold against a cost of 2,000, and no shards. This
        // shows which shortage is answered first.
        role.profile.gold = 100;
        lionOf(role).level = 20;
        role.heroes.push_back({.id = 0, .code = kFox, .level = 5});
    });
    openDetail(kLion);
    tapButton("trainEvolve");
    player.wait(0.5);
    auto* evolution = screen<ZHeroEvolutionUI>();
    ASSERT_NE(evolution, nullptr);
    EXPECT_EQ(evolution->slot(0)->ownedLabel()->string(), "0");
    tapButton("evolveButton");
    player.app().step(2);
    ZPublicBuyPrompt* quickBuy = nullptr;
    // The quick-buy prompt is a direct child of the running scene, not of the growth screen, so it
    // is searched for there by its type.
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (auto* prompt = dynamic_cast<ZPublicBuyPrompt*>(child.get()))
            quickBuy = prompt;
    ASSERT_NE(quickBuy, nullptr) << "short of gold the gold quick-buy opens first";
    // The prompt carries the hero's id as text in its first back parameter, which ties it to the
    // hero on the platform.
    EXPECT_EQ(quickBuy->backParams.front(), std::to_string(me().getHeroFromHeroCode(kLion)->id));
    player.shoot("growth-evolution-gold-short");
    quickBuy->cancelCallback(nullptr);
    player.app().step(2);
    EXPECT_EQ(serverHero(kLion).grade(), 0);
    // The panda is below its evolution level: shown, but its evolve press is refused.
    dropFirstCard(*evolution);
    EXPECT_EQ(evolution->currentHeroId(), me().getHeroFromHeroCode(kFox)->id);
}

TEST_F(Growth, ALastGradeHeroShowsNoSecondColumn)
{
    signIn([](Role& role) {
        lionOf(role).level = 20;
        // The first entry of values is the grade, so this fox starts at grade 13, which has no
        // next grade to show.
        role.heroes.push_back({.id = 0, .code = kFox, .level = 90, .values = {13}});
    });
    openDetail(kLion);
    tapButton("trainEvolve");
    player.wait(0.5);
    auto* evolution = screen<ZHeroEvolutionUI>();
    ASSERT_NE(evolution, nullptr);
    // The lion comes first and fills the right column, so that its emptiness after the switch
    // proves it was cleared and not merely never filled.
    EXPECT_FALSE(evolution->rightName()->string().empty());
    evolution->setHeroInfo(me().getHeroFromHeroCode(kFox));
    player.app().step(2);
    EXPECT_EQ(evolution->currentHeroId(), me().getHeroFromHeroCode(kFox)->id);
    EXPECT_TRUE(evolution->rightName()->string().empty()) << "the right column keeps nothing of the hero before";
    EXPECT_EQ(evolution->rightFigure(), nullptr);
    EXPECT_TRUE(evolution->maxMark(0)->isVisible());
    EXPECT_FALSE(evolution->evolveButton()->isCanClick());
    player.shoot("growth-evolution-last-grade");
}

TEST_F(Growth, AdvancingSpendsTheSoulStonesForAStar)
{
    signIn([](Role& role) {
        role.profile.gold = 100'000;
        lionOf(role).level = 10;
        role.heroes.push_back({.id = 0, .code = kFox, .level = 5});
        // Twelve stones against a need of ten leave two, and 100,000 gold less 5,000 leaves
        // 95,000; the checks after the advancement rest on both.
        role.items.push_back({.id = 0, .code = kLionStone, .count = 12});
    });
    openDetail(kLion);
    tapButton("trainAdvance");
    player.wait(0.5);
    auto* advancement = screen<ZHeroAdvancedUI>();
    ASSERT_NE(advancement, nullptr);
    EXPECT_TRUE(advancement->advancementRedPoint()->isVisible());
    EXPECT_EQ(advancement->stonesOwned()->string(), "12");
    EXPECT_EQ(advancement->stonesNeeded()->string(), "/10");
    EXPECT_EQ(advancement->goldValue()->string(), "5000");
    // The lit stars are one more than the star value: the lion at star 0 shows one, and the next
    // column shows two for star 1.
    EXPECT_EQ(advancement->starsNow()->litCount(), 1);
    EXPECT_EQ(advancement->starsNext()->litCount(), 2);
    EXPECT_EQ(advancement->soulStoneBoxCount(), 1u);
    player.shoot("growth-advancement");

    // The soul stone tells where more come from.
    player.tapAt(worldOf(*advancement->soulStoneIcon()));
    player.app().step(2);
    EXPECT_TRUE(player.sees("Aurel soul stone"));
    player.tap("propsClose");
    player.app().step(2);

    tapButton("advanceButton");
    player.app().step(3);
    player.shoot("growth-advancement-pressed");
    // The animation starts once the reply has been taken in, so waiting for it makes the client's
    // star and stone count ready to be checked.
    ASSERT_TRUE(stepUntil([&] { return advancement->advancementAnimation() != nullptr; }));
    player.shoot("growth-advancement-star");
    EXPECT_EQ(me().getHeroFromHeroCode(kLion)->star, 1);
    EXPECT_EQ(me().getItemNum(kLionStone), 2);
    EXPECT_EQ(serverHero(kLion).star(), 1);
    EXPECT_EQ(role_->profile.gold, 95'000);
    ASSERT_TRUE(stepUntil([&] { return advancement->advancementAnimation() == nullptr; }, std::chrono::seconds(5)));

    // Another hero replaces the soul stone's box as well as its icon.
    advancement->setHeroInfo(me().getHeroFromHeroCode(kLion));
    dropFirstCard(*advancement);
    EXPECT_EQ(advancement->currentHeroId(), me().getHeroFromHeroCode(kFox)->id);
    EXPECT_EQ(advancement->soulStoneBoxCount(), 1u);
    // The fox needs its own soul stone, of which the player has none; a 2 here would be the lion's
    // count left standing.
    EXPECT_EQ(advancement->stonesOwned()->string(), "0");
    player.shoot("growth-advancement-panda");
}

TEST_F(Growth, TheDefeatScreensWayToTheHeroCentreIsInstalled)
{
    signIn();
    const auto& exits = ZBattleExits::hooks();
    // The hook is checked before it is called in the next statement, so a missing one ends the
    // test here instead of failing inside the call.
    ASSERT_TRUE(exits.heroCenter);
    // The new centre is never added to a scene, so this reference is what holds it while its type
    // is checked.
    const engine::Ref<engine::Node> centre(exits.heroCenter());
    EXPECT_NE(dynamic_cast<ZHeroCenterContainer*>(centre.get()), nullptr);
}

TEST_F(Growth, TheTabsSwitchScreensForTheSameHero)
{
    signIn(lionAndFox);
    openDetail(kLion);
    tapButton("trainLevel");
    player.wait(0.5);
    // The id is kept and not a pointer, because each tab builds another screen and only the hero's
    // identity has to carry over.
    const int64_t lion = me().getHeroFromHeroCode(kLion)->id;
    // Asks for the current frame on each call, since the tap before it replaced the screen and its
    // tab bar with it.
    auto tapTab = [&](int tab) {
        auto* frame = dynamic_cast<ZHeroGrowthFrame*>(main().curShowNode());
        ASSERT_NE(frame, nullptr);
        ZTagList& bar = *frame->tagList();
        // Tabs stand at equal distances along the x axis, so tab 2 lies two steps from the first.
        // The point is in the bar's own coordinates and is converted for the tap.
        player.tapAt(
            bar.convertToWorldSpace(bar.firstTabPlace() + engine::Point(bar.step() * static_cast<float>(tab), 0)));
        player.app().step(2);
    };
    tapTab(ZHeroGrowthFrame::EvolutionTab);
    ASSERT_NE(screen<ZHeroEvolutionUI>(), nullptr);
    EXPECT_EQ(screen<ZHeroEvolutionUI>()->currentHeroId(), lion);
    tapTab(ZHeroGrowthFrame::AdvancementTab);
    ASSERT_NE(screen<ZHeroAdvancedUI>(), nullptr);
    EXPECT_EQ(screen<ZHeroAdvancedUI>()->currentHeroId(), lion);
    tapTab(ZHeroGrowthFrame::LevelTab);
    ASSERT_NE(screen<ZHeroLevelUI>(), nullptr);
    EXPECT_EQ(screen<ZHeroLevelUI>()->currentHeroId(), lion);
}

}
}
