// One finger on the screen, in design points.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    /// y up, as nodes use.
    Point start;
    Point previous;
    Point location;
    /// The same points with y down from the top edge.
    Point startInView;
    Point previousInView;
    Point locationInView;

    Point delta() const { return location - previous; }
};

}
