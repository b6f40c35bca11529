/*
 * Parses the battle result a client sends and refuses it unless every part is complete, in range
 * and agrees with its own check values. BattleResult::read takes the flags, the damage total of a
 * space rift and the battle record in order through one Reader, which remembers the first failure
 * and yields zeros from then on. Each step is tested against a text rebuilt from its own numbers,
 * and the body must be used up exactly. The totals at the end work on a result already read.
 */
#include "localserver/rules/BattleResult.h"

#include "ZData/ZBattle/ZRiftCheck.h"

#include <sodium.h>

#include <charconv>
#include <fmt/format.h>

namespace localserver {
namespace {

// The battle type whose result carries a damage total with its check value, and a record even when
// lost.
constexpr int kSpaceRift = 9;
// An 8-byte unit id, a 4-byte table id, a 2-byte level and nine 8-byte values: 8 + 4 + 2 + 72 =
// 86. It must change together with the reads in Reader::fighter.
constexpr int kFighterBytes = 86; // after the fighter's kind
/// Positions: the player's three places, the enemy's three, the battle friend.
constexpr int kLastPos = 6;

// Wraps the buffer with an error that sticks. Callers can read a whole structure and ask failed()
// once at the end, because counts read after a failure are 0 and their loops do not run. It holds
// a reference, so the buffer must outlive it.
class Reader {
public:
    explicit Reader(ZByteBuffer& body) : body_(body) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    void fail(std::string why)
    {
        // The first reason is kept, since later ones may be mere results of it. An empty reason
        // would not count as a failure, because failed() looks at the text.
        if (error_.empty())
            error_ = std::move(why);
    }
    template <class Integer>
    Integer take(const char* what)
    {
        if (failed())
            return 0;
        // Checked before the read, so a short body becomes an error naming the part that was cut
        // off.
        if (body_.remaining() < static_cast<int>(sizeof(Integer))) {
            fail(fmt::format("the result ends inside {}", what));
            return 0;
        }
        // The width follows from the type asked for: 2 and 4 bytes have their own reads, and any
        // other size is read as 8.
        if constexpr (sizeof(Integer) == 2)
            return body_.readShort();
        else if constexpr (sizeof(Integer) == 4)
            return body_.readInt();
        else
            return body_.readLong();
    }
    /// A count that must not be negative.
    int count(const char* what)
    {
        // Read as signed 16 bits, so a count is at most 32767. A negative one is turned away here,
        // before callers cast it to size_t for a resize.
        const int16_t n = take<int16_t>(what);
        if (n < 0)
            fail(fmt::format("{} is negative", what));
        return failed() ? 0 : n;
    }
    std::string text(const char* what)
    {
        const int n = count(what);
        if (failed())
            return {};
        auto bytes = body_.readData(n);
        if (!bytes) {
            fail(fmt::format("the result ends inside {}", what));
            return {};
        }
        return std::move(*bytes);
    }
    BattleResult::Fighter fighter(int16_t kind)
    {
        BattleResult::Fighter f;
        f.unitType = kind;
        // One check covers the whole fighter, so the reads below need none of their own. The kind
        // is not part of it; the caller has already taken it.
        if (body_.remaining() < kFighterBytes) {
            fail("the result ends inside a fighter");
            return f;
        }
        f.unitId = body_.readLong();
        f.tableId = body_.readInt();
        f.level = body_.readShort();
        for (int i = 0; i < 9; ++i)
            f.values.push_back(body_.readLong());
        return f;
    }
    std::vector<std::vector<BattleResult::Fighter>> sides(const char* what)
    {
        // Outer count first, then each team's size and fighters. If a read fails midway, the teams
        // still to come get size 0.
        std::vector<std::vector<BattleResult::Fighter>> out(static_cast<size_t>(count(what)));
        for (auto& team : out) {
            team.resize(static_cast<size_t>(count("a team's size")));
            for (auto& f : team)
                f = fighter(take<int16_t>("a fighter"));
        }
        return out;
    }

private:
    ZByteBuffer& body_;
    std::string error_;
};

std::string base64(std::string_view text)
{
    // The length macro counts the terminating zero that sodium writes, so the buffer must have
    // room for it. Three bytes of text need 5 here, and the resize below leaves the 4 characters.
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1); // the terminating zero
    return out;
}

// Reads one step in wire order and then judges it. The verification text comes last, after all the
// numbers it covers.
void readStep(Reader& in, BattleResult::Step& step)
{
    step.attackPos = in.take<int16_t>("a step");
    step.skillType = in.take<int16_t>("a step");
    step.angerCost = in.take<int16_t>("a step");
    step.angerGain = in.take<int16_t>("a step");
    step.angerGiven = in.take<int16_t>("a step");
    step.rows.resize(static_cast<size_t>(in.count("a step's rows")));
    for (auto& row : step.rows) {
        row.resize(static_cast<size_t>(in.count("a row's entries")));
        for (auto& entry : row) {
            entry.defensePos = in.take<int16_t>("an entry");
            entry.value = in.take<int32_t>("an entry");
            entry.hpAfter = in.take<int32_t>("an entry");
            // The failure test comes first because a failed read leaves a 0, which says nothing
            // about the position that was sent.
            if (!in.failed() && (entry.defensePos < 0 || entry.defensePos > kLastPos))
                in.fail(fmt::format("a target at {}", entry.defensePos));
        }
    }
    step.verification = in.text("a verification");
    if (in.failed())
        return;
    if (step.attackPos < 0 || step.attackPos > kLastPos)
        in.fail(fmt::format("an attacker at {}", step.attackPos));
    else if (step.skillType < 0 || step.skillType > 2)
        in.fail(fmt::format("an attack of kind {}", step.skillType));
    else if (step.verification != base64(verificationText(step)))
        in.fail("a step whose verification does not match");
}

}

// Joins the numbers in decimal with nothing between them, with the row and entry counts included.
// Attacker 0, kind 1, cost 0, gain 25, given 10 and one row with one entry of target 3, value 120
// and 380 left give 0102510113120380. Any change in order or format makes readStep refuse steps
// whose text was built the old way.
std::string verificationText(const BattleResult::Step& step)
{
    std::string text = fmt::format("{}{}{}{}{}{}", step.attackPos, step.skillType, step.angerCost, step.angerGain,
                                   step.angerGiven, step.rows.size());
    for (const auto& row : step.rows) {
        text += fmt::format("{}", row.size());
        for (const auto& entry : row)
            text += fmt::format("{}{}{}", entry.defensePos, entry.value, entry.hpAfter);
    }
    return text;
}

// Returns a result only if the whole body was accepted. The body is consumed either way, and the
// error pointer may be null.
std::optional<BattleResult> BattleResult::read(ZByteBuffer& body, int battleType, std::string* error)
{
    Reader in(body);
    BattleResult result;
    const int32_t addFriend = in.take<int32_t>("the friend flag");
    const int32_t outcome = in.take<int32_t>("the outcome");
    result.addFriend = addFriend != 0;
    // An outcome of 0 is the win and 1 the loss.
    result.won = outcome == 0;
    if (!in.failed() && (addFriend < 0 || addFriend > 1 || outcome < 0 || outcome > 1))
        in.fail("a flag that is neither 0 nor 1");
    if (battleType == kSpaceRift) {
        result.damageTotal = in.take<int64_t>("the damage total");
        result.checkValue = in.take<int64_t>("the check value");
        if (!in.failed() && result.checkValue != zbattle::riftCheckValue(result.damageTotal))
            in.fail("a damage total that does not match its check value");
    }
    // A lost battle of another type ends after the two flags, and anything behind them is refused
    // as left-over bytes.
    result.hasRecord = result.won || battleType == kSpaceRift;
    if (result.hasRecord && !in.failed()) {
        if (in.take<int16_t>("the record") != 1)
            in.fail("a record without its mark");
        const std::string dead = in.text("the dead count");
        if (!in.failed()) {
            // The count arrives as text and must be a number to its last character: 12 is
            // accepted, 12a stops short of the end, an empty text does not parse, and -1 fails the
            // sign test.
            const auto [end, ec] = std::from_chars(dead.data(), dead.data() + dead.size(), result.deadNum);
            if (ec != std::errc{} || end != dead.data() + dead.size() || result.deadNum < 0)
                in.fail(fmt::format("a dead count of \"{}\"", dead));
        }
        result.playerTeams = in.sides("the player's teams");
        result.enemyWaves = in.sides("the enemy's waves");
        // Kind 0 means that no friend took part, and no fighter data follows it. A failed read
        // also gives 0, so nothing more is read then.
        if (const int16_t kind = in.take<int16_t>("the battle friend"); kind != 0)
            result.battleFriend = in.fighter(kind);
        // Battles hold rounds and rounds hold steps, with a count ahead of each level.
        result.battles.resize(static_cast<size_t>(in.count("the battles")));
        for (auto& battle : result.battles) {
            battle.resize(static_cast<size_t>(in.count("a battle's rounds")));
            for (auto& round : battle) {
                round.resize(static_cast<size_t>(in.count("a round's steps")));
                for (auto& step : round)
                    readStep(in, step);
            }
        }
    }
    // Bytes left over mean the layout was not the one read here, so the result is refused even
    // though each part parsed.
    if (!in.failed() && body.remaining() != 0)
        in.fail(fmt::format("{} bytes after the result", body.remaining()));
    if (in.failed()) {
        if (error)
            *error = in.error();
        return std::nullopt;
    }
    return result;
}

// Adds up the entry values of steps made from places 0 to 2, the player's own. Steps by the enemy
// (3 to 5) and by the battle friend (6) are left out. The sum is 64 bits wide because many 32-bit
// values go into it.
int64_t BattleResult::playerRowTotal() const
{
    int64_t total = 0;
    for (const auto& battle : battles)
        for (const auto& round : battle)
            for (const auto& step : round)
                if (step.attackPos >= 0 && step.attackPos <= 2)
                    for (const auto& row : step.rows)
                        for (const auto& entry : row)
                            total += entry.value;
    return total;
}

// Counts the steps of all attackers, with no filter by position as in playerRowTotal.
int BattleResult::stepCount() const
{
    int n = 0;
    for (const auto& battle : battles)
        for (const auto& round : battle)
            n += static_cast<int>(round.size());
    return n;
}

}
