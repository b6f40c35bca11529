// A seeded monkey plays the real game against the local server: it taps controls and empty places, holds, drags and
// presses back, from a new role and from a seasoned one. It fails on a state that a player cannot leave: away from
// the home view as it stood after signing in, the screens open stayed the same for `kStuckInputs` inputs in a row,
// about one in eight of them a back and nearly half of them taps on named controls. The sanitizers of the build
// report the rest.
//
// MONKEY_INPUTS sets the number of inputs of each role (a short run by default), MONKEY_SEED the seed.
#include "tests/journeys/hub/SignedIn.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace faults {
namespace {

constexpr long kShortRun = 1000;
constexpr int kStuckInputs = 600;

long fromEnvironment(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string className(const engine::Node& node)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

/// The game's screens open: the scene and the shown nodes of the game's own classes in the two levels below it (the
/// main view's layers, dialogs and overlays), and the main view's current menu.
std::set<std::string> openScreens()
{
    std::set<std::string> screens;
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return screens;
    std::vector<std::pair<const engine::Node*, int>> open{{scene, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (node != scene && !support::isShown(*node))
            continue;
        if (const std::string name = className(*node); name.starts_with('Z'))
            screens.insert(name);
        if (depth < 2)
            for (const auto& child : node->children())
                open.push_back({child.get(), depth + 1});
    }
    if (auto* main = ZMainScene::getMainScene(); main && main->curShowNode())
        screens.insert(className(*main->curShowNode()));
    return screens;
}

/// Every shown node that has a name, the game's controls among them.
void namedNodes(const engine::Node& node, std::vector<const engine::Node*>& found)
{
    if (!node.isVisible())
        return;
    if (!node.name().empty() && support::isShown(node))
        found.push_back(&node);
    for (const auto& child : node.children())
        namedNodes(*child, found);
}

/// One sign-in, played until the inputs run out, the player quits the game, or the game is back at its login screen
/// (an account switch, a kick-off): the monkey signs in again rather than tapping at a form it has no account for.
class Session : public hub::SignedIn {
public:
    Session(bool veteran) : SignedIn(options(), veteran) {}
    void TestBody() override {}

    static support::Player::Options options()
    {
        support::Player::Options options;
        options.area = "faults";
        options.opening = support::Player::Opening::EmptyScene;
        options.app.draw = false;
        return options;
    }

    void start(bool newRole)
    {
        signIn([newRole](localserver::Role& role) {
            if (newRole)
                role.profile.guideStep = 0;
        });
    }

    /// Plays up to `inputs` inputs; returns how many it played. Fails the test when the player is stuck.
    long play(long inputs, std::mt19937& random, std::map<std::string, long>& reached)
    {
        const engine::Size size = engine::Director::instance().winSize();
        std::uniform_real_distribution<float> x(0, size.width), y(0, size.height);
        const std::set<std::string> home = openScreens();
        std::set<std::string> last = home;
        int unchanged = 0;
        long played = 0;
        for (; played < inputs && !engine::Director::instance().hasEnded(); ++played) {
            const int kind = static_cast<int>(random() % 100);
            auto& app = player.app();
            if (kind < 45) {
                std::vector<const engine::Node*> named;
                if (auto* scene = engine::Director::instance().runningScene())
                    namedNodes(*scene, named);
                if (named.empty())
                    app.tap({x(random), y(random)});
                else
                    app.tap(support::screenCentre(*named[random() % named.size()]));
            } else if (kind < 70) {
                app.tap({x(random), y(random)});
            } else if (kind < 78) {
                app.press({x(random), y(random)});
                app.step(30 + static_cast<int>(random() % 60));
                app.release();
            } else if (kind < 88) {
                app.drag({x(random), y(random)}, {x(random), y(random)}, 4 + static_cast<int>(random() % 12));
            } else {
                app.pressBack();
            }
            app.step(1 + static_cast<int>(random() % 8));
            // The server answers on its own thread: a moment for it, as a person's pace gives it.
            if (random() % 8 == 0)
                stepUntil([] { return false; }, std::chrono::milliseconds(5));

            const std::set<std::string> now = openScreens();
            for (const auto& screen : now)
                ++reached[screen];
            if (now.contains("ZLoginUI"))
                return played + 1;
            unchanged = now == last && now != home ? unchanged + 1 : 0;
            last = now;
            if (unchanged >= kStuckInputs) {
                ADD_FAILURE() << "stuck after " << played << " inputs on: " << ::testing::PrintToString(now)
                              << "\nreading: " << ::testing::PrintToString(support::textOnScreen());
                player.shoot("stuck");
                return played;
            }
        }
        return played;
    }
};

void run(bool newRole, const char* role)
{
    const long inputs = fromEnvironment("MONKEY_INPUTS", kShortRun);
    std::mt19937 random(static_cast<uint32_t>(fromEnvironment("MONKEY_SEED", 20260101) + (newRole ? 0 : 1)));
    std::map<std::string, long> reached;
    long played = 0;
    int sessions = 0;
    while (played < inputs && !::testing::Test::HasFailure()) {
        Session session(!newRole);
        session.start(newRole);
        if (::testing::Test::HasFatalFailure())
            return;
        ++sessions;
        played += session.play(inputs - played, random, reached);
        // For a long run: how far it has come.
        if (sessions % 10 == 0)
            std::cout << "monkey (" << role << "): " << played << " inputs so far, " << reached.size() << " seen"
                      << std::endl;
    }
    std::cout << "monkey (" << role << "): " << played << " inputs in " << sessions << " sign-ins, " << reached.size()
              << " screens and parts of screens seen (inputs on each):\n";
    for (const auto& [screen, count] : reached)
        std::cout << "  " << screen << " " << count << "\n";
}

TEST(Monkey, NewRolePlaysOnWithoutGettingStuck)
{
    run(true, "new role");
}

TEST(Monkey, VeteranPlaysOnWithoutGettingStuck)
{
    run(false, "veteran");
}

}
}
