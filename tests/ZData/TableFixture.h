// A store of design-data tables read from files that a test writes into a package folder and an update folder.
#pragma once

#include "ZData/format/ZDataFile.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "tests/support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace datatest {

class TableStore : public ::testing::Test {
protected:
    TableStore()
    {
        engine::files::setPackagePath((dir.path() / "package").string());
        engine::files::setSearchPaths({(dir.path() / "update").string()});
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            (kind == engine::LogKind::Error            ? errors
             : kind == engine::LogKind::MissingContent ? misses
                                                       : infos)
                .emplace_back(line);
        });
    }

    ~TableStore() override
    {
        ZStaticTableManager::destroy();
        engine::setLogSink({});
        engine::files::setSearchPaths({});
        engine::files::setPackagePath("");
    }

    static std::string fileName(ZTableId id) { return "data/" + std::to_string(tableNumber(id)) + ".dat"; }

    void package(ZTableId id, const std::string& bytes) const { dir.write("package/" + fileName(id), bytes); }
    void update(ZTableId id, const std::string& bytes) const { dir.write("update/" + fileName(id), bytes); }
    void removePackaged(ZTableId id) const { std::filesystem::remove(dir.path() / "package" / fileName(id)); }

    ZStaticTableManager& store() const { return *ZStaticTableManager::instance(); }

    template <class Row>
    const ZStaticTable<Row>& table() const
    {
        return store().getTable<Row>();
    }

    /// Reads one table from the package and hands back its rows' keys in walk order.
    template <class Row>
    std::vector<unsigned> readKeys(const std::string& bytes)
    {
        package(Row::kTableId, bytes);
        store().getTable(tableNumber(Row::kTableId))->readAll();
        return table<Row>().getRecordKeys();
    }

    support::TempDir dir;
    std::vector<std::string> errors;
    std::vector<std::string> misses;
    std::vector<std::string> infos;
};

/// A tips row: the smallest row class, an id and a text.
inline ZRowWriter tip(int32_t id, std::string_view text)
{
    return ZRowWriter().int32(id).text(text);
}

/// A tips file whose rows are keyed by their ids, in the order given.
inline std::string tipsFile(std::initializer_list<int32_t> ids)
{
    ZDataFileWriter file;
    for (int32_t id : ids)
        file.addRow(static_cast<uint32_t>(id), tip(id, "tip " + std::to_string(id)));
    return file.write();
}

}

namespace datatest {

/// Bytes from hex pairs, spaces ignored: hex("01 00 ff").
inline std::string hex(std::string_view pairs)
{
    std::string bytes;
    std::string digits;
    for (char c : pairs) {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

/// Overwrites the little-endian number at the offset.
template <class Integer>
void patch(std::string& bytes, size_t at, Integer value)
{
    for (size_t i = 0; i < sizeof value; ++i)
        bytes.at(at + i) = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
}

constexpr size_t kCountAt = 0;
constexpr size_t kIndexOffsetAt = 4;
constexpr size_t entryAt(size_t entry)
{
    return 10 + 10 * entry;
}

}
