/*
 * Looks up in the catalogue what cells refer to and adds a problem for each miss instead of
 * stopping at the first. checkTables looks at the columns of a schema, and checkReference takes a
 * cell apart and passes each number or text in it to checkNumber or checkName. Both need a
 * catalogue that is already filled, or references to later sources would be reported as missing.
 */
#include "tools/packer/tables/References.h"

namespace packer {

namespace {

// Stays silent when the table itself is unknown. checkTables reports that once at the schema, so
// the rows do not repeat it.
void checkNumber(const Column& column, std::int64_t value, const std::filesystem::path& file, int line,
                 const Catalogue& catalogue, Problems& problems)
{
    auto keys = catalogue.tableKeys.find(column.table);
    if (value != 0 && keys != catalogue.tableKeys.end() && !keys->second.contains(value))
        problems.add(file, line, fmt::format("{}: the table {} has no row {}", column.name, column.table, value));
}

// A column has a single kind of reference, so at most one of the tests below can report a value.
void checkName(const Column& column, const std::string& value, const std::filesystem::path& file, int line,
               const Catalogue& catalogue, Problems& problems)
{
    if (value.empty())
        return;
    if (column.reference == Reference::Picture && !catalogue.hasPicture(value))
        problems.add(file, line, fmt::format("{}: no picture '{}'", column.name, value));
    if (column.reference == Reference::Animation && !catalogue.hasAnimation(value))
        problems.add(file, line, fmt::format("{}: no animation '{}'", column.name, value));
    if (column.reference == Reference::Text && !catalogue.texts.contains(value))
        problems.add(file, line, fmt::format("{}: no text '{}'", column.name, value));
}

}

void checkTables(const Schema& schema, const std::filesystem::path& file, const Catalogue& catalogue,
                 Problems& problems)
{
    // Needs no rows, so a wrong table name is found even while the referring table is empty.
    for (const Column& column : schema.columns) {
        if (column.reference == Reference::Table && !catalogue.tableKeys.contains(column.table))
            problems.add(file, column.line, fmt::format("{}: there is no table '{}'", column.name, column.table));
    }
}

void checkReference(const Column& column, const Cell& cell, const std::filesystem::path& file, int line,
                    const Catalogue& catalogue, Problems& problems)
{
    if (column.reference == Reference::None)
        return;
    // The cell's own type decides how it is walked, not the column's encoding. All items share the
    // cell's line, so the value in the message tells which item of a list is meant.
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        checkNumber(column, *number, file, line, catalogue, problems);
    } else if (const auto* numbers = std::get_if<std::vector<std::int64_t>>(&cell)) {
        for (std::int64_t value : *numbers)
            checkNumber(column, value, file, line, catalogue, problems);
    } else if (const auto* lists = std::get_if<std::vector<std::vector<std::int64_t>>>(&cell)) {
        // Every number of the inner lists is checked, so in a triple column with a reference all
        // three numbers must be 0 or keys of the table.
        for (const auto& list : *lists) {
            for (std::int64_t value : list)
                checkNumber(column, value, file, line, catalogue, problems);
        }
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        checkName(column, *text, file, line, catalogue, problems);
    } else if (const auto* texts = std::get_if<std::vector<std::string>>(&cell)) {
        for (const std::string& value : *texts)
            checkName(column, value, file, line, catalogue, problems);
    }
}

}
