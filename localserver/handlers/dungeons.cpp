// The dungeons around their battles: the battle friends on offer, a battle friend's hero, stories, star boxes and
// sweeping. Stamina, gold, stars, today's attacks and the friends list live in the role. The battles themselves are
// started and reported in battle.cpp.
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/db/Database.h"
#include "localserver/handlers/BattleFriends.h"
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/ComputerPlayers.h"
#include "localserver/state/RoleStore.h"
#include "localserver/tables/Tables.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <mutex>

namespace localserver {

namespace {

constexpr MessageId kOtherHero{6, 3};
constexpr MessageId kStorySeen{7, 15};
constexpr MessageId kSweep{4, 11};
// Charged for each sweep beyond the free ones that are left.
constexpr int64_t kDiamondsPerSweep = 5;
// The number of a stage's drop codes that one sweep rolls for; codes after the tenth are ignored.
constexpr size_t kMaxSweepCodes = 10;
constexpr MessageId kStarBox{7, 17};
constexpr MessageId kFriendHeroReply{6, 4};
constexpr int32_t kRefused = 1;
constexpr int32_t kItemKind = 2;
constexpr int64_t kGoldPerStamina = 30;
constexpr int64_t kExpPerStamina = 10;

// Finds the value stored for an id, or appends one that starts at 0, and tells through found which
// of the two happened. The reference points into the vector, so finish using it before anything
// else is added to the same list.
int32_t& valueOf(std::vector<StageValue>& values, int32_t id, bool& found)
{
    const auto it = std::ranges::find(values, id, &StageValue::id);
    found = it != values.end();
    if (found)
        return it->value;
    values.push_back({id, 0});
    return values.back().value;
}

// A stage without a record gives -1, which differs from a record of 0 stars. Code that adds stars
// up must clamp it, as chapterStars does.
int32_t starsOf(const Role& role, int32_t stage)
{
    const auto it = std::ranges::find(role.dungeons.stars, stage, &StageValue::id);
    return it == role.dungeons.stars.end() ? -1 : it->value;
}

int32_t attacksOf(const Role& role, int32_t stage)
{
    const auto it = std::ranges::find(role.dungeons.attacksToday, stage, &StageValue::id);
    return it == role.dungeons.attacksToday.end() ? 0 : it->value;
}

/// Adventurers that the server offers as battle friends to every player, besides the player's own friends.
ComputerPlayer ally(std::string key, std::string name, int32_t heroCode, int32_t level)
{
    ComputerPlayer player;
    player.key = std::move(key);
    player.role.profile.name = std::move(name);
    player.role.profile.level = level;
    player.role.heroes.push_back({.id = 0, .code = heroCode, .level = level});
    player.role.formations.push_back({});
    return player;
}

const ComputerPlayers::Register kAlly1{ally("dungeon-ally-1", "Wren", 102, 12)};
const ComputerPlayers::Register kAlly2{ally("dungeon-ally-2", "Osric", 105, 16)};
const ComputerPlayers::Register kAlly3{ally("dungeon-ally-3", "Lysa", 109, 20)};

/// Another player's hero, for the detail screen; an unknown one comes back as id 0.
void otherHero(Request& request)
{
    const int64_t playerId = request.body.readLong();
    const int64_t heroId = request.body.readLong();
    const std::optional<Role> other = request.roles().load(playerId);
    // The hero points into the loaded role, so that role must live until the record is written. An
    // unknown player and an unknown hero end in the same empty record.
    const Hero* hero = other ? other->hero(heroId) : nullptr;
    ZByteBuffer out;
    push::writeHeroRecord(out, hero ? *hero : Hero{});
    request.send(kFriendHeroReply, out.toData());
}

/// Stores which story of a chapter was seen: every dungeon push replaces the client's map with the server's.
void storySeen(Request& request)
{
    const int32_t chapter = request.body.readInt();
    const int16_t state = request.body.readShort();
    // Any other state is dropped without an answer; this message is registered without a status.
    if (state != 1 && state != 2)
        return;
    bool found = false;
    int32_t& seen = valueOf(request.role().dungeons.stories, chapter, found);
    // The larger state wins, so a late 1 cannot undo a stored 2.
    seen = std::max<int32_t>(seen, state);
}

// Adds one reward to the role in memory and pushes nothing; the callers push afterwards. Items
// with the same code share one entry, whose count grows. A kind that is not listed here is
// ignored.
void grant(Role& role, const Reward& reward)
{
    auto& p = role.profile;
    switch (reward.kind) {
    case 2: {
        const auto it = std::ranges::find(role.items, reward.id, &Item::code);
        if (it != role.items.end())
            it->count += reward.amount;
        else
            role.items.push_back({.id = 0, .code = reward.id, .count = reward.amount});
        break;
    }
    case 4: p.gold += reward.amount; break;
    case 5: p.diamonds += reward.amount; break;
    case 7: p.energy += reward.amount; break;
    case 8: p.badges += reward.amount; break;
    case 12: p.exp += reward.amount; break;
    default: break;
    }
}

/// "kind,id,amount" joined by ";"; a reward with fewer fields is left out.
Rewards rewardsOf(std::string_view text)
{
    Rewards rewards;
    size_t start = 0;
    // Each round moves past one ";" or past the end of the text, so the loop ends even for an
    // empty text, whose single empty piece gives no reward.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        std::array<int32_t, 3> fields{};
        size_t at = 0;
        size_t n = 0;
        // Reads up to three numbers and stops at the first that does not parse. In "2,501,3;4,100"
        // the first piece gives kind 2, id 501, amount 3; the second runs out after two numbers,
        // so n is 2 and it is left out. Fields after the third are not looked at.
        for (; n < fields.size() && at <= piece.size(); ++n) {
            const size_t comma = std::min(piece.find(',', at), piece.size());
            const auto result = std::from_chars(piece.data() + at, piece.data() + comma, fields[n]);
            if (result.ec != std::errc())
                break;
            at = comma + 1;
        }
        if (n == fields.size())
            rewards.push_back({fields[0], fields[1], fields[2]});
        start = end + 1;
    }
    return rewards;
}

// Walks the chapter's comma-separated stage ids, returning the sum of their stars and setting
// stages to the number of ids. Stages without a record count as 0 stars but still count as stages,
// so they raise what a star box asks for.
int32_t chapterStars(const Role& role, const ZfbMapPointTable& chapter, int32_t& stages)
{
    int32_t stars = 0;
    stages = 0;
    for (size_t start = 0; start < chapter.stages.size();) {
        const size_t end = std::min(chapter.stages.find(',', start), chapter.stages.size());
        int32_t id = 0;
        std::from_chars(chapter.stages.data() + start, chapter.stages.data() + end, id);
        ++stages;
        stars += std::max(0, starsOf(role, id));
        start = end + 1;
    }
    return stars;
}

void starBox(Request& request)
{
    const int32_t chapterId = request.body.readInt();
    const int16_t box = request.body.readShort();
    Role& role = request.role();
    const auto* chapter = request.tables().row<ZfbMapPointTable>(chapterId);
    // The boxes are numbered 0 to 2, and a chapter may have fewer rewards than that, so both
    // limits are checked before the index is used below.
    if (!chapter || box < 0 || box > 2 || static_cast<size_t>(box) >= chapter->starBoxRewards.size()) {
        request.refuse(kRefused, "There is no such star box.");
        return;
    }
    int32_t stages = 0;
    const int32_t stars = chapterStars(role, *chapter, stages);
    // Box 0 needs one star per stage on average, box 1 two and box 2 three. In a chapter of 10
    // stages that is 10, 20 and 30 stars.
    if (static_cast<int64_t>(stars) * 3 < static_cast<int64_t>(stages) * 3 * (box + 1)) {
        request.refuse(kRefused, "Win more stars in this chapter first.");
        return;
    }
    // The opened boxes of a chapter are kept as decimal digits of one number: ones for box 0, tens
    // for box 1, hundreds for box 2. A value of 101 means that boxes 0 and 2 are open; opening box
    // 1 finds 101 / 10 % 10 = 0 and makes it 111.
    const int32_t unit = box == 0 ? 1 : box == 1 ? 10 : 100;
    bool found = false;
    int32_t& taken = valueOf(role.dungeons.chapterBoxes, chapterId, found);
    if (taken / unit % 10 == 1) {
        request.refuse(kRefused, "This star box is already open.");
        return;
    }
    // Adding is right only because the digit was just found not to be 1; a second addition would
    // turn it into 2 and the check above would no longer see an open box.
    taken += unit;
    for (const Reward& reward : rewardsOf(chapter->starBoxRewards[static_cast<size_t>(box)]))
        grant(role, reward);
    request.push(push::kDungeons);
    request.push(push::kProfile);
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.reply();
}

/// A sweep's rewards: what a won battle gives, and one unit of the stage's drops, each sent as its own entry.
std::string sweepReply(const ZFbPointTable& stage, int32_t count, Request& request)
{
    Role& role = request.role();
    ZByteBuffer out;
    out.writeShort(static_cast<int16_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t exp = static_cast<int32_t>(kExpPerStamina * stage.staminaCost);
        const int32_t gold = static_cast<int32_t>(kGoldPerStamina * stage.staminaCost);
        // Experience may raise the level, as a battle's does; the profile push that goes before the reply carries it.
        gainExperience(request, exp);
        role.profile.gold += gold;
        out.writeInt(exp);
        out.writeInt(gold);
        out.writeInt(0);
        out.writeInt(0); // no waves: the drops come as extra drops
        const size_t codes = std::min(stage.dropItemCodes.size(), kMaxSweepCodes);
        std::vector<int32_t> drops;
        // Each code has its own chance of one in three, so a sweep may bring nothing or several
        // items. The drops are collected first because their number is written ahead of them.
        for (size_t k = 0; k < codes; ++k)
            if (randombytes_uniform(3) == 0)
                drops.push_back(stage.dropItemCodes[k]);
        out.writeInt(static_cast<int32_t>(drops.size()));
        for (const int32_t code : drops) {
            out.writeInt(code);
            out.writeInt(kItemKind);
            out.writeInt(1);
            grant(role, {kItemKind, code, 1});
        }
    }
    return out.toData();
}

void sweep(Request& request)
{
    const int32_t stageId = request.body.readInt();
    const int32_t kind = request.body.readInt();
    const int32_t count = request.body.readInt();
    Role& role = request.role();
    const auto* stage = request.tables().row<ZFbPointTable>(stageId);
    // The row id is one above the VIP level: level 0 reads row 1.
    const auto* vip = request.tables().row<ZVipTable>(role.profile.vipLevel + 1);
    if (!stage || starsOf(role, stageId) < 3) {
        request.refuse(kRefused, "Win this stage with three stars to sweep it.");
        return;
    }
    // Kind 1 is a single sweep and must have a count of 1; kind 2 takes 1 to 100. This limit also
    // comes before the count is multiplied by costs below.
    if ((kind != 1 && kind != 2) || count < 1 || (kind == 1 && count != 1) || count > 100) {
        request.refuse(kRefused, "That is not a sweep.");
        return;
    }
    // The VIP row holds the highest kind allowed, so a value of 2 covers both kinds and a value of
    // 1 only the single sweep.
    if (!vip || vip->sweep < kind) {
        request.refuse(kRefused, "Your VIP level does not allow this sweep.");
        return;
    }
    // Only these two stage kinds have a daily limit. The whole count must fit: with 3 attempts and
    // 2 used, a sweep of 2 is refused rather than cut down to 1.
    const bool limited = stage->kind == 2 || stage->kind == 3;
    if (limited && attacksOf(role, stageId) + count > stage->dailyAttempts) {
        request.refuse(kRefused, "No tries left today for this stage.");
        return;
    }
    if (role.profile.stamina < stage->staminaCost * count) {
        request.refuse(kRefused, "Not enough stamina.");
        return;
    }
    // Free sweeps are used up first. With 5 free, 3 used and a count of 10, 2 are free and the
    // other 8 cost 40 diamonds.
    const int32_t freeLeft = std::max(0, role.profile.freeSweeps - role.profile.sweepsUsed);
    const int64_t price = kDiamondsPerSweep * std::max(0, count - freeLeft);
    if (role.profile.diamonds < price) {
        request.refuse(kRefused, "Not enough diamonds.");
        return;
    }
    // Everything that can refuse comes before this line, so a refused sweep leaves the role as it
    // was.
    role.profile.diamonds -= price;
    // Only the free part is counted, so paid sweeps do not push the used number above the free
    // allowance.
    role.profile.sweepsUsed += std::min(count, freeLeft);
    role.profile.stamina -= stage->staminaCost * count;
    if (limited) {
        bool found = false;
        valueOf(role.dungeons.attacksToday, stageId, found) += count;
    }
    // The rewards are granted here, before the pushes, so that the pushes are asked for once gold,
    // items and experience have changed.
    const std::string body = sweepReply(*stage, count, request);
    request.push(push::kProfile);
    request.push(push::kAttacksToday);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.push(push::kStamina);
    request.reply(body);
}

// The two handlers without a status never refuse: storySeen sends no answer, and otherHero sends
// its own message.
const Handler::Register kRegisterSweep{kSweep, Access::Role, StatusWidth::Int, sweep};
const Handler::Register kRegisterStory{kStorySeen, Access::Role, StatusWidth::None, storySeen};
const Handler::Register kRegisterStarBox{kStarBox, Access::Role, StatusWidth::Int, starBox};
const Handler::Register kRegisterHero{kOtherHero, Access::Role, StatusWidth::None, otherHero};

}

std::vector<BattleFriend> adventurerOffers(Database& db)
{
    std::vector<BattleFriend> offers;
    auto allies = db.prepare("SELECT player_id FROM computer_players WHERE key LIKE 'dungeon-ally-%'");
    // The price grows with each row read: three adventurers cost 300, 500 and 700.
    int64_t price = 300;
    while (allies.step()) {
        offers.push_back({allies.integer(0), 1, price});
        price += 200;
    }
    return offers;
}

/// The battle friends on offer for the next battle: the player's friends at a small price, then the adventurers.
void offerBattleFriends(Request& request)
{
    Role& role = request.role();
    std::vector<BattleFriend> offers;
    // At most three friends are offered, the first ones of the list, at 100 each. The middle field
    // is 0 for a friend and 1 for an adventurer.
    for (const Friend& f : role.social.friends)
        if (offers.size() < 3)
            offers.push_back({f.playerId, 0, 100});
    std::ranges::copy(adventurerOffers(request.db()), std::back_inserter(offers));
    role.social.battleFriends = offers;
    // The fixed list is filled only while it is empty, whereas battleFriends is replaced on every
    // call.
    if (role.social.fixedBattleFriends.empty())
        role.social.fixedBattleFriends = offers;
}

}
