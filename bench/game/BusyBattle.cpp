/*
 * Launches the client on an off-screen surface, fills in a player by hand and keeps one boss
 * battle going frame by frame. The constructor works in a fixed order: surface, renderer, file
 * paths, director, application, player, first battle. From then on step() replaces a missing or
 * finished battle, refills the heroes' anger when the round changes and runs the main loop once.
 * The director, the player and the battle manager are reached through process-wide singletons, so
 * only one instance should exist at a time.
 */
#include "bench/game/BusyBattle.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "engine/file/Files.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "platform/Application.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kBossStage = 10104;
constexpr int kGuideFinished = 107;
constexpr int64_t kFirstHeroId = 5001;
// The order gives both the id and the formation slot: code 101 becomes hero 5002 in slot 1.
constexpr int kHeroCodes[] = {109, 101, 105};
constexpr int kFriendCode = 102;

// Adds a closing slash only where there is none: "/tmp/a" becomes "/tmp/a/", and "/tmp/a/" stays
// as it is.
std::string withSlash(const std::filesystem::path& path)
{
    std::string text = path.string();
    return text.ends_with('/') ? text : text + "/";
}

SPHeroInfo hero(int64_t id, int code)
{
    SPHeroInfo info;
    info.heroId = id;
    info.heroCode = code;
    info.level = 30;
    return info;
}

}

BusyBattle::BusyBattle()
{
    // The last argument 0 keeps a driver already chosen in the environment. Both variables have to
    // be in place before SDL starts its video and audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    surface_ = engine::GLSurface::open(kWidth, kHeight, "bench", false);
    if (!surface_)
        throw std::runtime_error("no OpenGL ES 2 context off screen");
    renderer_ = std::make_unique<engine::Renderer>();
    renderer_->setIssuesGL(false);

    // The process id keeps two runs at the same time out of each other's data.
    dataDir_ = std::filesystem::temp_directory_path() / ("busy-battle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir_ / "update");
    engine::files::setPackagePath(CONTENT_DIR);
    engine::files::setWritablePath(withSlash(dataDir_));
    engine::files::setUpdateResPath(withSlash(dataDir_ / "update"));
    engine::files::setSearchPaths({});
    auto& director = engine::Director::instance();
    director.setFrameSize({kWidth, kHeight});
    director.setDesignResolution({kWidth, kHeight});
    director.setRenderer(renderer_.get());

    application_ = platform::createApplication({});
    if (!application_->launched())
        throw std::runtime_error("the game did not launch");
    // An empty scene takes over from whatever the launch put up, and one frame runs before the
    // player is changed.
    director.replaceScene(engine::Scene::create());
    director.mainLoop(1 / 60.0f);

    // The signed-in player: past the guide, three heroes of level 30 in the first formation row, the boss's
    // dialogue already seen.
    ZPlayer& player = *ZPlayerManager::instance()->player;
    player.level = 30;
    player.formationCount = 1;
    // One formation, to match formationCount. Its slots start out value-initialised, and the loop
    // below fills the first three.
    player.formations.assign(1, {});
    for (size_t i = 0; i < std::size(kHeroCodes); ++i) {
        const int64_t id = kFirstHeroId + static_cast<int64_t>(i);
        player.heroes.set(id, std::make_unique<ZHero>(hero(id, kHeroCodes[i])));
        player.formations[0][i] = id;
    }
    player.setFbBossTalk(kBossStage);
    ZNewGuideManager::instance()->lastStep = kGuideFinished;
    ZMainScene::scene();
    director.mainLoop(1 / 60.0f);
    startBattle();
}

// The scenes go while the application and the renderer still exist. The director then drops its
// renderer pointer before the renderer is destroyed, and the surface goes last. The error code
// keeps a failed delete from throwing out of the destructor.
BusyBattle::~BusyBattle()
{
    auto& director = engine::Director::instance();
    director.purge();
    application_.reset();
    director.setRenderer(nullptr);
    renderer_.reset();
    surface_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

// Refilling the values and setting the cursor back to 0 gives every battle the same sequence of
// draws. The friend's unit is made anew each time, because the manager takes ownership of it.
void BusyBattle::startBattle()
{
    auto* manager = ZBattleManager::instance();
    manager->randomValues.clear();
    for (int i = 0; i < 997; ++i)
        manager->randomValues.push_back(static_cast<int16_t>(i * 7919 % 10000));
    manager->randomCursor = 0;
    const ZHero friendHero(hero(9001, kFriendCode));
    manager->setFriendBattleUnit(std::make_unique<ZBattleUnit>(&friendHero));
    // Running rounds count from 1, so 0 makes step() see the first round as a change.
    roundSeen_ = 0;
    ZBattleLayer::startBattle(ZBattleManager::Dungeon, kBossStage, "Green Meadow", false);
}

// Asked afresh each time and not stored, as the layer changes from battle to battle. It may be
// null.
ZBattleLayer* BusyBattle::battle() const
{
    return ZBattleLayer::current();
}

bool BusyBattle::fighting() const
{
    const ZBattleLayer* layer = battle();
    return layer && layer->roundCounter() >= 1 && !layer->ended();
}

void BusyBattle::step()
{
    ZBattleLayer* layer = battle();
    if (!layer || layer->ended()) {
        // The result screen is left for a fresh battle.
        startBattle();
        // Looked up again because the old pointer belongs to the finished battle; the checks below
        // allow for there still being none.
        layer = battle();
    }
    // The button is pressed only while play is manual, so later frames leave automatic play alone.
    if (layer && layer->isManualPlay() && layer->roundCounter() >= 1)
        layer->autoButtonCallBack(nullptr);
    // Every hero comes to each round at full anger, so every turn is a turn of specials.
    if (layer && layer->roundCounter() != roundSeen_) {
        // Remembering the round first limits the refill to once a round, and anger spent within a
        // round stays spent.
        roundSeen_ = layer->roundCounter();
        for (int pos = 0; pos < 3; ++pos)
            if (ZBattleRoleInfo* card = layer->roleInfo(pos); card && card->battleUnit())
                card->battleUnit()->curAnger = ZBattleUnit::kMaxAnger;
    }
    engine::Director::instance().mainLoop(1 / 60.0f);
}

}
