// The factory of the standard buttons: one table gives each type its background, its caption picture and where the
// caption sits on the button.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>

class ZButton;

/// One row of the table. The frames are "pbButtonBgN.png" and "pbButtonTextM.png" of "pic/pushButton.plist".
struct ZStandardButton {
    ButtonType type;
    int32_t background;   ///< N
    int32_t caption;      ///< M, 0 for a button that is a picture only
    int32_t captionPlace; ///< layout element of the caption: an offset from the button's centre; 0 with no caption

    std::string backgroundFrame() const;
    std::string captionFrame() const;
};

class ZButtonManager {
public:
    /// A standard button at `position` (its centre) of `size`, with the type's pictures; a type outside the table
    /// gives a button without pictures that still reacts to touches in its rectangle. Ordinary screens pass the
    /// screen priority, popups that swallow at the popup priority theirs.
    static ZButton* createButton(ButtonType type, engine::Point position, engine::Size size, ZSenderCallback callback,
                                 int priority);

    /// The table's row of a type, or null outside it.
    static const ZStandardButton* standardButton(ButtonType type);
};
