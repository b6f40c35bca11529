// The second half of the frame tick: the player's countdowns, and a switch to the login scene that any thread may ask
// for.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <atomic>
#include <functional>

class ZTimerManager : public ZSingleton<ZTimerManager> {
public:
    ZTimerManager() = default;
    /// A switch still pending dies with the manager.
    ~ZTimerManager() override;

    /// Once a frame, from the network manager's tick.
    void updateTimer(float dt);

    /// Any thread. The next tick replaces the scene with the login scene, clears the first login token and closes
    /// the connection; asking twice before it switches once.
    static void changeToLoginScene() { loginSwitchPending = true; }
    static bool isLoginSwitchPending() { return loginSwitchPending; }

    /// The player state plugs in the tick of its countdowns: stamina, arena, strengthen points, tasks, shops, online
    /// time, soul stones, welfare and exploration.
    void setPlayerCountdowns(std::function<void(float dt)> tick) { playerCountdowns_ = std::move(tick); }

private:
    void tickPlayerCountdowns(float dt);
    void switchToLoginScene();

    std::function<void(float)> playerCountdowns_;
    static inline std::atomic<bool> loginSwitchPending = false;
};
