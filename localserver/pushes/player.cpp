// Profile, currencies and stamina.
#include "localserver/pushes/Push.h"
#include "localserver/state/Timers.h"

namespace localserver {

namespace {

using push::kCurrencies;
using push::kProfile;
using push::kStamina;

// Keeps the low 16 bits without any check: 32767 passes unchanged, while 40000 would arrive as
// -25536. Values sent this way must therefore stay within the signed 16-bit range.
int16_t s16(int32_t value)
{
    return static_cast<int16_t>(value);
}

// Points at or above the cap have nothing to wait for, so 10 of 10 gives 0 without looking at the
// timer. With 9 of 10 the wait comes from the interval and the time of the next point.
int32_t equipPointSeconds(const Profile& p, int64_t nowMs)
{
    return p.equipPoints < p.equipPointsCap ? secondsToNextPoint(p.equipPointIntervalSeconds, p.equipPointNextMs, nowMs)
                                            : 0;
}

// The values go out bare, with no tags or lengths between them, so order and width are the whole
// format. Adding, dropping or widening one shifts everything the reader takes after it.
bool writeProfile(const PushContext& c, ZByteBuffer& b)
{
    const auto& p = c.role.profile;
    const auto& arena = c.role.arena;
    b.writeLong(c.role.playerId);
    b.writeString(p.name);
    b.writeLong(p.showId);
    b.writeInt(p.level);
    b.writeInt(p.vipLevel);
    b.writeLong(p.exp);
    b.writeShort(s16(p.stamina));
    b.writeLong(p.gold);
    b.writeLong(p.diamonds);
    // The slot has to be filled all the same, or energy would be read in its place.
    b.writeLong(0); // a currency the client has no use for
    b.writeLong(p.energy);
    b.writeInt(p.maxFriends);
    b.writeShort(s16(p.equipPointsCap));
    b.writeShort(s16(p.equipPoints));
    b.writeInt(equipPointSeconds(p, c.nowMs));
    b.writeInt(p.equipPointIntervalSeconds);
    b.writeInt(p.equipPointsBought);
    b.writeShort(s16(p.skillPointsCap));
    b.writeShort(s16(p.skillPoints));
    b.writeInt(p.skillPointsBought);
    b.writeShort(s16(p.giftsToGive));
    b.writeShort(s16(p.giftsToReceive));
    b.writeLong(p.arenaHonour);
    b.writeLong(arena.score);
    b.writeInt(arena.rank);
    b.writeInt(p.chargeTotal);
    b.writeShort(s16(p.freeSweeps));
    b.writeShort(s16(p.sweepsUsed));
    b.writeShort(s16(p.giftCodeOpen));
    b.writeShort(s16(p.chargeGiftStep));
    b.writeShort(s16(p.growthFundBought));
    b.writeShort(s16(p.permanentGiftBought));
    b.writeInt(arena.scoreCap);
    b.writeLong(p.spaceRiftCurrency);
    b.writeLong(p.exchangeCurrency2);
    b.writeLong(p.soulStones);
    b.writeLong(p.exchangeCurrency3);
    return true;
}

// Repeats much of the profile from the same fields, but in a layout of its own; a change to one of
// the two does not carry over to the other.
bool writeCurrencies(const PushContext& c, ZByteBuffer& b)
{
    const auto& p = c.role.profile;
    b.writeLong(p.exp);
    b.writeLong(p.gold);
    b.writeLong(p.diamonds);
    b.writeLong(0); // as in the profile
    b.writeLong(p.energy);
    // The point counts take 32 bits here, though writeProfile sends the same two fields in 16.
    b.writeInt(p.equipPoints);
    b.writeInt(p.skillPoints);
    b.writeInt(p.equipPointsBought);
    b.writeInt(p.skillPointsBought);
    b.writeShort(s16(p.giftsToGive));
    b.writeShort(s16(p.giftsToReceive));
    b.writeLong(p.arenaHonour);
    b.writeLong(c.role.arena.score);
    b.writeInt(c.role.arena.rank);
    b.writeLong(p.badges);
    b.writeShort(s16(p.growthFundBought));
    b.writeShort(s16(p.permanentGiftBought));
    b.writeLong(p.spaceRiftCurrency);
    b.writeLong(p.exchangeCurrency2);
    b.writeLong(p.soulStones);
    b.writeLong(p.exchangeCurrency3);
    return true;
}

bool writeStamina(const PushContext& c, ZByteBuffer& b)
{
    const auto& p = c.role.profile;
    // The wait is worked out against the context's clock when the push is written, so it is a
    // remaining time and not a moment.
    b.writeInt(secondsToNextPoint(p.staminaIntervalSeconds, p.staminaNextMs, c.nowMs));
    b.writeInt(p.staminaIntervalSeconds);
    b.writeShort(s16(p.stamina));
    return true;
}

const Push::Register kWriters[] = {{kProfile, writeProfile}, {kCurrencies, writeCurrencies}, {kStamina, writeStamina}};

}

}
