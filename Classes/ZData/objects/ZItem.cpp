/*
 * Builds item stacks: the base part stores id, code and count, then the item table row found by
 * the code supplies texts and values. The factory makes stacks of one.
 */
#include "ZData/objects/ZItem.h"

#include "ZData/objects/ZEquip.h"
#include "ZData/state/ZRows.h"

ZObjectBase::ZObjectBase(long long objectId, unsigned code, int amount)
    : id(objectId), itemCode(static_cast<int32_t>(code)), count(amount)
{}

ZItem::ZItem(long long objectId, int code, int amount) : ZObjectBase(objectId, static_cast<unsigned>(code), amount)
{
    objectType = 1;
    const auto* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(code));
    // The id, code and count are already set here; the sell price stays at its default of 10000.
    if (!row)
        return;
    itemType = row->kind;
    name = row->name;
    icon = row->icon;
    quality = row->quality;
    description = row->description;
    sellPrice = row->sellPrice;
    action = row->action;
    gainKind = row->gainKind;
}

std::unique_ptr<ZItem> ZObjectManager::createItem(long long id, int itemCode) const
{
    return std::make_unique<ZItem>(id, itemCode, 1);
}

std::unique_ptr<ZEquip> ZObjectManager::createEquip() const
{
    return nullptr;
}
