/*
 * Signs in a prepared role and drives the arena through what is on screen: taps go to named
 * controls or computed points, and waits poll the scene until a node shows. A fight runs through
 * playToTheResult, then resultWon while the popup still stands, then closeTheResult, which ends at
 * the hall. Popups are looked up anew at each call, so no pointer to one is kept between steps.
 */
#include "tests/journeys/arena/ArenaPlayer.h"

#include "ZArena/ZArenaSettlement.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/core/Core.h"
#include "localserver/state/RoleStore.h"
#include "tests/support/engine/Screen.h"

#include <thread>

namespace arena_journeys {

using localserver::Role;

void ArenaPlayer::signInForArena(const Change& change)
{
    signIn(
        [&](Role& role) {
            role.profile.level = 30;
            role.profile.diamonds = 500;
            role.heroes.push_back({.id = 0, .code = 109, .level = 28});
            role.heroes.push_back({.id = 0, .code = 105, .level = 27});
            role.heroes.push_back({.id = 0, .code = 113, .level = 26});
            // Scores are held in hundredths of a point: 9550 is 95.5, just under the 100 where the
            // second band begins.
            role.arena.score = 9550;
            role.arena.rank = 3;
            role.arena.challengesLeft = 5;
            role.arena.freeRefreshes = 1;
            role.arena.refreshPrice = 20;
            role.arena.challengePrice = 30;
            // Runs after the defaults, so its values win, but before the teams are set below, so
            // teams put in here are overwritten.
            if (change)
                change(role);
        },
        [](Role& role) {
            localserver::Team team;
            // Index 0 is passed over: k = 0, 1, 2 takes heroes 1, 2 and 3. Their ids are read in
            // this second callback because the heroes went in above with id 0.
            for (size_t k = 0; k < 3; ++k)
                team.heroes[k] = role.heroes.at(k + 1).id;
            role.arena.teams = {team, team, team};
        });
}

int64_t ArenaPlayer::computerPlayer(std::string_view name)
{
    std::vector<int64_t> ids;
    server.transact([&](localserver::Core& core) { ids = core.roles().allPlayers(); });
    for (const int64_t id : ids)
        if (auto role = server.roleOfPlayer(id); role && role->profile.name == name)
            return id;
    // Marks the test failed without stopping it; the caller goes on with id 0.
    ADD_FAILURE() << "no computer player " << name;
    return 0;
}

bool ArenaPlayer::waitFor(std::string_view name)
{
    return stepUntil([&] {
        const auto* node = support::findByName(name);
        return node && support::isShown(*node);
    });
}

void ArenaPlayer::tapAndWaitFor(std::string_view control, std::string_view then)
{
    tapButton(control);
    ASSERT_TRUE(waitFor(then)) << then << " did not come after " << control;
}

void ArenaPlayer::tapTab(std::string_view bar, int index)
{
    auto* tabs = dynamic_cast<ZTagList*>(support::findByName(bar));
    ASSERT_NE(tabs, nullptr) << bar << " is not on screen";
    // Tabs count from 0 and lie one step apart, so index 2 is two steps right of the first. The
    // point is in the bar's own space and must be converted before the tap.
    const engine::Point place{tabs->firstTabPlace().x + tabs->step() * static_cast<float>(index),
                              tabs->firstTabPlace().y};
    player.tapAt(tabs->convertToWorldSpace(place));
}

ZArenaSettlement* ArenaPlayer::shownResult()
{
    // The popup is a node of no size of its own on the running scene, so it is looked up there.
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    for (const auto& child : scene->children())
        if (auto* result = dynamic_cast<ZArenaSettlement*>(child.get()); result && result->isRunning())
            return result;
    return nullptr;
}

bool ArenaPlayer::playToTheResult()
{
    // Once a round has begun the rest of the fight is computed at once, as the skip does, before the skip's own
    // round limit; the result goes to the server and its answer opens the popup. A skip during a wave change does
    // nothing, so it is tried again.
    for (int k = 0; k < 240; ++k) {
        if (shownResult())
            return true;
        if (auto* battle = ZBattleLayer::current(); battle && !battle->ended() && battle->roundCounter() >= 1)
            battle->leapfrogBattle();
        // 240 turns of 0.25 make 60 seconds of waiting before the method gives up and returns
        // false.
        player.wait(0.25);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool ArenaPlayer::resultWon()
{
    const auto* result = shownResult();
    // Also false when no popup is up, so it tells a loss only after playToTheResult has returned
    // true.
    return result && result->type() == ZArenaSettlement::Victory;
}

void ArenaPlayer::closeTheResult()
{
    player.wait(0.5);
    // The promotion that a victory may bring stands over the result and closes first.
    if (support::findByName("arenaPromotionClose")) {
        tapButton("arenaPromotionClose");
        player.app().step(5);
    }
    player.tapAt(engine::Director::instance().winSize().center());
    ASSERT_TRUE(waitFor("arenaStart")) << "the result did not lead back to the hall";
    player.app().step(5);
}

namespace {

ZPBPUpPrompt* findOffer(engine::Node& node)
{
    if (auto* offer = dynamic_cast<ZPBPUpPrompt*>(&node))
        return offer;
    for (const auto& child : node.children())
        if (auto* offer = findOffer(*child))
            return offer;
    return nullptr;
}

}

// Searches the whole tree, parents before children, where shownResult looks only at the scene's
// direct children.
ZPBPUpPrompt* ArenaPlayer::shownOffer()
{
    auto* scene = engine::Director::instance().runningScene();
    return scene ? findOffer(*scene) : nullptr;
}

Role ArenaPlayer::stored()
{
    return server.role(accountId).value();
}

}
