// The busiest scene the game shows: a three-wave boss stage of the sample content played by itself in the real
// battle scene, with a full team, a battle friend and every hero at full anger at the start of each round, so that
// specials with their shakes, buffs and flying numbers play all the time. Frames are stepped without rasterising.
// Any benchmark of the game can step it; one battle is on at a time.
#pragma once

#include <filesystem>
#include <memory>

class ZBattleLayer;

namespace engine {
class GLSurface;
class Renderer;
}

namespace platform {
class Application;
}

namespace bench {

class BusyBattle {
public:
    /// Launches the game on an empty scene, gives the player three heroes and the home view, and starts the battle.
    BusyBattle();
    ~BusyBattle();
    BusyBattle(const BusyBattle&) = delete;
    BusyBattle& operator=(const BusyBattle&) = delete;

    /// One frame of 1/60 s. A battle that has ended makes way for a new one first.
    void step();
    /// Whether the fight is on: past the loading and the opening, before the end.
    bool fighting() const;
    ZBattleLayer* battle() const;

private:
    void startBattle();

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::GLSurface> surface_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<platform::Application> application_;
    int roundSeen_ = 0;
};

}
