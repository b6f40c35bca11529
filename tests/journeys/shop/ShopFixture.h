// The shop played from the home view: a signed-in player on the local server with the packed tables, whose draws
// and stock follow fixed dice, and the steps that open the shop and play a draw through to its end.
#pragma once

#include "tests/journeys/hub/SignedIn.h"

#include <string_view>

class ZShopView;

namespace shopjourney {

class ShopJourney : public hub::SignedIn {
protected:
    ShopJourney();

    /// Signs in a player who has finished the new-player guide, after `change` shaped the role.
    void signInShopper(const Change& change = {});
    /// Taps the bottom menu's store button and waits for the shop.
    ZShopView& openShop();
    /// The shop shown now, or null.
    ZShopView* shop();
    /// Waits until a control of that name is shown; false at the deadline.
    bool waitFor(std::string_view name);
    /// Plays a draw from its reply to its confirm dialog, closing each hero reveal on the way; the number of
    /// reveals closed.
    int playDrawToTheEnd();
    /// Pictures that other screens bring into the pack, expected missing while they are not there.
    void expectSheetsOfOtherScreens();
    /// The role as the server keeps it.
    localserver::Role storedRole();
};

}
