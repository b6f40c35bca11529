// A table's columns as its schema file declares them, and the reading of a row's cells against them.
#pragma once

#include "tools/packer/core/Yaml.h"
#include "tools/packer/tables/TableFormat.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace packer {

/// What a column's values must name, checked once every source is read. 0 and "" name nothing.
enum class Reference { None, Table, Picture, Animation, Text };

struct Column {
    std::string name;
    Encoding encoding = Encoding::Int32;
    Reference reference = Reference::None;
    /// The table that a Reference::Table column names rows of.
    std::string table;
    /// Taken when a row leaves the column out; a column without one must be in every row.
    std::optional<Cell> fallback;
    /// Where the schema declares it.
    int line = 0;
};

struct Schema {
    std::int32_t id = 0;
    std::string name;
    /// In file order; the first is the int32 key.
    std::vector<Column> columns;
};

/// Reads content/tables/NAME/schema.yaml.
Schema readSchema(const YamlFile& source, const std::string& name);

/// Reads one cell of the column's encoding from a YAML value.
Cell readCell(const YamlFile& source, const YAML::Node& node, const Column& column);

}
