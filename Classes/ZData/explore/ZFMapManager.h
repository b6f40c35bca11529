// Reads the dungeon map files "fm/<map id>.fm" into a grid of cells.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZFMapManager : public ZSingleton<ZFMapManager> {
public:
    struct SFMMMPInfo {
        bool present = false;
        bool flag = false;
        int32_t value = 0;
        std::string text;
        bool start = false;
    };
    using Grid = std::vector<std::vector<SFMMMPInfo>>;

    /// Row 0 first; an empty grid when the file cannot be read.
    Grid getMapInfo(int mapId) const;

    /// The grid of a file's bytes. A start cell outside the grid marks no cell, and a file that ends early gives
    /// only the rows and cells it holds.
    static Grid parseMap(std::string_view bytes);
};
