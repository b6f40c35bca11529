/*
 * Locates and reads a table's data file for ZStaticTable, deriving the name from the id: table 7
 * is "data/7.dat".
 */
#include "ZData/tables/ZStaticTableBase.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"

std::string ZStaticTableBase::getFileName(bool withFolder) const
{
    return fmt::format("{}{}.dat", withFolder ? "data/" : "", id);
}

std::optional<std::string> ZStaticTableBase::loadFile() const
{
    const std::string name = getFileName(true);
    auto bytes = engine::files::read(name);
    if (!bytes)
        engine::logMissing("table", name);
    return bytes;
}

ZDataFileIndex ZStaticTableBase::readIndex(std::string_view file) const
{
    ZDataFileIndex index = readDataFileIndex(file);
    // A fault is logged but does not stop the load: the entries kept are still returned, so the
    // table may be partial.
    if (!index.fault.empty())
        engine::logError("{} is damaged: {}; {} of {} rows kept", getFileName(true), index.fault, index.entries.size(),
                         index.declaredRows);
    return index;
}
