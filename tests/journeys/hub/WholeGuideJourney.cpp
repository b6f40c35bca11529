// A new player plays the new-player guide touching only where the guide lets touches through: each step's prompt is
// tapped away anywhere, and then the finger's hole gets a tap, a drag or a press, through the shop, the hero centre,
// the formation, the dungeon, the daily tasks and the hero's growth. The client is restarted at every point the
// server resumes from, and the guide goes on from there. The two guided battles are not fought here: the server
// records them as won.
#include "tests/journeys/hub/SignedIn.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZFB/ZFBStory.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/team/ZHeroTeamUI.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNGMStepNode.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace hub {
namespace {

using localserver::Role;

/// What the player does inside a step's hole.
enum class Gesture {
    Tap,
    /// Press in the hole and drop on the formation's right or left place.
    DropRight,
    DropLeft,
    /// Press and keep pressing until the step closes: the energy pours into the hero up to its cap.
    Press,
};

struct Step {
    int step;
    Gesture gesture = Gesture::Tap;
};

// Every step that opens an overlay outside the battles, in play order.
const std::vector<Step> kScript = {
    {1},
    {2},
    {3},
    {5},
    {6},
    {7},
    {8},
    {10},
    {11},
    {12},
    {13},
    {14},
    {15}, // shop, recruit
    {16, Gesture::DropRight},
    {17, Gesture::DropLeft},
    {18}, // formation
    {19},
    {20},
    {21},
    {22},
    {23}, // the first stage
    {37},
    {38},
    {39}, // the first task
    {40},
    {41},
    {42},
    {43, Gesture::Press},
    {44},
    {45},
    {46},
    {47}, // level, evolve
    {48},
    {49},
    {50},
    {51}, // the second stage
    {63},
    {64},
    {66}, // the second task
    {67},
    {68},
    {69},
    {70},
    {71},
    {72}, // advancement
};

ZNewGuideManager& guide()
{
    return *ZNewGuideManager::instance();
}

ZNGMStepNode* overlay()
{
    auto* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<ZNGMStepNode*>(scene->getChildByTag(ZNewGuideManager::kOverlayTag)) : nullptr;
}

support::Player::Options undrawn()
{
    support::Player::Options options;
    options.area = "hub";
    options.opening = support::Player::Opening::EmptyScene;
    options.app.draw = false;
    return options;
}

class WholeGuide : public SignedIn {
protected:
    WholeGuide() : SignedIn(undrawn()) {}

    int storedStep()
    {
        const auto role = server.role(accountId);
        return role ? role->profile.guideStep : -1;
    }

    /// The middle of the open step's hole on the screen.
    engine::Point holeMiddle()
    {
        const ZNGMStepNode* node = overlay();
        const engine::Rect hole = node->touchRect();
        return node->convertToWorldSpace({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2});
    }

    /// The middle of a place of the open formation screen: the right one is place 0, the left one place 2.
    engine::Point placeMiddle(int place)
    {
        auto* screen = dynamic_cast<ZHeroTeamUI*>(main().curShowNode());
        EXPECT_NE(screen, nullptr) << "the formation screen is not open";
        return screen ? screen->convertToWorldSpace(screen->placeRect(place).center()) : engine::Point{};
    }

    void drag(engine::Point from, engine::Point by, double hold)
    {
        auto& app = player.app();
        app.press(from);
        app.step();
        if (hold > 0)
            app.stepSeconds(hold);
        constexpr int kMoves = 8;
        for (int k = 1; k <= kMoves; ++k) {
            app.moveTo({from.x + by.x * k / kMoves, from.y + by.y * k / kMoves});
            app.step();
        }
        app.release();
        app.step();
    }

    /// What the scene shows, for a step that never came.
    static std::string onScreen()
    {
        std::string shown;
        auto* scene = engine::Director::instance().runningScene();
        if (!scene)
            return shown;
        for (const auto& child : scene->children()) {
            const engine::Node& node = *child;
            shown += std::string(typeid(node).name()) + " ";
        }
        if (auto* main = ZMainScene::getMainScene(); main && main->curShowNode()) {
            const engine::Node& current = *main->curShowNode();
            shown += std::string("; current ") + typeid(current).name();
            if (const auto* battle = dynamic_cast<const ZBattleLayer*>(&current))
                shown += " round " + std::to_string(battle->roundCounter()) + " wave " +
                         std::to_string(battle->waveNum()) + (battle->leftTurn() ? " ours" : " theirs") +
                         (battle->isManualPlay() ? " manual" : " auto") + (battle->ended() ? " ended" : "");
        }
        return shown;
    }

    static ZFBStoryDescribe* story()
    {
        auto* scene = engine::Director::instance().runningScene();
        if (!scene)
            return nullptr;
        for (const auto& child : scene->children())
            if (auto* popup = dynamic_cast<ZFBStoryDescribe*>(child.get()))
                return popup;
        return nullptr;
    }

    /// A chapter's story stands above the guide and takes the touches first: a tap anywhere closes it once typed.
    void closeStories()
    {
        for (int taps = 0; story() && taps < 20; ++taps) {
            stepUntil([] { return !story() || story()->mayClose(); });
            player.tapAt({320, 480}).wait(1.0);
        }
        ASSERT_EQ(story(), nullptr) << "the chapter's story never closed";
    }

    /// Waits for the step's overlay, takes its prompt away with a touch anywhere and plays its gesture in the hole.
    void play(const Step& s)
    {
        ASSERT_TRUE(stepUntil([&] { return guide().openStep == s.step && overlay(); }, std::chrono::seconds(60)))
            << "step " << s.step << " never opened; open " << guide().openStep << ", last " << guide().lastStep
            << "; on screen: " << onScreen();
        // Entrance effects end before the screen takes touches.
        player.wait(0.6);
        closeStories();
        ASSERT_EQ(guide().openStep, s.step);
        if (overlay()->promptLayer()) {
            player.tapAt({320, 480}).wait(0.2);
            ASSERT_EQ(overlay()->promptLayer(), nullptr) << "step " << s.step << ": the prompt stayed";
        }
        const engine::Rect hole = overlay()->touchRect();
        if (s.step <= ZNewGuideManager::kLastRunningStep)
            ASSERT_FALSE(hole.size.width >= 640 && hole.size.height >= 960)
                << "step " << s.step << " has no hole of its own: the whole screen lets touches through";
        const engine::Point at = holeMiddle();
        switch (s.gesture) {
        case Gesture::Tap: player.tapAt(at); break;
        case Gesture::DropRight: drag(at, placeMiddle(0) - at, 0.2); break;
        case Gesture::DropLeft: drag(at, placeMiddle(2) - at, 0.2); break;
        case Gesture::Press:
            player.app().press(at);
            stepUntil([&] { return guide().openStep != s.step; }, std::chrono::seconds(30));
            player.app().release();
            player.app().step();
            break;
        }
        ASSERT_TRUE(stepUntil([&] { return guide().openStep != s.step; }, std::chrono::seconds(20)))
            << "step " << s.step << " did not close with its gesture";
    }

    /// Plays the script from `first` up to and including `last`.
    void playSteps(int first, int last)
    {
        for (const Step& s : kScript) {
            if (s.step < first || s.step > last)
                continue;
            play(s);
            if (HasFatalFailure())
                return;
        }
    }
};

/// What a won guide battle leaves on the server, for the legs that do not fight it: the stage's stars and the next
/// stage open, the guide's task for it finished, and the step the victory screen's button reported.
void winGuideBattle(Role& role, int32_t stage, int32_t task, int32_t step)
{
    auto& stars = role.dungeons.stars;
    const auto record = std::ranges::find(stars, stage, &localserver::StageValue::id);
    if (record == stars.end())
        stars.push_back({stage, 3});
    else
        record->value = 3;
    stars.push_back({stage + 1, 0});
    for (auto& t : role.rewards.tasks)
        if (t.id == task) {
            t.progress = 1;
            t.state = 1;
        }
    role.profile.exp += 60;
    role.profile.guideStep = step;
}

/// One stretch played after a restart: the step the server resumes from, and the first and last step played.
struct Leg {
    int32_t resume;
    int first;
    int last;
    /// The stage a guide battle after the last step is won on, by the server, before the next restart.
    int32_t battle = 0;
};

const Leg kLegs[] = {
    {0, 1, 6},
    {6, 7, 10},
    {10, 11, 14},
    // Heroes placed but the team not saved: the restart starts the formation again.
    {13, 15, 17},
    {13, 15, 18},
    {18, 19, 23, localserver::kFirstStage},
    {36, 37, 39},
    {39, 40, 44},
    {44, 45, 47},
    {47, 48, 51, 10102},
    {62, 63, 66},
    {66, 67, 71},
    {71, 72, 72},
};

TEST_F(WholeGuide, ARestartAtEachPointTheServerResumesFromGoesOnFromThere)
{
    signIn([](Role& role) { role.profile.guideStep = 0; });
    bool first = true;
    for (const Leg& leg : kLegs) {
        if (!first)
            restartClient();
        first = false;
        ASSERT_EQ(guide().lastStep, leg.resume) << "the server's step after a restart";
        ASSERT_TRUE(stepUntil([&] { return guide().openStep == leg.first; }))
            << "resumed from " << leg.resume << " at " << guide().openStep << " rather than " << leg.first;
        if (leg.resume == 6) {
            // The resume opens the shop itself; the bottom menu lights its shop button as a tap there would.
            const auto* menu = ZMainScene::getMainScene()->menuBtn();
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->isLit(static_cast<int>(ZMenuBtn::EZMBButtonType::Store)));
            EXPECT_FALSE(menu->isLit(static_cast<int>(ZMenuBtn::EZMBButtonType::Home)));
        }
        playSteps(leg.first, leg.last);
        ASSERT_FALSE(HasFatalFailure()) << "in the leg from " << leg.resume;
        if (leg.battle != 0) {
            const int32_t task = leg.battle == localserver::kFirstStage ? 20 : 21;
            const int32_t step = leg.battle == localserver::kFirstStage ? 36 : 62;
            ASSERT_TRUE(
                server.changeRole(accountId, [&](Role& role) { winGuideBattle(role, leg.battle, task, step); }));
        } else {
            ASSERT_TRUE(stepUntil([&] { return storedStep() == leg.last; }))
                << "the server never heard of " << leg.last;
        }
    }
    EXPECT_EQ(guide().lastStep, 72);
}

}
}
