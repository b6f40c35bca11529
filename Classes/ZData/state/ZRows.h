// Row look-ups of the design-data tables for the player's state, by row class.
#pragma once

#include "ZData/tables/ZStaticTableManager.h"

#include <algorithm>
#include <vector>

namespace zstate {

/// The row of `Row`'s table stored under `key`, or null. Rows must not be kept: a reload deletes them.
template <class Row>
const Row* findRow(unsigned key)
{
    return ZStaticTableManager::instance()->getRecord<Row>(key);
}

/// Visits every row of `Row`'s table in the table's walk order.
template <class Row, class Visit>
void forEachRow(Visit visit)
{
    for (const auto& [key, row] : ZStaticTableManager::instance()->getTable<Row>().getRecord())
        visit(*row);
}

/// Every row of `Row`'s table in ascending key order. Rows must not be kept past a reload.
template <class Row>
std::vector<const Row*> rowsByKey()
{
    const auto& table = ZStaticTableManager::instance()->getTable<Row>();
    auto keys = table.getRecordKeys();
    std::ranges::sort(keys);
    std::vector<const Row*> rows;
    for (const unsigned key : keys)
        if (const Row* row = table.getRecord(key))
            rows.push_back(row);
    return rows;
}

}
