// What back navigation does for each screen type: how the screen is built from its record, in how many stages, with
// which home widgets, at which z order, and what follows once it shows.
#pragma once

#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"

#include <optional>
#include <vector>

namespace back {

enum class Flow {
    Home,   ///< no screen: the home view with a widget set, in one call
    Single, ///< the screen is built, shown and finished in one call
    Staged, ///< one call creates the screen, one runs each initialiser, one shows it
};

using Screens = ZScreenHooks::BackScreens;
using Screen = ZScreenHooks::Screen;

struct Row {
    Type type;
    Flow flow;
    /// The home widgets; type 1 takes them from its six parameters instead.
    HomeWidgets widgets = HomeWidgets::bars();
    bool widgetsFromParams = false;
    int z = 0;
    /// Builds the screen; for a staged type, the first stage.
    Screen (*create)(const Record&, const Screens&) = nullptr;
    /// The staged initialiser of the screen, and its steps in order (0 is the one that builds all).
    ZScreenHooks::Stage Screens::*stage = nullptr;
    std::vector<int> steps;
    /// Runs in the finishing stage before the screen is shown.
    void (*beforeShowing)(engine::Node& screen, const Record&, const Screens&) = nullptr;
    /// Runs once the screen is the main layer's current screen (null for the home view).
    void (*afterShowing)(engine::Node* screen, const Record&, const ZScreenHooks::Hooks&) = nullptr;

    /// Stages counting the creating and the finishing one.
    int stageCount() const { return flow == Flow::Staged ? static_cast<int>(steps.size()) + 2 : 1; }
};

/// Null for a type that the game does not rebuild (0, 5, 7, 10, 11, 13, 14, 16, 17 and any outside 1 to 37).
const Row* findRow(Type type);

/// The hero of the signed-in player with this id; null for 0 or an id the player does not own.
ZHero* findHero(int64_t id);

/// An item popup over the rebuilt screen, when the record names an item.
void openItemPrompt(int item, int kind, const Screens& screens);

}
