// The pictures that the reward boxes of every screen share: the icons of the common currencies and of items. Each
// screen adds the kinds that only it shows (badges, heroes, the rarer currencies), whose pictures differ from one
// screen to the next.
#pragma once

#include <string>

namespace ui {

/// The orange background of a currency in a reward box.
inline constexpr const char* kCurrencyBox = "pic/publicBox.plist,pbOrangeBg.png";

/// The icon of a common currency reward as "sheet,frame": kinds 4 to 7, 12 and 13; empty for any other kind.
std::string currencyIcon(int kind);

/// An item reward's icon and its quality; `known` is false when the item has no row.
struct ItemPictures {
    bool known = false;
    std::string icon;
    int quality = 0;
};
ItemPictures itemPictures(int itemCode);

}
