// Every call from the toolkit into the screens above it: the main layer that shows one full screen at a time, the
// waiting overlay, and the screens and popups that back navigation builds again. The toolkit includes no screen;
// `ZScreenHooks::gameHooks` is the one place that does, and each screen's change fills in its own entries there.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>

class ZHero;
class ZPromtInfo;

/// The six widgets of the home view, in the order that the main layer takes them.
struct HomeWidgets {
    bool infoBar = true;
    bool teamStrip = true;
    bool bigButtons = true;
    bool taskStrip = true;
    bool marquee = true;
    bool bottomMenu = true;

    /// The home view.
    static constexpr HomeWidgets all() { return {}; }
    /// Info bar, marquee and bottom menu: what most full screens keep.
    static constexpr HomeWidgets bars() { return {true, false, false, false, true, true}; }
    /// The info bar alone: the hero screens.
    static constexpr HomeWidgets info() { return {true, false, false, false, false, false}; }
    bool operator==(const HomeWidgets&) const = default;
};

class ZScreenHooks {
public:
    using Screen = engine::Ref<engine::Node>;
    /// Runs one of a screen's staged initialisers: `createInit<step>`, or `createInitAll` for step 0.
    using Stage = std::function<void(engine::Node& screen, int step)>;

    /// The single long-lived main layer.
    struct MainLayer {
        /// The main layer; the main scene is made and run first when there is none.
        std::function<engine::Node*()> layer;
        /// Removes the current full screen and frees the pictures no longer in use.
        std::function<void()> removeCurShowNode;
        /// Makes the home widgets that are wanted and removes the others.
        std::function<void(HomeWidgets)> setViewVisiableState;
        /// Adds a screen to the main layer at `z` as its current screen.
        std::function<void(engine::Node* screen, int z)> showScreen;
        /// Puts the dungeon kind that the drop-source lists leave for the dungeon screens back to kind 0.
        std::function<void()> resetDungeonKind;
        /// Queues a toast, which the layer shows when its turn comes; false while there is no main layer.
        std::function<bool(ZPromtInfo* toast)> addPromtInfo;
        /// Plays the animation of a purchase granted 2, 3 or 10 times over, any other multiplier removing them; false
        /// while there is no main layer.
        std::function<bool(int multiplier)> playBuyTiliMoneyEnergyBaojiAnr;
        /// The bottom menu's red points, the hero button's among them, when the menu is shown.
        std::function<void()> refreshMenuRedPoints;
    };

    /// The screens and popups that back navigation builds, with the operations it calls on them. A screen entry
    /// gives null when the screen could not be built.
    struct BackScreens {
        std::function<Screen(int tab)> heroCenter;
        std::function<Screen(int tab, float scroll)> chapterMap;
        Stage chapterMapStage;
        std::function<Screen(const std::string& stages, const std::string& chapter, int kind)> stageList;
        Stage stageListStage;
        std::function<Screen(int stage, int battleType)> inviteFriend;
        Stage inviteFriendStage;
        /// The sub-dungeon list, its battle type already set.
        std::function<Screen(const std::string&, const std::string&, const std::string&, int battleType)> subDungeons;
        Stage subDungeonsStage;
        /// The bag at a tab, built whole.
        std::function<Screen(int tab)> bag;

        std::function<Screen(int64_t heroId)> heroDetail;
        Stage heroDetailStage;
        std::function<void(engine::Node& detail, int tag)> heroDetailTag;
        std::function<void(engine::Node& detail, int slot)> heroDetailEquip;
        std::function<void(engine::Node& detail, int place)> heroDetailSkill;
        /// The upgrade panels; the hero has a piece in that slot or a skill in that place.
        std::function<Screen(int slot, ZHero& hero)> equipPanel;
        std::function<Screen(int place, ZHero& hero)> skillPanel;
        std::function<Screen()> heroEvolution;
        Stage heroEvolutionStage;
        std::function<Screen()> heroAdvancement;
        Stage heroAdvancementStage;
        std::function<Screen()> heroLevel;
        /// Shows a hero on the evolution, advancement or level screen.
        std::function<void(engine::Node& screen, ZHero& hero)> setHero;

        std::function<Screen(int tab, float scroll)> rewards;
        Stage rewardsStage;
        std::function<Screen()> shop;
        /// Runs the action of a treasure-draw button: 0 left, 1 right.
        std::function<void(engine::Node& shop, int button)> shopTreasureButton;
        std::function<void(engine::Node& shop, int tab)> shopTab;
        std::function<Screen(int tab)> friends;
        std::function<void(engine::Node& friends, int64_t friendId)> selectFriend;
        std::function<Screen(int stage, int battleType)> battlePreparation;
        std::function<Screen(int tab)> arena;
        std::function<Screen(int64_t opponentId)> arenaFormation;
        std::function<Screen(int page)> exploration;
        std::function<Screen()> activities;
        std::function<Screen()> endlessChallenge;
        std::function<Screen()> spaceRift;

        /// The item popup, placed by the caller.
        std::function<Screen(int item, int kind)> itemPrompt;
        std::function<void()> closeGuideTaskTip;
        std::function<void(int enterType)> showVip;
    };

    struct Hooks {
        MainLayer mainLayer;
        BackScreens screens;
        /// Closes one count of the waiting overlay.
        std::function<void()> closeWait;
    };

    /// The entries of the screens that the game has; the application installs them at start-up.
    static Hooks gameHooks();
    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

    /// Calls a hook when it is filled in; otherwise gives an empty result.
    template <class Function, class... Args>
    static auto call(const Function& hook, Args&&... args)
    {
        using Result = decltype(hook(std::forward<Args>(args)...));
        if (!hook)
            return Result();
        return hook(std::forward<Args>(args)...);
    }
};
