/*
 * Works out window sizes by choosing one whole unit and taking 2 units by 3, so that rounding
 * cannot bend the shape; letterbox instead scales any design and rounds to pixels.
 */
#include "platform/desktop/WindowFit.h"

#include <cmath>

namespace desktop {

WindowSize fitWindow(WindowSize usableScreen)
{
    if (usableScreen.width <= 0 || usableScreen.height <= 0)
        return kDesignShape;
    const double room = 0.9;
    const double scale =
        std::min(room * usableScreen.width / kDesignShape.width, room * usableScreen.height / kDesignShape.height);
    // Halves of whole even numbers keep the 2:3 shape exact.
    const int unit = std::max(1, static_cast<int>(std::floor(scale * kDesignShape.width / 2)));
    return {unit * 2, unit * 3};
}

WindowSize shapeWithin(WindowSize box)
{
    // Integer division rounds down: 700x900 gives min(350, 300) and so 600x900. The smallest
    // result is 2x3.
    const int unit = std::max(1, std::min(box.width / 2, box.height / 3));
    return {unit * 2, unit * 3};
}

WindowSize chooseWindow(std::optional<WindowSize> asked, std::optional<WindowSize> remembered, WindowSize usableScreen)
{
    // Taken as it is, without a check of shape or screen.
    if (asked)
        return *asked;
    const bool screenKnown = usableScreen.width > 0 && usableScreen.height > 0;
    if (remembered &&
        (!screenKnown || (remembered->width <= usableScreen.width && remembered->height <= usableScreen.height)))
        return shapeWithin(*remembered);
    return fitWindow(usableScreen);
}

engine::Rect letterbox(engine::Size drawable, engine::Size design)
{
    if (drawable.width <= 0 || drawable.height <= 0 || design.width <= 0 || design.height <= 0)
        return {{0, 0}, drawable};
    const float scale = std::min(drawable.width / design.width, drawable.height / design.height);
    const float width = std::round(design.width * scale);
    const float height = std::round(design.height * scale);
    // An odd remainder puts the extra pixel on the right or below: a picture 667 wide in 1000
    // leaves 333, so 166 left and 167 right.
    const float left = std::floor((drawable.width - width) / 2);
    const float top = std::floor((drawable.height - height) / 2);
    return {{left, top}, {width, height}};
}

}
