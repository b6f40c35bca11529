// The bag's actions on one item stack: selling one unit for gold, using one, and resolving some into soul stones.
#include "ZData/rows/ZItemRows.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/Inventory.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

namespace localserver {

namespace {

constexpr MessageId kSell{6, 19};
constexpr MessageId kUse{6, 50};
constexpr MessageId kResolve{6, 7};

enum Action : int32_t { kSellAction = 0, kUseAction = 1, kResolveAction = 2 };
enum Gain : int32_t { kDiamonds = 1, kEnergy = 2, kGold = 3 };
enum Status : int32_t { kNoItem = 1, kWrongAction = 2, kBadQuantity = 3, kLevelTooLow = 4 };

// Both pointers are set or both are null, so callers test the item alone before they read the row.
struct Found {
    Item* item = nullptr;
    const ZItemTable* row = nullptr;
};

/// The stack of an id with its table row, when the role has it and the table knows its code.
Found stackOf(Request& request, int64_t id)
{
    Item* item = inventory::find(request.role(), id);
    const ZItemTable* row = item ? request.tables().row<ZItemTable>(item->code) : nullptr;
    // A missing item leaves the row null, so the count is read only when the item exists. A stack
    // at zero or below counts as not owned.
    return row && item->count > 0 ? Found{item, row} : Found{};
}

// Takes the spent units off the stack, sends the new state and replies. Callers change the profile
// first, because the currencies go out from here.
void finish(Request& request, Item& item, int32_t spent)
{
    // The item refers into the vector that the next step compacts, so the count is lowered first
    // and neither the item nor the caller's pointer may be used after the erase.
    item.count -= spent;
    std::erase_if(request.role().items, [](const Item& each) { return each.count <= 0; });
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply();
}

void sell(Request& request)
{
    request.body.readShort(); // one stack
    request.body.readInt();   // one unit
    // The stack id comes last in this body, so the two fields before it have to be read to reach
    // it; the bodies of use and resolve start with the id.
    const Found found = stackOf(request, request.body.readLong());
    if (!found.item)
        return request.refuse(kNoItem, "You have no such item.");
    if (found.row->action != kSellAction)
        return request.refuse(kWrongAction, "This item cannot be sold.");
    request.role().profile.gold += found.row->sellPrice;
    finish(request, *found.item, 1);
}

void use(Request& request)
{
    const Found found = stackOf(request, request.body.readLong());
    request.body.readInt(); // one unit
    if (!found.item)
        return request.refuse(kNoItem, "You have no such item.");
    if (found.row->action != kUseAction)
        return request.refuse(kWrongAction, "This item cannot be used.");
    Profile& profile = request.role().profile;
    // A level equal to the required one is enough: with a use level of 10, level 9 is refused and
    // level 10 passes.
    if (profile.level < found.row->useLevel)
        return request.refuse(kLevelTooLow, "Your level is too low.");
    switch (found.row->gainKind) {
    case kDiamonds: profile.diamonds += found.row->gainAmount; break;
    case kEnergy: profile.energy += found.row->gainAmount; break;
    case kGold: profile.gold += found.row->gainAmount; break;
    default: break;
    }
    finish(request, *found.item, 1);
}

void resolve(Request& request)
{
    const Found found = stackOf(request, request.body.readLong());
    const int32_t quantity = request.body.readInt();
    if (!found.item)
        return request.refuse(kNoItem, "You have no such item.");
    if (found.row->action != kResolveAction)
        return request.refuse(kWrongAction, "This item cannot be resolved.");
    // The lower bound matters as much as the upper one: a quantity of -3 would add three to the
    // stack and take three soul stones away. From a stack of 5, resolving 3 leaves 2, and
    // resolving 5 removes the stack.
    if (quantity < 1 || quantity > found.item->count)
        return request.refuse(kBadQuantity, "You do not have that many.");
    // One soul stone for each item resolved, as the resolve popup promises.
    request.role().profile.soulStones += quantity;
    finish(request, *found.item, quantity);
}

const Handler::Register kRegisters[] = {
    {kSell, Access::Role, StatusWidth::Int, sell},
    {kUse, Access::Role, StatusWidth::Short, use},
    {kResolve, Access::Role, StatusWidth::Int, resolve},
};

}

}
