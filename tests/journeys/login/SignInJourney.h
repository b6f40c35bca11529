// A player of the real game against the local servers in this process: the sign-in server over HTTP, serving a
// resource folder of the journey's choosing, and the game server beside it, reached through the services that the
// game plugs in at launch. The player's data folder outlives a launch, so that a second launch is the same phone.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/Server.h"
#include "localserver/login/LoginServer.h"
#include "tests/support/engine/TempDir.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace loginjourney {

/// The first node of type T in the running scene, searched depth first; null when none shows.
template <class T>
T* onScreen()
{
    const std::function<T*(engine::Node&)> find = [&find](engine::Node& node) -> T* {
        if (auto* found = dynamic_cast<T*>(&node))
            return found;
        for (const auto& child : node.children())
            if (auto* found = find(*child))
                return found;
        return nullptr;
    };
    auto* scene = engine::Director::instance().runningScene();
    return scene ? find(*scene) : nullptr;
}

class SignInJourney : public ::testing::Test {
protected:
    /// The sign-in server serves `resources`: the game's own pack unless a journey changes a copy first.
    explicit SignInJourney(const std::filesystem::path& resources = CONTENT_DIR);

    /// Opens the game, as tapping its icon does; a game still open is closed first.
    support::Player& launch();
    /// Launches and waits through the logo and the checks until the login screen shows, and closes the notice
    /// board that opens on it.
    support::Player& launchToLogin();
    /// Waits for the login screen's notice board and closes it with its close button.
    void closeNoticeBoard();
    support::Player& player() { return *player_; }

    /// Steps frames until `done` holds, for as long as real sockets may need; false past the deadline.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(15));
    /// Taps a button of the game's at its middle: a button stands on its centre.
    void tapButton(std::string_view name);
    /// Taps the edit box and types its text.
    void typeInto(engine::Node* box, std::string_view text);
    /// The text of the message dialog on top, empty when none shows.
    static std::string promptText();
    /// Confirms the message dialog on top.
    void confirmPrompt();

    /// Opens the account dialog from the login screen.
    void openAccountDialog();
    /// In the account dialog: the name and password, and the log-in button.
    void logIn(std::string_view name, std::string_view password);
    /// From the account dialog to the sign-up dialog, and signing up.
    void signUp(std::string_view name, std::string_view password);

    std::filesystem::path updateFolder() const { return data_.path() / "update"; }

    localserver::Server game;
    localserver::LoginServer signIn;
    /// The window of the next launch, in pixels, and the folder below build/shots for its screenshots.
    engine::Size window{640, 960};
    std::string shotArea = "login";
    /// The build's sub channel of the next launch: the own-account channel that the local game is played on, unless
    /// a journey plays another.
    std::string subChannel = "XianZai";

private:
    support::TempDir data_;
    std::optional<support::Player> player_;
};

/// A copy of the game's pack, for a sign-in server whose files differ from the player's.
class PackCopy {
public:
    PackCopy();
    std::filesystem::path root() const { return folder_.path() / "pack"; }

private:
    support::TempDir folder_;
};

}
