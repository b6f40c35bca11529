/*
 * Works directly on the role's item list, by code for amounts and by id for a single entry. count
 * and take go through every stack of a code, while give adds to the first one it finds.
 */
#include "localserver/handlers/Inventory.h"

#include <algorithm>
#include <limits>

namespace localserver::inventory {

int64_t count(const Role& role, int32_t code)
{
    int64_t total = 0;
    for (const Item& item : role.items)
        if (item.code == code)
            total += item.count;
    return total;
}

void take(Role& role, int32_t code, int64_t amount)
{
    for (Item& item : role.items) {
        // Taking 4 from stacks of 3 and 5 empties the first and leaves 4 in the second.
        if (item.code != code || amount <= 0)
            continue;
        const int64_t part = std::min<int64_t>(item.count, amount);
        item.count -= static_cast<int32_t>(part);
        amount -= part;
    }
    std::erase_if(role.items, [](const Item& item) { return item.count <= 0; });
}

void give(Role& role, int32_t code, int32_t amount)
{
    if (amount <= 0)
        return;
    const auto stack = std::ranges::find(role.items, code, &Item::code);
    if (stack == role.items.end()) {
        role.items.push_back({0, code, amount});
        return;
    }
    // Summing in 64 bits avoids overflow; whatever exceeds the int32 maximum is lost.
    const int64_t sum = int64_t{stack->count} + amount;
    stack->count = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

Item* find(Role& role, int64_t id)
{
    const auto found = std::ranges::find(role.items, id, &Item::id);
    return found == role.items.end() ? nullptr : &*found;
}

}
