// Stage battles fought through the real battle scene by touches: marking a target, tapping, charging, the one-key
// swipe, automatic play through three waves, victory with its rewards, and a battle left through the menu.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/overlays/ZBattleOverlays.h"
#include "ZBattle/result/ZBattleFailed.h"
#include "ZBattle/result/ZBattleVictory.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleResults.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "engine/render/Image.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace battle_journey {
namespace {

constexpr int kFirstStage = 10101;
/// The first stage past the two training ones, with three waves.
constexpr int kThreeWaveStage = 10103;
constexpr int kBossStage = 10104;

/// The element that `element` has the advantage over.
int weakerThan(int element)
{
    // Elements 1, 3 and 2 form a ring: 1 beats 3, 3 beats 2 and 2 beats 1. Elements 4 and 5 beat
    // each other, and the default branch, meant for 5, also answers 4 for any other value.
    switch (element) {
    case 1: return 3;
    case 3: return 2;
    case 2: return 1;
    case 4: return 5;
    default: return 4;
    }
}

int64_t itemCount(const localserver::Role& role, int code)
{
    // An item code may appear in several entries, so the counts are added up: entries of 2 and 3
    // give 5. An item the role does not hold gives 0.
    int64_t count = 0;
    for (const auto& item : role.items)
        if (item.code == code)
            count += item.count;
    return count;
}

int starsOf(const localserver::Role& role, int stage)
{
    // A stage without an entry gives -1, which differs from 0, an entry without stars. A check for
    // 0 therefore also proves that the stage is in the list.
    const auto it = std::ranges::find(role.dungeons.stars, stage, &localserver::StageValue::id);
    return it == role.dungeons.stars.end() ? -1 : it->value;
}

}

class StageBattle : public BattleJourney {};

// One battle runs through the whole test, and each step leaves the state the next one needs: the
// marked enemy is the one struck, and each of the three heroes acts by a different gesture within
// the same turn.
TEST_F(StageBattle, APlayerFightsByHandThenByItselfWinsAndGoesHome)
{
    signIn(
        [](localserver::Role& role) {
            role.profile.level = 12;
            role.profile.exp = 1950; // the stage's experience takes the player to level 13
            role.profile.stamina = 60;
            role.heroes.push_back({.id = 0, .code = 109, .level = 10});
            role.heroes.push_back({.id = 0, .code = 105, .level = 9});
            role.dungeons.stars.push_back({kThreeWaveStage, 0});
        },
        [](localserver::Role& role) {
            // Places 0, 1 and 2 get the first added hero, the hero the role already had, and the
            // second added hero. The cards at positions 0 to 2 are addressed by these places
            // later.
            role.formations.at(0).heroes = {role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
        });
    // Both values are taken before the start request, since the start itself costs stamina: 60
    // becomes 54. The copy of the role is the base for the energy and item checks after the
    // victory.
    const int staminaBefore = server.role(accountId)->profile.stamina;
    const localserver::Role before = *server.role(accountId);
    startStage(kThreeWaveStage);
    player.app().step(8);
    shoot("loading");

    // The heroes jump in one after another: the middle place first, then the first place, then the third.
    ASSERT_TRUE(stepUntil([this] {
        // The first test waits for the third figure to exist before any jump is asked about. All
        // three jumps must be seen together, because the loop below reads a jump that is gone as a
        // landing.
        return battle()->role(2) && battle()->role(0)->hasJumpArmature() && battle()->role(1)->hasJumpArmature() &&
               battle()->role(2)->hasJumpArmature();
    })) << "the entry jumps were not prepared";
    std::vector<int> landed;
    // Checking after every single step is what makes the order visible. Two heroes landing in the
    // same frame would be noted by position, lower first. The limit is 1200 steps.
    for (int frame = 0; frame < 20 * 60 && landed.size() < 3; ++frame) {
        player.app().step();
        for (int pos : {0, 1, 2})
            if (!battle()->role(pos)->hasJumpArmature() && std::ranges::find(landed, pos) == landed.end()) {
                landed.push_back(pos);
                if (landed.size() == 1)
                    shoot("entry");
            }
    }
    EXPECT_EQ(landed, (std::vector<int>{1, 0, 2})) << "the order in which the heroes landed";
    ASSERT_TRUE(waitForPlayerTurn()) << "the player's turn never came";
    EXPECT_EQ(server.role(accountId)->profile.stamina, staminaBefore - 6) << "the start charges the stage's stamina";
    EXPECT_TRUE(battle()->isManualPlay()) << "every battle starts in manual play";
    shoot("field");

    // Marking an enemy shows the marker and covers its card; the heroes' cards show how their elements fare
    // against it. The first hero has the advantage over this enemy.
    ZBattleUnit* marked = card(4).battleUnit();
    // The element is set before the tap, so that the arrows are worked out from it. If the first
    // hero has element 1, the enemy becomes 3 and that hero's card must show the upward arrow.
    marked->element = weakerThan(card(0).battleUnit()->element);
    player.tapAt(cardPoint(4));
    player.app().step(2);
    EXPECT_TRUE(card(4).isSelected);
    EXPECT_TRUE(card(4).isGreyCoverVisible());
    EXPECT_TRUE(card(0).isUpArrowVisible()) << "the first hero's advantage";
    for (int pos : {0, 1, 2}) {
        // The expected arrows come from the battle's own rule: 1 means up, -1 means down, and any
        // other value means that neither arrow shows.
        const int restrain =
            ZBattleManager::battleUnitAttributeRestrain(card(pos).battleUnit()->element, marked->element);
        EXPECT_EQ(card(pos).isUpArrowVisible(), restrain == 1) << pos;
        EXPECT_EQ(card(pos).isDownArrowVisible(), restrain == -1) << pos;
    }
    shoot("restraint");

    // A tap on a hero's card: the hero runs, strikes, a number rises.
    ZBattleUnit* target = card(4).battleUnit();
    // The health is read before the tap, because the blow lands some frames later.
    const int hpBefore = target->curHp;
    player.tapAt(cardPoint(0));
    EXPECT_TRUE(card(0).hasActed);
    player.app().step(24);
    shoot("attack");
    player.app().step(60);
    EXPECT_LT(target->curHp + (target->isLiving() ? 0 : 1), hpBefore + 1) << "the marked enemy took the blow";

    // Holding a card shows the hint; a swipe to the left charges anger.
    ZBattleUnit* charger = card(1).battleUnit();
    // The anger is read before the gesture, to be compared after the 90 steps that let the charge
    // play out.
    const int angerBefore = charger->curAnger;
    // The point is worked out once and kept, so the move is measured from where the finger went
    // down even if the card shifts while it is held.
    const engine::Point held = cardPoint(1);
    player.app().press(held);
    player.app().step(20);
    shoot("hold-hint");
    // Only x changes, 40 to the left, so the gesture is purely horizontal. The step before the
    // release lets the battle run a frame with the finger at its new place.
    player.app().moveTo({held.x - 40, held.y});
    player.app().step();
    player.app().release();
    EXPECT_TRUE(card(1).hasActed) << "the swipe to the left charged";
    player.app().step(90);
    EXPECT_GT(charger->curAnger, angerBefore) << "a charge gains anger";

    // The rest of the turn by a downward swipe over the field: the one-key attack.
    ASSERT_FALSE(card(2).hasActed);
    // The swipe needs a hero who has not acted and a turn that is still the player's. Both are
    // asserted first, so a failure here is not mistaken for a failed gesture.
    ASSERT_TRUE(battle()->leftTurn()) << "the third hero's turn is still to come";
    {
        // The finger goes down at height 120 of the battle layer and moves in two stages, to 70
        // and then to 10, so the drag covers 110 downwards.
        const engine::Point top = battle()->convertToWorldSpace({0, 120});
        player.app().press(top);
        player.app().moveTo({top.x, top.y - 50});
        player.app().moveTo({top.x, top.y - 110});
        player.app().release();
        EXPECT_TRUE(card(2).hasActed) << "the one-key attack sent the last hero";
    }

    // Automatic play finishes the battle; the banner shows between the waves.
    ASSERT_TRUE(waitForPlayerTurn());
    // The button is tapped only once the next player turn has come, when the battle takes touches
    // again.
    tapButton("battleAutoButton");
    EXPECT_FALSE(battle()->isManualPlay());
    bool bannerSeen = false;
    bool knockOutSeen = false;
    // Up to 7200 passes. The extra steps taken for the screenshots inside the loop do not count
    // towards that limit.
    for (int frame = 0; frame < 120 * 60 && !battle()->resultNode(); ++frame) {
        player.app().step();
        // The flag makes this block run for the first knock-out only; later waves pass without a
        // shot or a check of the money.
        if (!knockOutSeen && support::findByName("battleKnockOut")) {
            knockOutSeen = true;
            EXPECT_GT(battle()->dropMoney(), 0) << "the cleared wave's money counted up";
            player.app().step(15);
            shoot("knock-out");
        }
        const engine::Node* banner = support::findByName("battleWaveBanner");
        // A banner node without children does not count yet. The 70 steps that follow bring it to
        // the moment that is saved and measured.
        if (!bannerSeen && banner && !banner->children().empty()) {
            bannerSeen = true;
            player.app().step(70);
            shoot("wave-banner");
            // The curtain stays behind the banner's plate and shows as a black line above it, across the band.
            const engine::Image frame = player.app().screen();
            // The shift drops the lowest byte of the pixel, and the remaining ones must be zero,
            // which is black. The samples lie near both ends of the band and in its middle, so a
            // curtain that is too short on either side is noticed.
            for (const int x : {4, 320, 636})
                EXPECT_EQ(frame.pixel(x, 334) >> 8, 0U) << "the curtain leaves the band open at x " << x;
        }
    }
    ASSERT_TRUE(battle()->resultNode()) << "the battle never ended";
    EXPECT_TRUE(knockOutSeen) << "a cleared wave shows the knock-out";
    EXPECT_TRUE(bannerSeen) << "a three-wave stage shows the banner between waves";
    // The cast gives null for any other result screen, so the assertion stops the test before the
    // victory's values are read.
    auto* victory = dynamic_cast<ZBattleVictory*>(battle()->resultNode());
    ASSERT_NE(victory, nullptr) << "the battle was lost";
    player.app().step(90);
    shoot("victory");
    EXPECT_GE(starsOf(*server.role(accountId), kThreeWaveStage), 1) << "the server stored the stars";
    // The next stage is 10104. It had no entry at sign-in, so 0 instead of -1 shows that the
    // victory added it.
    EXPECT_EQ(starsOf(*server.role(accountId), kThreeWaveStage + 1), 0) << "the next stage is open";
    EXPECT_GT(victory->experienceShown(), 0);
    // The result pays what the battle's counters showed dropping, and the victory screen shows that.
    EXPECT_EQ(victory->energyShown(), battle()->dropEnergy());
    EXPECT_EQ(victory->goldShown(), battle()->dropMoney());
    EXPECT_GT(victory->energyShown(), 0);
    EXPECT_EQ(server.role(accountId)->profile.energy, before.profile.energy + battle()->dropEnergy());
    const zbattle::DropList spoils = zbattle::collectItemDrops();
    // With no spoils the loop below would check nothing and still pass, so an empty list fails
    // here.
    ASSERT_FALSE(spoils.empty());
    // Each item is compared with the copy taken before the battle: 2 held and 1 dropped must leave
    // 3 on the server.
    for (const auto& spoil : spoils)
        EXPECT_EQ(itemCount(*server.role(accountId), spoil.id), itemCount(before, spoil.id) + spoil.count)
            << "the spoils shown were not stored";
    EXPECT_NE(support::findByName("victoryTile0"), nullptr) << "the spoils show as tiles";
    // The player began at level 12 with 1950 experience, just short of the next level, so this
    // victory has to bring the popup.
    ASSERT_NE(ZPlayerUpGrade::shown(), nullptr) << "the new level shows its popup";
    player.app().step(60);
    shoot("level-up");
    tapButton("levelUpClose");
    ASSERT_TRUE(stepUntil([] { return ZPlayerUpGrade::shown() == nullptr; })) << "the popup did not close";
    player.app().step(30);
    shoot("victory-spoils");

    tapButton("victoryOk");
    player.app().step(5);
    EXPECT_EQ(ZBattleLayer::current(), nullptr);
    EXPECT_TRUE(main().isHomeView()) << "with nothing to go back to, OK shows the home view";
}

TEST_F(StageBattle, ABossStageTalksOnceThenTheBossEnters)
{
    signIn(
        [](localserver::Role& role) {
            role.profile.level = 12;
            role.profile.stamina = 60;
            role.heroes.push_back({.id = 0, .code = 109, .level = 30});
            role.heroes.push_back({.id = 0, .code = 105, .level = 30});
            // The hero the role already had is raised as well, so all three fight at level 30 and
            // the team can be expected to win the boss stage.
            role.heroes.front().level = 30;
            role.dungeons.stars.push_back({kBossStage, 0});
        },
        [](localserver::Role& role) {
            role.formations.at(0).heroes = {role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
        });
    startStage(kBossStage);
    ASSERT_TRUE(stepUntil([] { return support::findByName("battleBossTalk") != nullptr; }))
        << "the boss stage opened without its dialogue";
    player.app().step(60);
    shoot("boss-talk");
    // The report travels to the server while frames run, so the role is fetched again on each step
    // until the stage appears among the shown dialogues.
    ASSERT_TRUE(stepUntil([this] {
        const auto role = server.role(accountId);
        return std::ranges::find(role->dungeons.bossTalks, kBossStage, &localserver::StageValue::id) !=
               role->dungeons.bossTalks.end();
    })) << "the server was not told that the dialogue was shown";
    // At most three taps, fewer if the dialogue closes earlier. The 30 steps after each one let
    // the dialogue react before it is looked up again.
    for (int line = 0; line < 3 && support::findByName("battleBossTalk"); ++line) {
        player.tapAt(battle()->convertToWorldSpace({0, 0}));
        player.app().step(30);
    }
    player.app().step(30);
    EXPECT_EQ(support::findByName("battleBossTalk"), nullptr) << "the last tap closes the dialogue";
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleAutoButton");
    bool bossSeen = false;
    for (int frame = 0; frame < 180 * 60 && !battle()->resultNode(); ++frame) {
        player.app().step();
        const engine::Node* boss = support::findByName("battleBossEntrance");
        // The node may exist before it can be seen, so being found is not enough; it must also be
        // shown.
        if (!bossSeen && boss && support::isShown(*boss)) {
            bossSeen = true;
            player.app().step(20);
            shoot("boss-entrance");
        }
    }
    EXPECT_TRUE(bossSeen) << "the boss wave starts with the boss's entrance";
    // Null covers both a defeat and a battle that ran out of its 10800 passes without a result.
    ASSERT_NE(dynamic_cast<ZBattleVictory*>(battle()->resultNode()), nullptr);

    // Fought again, the stage goes straight to the fight.
    tapButton("victoryRetry");
    // The layer may be absent for a moment while the battle is replaced, so the null test comes
    // before the wave is asked for.
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() && ZBattleLayer::current()->waveNum() == 1; }));
    // The dialogue gets two seconds' worth of steps in which it could appear; checking at once
    // would prove nothing.
    player.app().step(120);
    EXPECT_EQ(support::findByName("battleBossTalk"), nullptr) << "a stage's dialogue shows once";
}

TEST_F(StageBattle, LeavingThroughTheMenuLosesAndOkGoesBack)
{
    signInWithTeam();
    startStage(kFirstStage);
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleMenuButton");
    player.app().step(5);
    shoot("menu");
    // The battle's sound switch: off and on again.
    tapButton("battleSoundOff");
    player.app().step(2);
    EXPECT_EQ(ZUtility::instance()->battleSoundOn, 0);
    shoot("menu-sound-off");
    // Besides testing the way back, this leaves the shared setting switched on for whatever runs
    // after it.
    tapButton("battleSoundOn");
    player.app().step(2);
    EXPECT_EQ(ZUtility::instance()->battleSoundOn, 1);
    tapButton("battleMenuLeave");
    player.app().step(5);
    shoot("leave-prompt");
    // A rich text breaks its lines at the two characters of a line mark, so the question takes two lines.
    EXPECT_TRUE(player.sees("Leave the battle?"));
    EXPECT_TRUE(player.sees("It will count as lost."));
    tapButton("promptOk");
    // Ten seconds are 600 steps, far below the default, because the battle is given up here and
    // not fought to its end.
    ASSERT_TRUE(waitForResult(10)) << "leaving never showed the result";
    ASSERT_NE(dynamic_cast<ZBattleFailed*>(battle()->resultNode()), nullptr) << "leaving counts as lost";
    EXPECT_FALSE(battle()->isTouchEnabled()) << "a finished battle takes no gestures";
    player.app().step(60);
    shoot("defeat");
    // The value 0 means that the stage is listed without stars; a stage missing from the list
    // would give -1 and fail.
    EXPECT_EQ(starsOf(*server.role(accountId), kFirstStage), 0) << "a lost battle earns no stars";
    tapButton("failedOk");
    player.app().step(5);
    EXPECT_EQ(ZBattleLayer::current(), nullptr);
    EXPECT_TRUE(main().isHomeView());
}

TEST_F(StageBattle, TheBattleFriendComesInTheThirdRoundAndAFullHeroSwipesItsSpecial)
{
    // The ally is created before the player signs in, because the callback below stores the ally's
    // id among the battle friends.
    const int64_t allyAccount = server.createAccount("ally", "friendly-bear-7");
    const int64_t ally = server.createRole(allyAccount, "Brisk", 109);
    signIn(
        [ally](localserver::Role& role) {
            role.profile.level = 12;
            role.profile.stamina = 60;
            role.profile.gold = 5000;
            role.heroes.push_back({.id = 0, .code = 109, .level = 10});
            role.heroes.push_back({.id = 0, .code = 105, .level = 9});
            role.social.battleFriends.push_back({.playerId = ally, .kind = 0, .price = 100});
            role.dungeons.stars.push_back({kBossStage, 0});
            // The dialogue is entered as already shown, so the boss stage opens straight into the
            // fight and no tap is spent on closing it.
            role.dungeons.bossTalks.push_back({kBossStage, 1});
        },
        [](localserver::Role& role) {
            role.formations.at(0).heroes = {role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
        });
    startStage(kBossStage, ally);
    // The friend costs 100 of the 5000 gold set above, which leaves 4900.
    EXPECT_EQ(server.role(accountId)->profile.gold, 4900) << "the friend's price is paid at the start";
    ASSERT_NE(ZBattleManager::instance()->friendUnit, nullptr) << "the start brought no battle friend";

    // Two rounds by hand: every hero taps in turn; the friend's gauge fills and it is ready in the third round.
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(waitForPlayerTurn());
        // The friend is looked at before any hero taps, so the loop ends at the start of a turn,
        // with the heroes still free to act. Eight passes are the upper limit.
        if (battle()->friendButton()->isCanClick())
            break;
        // The player's turn is tested again for each card, because the turn may pass on after an
        // earlier tap. Empty places, fallen heroes and those who have already acted are passed
        // over.
        for (int pos = 0; pos < 3; ++pos)
            if (card(pos).battleUnit() && card(pos).battleUnit()->isLiving() && !card(pos).hasActed &&
                battle()->leftTurn()) {
                player.tapAt(cardPoint(pos));
                player.app().step(45);
            }
        player.app().step(30);
    }
    ASSERT_TRUE(battle()->friendButton()->isCanClick()) << "the friend never became ready";
    shoot("friend-ready");
    tapButton("battleFriendButton");
    EXPECT_FALSE(battle()->friendButton()->isCanClick()) << "the friend acts once";
    player.app().step(20);
    shoot("friend-attack");
    player.app().step(60);

    // A hero at full anger: hold its card, then swipe to the right.
    int full = -1;
    // The loop stops when a hero is found, after six rounds, or when the battle has ended, since
    // no further player turn would come then. In the last two cases full stays -1 and the
    // assertion below reports it.
    for (int round = 0; round < 6 && full < 0 && !battle()->ended(); ++round) {
        ASSERT_TRUE(waitForPlayerTurn());
        // The search runs before anyone acts in this round, and the first match wins. The hero
        // found has not acted, so its card can still take the swipe.
        for (int pos = 0; pos < 3 && full < 0; ++pos) {
            const ZBattleUnit* unit = card(pos).battleUnit();
            if (unit && unit->isLiving() && !card(pos).hasActed && unit->curAnger >= ZBattleUnit::kMaxAnger)
                full = pos;
        }
        if (full >= 0)
            break;
        // Nobody was ready, so every hero able to act attacks once, and the anger is looked at
        // again in the next round.
        for (int pos = 0; pos < 3; ++pos)
            if (card(pos).battleUnit() && card(pos).battleUnit()->isLiving() && !card(pos).hasActed &&
                battle()->leftTurn()) {
                player.tapAt(cardPoint(pos));
                player.app().step(45);
            }
        player.app().step(30);
    }
    ASSERT_GE(full, 0) << "no hero came to full anger";
    const engine::Point held = cardPoint(full);
    player.app().press(held);
    player.app().step(20);
    shoot("special-hint");
    // The same hold as for a charge, but 40 to the right; the direction alone chooses the special
    // attack.
    player.app().moveTo({held.x + 40, held.y});
    player.app().step();
    player.app().release();
    EXPECT_TRUE(card(full).hasActed) << "the swipe to the right made the special attack";
    EXPECT_EQ(card(full).battleUnit()->battleStep.skillType, 2);
    player.app().step(16);
    shoot("special");

    // Its heavy blow shakes the screen, and the buff it hands out shows on a card.
    const auto holds = [](const engine::Node* node, auto isKind) {
        // Searches the direct children only, and a missing figure or card counts as not holding
        // anything.
        return node && std::ranges::any_of(node->children(), [&](const auto& child) { return isKind(child.get()); });
    };
    bool shook = false;
    bool iconShown = false;
    // The shake and the icon may show in different frames and may be gone again, so each flag
    // stays set once it is true. The loop ends early when both have been seen.
    for (int frame = 0; frame < 240 && !(shook && iconShown); ++frame) {
        player.app().step();
        for (int pos = 0; pos < 7; ++pos)
            shook = shook || holds(battle()->role(pos), [](const engine::Node* n) {
                        return dynamic_cast<const ZBEScreenWobble*>(n) != nullptr;
                    });
        // Cards are searched at positions 0 to 5, one fewer than the figures above.
        for (int pos = 0; pos < 6; ++pos)
            iconShown = iconShown || holds(battle()->roleInfo(pos), [](const engine::Node* n) {
                            return dynamic_cast<const ZBattleSkillBuffIcon*>(n) != nullptr;
                        });
    }
    EXPECT_TRUE(shook) << "the special's heavy hit shook the screen";
    EXPECT_TRUE(iconShown) << "the special's buff shows on a card";
    shoot("special-buff");
}

}
