// The objects a player owns besides heroes: item stacks, with the common part that every owned object has.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <memory>
#include <string>

class ZEquip;

class ZObjectBase {
public:
    int64_t id = 0;
    int32_t itemCode = 0;
    /// 1 for an item.
    int32_t objectType = 0;
    /// The item table's kind.
    int32_t itemType = 0;
    std::string name;
    std::string icon;
    std::string text3;
    int32_t quality = 0;
    int32_t value2 = 0;
    int32_t sellPrice = 10000;
    std::string description;
    int32_t count = 0;

    ZObjectBase(long long id, unsigned itemCode, int count);
};

class ZItem : public ZObjectBase {
public:
    /// 0 the item prompt shows the sell price, 1 it offers a use button, 2 a resolve button.
    int32_t action = 0;
    /// What using the item gives: 1 diamonds, 2 energy, 3 gold.
    int32_t gainKind = 0;

    /// Takes its texts and values from the item table; a missing row leaves them empty.
    ZItem(long long id, int itemCode, int count);
};

/// Makes owned objects by code. Nothing calls it: the player makes its items itself.
class ZObjectManager : public ZSingleton<ZObjectManager> {
public:
    std::unique_ptr<ZItem> createItem(long long id, int itemCode) const;
    /// Pieces belong to heroes and are never made alone.
    std::unique_ptr<ZEquip> createEquip() const;
};
