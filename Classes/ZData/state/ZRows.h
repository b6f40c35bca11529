// Row look-ups of the design-data tables for the player's state, by row class.
#pragma once

#include "ZData/tables/ZStaticTableManager.h"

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

}
