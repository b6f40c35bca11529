// Checks that the values of referring columns name rows, pictures, animations and texts that the sources declare.
#pragma once

#include "tools/packer/core/Catalogue.h"
#include "tools/packer/core/Problems.h"
#include "tools/packer/tables/Schema.h"

#include <filesystem>

namespace packer {

/// Adds a problem at the schema's line for each column that refers to a table that does not exist.
void checkTables(const Schema& schema, const std::filesystem::path& file, const Catalogue& catalogue,
                 Problems& problems);

/// Adds a problem for each item of the cell that names nothing the catalogue knows; 0 and "" name nothing.
void checkReference(const Column& column, const Cell& cell, const std::filesystem::path& file, int line,
                    const Catalogue& catalogue, Problems& problems);

}
