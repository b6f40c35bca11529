// The welfare centre: the welfare data, the daily sign-in, gambling and the gift pages. Each row is taken once: a
// refused or repeated request changes nothing. The client keeps its own copy of the pages and marks what it took,
// so these replies push the currencies and items only.
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/ShopSales.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kWelfareAsk{8, 32};
constexpr MessageId kSignIn{8, 27};
constexpr MessageId kGamble{8, 29};
constexpr MessageId kFund{8, 34};
constexpr MessageId kLevelGift{8, 38};
constexpr MessageId kSevenDayGift{8, 40};
constexpr MessageId kLimitedGift{8, 42};
constexpr MessageId kRanking{8, 44};
constexpr MessageId kRankingReply{8, 45};

enum Status : int32_t { kClosed = 1, kNoSuchRow = 2, kTaken = 3, kNotYet = 4, kDiamondsShort = 5, kOver = 6 };

// Null means the refusal has been sent, so callers return at once without a reply of their own.
WelfareBlock* openPage(Request& request, WelfarePage page)
{
    WelfareBlock& block = request.role().welfare.page(page);
    if (!block.open) {
        request.refuse(kClosed, "This page is closed.");
        return nullptr;
    }
    return &block;
}

// As with openPage, null means already refused. The pointer leads into the block's entries and
// holds as long as none are added or removed.
WelfareEntry* rowOf(Request& request, WelfareBlock& block, int32_t id)
{
    const auto row = std::ranges::find(block.entries, id, &WelfareEntry::id);
    if (row == block.entries.end()) {
        request.refuse(kNoSuchRow, "There is no such gift.");
        return nullptr;
    }
    return &*row;
}

// Currencies and items are pushed whatever was granted; pushGranted adds heroes, stamina and
// profile when the rewards touched them.
void grant(Request& request, const Rewards& rewards)
{
    Granted granted;
    grantRewards(request, rewards, granted);
    pushGranted(request, granted);
    request.push(push::kCurrencies);
    request.push(push::kItems);
}

// The push is the whole answer, which is why this message is registered without a status.
void askWelfare(Request& request)
{
    request.push(push::kWelfare);
}

// On this page the block's value1 counts the days signed and value2 is 1 while today's sign-in is
// open.
void signIn(Request& request)
{
    WelfareBlock* block = openPage(request, WelfarePage::SignIn);
    if (!block)
        return;
    if (block->value2 != 1) {
        request.refuse(kTaken, "You have signed in today already.");
        return;
    }
    // After four days signed this looks for row 5. Past the last row rowOf refuses, and the
    // counters have not moved yet.
    WelfareEntry* day = rowOf(request, *block, block->value1 + 1);
    if (!day)
        return;
    Role& role = request.role();
    // The row's value1 is the VIP level from which the amount doubles, 0 meaning no doubling. With
    // value1 at 2, a VIP 3 player gets 100 instead of 50.
    const bool doubled = day->value1 > 0 && role.profile.vipLevel >= day->value1;
    block->value1 += 1;
    // Closes today's sign-in; a second request then stops at the check above.
    block->value2 = 0;
    grant(request, {{day->value2, day->value3, day->value4 * (doubled ? 2 : 1)}});
    request.reply();
}

void gamble(Request& request)
{
    const int16_t stage = request.body.readShort();
    WelfareBlock* block = openPage(request, WelfarePage::Gambling);
    if (!block)
        return;
    // An end time equal to the present moment already counts as over.
    if (block->endMs <= request.nowMs()) {
        request.refuse(kOver, "The event is over.");
        return;
    }
    // The block's value1 is the last stage played: when it is 2, stage 3 alone is accepted, so no
    // stage can be repeated or skipped.
    if (stage != block->value1 + 1) {
        request.refuse(kNotYet, "Play the stages in order.");
        return;
    }
    WelfareEntry* row = rowOf(request, *block, stage);
    if (!row)
        return;
    Role& role = request.role();
    // The row's value1 is the stake here, and the player must hold it in full even though the roll
    // gives at least as much back.
    if (role.profile.diamonds < row->value1) {
        request.refuse(kDiamondsShort, "You need more diamonds.");
        return;
    }
    // The stake comes back one to three times over.
    role.profile.diamonds -= row->value1;
    const shop::Roll roll = sales::roll(request);
    // With a stake of 100, a roll of 0 returns 100 and the player breaks even, while a roll of 2
    // returns 300, a gain of 200. The cast keeps the product in 64 bits.
    role.profile.diamonds += static_cast<int64_t>(row->value1) * (1 + roll(3));
    block->value1 = stage;
    request.push(push::kCurrencies);
    request.reply();
}

/// A gift row of a page, taken once when `unlocked` holds.
template <class Unlocked>
void takeGift(Request& request, WelfarePage page, int32_t id, Unlocked unlocked)
{
    WelfareBlock* block = openPage(request, page);
    if (!block)
        return;
    WelfareEntry* row = rowOf(request, *block, id);
    if (!row)
        return;
    // On the gift pages value1 of a row is the received mark, unlike sign-in and gambling, where
    // it holds a VIP level or a stake.
    if (row->value1 != 0) {
        request.refuse(kTaken, "You have received this gift already.");
        return;
    }
    // Tested after the received mark, so a gift already taken is reported as taken even if its
    // condition no longer holds.
    if (!unlocked(*block, *row)) {
        request.refuse(kNotYet, "This gift is not unlocked yet.");
        return;
    }
    // Marked before the grant; with the check above, this is what makes a repeated request fail.
    row->value1 = 1;
    grant(request, row->rewards);
    request.reply();
}

// The row's value2 is the player level the gift asks for.
void levelGift(Request& request)
{
    const int32_t id = request.body.readInt();
    const int32_t level = request.role().profile.level;
    takeGift(request, WelfarePage::LevelGifts, id,
             [level](const WelfareBlock&, const WelfareEntry& row) { return level >= row.value2; });
}

// The block's value1 is compared with the row id itself: at 3, rows 1 to 3 can be taken.
void sevenDayGift(Request& request)
{
    const int32_t id = request.body.readInt();
    takeGift(request, WelfarePage::SevenDays, id,
             [](const WelfareBlock& block, const WelfareEntry& row) { return block.value1 >= row.id; });
}

// Needs both the purchased fund and the row's level in value2. Lacking either gives the same
// kNotYet refusal.
void fund(Request& request)
{
    const int16_t id = request.body.readShort();
    const Profile& profile = request.role().profile;
    const bool bought = profile.growthFundBought != 0;
    const int32_t level = profile.level;
    takeGift(request, WelfarePage::GrowthFund, id,
             [&](const WelfareBlock&, const WelfareEntry& row) { return bought && level >= row.value2; });
}

// Here the block's value1 is the progress and each row's value2 the threshold; reaching it exactly
// is enough.
void limitedGift(Request& request)
{
    const int16_t id = request.body.readShort();
    takeGift(request, WelfarePage::TimeLimited, id,
             [](const WelfareBlock& block, const WelfareEntry& row) { return block.value1 >= row.value2; });
}

/// The draw ranking: the role itself with its ten-draw count, the only player this server ranks.
void ranking(Request& request)
{
    // The count is value3 of the page's first row, and 0 when the page has no rows.
    const auto& rows = request.role().welfare.page(WelfarePage::HeroDraw).entries;
    ZByteBuffer body;
    // The number of ranked players, followed by the id and count of that one player.
    body.writeInt(1);
    body.writeLong(request.role().playerId);
    body.writeLong(rows.empty() ? 0 : rows.front().value3);
    // The answer travels as a message of its own, so there is no reply() and the handler is
    // registered without a status.
    request.send(kRankingReply, std::string(body.bytes()));
}

const Handler::Register kRegisterAsk{kWelfareAsk, Access::Role, StatusWidth::None, askWelfare};
const Handler::Register kRegisterSignIn{kSignIn, Access::Role, StatusWidth::Short, signIn};
const Handler::Register kRegisterGamble{kGamble, Access::Role, StatusWidth::Short, gamble};
const Handler::Register kRegisterFund{kFund, Access::Role, StatusWidth::Short, fund};
const Handler::Register kRegisterLevel{kLevelGift, Access::Role, StatusWidth::Short, levelGift};
const Handler::Register kRegisterSeven{kSevenDayGift, Access::Role, StatusWidth::Short, sevenDayGift};
const Handler::Register kRegisterLimited{kLimitedGift, Access::Role, StatusWidth::Short, limitedGift};
const Handler::Register kRegisterRanking{kRanking, Access::Role, StatusWidth::None, ranking};

}

}
