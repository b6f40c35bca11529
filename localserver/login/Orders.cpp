/*
 * Keeps a fixed price list and turns a paid order into diamonds and VIP progress once. An order is
 * opened as an uncredited row, looked up by its random id, and credited by changing the role and
 * setting the row's flag. creditAndPush does the lookup and the crediting in one transaction and
 * sends the pushes after it.
 */
#include "localserver/login/Orders.h"

#include "ZData/rows/ZVipArenaRows.h"

#include "localserver/Server.h"
#include "localserver/core/Core.h"
#include "localserver/db/Schema.h"
#include "localserver/login/SignInTexts.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/RoleStore.h"

namespace localserver {
namespace {

const Schema::Part kTables{
    "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, account_id INTEGER NOT NULL, "
    "product_id INTEGER NOT NULL, credited INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL);"};

}

const std::vector<Product>& products()
{
    // The product ids are those of the recharge table's rows.
    static const std::vector<Product> all{
        {101, "orv.gems.60", "60 diamonds", "6", 60},
        {102, "orv.gems.300", "300 diamonds", "30", 330},
        {103, "orv.gems.680", "680 diamonds", "68", 760},
        {104, "orv.gems.1980", "1980 diamonds", "198", 2260},
        {105, "orv.pass.month", "Monthly pass", "30", 300},
        {106, "orv.fund.growth", "Growth fund", "68", 680},
        {107, "orv.gift.permanent", "Permanent gift", "128", 1280},
    };
    return all;
}

const Product* findProduct(int32_t id)
{
    for (const auto& product : products())
        if (product.id == id)
            return &product;
    return nullptr;
}

std::string Orders::open(int64_t accountId, int32_t productId)
{
    const std::string id = randomHex(12);
    db_.prepare("INSERT INTO orders (order_id, account_id, product_id, created_ms) VALUES (?, ?, ?, ?)")
        .bind(1, id)
        .bind(2, accountId)
        .bind(3, productId)
        .bind(4, nowMs_)
        .run();
    return id;
}

std::optional<Order> Orders::find(std::string_view orderId)
{
    auto row = db_.prepare("SELECT account_id, product_id, credited FROM orders WHERE order_id = ?");
    if (!row.bind(1, orderId).step())
        return std::nullopt;
    return Order{std::string(orderId), row.integer(0), static_cast<int32_t>(row.integer(1)), row.integer(2) != 0};
}

bool Orders::credit(std::string_view orderId, const Tables* tables)
{
    const auto order = find(orderId);
    // A repeated notice stops here, before anything is added.
    if (!order || order->credited)
        return false;
    const Product* product = findProduct(order->productId);
    auto role = roles_.loadByAccount(order->accountId);
    // The flag stays unset here, so a later notice can still credit the order once the account has
    // a role.
    if (!product || !role)
        return false;
    // save takes the role as loaded beside the changed one, so this copy must be made before the
    // first change.
    const Role before = *role;
    // Product 102 adds 330 here and the same 330 to chargeTotal.
    role->profile.diamonds += product->diamonds;
    // What was charged counts towards the VIP levels, in the diamonds it bought.
    role->profile.chargeTotal += static_cast<int32_t>(product->diamonds);
    // The VIP row of level n + 1 holds what must have been charged to reach it.
    while (tables) {
        // At level 0 this reads row 2; if its need is met, the level becomes 1 and row 3 is tried,
        // so one large purchase can pass several levels.
        const auto* next = tables->row<ZVipTable>(role->profile.vipLevel + 2);
        if (!next || next->rechargeNeed <= 0 || role->profile.chargeTotal < next->rechargeNeed)
            break;
        ++role->profile.vipLevel;
    }
    roles_.save(before, *role);
    // Role and flag must change in the same transaction: diamonds saved without the flag could be
    // added again.
    db_.prepare("UPDATE orders SET credited = 1 WHERE order_id = ?").bind(1, orderId).run();
    return true;
}

bool creditAndPush(Server& server, std::string_view orderId)
{
    std::optional<Order> order;
    bool creditedNow = false;
    server.transact([&](Core& core) {
        Orders orders(core.db(), core.roles(), core.clock().nowMs());
        order = orders.find(orderId);
        creditedNow = order && orders.credit(orderId, &core.tables());
    });
    if (!order)
        return false;
    if (creditedNow) {
        // The client redraws from the pushes: the profile with the diamonds, then the shop state.
        server.push(order->accountId, push::kProfile);
        server.push(order->accountId, push::kTreasureDraw);
    }
    // True tells that the order is known, not that this call credited it.
    return true;
}

}
