/*
 * Collects a battle's attacks as nested lists, battle by battle and round by round, and serialises
 * them behind the fighter entries. `startNewBattle` must come before a round can be opened, and a
 * round must be open before `addBattleStep` can store anything. Fighter entries are written to
 * their own buffer at the start, so later changes to the fighters do not reach the record. Counts
 * go out ahead of their lists, which lets a reader walk the nesting.
 */
#include "ZData/ZBattle/ZBattleRecord.h"

#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/ZBase64.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace {

// The server reads every count and small number of a step as 16 bits.
int16_t low16(int64_t v)
{
    // Keeps the low 16 bits: 65537 becomes 1, 40000 becomes -25536, and -1 stays -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v)));
}

void logRecordError(const char* function, const char* text)
{
    engine::logError("{} {}: {}", "ZBattleRecord", function, text);
}

}

// The result type and the reserved number of an entry are not sent. Values and remaining hit
// points keep their full 32 bits.
void ZBattleRecord::SBRBattleStep::getData(ZByteBuffer* out) const
{
    for (int32_t v : {attackPos, skillType, angerCost, angerGain, angerGiven})
        out->writeShort(low16(v));
    out->writeShort(low16(static_cast<int64_t>(defenseRows.size())));
    for (const auto& row : defenseRows) {
        out->writeShort(low16(static_cast<int64_t>(row.size())));
        for (const auto& entry : row) {
            out->writeShort(low16(entry.defensePos));
            out->writeInt(entry.value);
            out->writeInt(entry.hpAfter);
        }
    }
    out->writeString(verification);
}

// Joins the decimal numbers without separators, in the order `getData` writes them but before any
// cut to 16 bits. A step 2, 1, 0, 10, 5 with one row holding one entry 3, 120, 0 gives "2101051",
// then "1", then "31200".
std::string ZBattleRecord::SBRBattleStep::verificationText() const
{
    std::string text = fmt::format("{}{}{}{}{}{}", attackPos, skillType, angerCost, angerGain, angerGiven,
                                   static_cast<int32_t>(defenseRows.size()));
    for (const auto& row : defenseRows) {
        text += fmt::format("{}", static_cast<int32_t>(row.size()));
        for (const auto& entry : row)
            text += fmt::format("{}{}{}", entry.defensePos, entry.value, entry.hpAfter);
    }
    return text;
}

void ZBattleRecord::SBRBattleStep::addVerification()
{
    verification = ZBase64::base64Decode(verificationText());
}

void ZBattleRecord::SBRBattleStep::resetData(const SBRBattleStep* other)
{
    attackPos = other->attackPos;
    skillType = other->skillType;
    angerCost = other->angerCost;
    angerGain = other->angerGain;
    angerGiven = other->angerGiven;
    defenseRows = other->defenseRows;
}

ZBattleRecord::ZBattleRecord() : unitInfo(std::make_unique<ZByteBuffer>(ZByteBuffer::kDefaultCapacity)) {}

ZBattleRecord::~ZBattleRecord() = default;

void ZBattleRecord::clearData()
{
    battles.clear();
    // `initBattleUnitInfo` appends, so without a new buffer the next battle's entries would follow
    // the old ones.
    unitInfo = std::make_unique<ZByteBuffer>(ZByteBuffer::kDefaultCapacity);
}

void ZBattleRecord::initBattleUnitInfo(const Waves& playerWaves, const Waves& enemyWaves,
                                       const ZBattleUnit* battleFriend)
{
    // The player's waves go first. An empty slot still gets a placeholder entry, so the number of
    // entries matches the slot count written before them.
    for (const Waves* waves : {&playerWaves, &enemyWaves}) {
        unitInfo->writeShort(low16(static_cast<int64_t>(waves->size())));
        for (const auto& wave : *waves) {
            unitInfo->writeShort(low16(static_cast<int64_t>(wave.size())));
            for (const auto& unit : wave) {
                if (unit)
                    unit->getBattleUnitData(unitInfo.get());
                else
                    ZBattleUnit::getEmptyBattleUnitData(unitInfo.get());
            }
        }
    }
    // The friend has no count in front; a lone 0 stands for none.
    if (battleFriend)
        battleFriend->getBattleUnitData(unitInfo.get());
    else
        unitInfo->writeShort(0);
}

void ZBattleRecord::startNewBattle()
{
    battles.emplace_back();
}

void ZBattleRecord::startNewRound()
{
    if (battles.empty()) {
        logRecordError(__func__, "starNewRound error");
        return;
    }
    battles.back().emplace_back();
}

void ZBattleRecord::startNewRoundVerify()
{
    if (battles.empty()) {
        logRecordError(__func__, "starNewRound error");
        return;
    }
    // Repeated calls add nothing once a round exists, unlike `startNewRound`, which opens another
    // each time.
    if (battles.back().empty())
        battles.back().emplace_back();
}

// The step must not be null. It is taken by value, so a rejected step is destroyed on return and
// the caller's pointer is empty either way.
void ZBattleRecord::addBattleStep(std::unique_ptr<SBRBattleStep> step)
{
    if (battles.empty()) {
        logRecordError(__func__, "addBattleStep error1");
        return;
    }
    if (battles.back().empty()) {
        logRecordError(__func__, "addBattleStep error2");
        return;
    }
    // The text is taken from the numbers as they are now; changing a stored step later would leave
    // its verification stale.
    step->addVerification();
    battles.back().back().push_back(std::move(step));
}

void ZBattleRecord::getBattleRecordData(ZByteBuffer* out) const
{
    out->writeShort(1);
    out->writeString(deadNum);
    // Only the filled part of the buffer is copied, with no length in front.
    out->writeData(unitInfo->getDataPtr(), unitInfo->writePos);
    out->writeShort(low16(static_cast<int64_t>(battles.size())));
    for (const auto& battle : battles) {
        out->writeShort(low16(static_cast<int64_t>(battle.size())));
        for (const auto& round : battle) {
            out->writeShort(low16(static_cast<int64_t>(round.size())));
            for (const auto& step : round)
                step->getData(out);
        }
    }
}

// Counts across all battles: rounds of 3 and 2 steps in one and 4 in the next give 9.
int ZBattleRecord::stepCount() const
{
    int count = 0;
    for (const auto& battle : battles)
        for (const auto& round : battle)
            count += static_cast<int>(round.size());
    return count;
}
