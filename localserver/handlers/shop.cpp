// The shop: the treasure draw, the mysterious and soul-stone shops' refreshes and purchases, and the exchange shops.
// Prices come from the design tables (the draw) and the server's own stock (the mysterious shop); a refused request
// changes nothing.
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZShopRows.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/ShopSales.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"
#include "localserver/tables/Tables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace localserver {

namespace {

constexpr MessageId kDraw{11, 9};
constexpr MessageId kHeroDraw{11, 34};
constexpr MessageId kMysteriousRefresh{11, 13};
constexpr MessageId kMysteriousBuy{11, 15};
constexpr MessageId kSoulStoneRefresh{11, 40};
constexpr MessageId kSoulStoneBuy{11, 42};
constexpr MessageId kExchange{11, 44};
constexpr MessageId kExchangeRefresh{11, 53};

using namespace sales;

constexpr int32_t kGoldDraw = 1;
constexpr int32_t kDiamondDraw = 2;
constexpr int32_t kOnce = 1;
// A code in the request, not a number of draws; drawPrizes turns it into ten.
constexpr int32_t kTen = 2;
// Ten minutes, or 600,000 ms, counted from the moment a free draw is taken.
constexpr int64_t kGoldFreeEveryMs = 10 * 60 * 1000;
constexpr int64_t kDiamondFreeEveryMs = 48 * 3600 * 1000LL;
/// The heroes a draw may bring; each has its standing figure.
constexpr std::array<int32_t, 3> kDrawHeroes{101, 105, 109};
/// The items of a draw: code and amount.
constexpr std::array<std::array<int32_t, 2>, 8> kDrawItems{
    {{1001, 1}, {1003, 1}, {1101, 2}, {1102, 1}, {1201, 2}, {1202, 1}, {1301, 2}, {1302, 1}}};
constexpr int32_t kSoulStonesForKnownHero = 10;
/// The guide step whose closing sends the guide's gold draw.
constexpr int32_t kGuideGoldDrawStep = 8;

// One prize as the client is told of it. The item has already been given, or the hero added, when
// a result is built; grade and star stay 0 in the draws here, and the text is filled only for a
// hero who came as soul stones.
struct Result {
    int32_t kind = 0; // 1 hero, 2 item
    int32_t id = 0;
    int32_t amount = 0;
    int32_t grade = 0;
    int32_t star = 0;
    std::string text;
};

// Adds the hero to the role, or gives soul stones if the role has that hero. The result keeps kind
// 1 and the hero's code in both cases, and only the text tells of the exchange. Since the role
// changes at once, a later draw of the same ten sees a hero that an earlier one brought.
Result heroResult(Request& request, Role& role, int32_t code)
{
    Result r{1, code, 1, 0, 0, ""};
    if (std::ranges::find(role.heroes, code, &Hero::code) == role.heroes.end()) {
        Hero hero;
        hero.code = code;
        role.heroes.push_back(hero);
        return r;
    }
    // A hero the player has already comes as its soul stones.
    const ZHeroTable* row = request.tables().row<ZHeroTable>(code);
    if (row && row->soulStoneCode != 0) {
        shop::giveItems(role, row->soulStoneCode, kSoulStonesForKnownHero);
        r.text = fmt::format("[0XFFFFE060,Already in your team:] {} soul stones instead", kSoulStonesForKnownHero);
    }
    return r;
}

Result itemResult(Role& role, const shop::Roll& roll)
{
    // Each entry is equally likely, and the roll is used as an index, so it has to stay below the
    // 8 entries of the list.
    const auto& pick = kDrawItems[roll(static_cast<uint32_t>(kDrawItems.size()))];
    shop::giveItems(role, pick[0], pick[1]);
    return {2, pick[0], pick[1], 0, 0, ""};
}

/// One draw's prizes. A diamond draw brings a hero while the player has at most one, so that a new player's first
/// draw does; a ten-draw of diamonds holds at least one hero.
/// A hero of the draws that the role does not have yet; 0 when it has them all.
int32_t newDrawHero(const Role& role, const shop::Roll& roll)
{
    // With 101 and 109 in the team, only 105 is left and is certain to be picked. With all three
    // there, the function returns 0 without rolling.
    std::vector<int32_t> missing;
    for (const int32_t code : kDrawHeroes)
        if (std::ranges::find(role.heroes, code, &Hero::code) == role.heroes.end())
            missing.push_back(code);
    return missing.empty() ? 0 : missing[roll(static_cast<uint32_t>(missing.size()))];
}

/// The new-player guide's gold draw brings all the soul stones of a hero to recruit next.
std::optional<Result> guideStones(Request& request, Role& role, const shop::Roll& roll)
{
    const int32_t code = newDrawHero(role, roll);
    const ZHeroRecruitTable* recruit = nullptr;
    // The table is searched by hero code rather than by key, and the search runs to the end, so
    // the last matching row would count if there were several.
    for (const auto& [key, row] : request.tables().rows<ZHeroRecruitTable>())
        if (row.heroCode == code)
            recruit = &row;
    // Without a recruit row nothing is given, and drawPrizes goes on with an ordinary draw.
    if (!recruit)
        return std::nullopt;
    shop::giveItems(role, recruit->soulStoneCode, recruit->stoneNeed);
    return Result{2, recruit->soulStoneCode, recruit->stoneNeed, 0, 0, ""};
}

// Rolls the prizes and gives them to the role as it goes. Payment must therefore be settled before
// the call, and the hero and item lists pushed after it.
std::vector<Result> drawPrizes(Request& request, Role& role, int32_t type, int32_t count, const shop::Roll& roll)
{
    const int n = count == kTen ? 10 : 1;
    // The guide's single draws: the diamond draw once its step closed, the gold draw once its own did.
    const int32_t guideStep = role.profile.guideStep;
    // This depends only on the guide step, so a single gold draw takes this branch for as long as
    // the role stands at that step.
    if (count == kOnce && type == kGoldDraw && guideStep == kGuideGoldDrawStep)
        if (auto stones = guideStones(request, role, roll))
            return {*stones};
    // The chance is in percent: a roll from 0 to 29 brings a hero in a diamond draw, and a roll
    // from 0 to 4 in a gold draw.
    const uint32_t heroChance = type == kDiamondDraw ? 30 : 5;
    // Picks the place of the certain hero in advance. A ten-draw of diamonds gets a place from 0
    // to 9, and the other nine still have their 30 percent each; a single draw can only get place
    // 0. The value -1 matches no draw, so then chance alone decides.
    const int guaranteed = type == kDiamondDraw && (count == kTen || role.heroes.size() <= 1)
                               ? static_cast<int>(roll(static_cast<uint32_t>(n)))
                               : -1;
    std::vector<Result> results;
    for (int k = 0; k < n; ++k) {
        const bool hero = k == guaranteed || roll(100) < heroChance;
        // A new player's first hero is one more for the team, not the stones of the one they chose.
        const int32_t fresh = role.heroes.size() <= 1 ? newDrawHero(role, roll) : 0;
        // The team size is read anew for each draw. A role with one hero gets a missing one first;
        // from then on it has two, and the later draws choose among all three heroes, known ones
        // included.
        const int32_t code = fresh != 0 ? fresh : kDrawHeroes[roll(kDrawHeroes.size())];
        results.push_back(hero ? heroResult(request, role, code) : itemResult(role, roll));
    }
    return results;
}

// Sends the reply itself, so it comes last, after the pushes. Each result is five numbers and a
// text, in the order that the client reads them.
void writeResults(Request& request, const std::vector<Result>& results)
{
    ZByteBuffer payload;
    payload.writeInt(static_cast<int32_t>(results.size()));
    for (const Result& r : results) {
        for (const int32_t value : {r.kind, r.id, r.amount, r.grade, r.star})
            payload.writeInt(value);
        payload.writeString(r.text);
    }
    request.reply(payload.bytes());
}

void draw(Request& request)
{
    const int32_t type = request.body.readInt();
    const int32_t count = request.body.readInt();
    const ZFindTreasureTable* row = request.tables().row<ZFindTreasureTable>(type);
    // The type is checked as well as the row, since the table may answer for keys other than the
    // two draws offered here.
    if ((type != kGoldDraw && type != kDiamondDraw) || (count != kOnce && count != kTen) || !row) {
        request.refuse(kBadRequest, "That draw is not offered.");
        return;
    }
    Role& role = request.role();
    auto& shops = role.shops;
    const int64_t now = request.nowMs();
    const bool gold = row->currency == 1;
    // The purse follows the currency in the table row, not the draw type. It is a reference, so
    // the payment comes straight off the role's balance.
    int64_t& purse = gold ? role.profile.gold : role.profile.diamonds;
    // Only a single draw can be free. The gold draw needs both a free draw left and its waiting
    // time over; the diamond draw needs only the time.
    const bool free = count == kOnce && (type == kGoldDraw ? shops.freeDraws >= 1 && now >= shops.nextFreeDraw1Ms
                                                           : now >= shops.nextFreeDraw2Ms);
    // The price of ten comes from its own column and need not be ten times the single price.
    const int64_t price = free ? 0 : (count == kOnce ? row->price : row->tenDrawPrice);
    if (!pay(request, purse, price, gold ? kGoldShort : kDiamondsShort,
             gold ? "You need more gold." : "You need more diamonds."))
        return;
    // The free draw is used up only after the payment step has passed. The next waiting time runs
    // from now, not from when this draw fell due, so unused time does not add up to several free
    // draws.
    if (free && type == kGoldDraw) {
        --shops.freeDraws;
        shops.nextFreeDraw1Ms = now + kGoldFreeEveryMs;
    } else if (free) {
        shops.nextFreeDraw2Ms = now + kDiamondFreeEveryMs;
    }
    // The prizes change heroes and items, so they are drawn before those lists go out.
    const std::vector<Result> results = drawPrizes(request, role, type, count, roll(request));
    request.push(push::kCurrencies);
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kTreasureDraw);
    writeResults(request, results);
}

/// The welfare centre's limited-time draw: diamonds only, one or ten, while its page is open and running. A draw
/// of ten always brings a hero.
void heroDraw(Request& request)
{
    const int32_t kind = request.body.readInt();
    const int32_t count = request.body.readInt();
    Role& role = request.role();
    // A reference to the role's own page, so the spending recorded further down stays with the
    // role.
    WelfareBlock& block = role.welfare.page(WelfarePage::HeroDraw);
    if (kind != 2 || (count != kOnce && count != kTen) || !block.open) {
        request.refuse(kBadRequest, "That draw is not offered.");
        return;
    }
    // The end time itself is already too late: a draw that arrives exactly at endMs is refused.
    if (block.endMs <= request.nowMs()) {
        request.refuse(kNotForSale, "The draw is over.");
        return;
    }
    // The page holds its own prices, value1 for one draw and value2 for ten; the treasure table is
    // not consulted.
    const int64_t price = count == kOnce ? block.value1 : block.value2;
    if (!payDiamonds(request, price))
        return;
    // The first entry keeps a running total of the diamonds spent on this draw: two single draws
    // at 100 add 200. The check is needed because a page without entries has no front element.
    if (!block.entries.empty())
        block.entries.front().value3 += static_cast<int32_t>(price);
    // Passing the diamond type brings the higher hero chance and the certain hero of a ten-draw,
    // and keeps the guide's gold draw out of this path.
    const std::vector<Result> results = drawPrizes(request, role, kDiamondDraw, count, roll(request));
    request.push(push::kCurrencies);
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kTreasureDraw);
    writeResults(request, results);
}

void refreshMysterious(Request& request)
{
    if (!restockMysteriousShop(request))
        return;
    // Counted only once the restock has succeeded, so a refused refresh leaves the count as it
    // was.
    ++request.role().shops.mysteriousRefreshes;
    request.reply();
}

void buyMysterious(Request& request)
{
    const int32_t goodsId = request.body.readInt();
    Role& role = request.role();
    Good* good = goodOnSale(request, role.shops.mysterious, goodsId);
    if (!good)
        return;
    // The mysterious shop takes diamonds (1) and gold (2) only.
    const int32_t currency = good->value4;
    // This must come before the purse is chosen, because that choice treats everything other than
    // 1 as gold.
    if (currency != 1 && currency != 2) {
        request.refuse(kNotForSale, "That is not for sale.");
        return;
    }
    int64_t& purse = currency == 1 ? role.profile.diamonds : role.profile.gold;
    // For these goods value4 is the currency and value5 the price; the exchange shops use the same
    // fields differently.
    if (!pay(request, purse, good->value5, currency == 1 ? kDiamondsShort : kGoldShort,
             currency == 1 ? "You need more diamonds." : "You need more gold."))
        return;
    // The goods are handed over only after the payment, and before the pushes that show the stock,
    // the items and the balance.
    handOver(role, *good);
    request.push(push::kMysteriousShop);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply();
}

void refreshSoulStones(Request& request)
{
    Role& role = request.role();
    // A price set on the role wins; zero or less means none is set, and the shop's default
    // applies.
    const int32_t price =
        role.shops.soulStoneRefreshPrice > 0 ? role.shops.soulStoneRefreshPrice : shop::kSoulStoneRefreshPrice;
    // The stock is replaced only after the diamonds are paid, so a refused refresh keeps the goods
    // on show.
    if (!payDiamonds(request, price))
        return;
    shop::stockSoulStoneShop(role, request.nowMs());
    request.push(push::kSoulStoneShop);
    request.push(push::kCurrencies);
    request.reply();
}

void buySoulStoneGood(Request& request)
{
    const int32_t goodsId = request.body.readInt();
    Role& role = request.role();
    // Only goods priced in soul stones (currency 5) are sold here.
    Good* good = goodOnSale(request, role.shops.soulStone, goodsId);
    if (!good)
        return;
    if (good->value4 != 5) {
        request.refuse(kNotForSale, "That is no longer on sale.");
        return;
    }
    // The soul stones are taken from the profile's balance, which is separate from the soul stone
    // items that a draw can give.
    if (!pay(request, role.profile.soulStones, good->value5, kPurseShort, "You need more soul stones."))
        return;
    handOver(role, *good);
    request.push(push::kSoulStoneShop);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply();
}

// Any type that is neither the rift nor the honour shop gives the exploration shop's list, so the
// caller has to reject unknown types first.
MessageId exchangePush(int32_t shopType)
{
    return shopType == shop::kRiftShop     ? push::kSpaceRiftShop
           : shopType == shop::kHonourShop ? push::kArenaExchange
                                           : push::kExploreExchange;
}

void exchange(Request& request)
{
    const int32_t shopType = request.body.readInt();
    const int32_t goodsId = request.body.readInt();
    Role& role = request.role();
    std::vector<Good>* goods = shop::exchangeGoods(role, shopType);
    // This also guards the purse lookup below, which is dereferenced without a test of its own.
    if (!goods) {
        request.refuse(kBadRequest, "There is no such shop.");
        return;
    }
    const auto good = std::ranges::find(*goods, goodsId, &Good::id);
    // In these shops value5 is the shop type, value4 the number of exchanges allowed and value6
    // the price. A good marked for another shop is refused even if its id is found.
    if (good == goods->end() || good->value5 != shopType) {
        request.refuse(kNotForSale, "That is no longer on offer.");
        return;
    }
    std::vector<int32_t>& counts = shop::exchangeCounts(role, shopType);
    // The counts match the goods by position, so the list is brought to the same length before it
    // is indexed; new places start at 0.
    counts.resize(goods->size(), 0);
    // A reference into the role's list, so raising it records the exchange. For the third good the
    // index is 2; with a limit of 5, a count of 4 still passes and becomes 5, and the next request
    // is refused.
    int32_t& count = counts[static_cast<size_t>(good - goods->begin())];
    if (count >= good->value4) {
        request.refuse(kNoneLeft, "No exchanges of that are left.");
        return;
    }
    if (!pay(request, *shop::exchangePurse(role, shopType), good->value6, kPurseShort,
             shopType == shop::kHonourShop ? "You need more honour." : "You need more badges."))
        return;
    ++count;
    shop::giveItems(role, good->itemCode, good->count);
    request.push(push::kExchangeCounts);
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.reply();
}

void refreshExchange(Request& request)
{
    const int32_t shopType = request.body.readInt();
    Role& role = request.role();
    // Only the existence of the shop matters here. Without this check an unknown type would be
    // charged the exploration shop's price.
    if (!shop::exchangeGoods(role, shopType)) {
        request.refuse(kBadRequest, "There is no such shop.");
        return;
    }
    const int32_t price = shopType == shop::kRiftShop     ? role.shops.spaceShopRefreshPrice
                          : shopType == shop::kHonourShop ? role.shops.arenaExchangeRefreshPrice
                                                          : role.shops.exploreExchangeRefreshPrice;
    if (!payDiamonds(request, price))
        return;
    shop::stockExchangeShop(role, shopType);
    // The goods and the counts both go out, because a count means something only beside the good
    // at the same position.
    request.push(exchangePush(shopType));
    request.push(push::kExchangeCounts);
    request.push(push::kCurrencies);
    request.reply();
}

// The handlers here call request.role() without asking whether there is one, so they rely on
// Access::Role. The two draws use an Int status and the other six messages a Short one.
const Handler::Register kRegisterDraw{kDraw, Access::Role, StatusWidth::Int, draw};
const Handler::Register kRegisterHeroDraw{kHeroDraw, Access::Role, StatusWidth::Int, heroDraw};
const Handler::Register kRegisterRefresh{kMysteriousRefresh, Access::Role, StatusWidth::Short, refreshMysterious};
const Handler::Register kRegisterBuy{kMysteriousBuy, Access::Role, StatusWidth::Short, buyMysterious};
const Handler::Register kRegisterSoulRefresh{kSoulStoneRefresh, Access::Role, StatusWidth::Short, refreshSoulStones};
const Handler::Register kRegisterSoulBuy{kSoulStoneBuy, Access::Role, StatusWidth::Short, buySoulStoneGood};
const Handler::Register kRegisterExchange{kExchange, Access::Role, StatusWidth::Short, exchange};
const Handler::Register kRegisterExchangeRefresh{kExchangeRefresh, Access::Role, StatusWidth::Short, refreshExchange};

}

}
