/*
 * Maps reward kinds and item codes to pictures.
 */
#include "ZUtility/ui/ZRewardIcons.h"

#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZRows.h"

namespace ui {

std::string currencyIcon(int kind)
{
    switch (kind) {
    case 4: return "pic/emailIcon.plist,ei0002.png";
    case 5: return "pic/emailIcon.plist,ei0009.png";
    case 6: return "pic/emailIcon.plist,ei0001.png";
    case 7: return "pic/emailIcon.plist,ei0003.png";
    case 12: return "pic/emailIcon.plist,ei0010.png";
    case 13: return "pic/emailIcon.plist,ei0011.png";
    // The empty text lets a screen tell that the kind is not a common one and supply its own
    // picture.
    default: return {};
    }
}

ItemPictures itemPictures(int itemCode)
{
    const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode));
    // Without a row the defaults come back: `known` false, no icon, quality 0.
    if (!item)
        return {};
    return {true, item->icon, item->quality};
}

}
