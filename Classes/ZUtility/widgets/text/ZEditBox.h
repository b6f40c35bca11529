// The game's text input box, on the engine's edit box with stretched nine-slice backgrounds: login, registration,
// role creation, friend search, gift codes and customer service type into it.
#pragma once

#include "engine/widget/EditBox.h"

namespace engine {
class NineSlice;
}

/// Screens set its delegate, font, placeholder and input mode themselves.
class ZEditBox : public engine::EditBox {
public:
    /// The pressed background shows while the box is touched or edited, the disabled one while it is disabled; both
    /// may be left out. Null without a normal background.
    static ZEditBox* create(engine::Size size, engine::NineSlice* normalBackground,
                            engine::NineSlice* pressedBackground = nullptr,
                            engine::NineSlice* disabledBackground = nullptr);
};
