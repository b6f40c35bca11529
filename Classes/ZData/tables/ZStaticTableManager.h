// The store of the 35 read-only design-data tables, each under its fixed id.
#pragma once

#include "ZData/rows/ZAllTableRows.h"
#include "ZData/tables/ZStaticTable.h"
#include "ZUtility/ZSingleton.h"

#include <array>
#include <memory>
#include <span>

/// Rows must not be kept across a reload: every read destroys the rows of before. Main thread only.
class ZStaticTableManager : public ZSingleton<ZStaticTableManager> {
public:
    ZStaticTableManager();
    ~ZStaticTableManager() override;

    /// The table with that id, or null for an id outside 1..35.
    ZStaticTableBase* getTable(unsigned id) const;

    template <class Row>
    const ZStaticTable<Row>& getTable() const
    {
        // init() makes table n from the n-th class of ZAllTableRows, whose classes carry their own ids.
        return static_cast<const ZStaticTable<Row>&>(*tables[tableNumber(Row::kTableId)]);
    }

    /// The row stored under the key, or null.
    template <class Row>
    const Row* getRecord(unsigned key) const
    {
        return getTable<Row>().getRecord(key);
    }

    /// Reads tables 1 to 35 in id order.
    void readAllTableAllRecord();
    /// Loads only the rows of the given keys into one table. Returns 0, or -1 for an id outside 1..35.
    int readPart(unsigned id, std::span<const unsigned> keys);
    void reset();
    void test() {}

private:
    void init();

    std::array<std::unique_ptr<ZStaticTableBase>, kTableCount + 1> tables;
};
