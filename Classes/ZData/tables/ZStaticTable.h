// One design-data table: the rows of its data file, typed, by their own id.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/tables/ZStaticTableBase.h"
#include "ZData/tables/ZStaticTableMap.h"

#include <memory>

class ZStaticTableManager;

/// Made only by the manager, one for each row class. A row is stored under its own first column, which the file's
/// index normally repeats as its key.
template <class T>
class ZStaticTable final : public ZStaticTableBase {
public:
    int getCount() const override { return static_cast<int>(rows.size()); }
    /// The row stored under the key, or null.
    const T* getRecord(unsigned key) const { return rows.find(key); }
    /// For walks of the whole table, in the map's order.
    const ZStaticTableMap<T>& getRecord() const { return rows; }

    bool hasRecord(unsigned key) const override { return rows.find(key) != nullptr; }
    std::vector<unsigned> getRecordKeys() const override
    {
        std::vector<unsigned> keys;
        for (const auto& [key, row] : rows)
            keys.push_back(key);
        return keys;
    }

    int write() override { return 0; }
    void update(void**, unsigned, long long) override {}
    void update(void*, unsigned, long long) override {}

    void reset() override { rows.clear(); }

    int readAll() override
    {
        reset();
        const auto file = loadFile();
        if (!file)
            return 0;
        for (const ZDataFileEntry& entry : readIndex(*file).entries)
            readRow(*file, entry);
        return 0;
    }

    int readPart(std::span<const unsigned> keys) override
    {
        reset();
        if (keys.empty())
            return 0;
        const auto file = loadFile();
        if (!file)
            return 0;
        const auto entries = readIndex(*file).entries;
        // Both lists ascend, so one pass over the two finds every wanted row.
        size_t i = 0;
        size_t j = 0;
        for (size_t step = 0; step < entries.size() && j < keys.size(); ++step) {
            if (entries[i].key == keys[j]) {
                readRow(*file, entries[i]);
                ++i;
                ++j;
            } else if (keys[j] < entries[i].key) {
                ++j;
            } else {
                ++i;
            }
        }
        return 0;
    }

private:
    friend class ZStaticTableManager;

    explicit ZStaticTable(unsigned id) : ZStaticTableBase(id) {}

    // An index key that is already stored is passed over; a row whose own id is already stored replaces that row.
    void readRow(std::string_view file, const ZDataFileEntry& entry)
    {
        if (rows.find(entry.key))
            return;
        ZByteBuffer rowBuffer(file.data(), entry.offset, entry.length);
        const auto ownId = static_cast<unsigned>(rowBuffer.getInt());
        auto row = std::make_unique<T>();
        row->read(&rowBuffer);
        rows.insertOrAssign(ownId, std::move(row));
    }

    ZStaticTableMap<T> rows;
};
