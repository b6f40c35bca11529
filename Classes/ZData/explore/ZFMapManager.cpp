/*
 * Loads a map file by its number and decodes it into rows of cells. The layout is column count,
 * row count, the cells row by row, then the column and row of the start cell.
 */
#include "ZData/explore/ZFMapManager.h"

#include "ZData/format/ZByteBuffer.h"
#include "engine/file/Files.h"

#include <fmt/format.h>

ZFMapManager::Grid ZFMapManager::getMapInfo(int mapId) const
{
    const auto bytes = engine::files::read(fmt::format("fm/{}.fm", mapId));
    return bytes ? parseMap(*bytes) : Grid{};
}

ZFMapManager::Grid ZFMapManager::parseMap(std::string_view bytes)
{
    ZByteBuffer buf(bytes);
    const int16_t columns = buf.readShort();
    const int16_t rows = buf.readShort();
    Grid grid;
    for (int64_t r = 0; buf.hasEntry(r, rows); ++r) {
        auto& row = grid.emplace_back();
        for (int64_t c = 0; buf.hasEntry(c, columns); ++c) {
            auto& cell = row.emplace_back();
            cell.present = buf.readShort() != 0;
            // An absent cell is stored as its 16-bit marker alone, so reading on would consume the
            // cells after it.
            if (!cell.present)
                continue;
            cell.flag = buf.readShort() != 0;
            cell.value = buf.readInt();
            cell.text = buf.readString();
        }
    }
    const int16_t startColumn = buf.readShort();
    const int16_t startRow = buf.readShort();
    // The row is checked before it is used as an index, and the column against that very row,
    // since a file that ends early can leave a short one.
    if (startRow >= 0 && startRow < static_cast<int>(grid.size()) && startColumn >= 0 &&
        startColumn < static_cast<int>(grid[startRow].size()))
        grid[startRow][startColumn].start = true;
    return grid;
}
