/*
 * Decodes the welfare messages into one map per page and answers whether a reward is waiting
 * there. The message is positional: blocks come in enum order, and each open block must be read to
 * its end before the next id can be read. A full refresh therefore empties the containers first
 * and fills them block by block. End times become remaining milliseconds during decoding, the
 * frame tick runs them down, and the setters change the state of single rows between refreshes.
 */
#include "ZData/welfare/ZWeflare.h"

#include "ZData/format/ZByteBuffer.h"

namespace {

std::vector<ZWeflare::SWItemInfo> readItems(ZByteBuffer* buf)
{
    std::vector<ZWeflare::SWItemInfo> items;
    const int32_t count = buf->readInt();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        auto& item = items.emplace_back();
        item.kind = buf->readInt();
        item.id = buf->readInt();
        item.amount = buf->readInt();
    }
    return items;
}

// Level gifts, growth-fund rows, seven-day rows and limited-time rows: three numbers and their rewards.
template <class Row>
void readRows(ZByteBuffer* buf, ZBucketMap<int32_t, Row>& rows, int32_t count, int32_t Row::*first,
              int32_t Row::*second, int32_t Row::*third)
{
    // The member pointers decide which field takes each of the three numbers, so their order at
    // the call must match the message. The first one also names the map key.
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        Row row;
        row.*first = buf->readInt();
        row.*second = buf->readInt();
        row.*third = buf->readInt();
        row.rewards = readItems(buf);
        // Copied out beforehand so the key does not depend on a row that is moved in the same
        // call.
        const int32_t key = row.*first;
        rows.set(key, std::move(row));
    }
}

}

// Drops the ranking too, although that list is filled by a message of its own.
void ZWeflare::deleteMapInfo()
{
    signIns.clear();
    gamblings.clear();
    levelGifts.clear();
    growthFunds.clear();
    sevenDays.clear();
    timeLimitGifts.clear();
    draws.clear();
    ranks.clear();
    openBlocks.clear();
}

void ZWeflare::refreshWeflareInfo(ZByteBuffer* buf)
{
    deleteMapInfo();
    // One clock reading serves the whole message, so its end times are all measured from the same
    // instant.
    const int64_t now = zstate::nowMs();
    // Indexed by block number, so the order here must follow EBlock.
    bool* hot[BlockCount] = {&signInFlag,    &gamblingFlag,  &levelGiftFlag, &growthFundFlag,
                             &sevenDaysFlag, &timeLimitFlag, &drawFlag,      &lastFlag};
    for (int block = 0; block < BlockCount; ++block) {
        const int32_t id = buf->readInt();
        // A closed block is just its id and a zero. Neither flag nor body follows, so the next
        // number is already the next block's id.
        if (buf->readInt() == 0)
            continue;
        openBlocks.push_back(id);
        *hot[block] = buf->readInt() == 1;
        readBlockBody(static_cast<EBlock>(block), buf, now);
    }
}

void ZWeflare::readBlockBody(EBlock block, ZByteBuffer* buf, int64_t now)
{
    switch (block) {
    case SignIn: {
        signInValue = buf->readInt();
        canSignIn = buf->readInt();
        signInCount = buf->readInt();
        for (int64_t i = 0; buf->hasEntry(i, signInCount); ++i) {
            // Braces guarantee evaluation from left to right, so the five reads fill the fields in
            // message order. Function-call parentheses would leave the order open.
            SWSignInData day{buf->readInt(), buf->readInt(), buf->readInt(), buf->readInt(), buf->readInt()};
            signIns.set(day.day, day);
        }
        break;
    }
    case Gambling:
        gamblingTimeLeft = buf->readLong() - now;
        gamblingValue = buf->readInt();
        gamblingCount = buf->readInt();
        for (int64_t i = 0; buf->hasEntry(i, gamblingCount); ++i) {
            SWGamblingData stage{buf->readInt(), buf->readInt(), buf->readInt(), buf->readInt()};
            gamblings.set(stage.stageId, stage);
        }
        break;
    case LevelGift:
        readRows(buf, levelGifts, buf->readInt(), &SWLevelGiftData::id, &SWLevelGiftData::state,
                 &SWLevelGiftData::level);
        break;
    case GrowthFund:
        // This value precedes the row count, so it needs its own statement before the call that
        // reads the count as an argument.
        growthFundValue = buf->readInt();
        readRows(buf, growthFunds, buf->readInt(), &SWGrowthFundData::id, &SWGrowthFundData::state,
                 &SWGrowthFundData::level);
        break;
    case SevenDays:
        currentDay = buf->readInt();
        readRows(buf, sevenDays, buf->readInt(), &SWSevenDaysGiftData::day, &SWSevenDaysGiftData::state,
                 &SWSevenDaysGiftData::picture);
        break;
    case TimeLimit:
        timeLimitTimeLeft = buf->readLong() - now;
        timeLimitAmount = buf->readInt();
        timeLimitCount = buf->readInt();
        readRows(buf, timeLimitGifts, timeLimitCount, &SWTimeLimitGiftData::id, &SWTimeLimitGiftData::state,
                 &SWTimeLimitGiftData::threshold);
        break;
    case Draw: {
        drawTimeLeft = buf->readLong() - now;
        drawValue1 = buf->readInt();
        drawValue2 = buf->readInt();
        const int32_t count = buf->readInt();
        for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
            SWLimitThatCardData card;
            card.id = buf->readInt();
            card.heroCode = buf->readInt();
            card.cardBackground = buf->readString();
            card.heroPicture = buf->readString();
            card.stars = buf->readInt();
            const int32_t id = card.id;
            draws.set(id, std::move(card));
        }
        break;
    }
    // No body is read for the permanent gifts, and BlockCount is only the number of blocks.
    case PermanentGift:
    case BlockCount: break;
    }
}

void ZWeflare::refreshWelfareRankInfo(ZByteBuffer* buf)
{
    ranks.clear();
    const int32_t count = buf->readInt();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        // The ranking popup shows 32-bit values; the server sends 64.
        const auto playerId = static_cast<int32_t>(buf->readLong());
        const auto value = static_cast<int32_t>(buf->readLong());
        ranks.push_back({playerId, value});
    }
}

void ZWeflare::updateEndTime(float dt)
{
    // Advanced once per tick and shared, so the three countdowns lose the same amount of time.
    const int64_t ms = frameMs_.advance(dt);
    zstate::countDownToZero(gamblingTimeLeft, ms);
    zstate::countDownToZero(timeLimitTimeLeft, ms);
    zstate::countDownToZero(drawTimeLeft, ms);
}

bool ZWeflare::getIsReceiveLevelGigt(int playerLevel) const
{
    for (const auto& [id, gift] : levelGifts)
        if (gift.state == 0 && gift.level <= playerLevel)
            return true;
    return false;
}

bool ZWeflare::getIsReceiveGrwothFund(int playerLevel, bool fundBought) const
{
    if (!fundBought)
        return false;
    for (const auto& [id, fund] : growthFunds)
        if (fund.state == 0 && fund.level <= playerLevel)
            return true;
    return false;
}

// Earlier days count as well: on day 3, an uncollected gift of day 1 still answers true.
bool ZWeflare::getIsSevenDaysGift() const
{
    for (const auto& [day, gift] : sevenDays)
        if (gift.state == 0 && gift.day <= currentDay)
            return true;
    return false;
}

bool ZWeflare::getIsTimeLimitGift() const
{
    // Strictly above the threshold, as the server counts it.
    for (const auto& [id, gift] : timeLimitGifts)
        if (gift.state == 0 && gift.threshold < timeLimitAmount)
            return true;
    return false;
}

// An id without a row changes nothing and creates no entry.
void ZWeflare::setGrowthFundRecieveState(int id, int state)
{
    if (auto* fund = growthFunds.find(id))
        fund->state = state;
}

void ZWeflare::setTimeLimitReceiveState(int id, int state)
{
    if (auto* gift = timeLimitGifts.find(id))
        gift->state = state;
}
