// How a game server's state shows: its picture, its word and, in the recent row, its colour.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>

struct ZServerStateLook {
    /// Empty for a state without a picture.
    std::string picture;
    /// The text key of the state word; empty for none.
    std::string wordKey;
    /// The colour of both labels of the recent row.
    engine::Color recentColour = engine::kWhite;
};

ZServerStateLook serverStateLook(int32_t state);
