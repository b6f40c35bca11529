/*
 * Creates every table in the constructor, then reloads or empties them by id; slot 0 stays unused.
 */
#include "ZData/tables/ZStaticTableManager.h"

ZStaticTableManager::ZStaticTableManager()
{
    init();
}

ZStaticTableManager::~ZStaticTableManager()
{
    for (unsigned id = 1; id <= kTableCount; ++id)
        tables[id].reset();
}

void ZStaticTableManager::init()
{
    ZAllTableRows::forEach([this]<class Row>() {
        const unsigned id = tableNumber(Row::kTableId);
        // Plain `new`, because the table's constructor is private and open only to this friend
        // class.
        tables[id].reset(new ZStaticTable<Row>(id));
    });
}

ZStaticTableBase* ZStaticTableManager::getTable(unsigned id) const
{
    return id >= 1 && id <= kTableCount ? tables[id].get() : nullptr;
}

void ZStaticTableManager::readAllTableAllRecord()
{
    for (unsigned id = 1; id <= kTableCount; ++id)
        tables[id]->readAll();
}

int ZStaticTableManager::readPart(unsigned id, std::span<const unsigned> keys)
{
    ZStaticTableBase* table = getTable(id);
    return table ? table->readPart(keys) : -1;
}

void ZStaticTableManager::reset()
{
    // Empties each table but keeps the object, which the typed getTable dereferences without a
    // null check.
    for (unsigned id = 1; id <= kTableCount; ++id)
        tables[id]->reset();
}
