/*
 * Reads the raw bytes of a design table from the content pack; the header's table() turns them
 * into rows on first use.
 */
#include "localserver/tables/Tables.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace localserver {

Tables::Tables(std::filesystem::path packRoot) : packRoot_(std::move(packRoot)) {}

Tables::~Tables() = default;

// An empty pack root gives empty text without a message, while a file that cannot be opened is
// also reported on stderr. Table number 7, for example, is looked for in data/7.dat.
std::string Tables::readDataFile(ZTableId id) const
{
    if (packRoot_.empty())
        return {};
    const auto path = packRoot_ / "data" / (std::to_string(tableNumber(id)) + ".dat");
    // Binary mode keeps the bytes unchanged, as the entries of the index are found by byte offset
    // and length.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "localserver: no table %u in the content pack\n", tableNumber(id));
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}
