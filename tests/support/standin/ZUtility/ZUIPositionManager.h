// Stand-in of the layout positions until the real ones are merged.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Geometry.h"

class ZUIPositionManager : public ZSingleton<ZUIPositionManager> {
public:
    engine::Point getLocalPoint(int id);
    engine::Size getSize(int id);
};
