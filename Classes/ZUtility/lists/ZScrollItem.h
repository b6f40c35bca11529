// A row of a scroll page. The screens' rows derive from it: the page tells a row when it is pressed, released and
// clicked, so that rows can darken on press and act on click.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class ZScrollItem : public engine::Node {
public:
    /// The press shows (rows darken here).
    virtual void OnClickBefore(const engine::Touch& touch);
    /// The press is withdrawn (rows restore their colour).
    virtual void OnClickAfter();
    /// The row was clicked.
    virtual void OnClick();
    /// Nothing calls it.
    virtual void longPress();
    /// Whether the row's origin lies inside the visible window of its page (the row's parent's parent), so that a
    /// click on a row scrolled half out of view can do nothing.
    virtual bool isCanClick();

    /// Where the page's layout put the row; the slide effects bring its x back here.
    engine::Point homePosition;
};
