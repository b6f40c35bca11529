// Design-data rows for the player state's tests, and push bodies written field by field.
#pragma once

#include "ZData/skills/ZBuffTypeMap.h"
#include "ZData/state/ZPlayer.h"
#include "engine/core/Clock.h"
#include "tests/ZData/TableFixture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace statetest {

using Ints = std::vector<int32_t>;
using Texts = std::vector<std::string>;

/// A push body spelt out field by field, little-endian, in the widths that the server writes.
class Wire {
public:
    // Values are cut to the width without a range check: i16(70000) writes 4464. Each call returns
    // this same Wire, so a chain started on a temporary Wire() has to be copied or used before the
    // statement ends.
    Wire& i16(int64_t v) { return put(v, 2); }
    Wire& i32(int64_t v) { return put(v, 4); }
    Wire& i64(int64_t v) { return put(v, 8); }
    // Writes the length as 16 bits and then the bytes, with no terminator: "Bo" becomes 2, 0, 'B',
    // 'o'. The length counts bytes, so it is larger than the number of characters for non-ASCII
    // UTF-8 text.
    Wire& text(std::string_view s)
    {
        i16(static_cast<int64_t>(s.size()));
        bytes_ += s;
        return *this;
    }
    // Adds bytes that are already laid out, such as those from hex() or another Wire's bytes(),
    // without a length prefix.
    Wire& raw(std::string_view s)
    {
        bytes_ += s;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }
    /// A buffer that reads the body, as a handler gets it.
    ZByteBuffer buffer() const { return ZByteBuffer(bytes_); }

private:
    // Appends the low byte first. The unsigned cast keeps the two's complement bits of a negative
    // value: -150 in 4 bytes becomes 6A FF FF FF.
    Wire& put(int64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes_ += static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
        return *this;
    }

    std::string bytes_;
};

/// Applies a push body to the player as its handler does.
inline void apply(ZPlayer& player, void (ZPlayer::*push)(ZByteBuffer*), const Wire& body)
{
    // The handler takes a non-const pointer, so each call makes a buffer of its own, and the same
    // body can be applied again from its start.
    auto buf = body.buffer();
    (player.*push)(&buf);
}

// One hero design row with defaults, so that a test sets just the fields it is about. write()
// passes values without column names, so the order of its calls is the column order; a new column
// has to go in at its own place there.
struct HeroRow {
    int32_t heroCode = 1;
    Texts names{"Ash"};
    Ints levelCaps{10};
    Ints evolveLevels{10};
    Ints levelsAfterEvolve{0};
    Ints evolveConditionIds{0};
    int32_t soulStoneCode = 0;
    Ints starStoneNeeds;
    Ints starGoldCosts;
    int32_t element = 1;
    int32_t normalSkillId = 0;
    int32_t leaderSkillId = 0;
    int32_t angerSkillId = 0;
    int32_t passiveSkillId = 0;
    std::string extraList1;
    // HP, attack, defence and speed as base and growth; then the two coefficients, the four plain attributes and the
    // two anger values.
    std::array<int32_t, 16> stats{0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 100};
    Ints groupIds{0};
    Ints equipCodes;
    Ints equipUnlockGrades;
    std::string extraList2;
    int32_t powerBase = 0;
    int32_t powerGrowth = 0;
    Ints powerGradeCoefs{100};
    Ints powerStarCoefs{100};

    ZRowWriter write() const
    {
        ZRowWriter row;
        row.int32(heroCode).textList(names).intList(levelCaps).intList(evolveLevels).intList(levelsAfterEvolve);
        row.intList(evolveConditionIds).int32(soulStoneCode).intList(starStoneNeeds).intList(starGoldCosts);
        row.int32(element).int32(normalSkillId).int32(leaderSkillId).int32(angerSkillId).int32(passiveSkillId);
        row.text(extraList1);
        // The sixteen stats are separate integer columns, not one list, so changing the array's
        // length would shift the columns after them.
        for (int32_t stat : stats)
            row.int32(stat);
        row.intList(groupIds).intList(equipCodes).intList(equipUnlockGrades).text(extraList2);
        // These text lists take their length from names: a test that gives two names gets two
        // effects, two animations and two heads without setting them.
        row.textList(Texts(names.size(), "fx"))
            .textList(Texts(names.size(), "anim"))
            .textList(Texts(names.size(), "head"));
        row.textList(Texts(names.size(), "show")).textList(Texts(names.size(), "0,0,10,10"));
        row.int32(powerBase).int32(powerGrowth).intList(powerGradeCoefs).intList(powerStarCoefs);
        row.text("about").textList(Texts(names.size(), "face")).int32(0);
        return row;
    }
};

// One equipment design row. Names, icons and three of the number lists are fixed at three entries
// in write(), while most of the lists that are fields are empty until a test fills them.
struct EquipRow {
    int32_t itemCode = 500;
    Ints strengthenSteps;
    Ints evolveMaterialCodes;
    Ints evolveMaterialCounts;
    Ints attrTypes;
    Ints attrBases;
    std::vector<Ints> attrGrowth;
    Ints attrUnlockLevels;
    Ints levelPercents;
    int32_t powerBase = 0;
    Ints powerPerStep;
    Ints powerPercents;

    ZRowWriter write() const
    {
        ZRowWriter row;
        row.int32(itemCode).textList({"Blade", "Blade+1", "Blade+2"}).textList({"b0", "b1", "b2"});
        row.intList(strengthenSteps).intList({10, 20, 30}).intList({5, 5, 5}).intList({100, 200, 300});
        row.intList(evolveMaterialCodes).intList(evolveMaterialCounts).intList(attrTypes).intList(attrBases);
        row.intLists(attrGrowth).intList(attrUnlockLevels).intList(levelPercents).int32(powerBase);
        row.intList(powerPerStep).intList(powerPercents);
        return row;
    }
};

// One skill design row. The values that tests vary are fields; the rest are constants in write(),
// placed between the fields because later columns line up only if the earlier ones are there.
struct SkillRow {
    int32_t id = 70;
    int32_t baseValue = 0;
    Ints hits{1};
    Ints strengthenSteps;
    Ints stepValues;
    int32_t buffId = 0;
    int32_t buffRounds = 0;
    Ints materialCodes;
    Ints materialCounts;
    Ints evolveEnergy;
    int32_t powerValue = 0;
    int32_t powerFactor = 0;
    Ints powerLevelPercents;

    ZRowWriter write() const
    {
        ZRowWriter row;
        row.int32(id).text("Strike").int32(0).text("Deals %d").int32(100).int32(25).int32(10);
        row.text("pic/skills.plist,strike.png").text("group text").intList(hits).int32(1).int32(0).int32(baseValue);
        row.intList(strengthenSteps).intList(stepValues).intList({50, 60}).intList({110, 120}).int32(0);
        row.int32(buffId).int32(buffRounds).intList(materialCodes).intList(materialCounts).intList(evolveEnergy);
        row.int32(powerValue).int32(powerFactor).intList(powerLevelPercents).text("music/strike.mp3");
        row.int32(0).int32(0).text("").text("");
        return row;
    }
};

// One buff design row. A plain integer column stands between the two level lists, so they cannot
// be written side by side.
struct BuffRow {
    int32_t id = 90;
    int32_t targetKind = 1;
    int32_t buffType = 3;
    int32_t valueMode = 1;
    Ints levelValues{100};
    Ints levelValues2{0};

    ZRowWriter write() const
    {
        return ZRowWriter()
            .int32(id)
            .int32(targetKind)
            .int32(buffType)
            .int32(valueMode)
            .intList(levelValues)
            .int32(0)
            .intList(levelValues2)
            .text("ea/shield.ExportJson;loop")
            .int32(1)
            .text("shield.png")
            .text("0");
    }
};

/// The player state over design-data tables that a test writes.
class StateTest : public datatest::TableStore {
protected:
    ~StateTest() override
    {
        // Both settings live outside the fixture. The buff map is dropped so that it does not
        // carry over into the next test, and the clock function is cleared because it captures
        // this and would read a destroyed fixture.
        ZBuffTypeMap::destroy();
        engine::setWallClock({});
    }

    /// Writes one table from rows keyed by their ids and reads it.
    template <class Row>
    void rows(const std::vector<std::pair<uint32_t, ZRowWriter>>& rows)
    {
        // Row cannot be deduced from the argument, so callers name it, as in
        // rows<ZHeroTable>(written). Its kTableId picks both the file to package and the table to
        // read.
        ZDataFileWriter file;
        for (const auto& [key, row] : rows)
            file.addRow(key, row);
        package(Row::kTableId, file.write());
        // Read at once, so the rows are in place when the call returns.
        store().getTable(tableNumber(Row::kTableId))->readAll();
    }

    void heroes(std::initializer_list<HeroRow> list)
    {
        std::vector<std::pair<uint32_t, ZRowWriter>> written;
        // The key comes from the row's own hero code, so the two cannot disagree.
        for (const auto& hero : list)
            written.emplace_back(hero.heroCode, hero.write());
        rows<ZHeroTable>(written);
    }

    /// Hero levels 1..n, each needing `need` energy.
    void heroLevels(std::initializer_list<int32_t> needs)
    {
        std::vector<std::pair<uint32_t, ZRowWriter>> written;
        int32_t level = 0;
        for (int32_t need : needs) {
            // Counted up before use: {5, 8} gives level 1 with need 5 and level 2 with need 8.
            ++level;
            written.emplace_back(level, ZRowWriter().int32(level).int32(need).int32(0));
        }
        rows<ZHeroLevelTable>(written);
    }

    /// Gives the player `count` items of a code under a fresh id.
    void giveItems(ZPlayer& player, int code, int count)
    {
        // Ids run from 1000, so two calls with the same code make two entries, 1000 and 1001,
        // instead of one overwriting the other. The item goes straight into the player's map,
        // without a push.
        const int64_t id = nextItemId_++;
        player.items.set(id, std::make_unique<ZItem>(id, code, count));
    }

    // Fixes the engine's wall clock at a time the test chooses. The installed function reads
    // clockMs_ each time it is asked, so advanceClock() takes effect without installing it again.
    void useClock(int64_t ms)
    {
        clockMs_ = ms;
        engine::setWallClock([this] { return clockMs_; });
    }
    // Reaches the engine's clock only after useClock() has installed the function; a later
    // useClock() sets the time anew and drops what was added.
    void advanceClock(int64_t ms) { clockMs_ += ms; }

private:
    int64_t nextItemId_ = 1000;
    int64_t clockMs_ = 0;
};

}
