// The design tables that the handlers check requests against, read from the data files of the content pack.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/format/ZDataFile.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace localserver {

/// Each table is read the first time a handler asks for one of its rows, from `data/ID.dat` below the pack's root.
/// Without a pack, or with a file that cannot be read, a table has no rows, so whatever needs it is refused. Server
/// thread only.
class Tables {
public:
    explicit Tables(std::filesystem::path packRoot);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    /// A row of one of the client's row types (`ZVipTable`, `ZShopTable`...) by its key; null when there is none.
    template <class Row>
    const Row* row(int32_t key) const
    {
        const auto& rows = table<Row>();
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : &found->second;
    }

    /// Every row of a table, by key.
    template <class Row>
    const std::map<int32_t, Row>& rows() const
    {
        return table<Row>();
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class Row>
    struct Table : Base {
        std::map<int32_t, Row> rows;
    };

    template <class Row>
    const std::map<int32_t, Row>& table() const
    {
        auto& slot = tables_[Row::kTableId];
        if (!slot) {
            auto fresh = std::make_unique<Table<Row>>();
            const std::string file = readDataFile(Row::kTableId);
            // Stored under the row's own first column, a later row of the same id replacing it, as the client does.
            for (const ZDataFileEntry& entry : readDataFileIndex(file).entries) {
                ZByteBuffer buffer(file.data(), entry.offset, entry.length);
                const int32_t key = buffer.getInt();
                Row row;
                row.read(&buffer);
                fresh->rows.insert_or_assign(key, std::move(row));
            }
            slot = std::move(fresh);
        }
        return static_cast<const Table<Row>&>(*slot).rows;
    }

    /// The whole data file of a table, or empty when it cannot be read.
    std::string readDataFile(ZTableId id) const;

    std::filesystem::path packRoot_;
    mutable std::map<ZTableId, std::unique_ptr<Base>> tables_;
};

}
