/*
 * Signs a player in to the local server with a prepared role and drives the game from there one
 * stepped frame at a time. Screens open by two routes: a back record that `replay` makes the game
 * jump to, or a hook that makes a node for ui::openFullScreen. A battle begins with a start
 * message whose reply `openBattle` reads, and it runs until its result node shows. Waits are
 * bounded by frame counts in the loops here, so a stuck battle ends in false instead of hanging
 * the benchmark.
 */
#include "bench/screens/Session.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "tests/support/engine/Screen.h"

#include <cstdio>

namespace speed {
namespace {

using Type = ZUtility::EZU_BackType;

constexpr ZNetMsg kStartMsg{4, 1};
constexpr ZNetMsg kStartReplyMsg{4, 2};
constexpr int kFirstChapter = 101;

/// What the stage list does with the start reply.
void openBattle(ZByteBuffer* reply)
{
    // A first number other than 0 opens no battle, and the wait in startBattle then ends without
    // one. The reads follow the order of the message: result, stage, then the tail that the battle
    // manager takes.
    if (reply->readInt() != 0)
        return;
    const int stage = reply->readInt();
    ZBattleManager::instance()->readBattleStartTail(reply);
    ZBattleLayer::startBattle(ZBattleManager::Dungeon, stage, ZBattleManager::instance()->fbMapName, false);
}

support::Player::Options options()
{
    support::Player::Options options;
    options.area = "speed";
    options.opening = support::Player::Opening::EmptyScene;
    return options;
}

}

// `heroes_` is set before the body runs, and the first function needs it. Heroes go in with id 0,
// and only the second function reads their ids to fill the formation, so the two steps cannot be
// merged.
Session::Session(int heroes) : SignedIn(options(), true), heroes_(heroes)
{
    signIn(
        [this](localserver::Role& role) {
            role.profile.level = 30;
            role.profile.stamina = 999;
            // The busiest battle's stage: three waves of three.
            role.dungeons.stars.push_back({10303, 0});
            // Codes repeat every 18 heroes and levels every 10, so hero 18 has code 101 again but
            // level 28. The same pair of code and level returns after 90 heroes.
            for (int i = 0; i < heroes_; ++i)
                role.heroes.push_back({.id = 0, .code = 101 + i % 18, .level = 20 + i % 10});
        },
        [](localserver::Role& role) {
            if (role.heroes.size() >= 3)
                role.formations.at(0).heroes = {role.heroes.at(0).id, role.heroes.at(1).id, role.heroes.at(2).id};
        });
    settle();
}

Session::~Session()
{
    // This runs before the base class is torn down, while `player` and its log still exist.
    auto& log = player.app().contentLog();
    for (const std::string& miss : log.unexpected()) {
        std::fprintf(stderr, "%s\n", miss.c_str());
        // "missing WHAT: NAME"
        const size_t colon = miss.find(": ");
        // In "missing WHAT: NAME" the colon stands at 12, so four characters from position 8 give
        // WHAT, and NAME starts at 14. Lines of another form are printed but stay unexpected.
        if (miss.starts_with("missing ") && colon != std::string::npos)
            log.expect(miss.substr(8, colon - 8), miss.substr(colon + 2));
    }
}

void Session::settle(int frames)
{
    for (int i = 0; i < frames; ++i)
        stepFrame();
}

void Session::goHome()
{
    ZUtility::instance()->clearUiBackInfo();
    replay(back::record(Type::HomeView));
    settle(30);
}

// Asks the server's role and not the game's own state. Gives 0 when there is no role or it has no
// heroes.
int64_t Session::firstHeroId()
{
    const auto role = server.role(accountId);
    return role && !role->heroes.empty() ? role->heroes.front().id : 0;
}

// The back list is emptied first, so the given record is the only one the jump can go to. Success
// means that the main scene shows a node afterwards.
bool Session::replay(ZUtility::SZUBackUIInfo record)
{
    auto* utility = ZUtility::instance();
    utility->clearUiBackInfo();
    utility->addUiBackInfo(std::move(record));
    utility->jumpToBeforeUI();
    return main().curShowNode() != nullptr;
}

// The order is part of the contract: the benchmarks take the hero centre from the front and look
// screens up by index. The returned functions must not outlive this Session, and the hero's id is
// fixed when the list is built.
std::vector<ScreenToOpen> Session::screens()
{
    const auto* chapter = zstate::findRow<ZfbMapPointTable>(kFirstChapter);
    const std::string stages = chapter ? chapter->stages : "";
    const std::string chapterName = chapter ? chapter->name : "";
    const int64_t hero = firstHeroId();
    // The closure keeps its own record and hands replay a copy, so one entry can be opened again
    // and again.
    const auto back = [this](std::string name, ZUtility::SZUBackUIInfo record) {
        return ScreenToOpen{std::move(name), [this, record] { return replay(record); }};
    };
    // `make` runs at each opening, so every opening gets a node of its own making.
    const auto hook = [](std::string name, std::function<engine::Node*()> make, HomeWidgets widgets) {
        return ScreenToOpen{std::move(name), [make, widgets] { return ui::openFullScreen(make(), widgets); }};
    };
    return {
        back("hero centre", back::record(Type::HeroCenter)),
        back("chapter map", back::record(Type::ChapterMap, 0, 0.0f)),
        back("stage list", back::record(Type::StageList, stages, chapterName)),
        back("battle friend choice", back::record(Type::InviteFriend, 10101, int{ZBattleManager::Dungeon})),
        back("bag", back::record(Type::Bag, 0, 0, 0)),
        back("hero detail", back::record(Type::HeroDetail, hero, 0, 0, 0)),
        back("hero evolution", back::record(Type::HeroEvolution, hero, 0, 0)),
        back("rewards", back::record(Type::Rewards, 0, 0.0f)),
        back("hero advancement", back::record(Type::HeroAdvancement, hero, 0, 0)),
        back("hero level", back::record(Type::HeroLevel, hero)),
        back("hero equipment piece", back::record(Type::HeroEquipPiece, hero, int64_t{1})),
        back("hero skill piece", back::record(Type::HeroSkillPiece, hero, int64_t{1})),
        back("shop, treasure draw", back::record(Type::ShopTreasure, int64_t{0})),
        back("shop, mysterious shop", back::record(Type::ShopMystery)),
        back("hero detail, equipment", back::record(Type::HeroEquipTab, hero)),
        back("hero detail, skills", back::record(Type::HeroSkillTab, hero)),
        back("friends", back::record(Type::Friends, int64_t{0})),
        back("battle preparation", back::record(Type::BattlePreparation, 10101, int{ZBattleManager::Dungeon})),
        back("shop, quick buy", back::record(Type::ShopQuickBuy)),
        back("arena", back::record(Type::Arena, 0)),
        back("exploration", back::record(Type::Exploration, 0)),
        back("activities", back::record(Type::Activities)),
        back("endless challenge", back::record(Type::EndlessChallenge)),
        back("space rift", back::record(Type::SpaceRift)),
        hook("settings", mainhooks::settingsMenu, HomeWidgets::bars()),
        hook(
            "mail", [] { return mainhooks::mailScreen(0); }, HomeWidgets::bars()),
        hook(
            "team formation", [] { return mainhooks::teamFormation(0, 0, 1); }, HomeWidgets::bars()),
        hook(
            "welfare", [] { return mainhooks::welfare(0); }, HomeWidgets::bars()),
    };
}

bool Session::startBattle(int stage)
{
    auto* net = ZNetManager::instance();
    // The handler is registered before the request goes out, so the reply cannot arrive without
    // one.
    net->addNetMsgFunc(kStartReplyMsg.id(), {net, openBattle});
    net::send(kStartMsg, int32_t{stage}, int64_t{0});
    if (!stepUntil([] { return ZBattleLayer::current() != nullptr; }))
        return false;
    // Waits up to 3,600 frames for the player's turn with touch enabled, since the automatic play
    // button is tapped like any other. The battle is looked up anew each frame because it may have
    // gone in the meantime. The return value confirms that the tap really switched manual play
    // off.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        auto* battle = ZBattleLayer::current();
        if (battle && battle->leftTurn() && battle->isTouchEnabled()) {
            tapButton("battleAutoButton");
            return !battle->isManualPlay();
        }
        stepFrame();
    }
    return false;
}

// A battle whose result is showing no longer runs, though its layer still stands.
bool Session::battleRuns() const
{
    const auto* battle = ZBattleLayer::current();
    return battle && !battle->resultNode();
}

bool Session::finishBattle()
{
    for (int frame = 0; frame < 600 * 60 && battleRuns(); ++frame)
        stepFrame();
    // The loop ends either because the battle did or because its 36,000 frames ran out; this tells
    // the two apart.
    if (battleRuns())
        return false;
    // The result gets 120 frames to show its button. A lost battle counts as finished too, so
    // either button will do.
    settle(120);
    for (const char* ok : {"victoryOk", "failedOk"})
        if (const engine::Node* button = support::findByName(ok); button && support::isShown(*button)) {
            tapButton(ok);
            break;
        }
    settle(30);
    return ZBattleLayer::current() == nullptr;
}

}
