// Stand-in of the settings singleton until the real one is merged.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/render/Sprite.h"

#include <cstdint>

class ZUtility : public ZSingleton<ZUtility> {
public:
    static int64_t getCurTime();
    engine::Sprite* createSprite(int r, int g, int b, int a, int width, int height);

    float designWidth = 640;
    float designHeight = 960;
    int32_t soundOn = 1;
};
