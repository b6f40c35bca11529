// The two dialogs of the draw container: the choice of one draw or ten with their prices, and the confirmation
// after the draw with OK and draw again.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <string>

class ZSVFTSelectDialog : public engine::Node {
public:
    enum EZSVFTSDType { Gold = 1, Diamond = 2 };

    static ZSVFTSelectDialog* create();

    /// Builds the dialog: whether the single draw is free decides between the free mark and its price.
    void setShowType(int drawType, bool currencyIsGold, int32_t priceOne, int32_t priceTen, const std::string& picture,
                     ZSenderCallback onceCallback, ZSenderCallback tenCallback, ZSenderCallback closeCallback);
};

class ZSVFTConfirmDialog : public engine::Node {
public:
    enum EZSVFTCDNumType { Once = 1, Ten = 2 };

    static ZSVFTConfirmDialog* create();
    ZSVFTConfirmDialog();

    void setShowType(int numType, ZSenderCallback okCallback, ZSenderCallback againCallback);
};
