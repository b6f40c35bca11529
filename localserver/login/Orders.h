// The server's own price list and the orders of the simulated payments. An order is credited once, whichever
// notice or receipt comes first and however often they come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Database;
class RoleStore;
class Tables;

struct Product {
    int32_t id = 0;
    /// Sent back by the client with its order.
    std::string text;
    std::string name;
    /// Whole yuan, as text.
    std::string price;
    int64_t diamonds = 0;
};

/// Every product, for every sub channel.
const std::vector<Product>& products();
const Product* findProduct(int32_t id);

struct Order {
    std::string id;
    int64_t accountId = 0;
    int32_t productId = 0;
    bool credited = false;
};

class Orders {
public:
    Orders(Database& db, RoleStore& roles, int64_t nowMs) : db_(db), roles_(roles), nowMs_(nowMs) {}

    /// A new open order of the account.
    std::string open(int64_t accountId, int32_t productId);
    std::optional<Order> find(std::string_view orderId);
    /// Adds the product's diamonds to the account's role, and to what it has charged, unless the order was credited
    /// before; true when it was credited now. With `tables`, the VIP level rises to what has been charged. Runs in
    /// the caller's transaction.
    bool credit(std::string_view orderId, const Tables* tables = nullptr);

private:
    Database& db_;
    RoleStore& roles_;
    int64_t nowMs_;
};

/// Credits an order in one transaction and then tells the account's connections the new totals. False when the
/// order is unknown; true also when it had been credited before.
class Server;
bool creditAndPush(Server& server, std::string_view orderId);

}
