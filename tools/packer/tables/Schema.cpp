/*
 * Reads schema files into Schema and YAML values into cells. readSchema hands each entry to
 * readColumn, which settles the encoding first, because both the reference and the default are
 * judged by it. readCell reads defaults here and row values later, so both obey the same limits.
 * The type a cell gets must match what encodeCell expects for the same encoding.
 */
#include "tools/packer/tables/Schema.h"

#include "tools/packer/core/Catalogue.h"
#include "tools/packer/texts/TextCheck.h"

namespace packer {

namespace {

// Cells hold every number as 64 bits and encodeCell narrows with a plain cast, so these limits are
// what keeps an int32 value from being cut off.
constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

// Serves int_list and each inner list of the nested types. An empty list is allowed and gives no
// values.
std::vector<std::int64_t> readInts(const YamlFile& source, const YAML::Node& node, std::int64_t min, std::int64_t max)
{
    source.needList(node, "the value");
    std::vector<std::int64_t> values;
    for (const YAML::Node& item : node)
        values.push_back(source.integer(item, min, max));
    return values;
}

// Single texts and items of text lists both pass through here, so checkText sees each one,
// defaults included.
std::string readText(const YamlFile& source, const YAML::Node& node)
{
    std::string text = source.text(node);
    checkText(source, node, text);
    return text;
}

// Needs column.encoding to be set already. Numbers can refer only to tables and texts only to
// pictures, animations or texts; any other pairing fails with the choices that fit the type.
void readReference(const YamlFile& source, const YAML::Node& node, Column& column)
{
    std::string text = source.text(node);
    bool numbers = column.encoding == Encoding::Int32 || column.encoding == Encoding::Int64 ||
                   column.encoding == Encoding::IntList || column.encoding == Encoding::IntLists;
    bool texts = column.encoding == Encoding::Text || column.encoding == Encoding::TextList;
    if (text.starts_with("table ") && numbers) {
        column.reference = Reference::Table;
        // Drops the six characters of "table ", so "table items" leaves "items". Whether that
        // table exists is checked later by checkTables, once all tables are read.
        column.table = text.substr(6);
    } else if (texts && (text == "picture" || text == "animation" || text == "text")) {
        column.reference = text == "picture" ? Reference::Picture
                           : text == "text"  ? Reference::Text
                                             : Reference::Animation;
    } else {
        source.fail(node, fmt::format("a {} column can refer to {}", nameOf(column.encoding),
                                      numbers ? "'table NAME'"
                                      : texts ? "'picture', 'animation' or 'text'"
                                              : "nothing"));
    }
}

Column readColumn(const YamlFile& source, const YAML::Node& node)
{
    source.needMap(node, "a column");
    source.onlyKeys(node, {"name", "type", "ref", "default"});
    Column column;
    // Kept for checkTables, which runs when the YAML node is no longer at hand.
    column.line = YamlFile::lineOf(node);
    column.name = source.text(source.need(node, "name"));
    if (!isPlainName(column.name))
        source.fail(node["name"], "a column name is made of letters, digits and '_'");
    YAML::Node type = source.need(node, "type");
    auto encoding = encodingNamed(source.text(type));
    if (!encoding)
        source.fail(type, fmt::format("unknown type '{}'; use int32, int64, text, int_list, text_list, int_lists or "
                                      "triple_list",
                                      type.Scalar()));
    column.encoding = *encoding;
    if (node["ref"])
        readReference(source, node["ref"], column);
    // Read last, since readCell needs the encoding: a default of 3000000000 is refused for int32
    // and taken for int64. What it refers to is checked with each row that uses it.
    if (node["default"])
        column.fallback = readCell(source, node["default"], column);
    return column;
}

}

Schema readSchema(const YamlFile& source, const std::string& name)
{
    const YAML::Node& root = source.root();
    source.needMap(root, "a schema");
    source.onlyKeys(root, {"id", "columns"});
    Schema schema;
    schema.name = name;
    // The range starts at 1 and ends at the int32 maximum, so the cast loses nothing.
    schema.id = static_cast<std::int32_t>(source.integer(source.need(root, "id"), 1, kInt32Max));
    YAML::Node columns = source.need(root, "columns");
    source.needList(columns, "columns");
    for (const YAML::Node& node : columns) {
        Column column = readColumn(source, node);
        // Rows find their values by column name, so two columns of one name would both take the
        // same value.
        for (const Column& earlier : schema.columns) {
            if (earlier.name == column.name)
                source.fail(node, fmt::format("the column '{}' is declared twice", column.name));
        }
        schema.columns.push_back(std::move(column));
    }
    // readRows takes the first cell of each row as its key and reads it as a number. The test for
    // no columns comes first because front() needs one.
    if (schema.columns.empty() || schema.columns.front().encoding != Encoding::Int32)
        source.fail(columns, "the first column is the row's key and must be int32");
    return schema;
}

// Each case returns the variant type that encodeCell later takes out with std::get, so a new
// encoding has to be added in both places.
Cell readCell(const YamlFile& source, const YAML::Node& node, const Column& column)
{
    switch (column.encoding) {
    case Encoding::Int32: return source.integer(node, kInt32Min, kInt32Max);
    case Encoding::Int64: return source.integer(node, INT64_MIN, INT64_MAX);
    case Encoding::Text: return readText(source, node);
    case Encoding::IntList: return readInts(source, node, kInt32Min, kInt32Max);
    case Encoding::TextList: {
        source.needList(node, "the value");
        std::vector<std::string> texts;
        for (const YAML::Node& item : node)
            texts.push_back(readText(source, item));
        return texts;
    }
    case Encoding::IntLists:
    case Encoding::Triples: {
        source.needList(node, "the value");
        std::vector<std::vector<std::int64_t>> lists;
        for (const YAML::Node& item : node) {
            lists.push_back(readInts(source, item, kInt32Min, kInt32Max));
            // Triples are written without a count for each inner list, so a list of any other
            // length would shift everything that follows it. An int_lists column takes inner lists
            // of any size.
            if (column.encoding == Encoding::Triples && lists.back().size() != 3)
                source.fail(item, "each item of a triple list is [a, b, c]");
        }
        return lists;
    }
    }
    // Reached only for a value outside the enum's names; the empty Cell is the number 0.
    return {};
}

}
