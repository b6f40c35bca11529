// Tables: content/tables/NAME/schema.yaml declares table NAME's id and columns; every other file in that folder
// holds rows, a list of maps of column: value, merged by key.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/tables/References.h"
#include "tools/packer/tables/Schema.h"

#include <charconv>
#include <stdexcept>

namespace packer {

namespace fs = std::filesystem;

namespace {

// One row in two forms: the cells are kept for the reference checks, the encoded bytes for the
// data file. `cells` and `lines` run parallel to the schema's columns, one entry for each.
struct Row {
    std::vector<Cell> cells;
    /// Where each cell was given, or the row's line for a default.
    std::vector<int> lines;
    fs::path file;
    int line = 0;
    std::string bytes;
};

// Everything read from one table folder. The map keeps rows sorted by key, so the data file does
// not depend on how the rows are spread over files.
struct Table {
    Schema schema;
    fs::path schemaFile;
    std::vector<fs::path> inputs;
    std::map<std::int32_t, Row> rows;
};

// "@hole(ID)" in a text becomes "x,y,w,h" of layout element ID, y measured down to the box's lower edge;
// "@point(ID)" or "@point(ID,dx,dy)" becomes "x,y" of its centre, moved by dx and dy, y down.
std::string expandLayout(const std::string& text, const Catalogue& catalogue, const YamlFile& source,
                         const YAML::Node& node)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t hole = text.find("@hole(", at);
        const std::size_t point = text.find("@point(", at);
        // npos is the largest size_t, so the smaller value is the reference that comes first, and
        // it is npos only when neither kind is left.
        const std::size_t start = std::min(hole, point);
        if (start == std::string::npos) {
            out += text.substr(at);
            return out;
        }
        out += text.substr(at, start - at);
        const bool isHole = start == hole;
        const std::size_t open = text.find('(', start) + 1;
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos)
            source.fail(node, "a layout reference ends with ')'");
        std::vector<std::int64_t> numbers;
        // A view into `text`, which stays unchanged while the result grows in `out`. Numbers are
        // cut off its front: "12,5,-3" gives 12, 5 and -3. A space after a comma is an error,
        // since from_chars does not skip it.
        std::string_view inside(text.data() + open, close - open);
        while (!inside.empty()) {
            const std::size_t comma = inside.find(',');
            const std::string_view piece = inside.substr(0, comma);
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
            if (error != std::errc() || end != piece.data() + piece.size())
                source.fail(node, fmt::format("'{}' in a layout reference is no number", piece));
            numbers.push_back(number);
            inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
        }
        // An empty pair of brackets ends up here with no numbers. A hole takes the ID alone; a
        // point takes the ID alone or with both offsets, never with one.
        if (numbers.empty() || (isHole && numbers.size() != 1) ||
            (!isHole && numbers.size() != 1 && numbers.size() != 3))
            source.fail(node, "a layout reference is @hole(ID), @point(ID) or @point(ID,dx,dy)");
        const auto found = catalogue.screenBoxes.find(static_cast<std::int32_t>(numbers[0]));
        if (found == catalogue.screenBoxes.end())
            source.fail(node, fmt::format("the layout has no element {}", numbers[0]));
        const auto& box = found->second;
        if (isHole) {
            // A box at x 10, y 20, 100 wide and 30 high gives "10,50,100,30".
            out += fmt::format("{},{},{},{}", box.x, box.y + box.height, box.width, box.height);
        } else {
            const std::int64_t dx = numbers.size() == 3 ? numbers[1] : 0;
            const std::int64_t dy = numbers.size() == 3 ? numbers[2] : 0;
            // The same box gives "60,35" as its centre, and "65,32" with offsets 5 and -3.
            out += fmt::format("{},{}", box.x + box.width / 2 + dx, box.y + box.height / 2 + dy);
        }
        // The search goes on behind the bracket in the source text, so inserted text is not
        // searched again.
        at = close + 1;
    }
}

// Builds cells and bytes in the schema's order, whatever order the row's map uses, because the
// bytes carry no column names.
Row readRow(const YamlFile& source, const YAML::Node& node, const Schema& schema, const Catalogue& catalogue)
{
    source.needMap(node, "a row");
    for (const auto& pair : node) {
        const std::string& name = pair.first.Scalar();
        // Without this check a misspelt column would go unnoticed whenever the real one has a
        // default.
        if (std::none_of(schema.columns.begin(), schema.columns.end(), [&](const Column& c) { return c.name == name; }))
            source.fail(pair.first, fmt::format("the table {} has no column '{}'", schema.name, name));
    }
    Row row{{}, {}, source.path(), YamlFile::lineOf(node), {}};
    Bytes bytes;
    for (const Column& column : schema.columns) {
        YAML::Node value = node[column.name];
        if (value.IsDefined()) {
            row.cells.push_back(readCell(source, value, column));
            // Applies only to a single text given in the row: items of text lists and defaults
            // stay as written. It runs before encodeCell, so the length limit counts the expanded
            // text. A text with some other '@' comes back unchanged.
            if (auto* text = std::get_if<std::string>(&row.cells.back()); text && text->find('@') != std::string::npos)
                *text = expandLayout(*text, catalogue, source, value);
            row.lines.push_back(YamlFile::lineOf(value));
        } else if (column.fallback) {
            row.cells.push_back(*column.fallback);
            row.lines.push_back(row.line);
        } else {
            source.fail(node, fmt::format("the row misses the column '{}'", column.name));
        }
        try {
            encodeCell(bytes, column.encoding, row.cells.back());
        } catch (const std::length_error& error) {
            // encodeCell knows nothing of the source, so its reason is reported again at the
            // value, or at the row when the value came from a default.
            source.fail(value.IsDefined() ? value : node, error.what());
        }
    }
    // Limits on single cells are not enough: an int_list of 10000 numbers is within the count
    // limit but takes 40002 bytes.
    if (bytes.size() > kMaxRowBytes)
        source.fail(node, fmt::format("the row is {} bytes, more than {}", bytes.size(), kMaxRowBytes));
    row.bytes = std::move(bytes).str();
    return row;
}

void readRows(const YamlFile& source, Table& table, const Catalogue& catalogue)
{
    // A file that is empty or holds only comments has no list and simply adds no rows.
    if (!source.root().IsDefined() || source.root().IsNull())
        return;
    source.needList(source.root(), "a rows file");
    for (const YAML::Node& node : source.root()) {
        Row row = readRow(source, node, table.schema, catalogue);
        // Taken out before the row is moved into the map. readSchema has made sure that the first
        // column is an int32, so both std::get and the cast hold.
        auto key = static_cast<std::int32_t>(std::get<std::int64_t>(row.cells.front()));
        // The map is shared by all files of the folder, so keys clash across files too.
        // try_emplace keeps the earlier row on a clash, and the message points to that one.
        auto [it, added] = table.rows.try_emplace(key, std::move(row));
        if (!added)
            source.fail(node, fmt::format("the key {} is already given at {}:{}", key, it->second.file.string(),
                                          it->second.line));
    }
}

// Gives nothing when the folder's name or its schema is wrong, as rows cannot be read without
// columns. Errors in rows do not drop the table.
std::optional<Table> readTable(const fs::path& folder, const Catalogue& catalogue, Problems& problems)
{
    Table table;
    table.schemaFile = folder / "schema.yaml";
    std::string name = folder.filename().string();
    try {
        if (!isPlainName(name))
            throw SourceError(table.schemaFile, 0, "a table folder is named with letters, digits and '_'");
        table.schema = readSchema(YamlFile::load(table.schemaFile), name);
    } catch (const SourceError& error) {
        problems.add(error.problem());
        return std::nullopt;
    }
    // The schema is an input of the table's job like the row files, since a changed column changes
    // the bytes too.
    table.inputs.push_back(table.schemaFile);
    for (const fs::path& file : sourcesIn(folder)) {
        if (file.filename() == "schema.yaml")
            continue;
        table.inputs.push_back(file);
        // Each file has a guard of its own. readRows adds rows one by one, so those ahead of a
        // faulty row are already in the table when it fails.
        problems.guard([&] { readRows(YamlFile::load(file), table, catalogue); });
    }
    return table;
}

}

// Works in two passes: first all tables are read and their keys entered in the catalogue, then
// references are checked, so a table may refer to itself or to one that comes later. The
// catalogue's layout boxes are needed in the first pass already, its pictures, animations and
// texts in the second.
void addTables(const fs::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    std::vector<std::shared_ptr<Table>> tables;
    std::map<std::int32_t, std::string> ids;
    // Content without a tables folder is allowed and yields no jobs.
    if (fs::is_directory(folder)) {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_directory())
                folders.push_back(entry.path());
        // A directory is listed in no fixed order. Sorting keeps the order of problems and jobs
        // the same from run to run, and decides which of two tables with one id counts as the
        // first.
        std::sort(folders.begin(), folders.end());
        for (const fs::path& sub : folders) {
            std::optional<Table> table = readTable(sub, catalogue, problems);
            if (!table)
                continue;
            auto [it, added] = ids.try_emplace(table->schema.id, table->schema.name);
            // The table is kept despite the clash, so its keys are still known and references to
            // it do not add misleading problems.
            if (!added)
                problems.add(table->schemaFile, 1,
                             fmt::format("the id {} is already the table {}'s", table->schema.id, it->second));
            // The lookup creates the entry even when the table has no rows, which lets checkTables
            // tell an empty table from a missing one.
            auto& keys = catalogue.tableKeys[table->schema.name];
            for (const auto& [key, row] : table->rows)
                keys.insert(key);
            tables.push_back(std::make_shared<Table>(std::move(*table)));
        }
    }
    for (const auto& table : tables) {
        checkTables(table->schema, table->schemaFile, catalogue, problems);
        for (const auto& [key, row] : table->rows) {
            // Defaults are in `cells` too, so a default that names nothing is reported at each row
            // that takes it.
            for (std::size_t i = 0; i < row.cells.size(); ++i)
                checkReference(table->schema.columns[i], row.cells[i], row.file, row.lines[i], catalogue, problems);
        }
        // The job captures the shared pointer by value, which keeps the table alive after this
        // function returns. The file is named by id, not by name: id 7 becomes data/7.dat.
        jobs.push_back(
            {fmt::format("data/{}", table->schema.id), table->inputs, "", [table] {
                 std::vector<TableRow> rows;
                 // Goes through the map in ascending key order, so the same rows always give the
                 // same order in the file.
                 for (const auto& [key, row] : table->rows)
                     rows.push_back({key, row.bytes});
                 return std::vector<Output>{{fmt::format("data/{}.dat", table->schema.id), writeDataFile(rows)}};
             }});
    }
}

}
