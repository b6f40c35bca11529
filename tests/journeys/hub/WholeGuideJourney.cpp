// A new player plays the new-player guide touching only where the guide lets touches through: each step's prompt is
// tapped away anywhere, and then the finger's hole gets a tap, a drag or a press, through the shop, the hero centre,
// the formation, the dungeon and its two guided battles, the daily tasks and the hero's growth. Once the guide is
// played straight through; once the client is restarted at every point the server resumes from, and the guide goes
// on from there.
#include "tests/journeys/hub/SignedIn.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayerManager.h"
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
    /// In battle: hold a card until the skill hint shows, then slide right (a special) or left (a charge).
    HoldRight,
    HoldLeft,
    /// In battle: a swipe down the field, the one-key attack.
    SwipeDown,
};

struct Step {
    int step;
    Gesture gesture = Gesture::Tap;
};

// Every step that opens an overlay, in play order.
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
    {24},
    {25},
    {26},
    {27},
    {28},
    {29},
    {30},
    {31},
    {32, Gesture::HoldRight},
    {33, Gesture::HoldRight},
    {34, Gesture::HoldRight},
    {36}, // the first battle: mark, tap, call the friend, specials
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
    {52, Gesture::HoldLeft},
    {53, Gesture::HoldLeft},
    {54, Gesture::HoldLeft},
    {55, Gesture::HoldRight},
    {56, Gesture::HoldRight},
    {57, Gesture::HoldRight},
    {58},
    {59, Gesture::SwipeDown},
    {62}, // the second battle: charges, specials, the friend, the one-key attack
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

support::Player::Options options(bool draw)
{
    support::Player::Options options;
    options.area = "hub";
    options.opening = support::Player::Opening::EmptyScene;
    options.app.draw = draw;
    return options;
}

class WholeGuide : public SignedIn {
protected:
    WholeGuide() : SignedIn(options(false)) {}
    /// Drawn, each step is shot with its prompt and then with its finger.
    explicit WholeGuide(bool shots) : SignedIn(options(shots)), shots_(shots) {}

    bool shots_ = false;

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
        const std::string shot = "guide-step-" + std::to_string(s.step);
        if (overlay()->promptLayer()) {
            if (shots_)
                player.shoot(shot + "-prompt");
            player.tapAt({320, 480}).wait(0.2);
            ASSERT_EQ(overlay()->promptLayer(), nullptr) << "step " << s.step << ": the prompt stayed";
        }
        if (shots_)
            player.wait(0.3).shoot(shot);
        const engine::Rect hole = overlay()->touchRect();
        if (s.step <= ZNewGuideManager::kLastRunningStep)
            ASSERT_FALSE(hole.size.width >= 640 && hole.size.height >= 960)
                << "step " << s.step << " has no hole of its own: the whole screen lets touches through";
        const engine::Point at = holeMiddle();
        switch (s.gesture) {
        case Gesture::Tap: player.tapAt(at); break;
        case Gesture::DropRight: drag(at, placeMiddle(0) - at, 0.2); break;
        case Gesture::DropLeft: drag(at, placeMiddle(2) - at, 0.2); break;
        case Gesture::HoldRight: drag(at, {120, 0}, 0.4); break;
        case Gesture::HoldLeft: drag(at, {-120, 0}, 0.4); break;
        case Gesture::SwipeDown: drag(at, {0, -160}, 0); break;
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

/// One stretch played after a restart: the step the server resumes from, and the first and last step played.
struct Leg {
    int32_t resume;
    int first;
    int last;
};

const Leg kLegs[] = {
    {0, 1, 6},
    {6, 7, 10},
    {10, 11, 14},
    // Heroes placed but the team not saved: the restart starts the formation again.
    {13, 15, 17},
    {13, 15, 18},
    {18, 19, 36},
    {36, 37, 39},
    {39, 40, 44},
    {44, 45, 47},
    {47, 48, 62},
    {62, 63, 66},
    {66, 67, 71},
    {71, 72, 72},
};

class WholeGuideShown : public WholeGuide {
protected:
    WholeGuideShown() : WholeGuide(true) {}
};

TEST_F(WholeGuideShown, ANewPlayerPlaysTheWholeGuideTouchingOnlyTheHoles)
{
    signIn([](Role& role) { role.profile.guideStep = 0; });
    ASSERT_TRUE(stepUntil([&] { return guide().openStep == 1; })) << "the guide did not start at its first step";
    playSteps(1, 24);
    ASSERT_FALSE(HasFatalFailure());
    // The friend fights as strong as the same hero of the player's own would.
    const auto& ally = ZBattleManager::instance()->friendUnit;
    ASSERT_NE(ally, nullptr) << "the battle has no friend";
    const auto helper = server.roleOfPlayer(ZPlayerManager::instance()->battleFriendId);
    ASSERT_TRUE(helper && !helper->heroes.empty());
    const localserver::Hero& leader = helper->heroes.front();
    ASSERT_EQ(leader.code, ally->tableId);
    const ZHero same(0, leader.code, leader.level, leader.grade(), leader.star(), 0, ZHero::SGrowthValues{});
    EXPECT_EQ(int64_t{ally->hpBase}, same.getSelfHp());
    EXPECT_EQ(int64_t{ally->attackBase}, same.getSelfAttack());
    playSteps(25, 72);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(guide().lastStep, 72);
    EXPECT_TRUE(stepUntil([&] { return storedStep() == 72; })) << "the server never heard of the last step";
    const auto role = server.role(accountId);
    ASSERT_TRUE(role);
    // Both guided battles were won: the first two stages have their stars and the third is open.
    for (const int32_t stage : {localserver::kFirstStage, localserver::kFirstStage + 1}) {
        const auto it = std::ranges::find(role->dungeons.stars, stage, &localserver::StageValue::id);
        ASSERT_NE(it, role->dungeons.stars.end()) << stage;
        EXPECT_GT(it->value, 0) << "stage " << stage << " has no stars";
    }
    EXPECT_NE(std::ranges::find(role->dungeons.stars, localserver::kFirstStage + 2, &localserver::StageValue::id),
              role->dungeons.stars.end());
}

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
        ASSERT_TRUE(stepUntil([&] { return storedStep() == leg.last; })) << "the server never heard of " << leg.last;
    }
    EXPECT_EQ(guide().lastStep, 72);
}

}
}
