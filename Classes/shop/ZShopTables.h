// The number of rows of a design table, for the walks by key that the shop's lists make.
#pragma once

#include "ZData/tables/ZStaticTableManager.h"

#include <cstddef>

namespace shoptables {

template <class Row>
size_t rowCount()
{
    const int count = ZStaticTableManager::instance()->getTable<Row>().getCount();
    return count > 0 ? static_cast<size_t>(count) : 0;
}

}
