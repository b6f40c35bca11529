// A player signed in to the real local server in this process, as the journeys sign in, for measuring the game's
// own frames: the home view, full screens opened as back navigation builds them, and stage battles.
#pragma once

#include "ZUtility/ZUtility.h"
#include "tests/journeys/hub/SignedIn.h"

#include <functional>
#include <string>
#include <vector>

namespace speed {

/// A full screen that the game's hooks open, and how to open it.
struct ScreenToOpen {
    std::string name;
    std::function<bool()> open;
};

class Session : public hub::SignedIn {
public:
    /// A veteran role: every module open and a full purse, with `heroes` heroes of the sample pack.
    explicit Session(int heroes = 6);
    /// Content that the sample pack lacks is not what is measured: the misses are printed once and let go.
    ~Session() override;
    void TestBody() override {}

    void stepFrame() { player.app().step(); }
    /// Waits for the server's answers and the screen's slides, then settles.
    void settle(int frames = 90);
    engine::Renderer& renderer() { return player.app().renderer(); }
    support::HeadlessApp& app() { return player.app(); }
    void goHome();

    /// Every full screen the hooks open, each built whole in one call.
    std::vector<ScreenToOpen> screens();

    /// Starts a stage battle and waits for its first turn, with automatic play on.
    bool startBattle(int stage);
    bool battleRuns() const;
    /// Plays on until the result shows, then leaves through its OK button. False when it takes too long.
    bool finishBattle();

    int64_t firstHeroId();

private:
    bool replay(ZUtility::SZUBackUIInfo record);
    int heroes_;
};

}
