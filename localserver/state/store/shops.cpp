// Treasure draws, shops, exchanges, purchase counts and bought VIP gifts.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores role.shops in four tables: a row of counters, the purchase counts, the exchange counts
// and the goods on sale. The goods of five shops have the same row type and share one table, with
// the shop as the kind. The counter row holds the single values such as captions, refresh prices
// and draw times, and its comparison ignores the seven lists, which have their own sections.
const RowTable<Shops> kCounters{
    "shop_counters",
    {column("free_draws", &Shops::freeDraws), column("free_draw_limit", &Shops::freeDrawLimit),
     column("next_free_draw1_ms", &Shops::nextFreeDraw1Ms), column("next_free_draw2_ms", &Shops::nextFreeDraw2Ms),
     column("double_draw_end_ms", &Shops::doubleDrawEndMs), column("shop_value3", &Shops::shopValue3),
     column("mysterious_caption", &Shops::mysteriousCaption),
     column("mysterious_refreshes", &Shops::mysteriousRefreshes),
     column("mysterious_refresh_price", &Shops::mysteriousRefreshPrice),
     column("soul_stone_refresh_ms", &Shops::soulStoneRefreshMs),
     column("soul_stone_refresh_price", &Shops::soulStoneRefreshPrice),
     column("arena_exchange_caption", &Shops::arenaExchangeCaption),
     column("arena_exchange_refresh_price", &Shops::arenaExchangeRefreshPrice),
     column("explore_exchange_caption", &Shops::exploreExchangeCaption),
     column("explore_exchange_refresh_price", &Shops::exploreExchangeRefreshPrice),
     column("space_shop_refresh_price", &Shops::spaceShopRefreshPrice),
     column("vip_gifts_bought", &Shops::vipGiftsBought)}};
const ListTable<PurchaseCount> kPurchases{
    "purchase_counts", {column("purchase_kind", &PurchaseCount::kind), column("count", &PurchaseCount::count)}};
const ListTable<ExchangeCounts> kExchangeCounts{
    "exchange_counts", {column("shop_type", &ExchangeCounts::shopType), column("counts", &ExchangeCounts::counts)}};
// The kind is the shop (`ShopKind`).
const ListTable<Good> kGoods{"goods",
                             {column("goods_id", &Good::id), column("item_code", &Good::itemCode),
                              column("count", &Good::count), column("value4", &Good::value4),
                              column("value5", &Good::value5), column("value6", &Good::value6)}};

// Gives a copy with all seven lists emptied, for comparing the counter row alone. A new shop whose
// goods get their own section has to be added to the emptied lists, or each change of its goods
// would also make the counter row look changed.
Shops countersOf(const Shops& shops)
{
    Shops counters = shops;
    counters.purchases = {};
    counters.exchangeCounts = {};
    // The chain runs from right to left: spaceRift is emptied first, then its empty list is
    // assigned to exploreExchange and so on up to mysterious. This relies on the five lists having
    // the same type.
    counters.mysterious = counters.soulStone = counters.arenaExchange = counters.exploreExchange =
        counters.spaceRift = {};
    return counters;
}

// The number stored as the kind is the enumerator's own value. Renumbering ShopKind would
// therefore make goods saved for one shop load into another, or into none.
int64_t kindOf(ShopKind shop)
{
    return static_cast<int64_t>(shop);
}

// The load and save pass the whole of role.shops, but kCounters has columns for the single values
// only. When a purchase count rises from 2 to 3 this comparison still returns true and
// kPurchaseList carries the change; a new mysteriousRefreshes makes it false.
const RoleSection kCounterRow{kCounters.schema(),
                              [](Database& db, Role& role) { kCounters.load(db, role.playerId, role.shops); },
                              [](Database& db, const Role& role) { kCounters.save(db, role.playerId, role.shops); },
                              [](const Role& a, const Role& b) { return countersOf(a.shops) == countersOf(b.shops); }};
const RoleSection kPurchaseList = listSection(
    kPurchases, [](auto& role) -> auto& { return role.shops.purchases; });
const RoleSection kExchangeCountList = listSection(
    kExchangeCounts, [](auto& role) -> auto& { return role.shops.exchangeCounts; });
// The five goods sections differ only in their accessor and kind, and the two must name the same
// shop. Two sections with the same kind would share the same rows of the goods table.
const RoleSection kMysterious = listSection(
    kGoods, [](auto& role) -> auto& { return role.shops.mysterious; }, kindOf(ShopKind::Mysterious));
const RoleSection kSoulStone = listSection(
    kGoods, [](auto& role) -> auto& { return role.shops.soulStone; }, kindOf(ShopKind::SoulStone));
const RoleSection kArenaExchange = listSection(
    kGoods, [](auto& role) -> auto& { return role.shops.arenaExchange; }, kindOf(ShopKind::ArenaExchange));
const RoleSection kExploreExchange = listSection(
    kGoods, [](auto& role) -> auto& { return role.shops.exploreExchange; }, kindOf(ShopKind::ExploreExchange));
const RoleSection kSpaceRift = listSection(
    kGoods, [](auto& role) -> auto& { return role.shops.spaceRift; }, kindOf(ShopKind::SpaceRift));

}

}
