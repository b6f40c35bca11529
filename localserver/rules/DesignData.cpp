/*
 * Loads the packed design tables into maps by id and derives from them what a role's level, VIP
 * level and heroes give it. `followLevel` turns the levels into caps on the profile, and
 * `followHeroes` turns the formations into a shown power through `rolePower`, which adds up
 * `heroPower` and the group skills. Run `followLevel` first, because `rolePower` counts no more
 * formations than the profile's `formationCount`. A lookup without a row is no error: a cap keeps
 * its stored value, and a piece or skill adds nothing to the power.
 */
#include "localserver/rules/DesignData.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/format/ZDataFile.h"
#include "ZData/power/ZCombatPower.h"
#include "ZData/records/ZHeroRecords.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZStateSupport.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace localserver {

namespace {

/// The rows of one table under their own first column; the first of two rows with one id stays, as on the client.
template <class Row>
std::map<int32_t, Row> readTable(const std::filesystem::path& contentDir, int tableId)
{
    std::map<int32_t, Row> rows;
    const auto file = contentDir / "data" / (std::to_string(tableId) + ".dat");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "localserver: no table %s; its rules are left out\n", file.string().c_str());
        return rows;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const ZDataFileIndex index = readDataFileIndex(bytes);
    // A fault is only reported; the entries that the index still holds are read below.
    if (!index.fault.empty())
        std::fprintf(stderr, "localserver: table %s: %s\n", file.string().c_str(), index.fault.c_str());
    for (const auto& entry : index.entries) {
        ZByteBuffer block(bytes.data(), entry.offset, entry.length);
        // Taking the id off the block moves it on, so `row.read` starts at the column after the
        // id.
        const int32_t id = block.getInt();
        Row row;
        row.read(&block);
        rows.try_emplace(id, row);
    }
    return rows;
}

}

// Each table loads on its own, so one missing file leaves one map empty and the others usable.
DesignData DesignData::load(const std::filesystem::path& contentDir)
{
    DesignData design;
    design.levels_ = readTable<ZPlayerTable>(contentDir, static_cast<int>(tableNumber(ZPlayerTable::kTableId)));
    design.vips_ = readTable<ZVipTable>(contentDir, static_cast<int>(tableNumber(ZVipTable::kTableId)));
    design.heroes_ = readTable<ZHeroTable>(contentDir, static_cast<int>(tableNumber(ZHeroTable::kTableId)));
    design.equips_ = readTable<ZEquipTable>(contentDir, static_cast<int>(tableNumber(ZEquipTable::kTableId)));
    design.skills_ = readTable<ZSkillTable>(contentDir, static_cast<int>(tableNumber(ZSkillTable::kTableId)));
    design.groups_ = readTable<ZHeroGroupTable>(contentDir, static_cast<int>(tableNumber(ZHeroGroupTable::kTableId)));
    return design;
}

// The level row must exist, the VIP row need not: a cap of 100 with a bonus of 20 gives 120, and
// without a VIP row 100.
std::optional<int32_t> DesignData::staminaCap(int32_t level, int32_t vipLevel) const
{
    const auto row = levels_.find(level);
    if (row == levels_.end())
        return std::nullopt;
    const auto* bonus = vip(vipLevel);
    return row->second.maxStamina + (bonus ? bonus->staminaMaxBonus : 0);
}

std::optional<int32_t> DesignData::formationCount(int32_t level) const
{
    const auto row = levels_.find(level);
    return row != levels_.end() ? std::optional(row->second.formationCount) : std::nullopt;
}

std::optional<int32_t> DesignData::friendLimit(int32_t level) const
{
    const auto row = levels_.find(level);
    return row != levels_.end() ? std::optional(row->second.shownValue) : std::nullopt;
}

const ZVipTable* DesignData::vip(int32_t vipLevel) const
{
    // Row ids run one ahead of the VIP level: level 0 is row 1, level 3 is row 4. The pointer
    // leads into the map, so it must not outlive this object.
    const auto row = vips_.find(vipLevel + 1);
    return row != vips_.end() ? &row->second : nullptr;
}

// Each cap is looked up separately, so a level outside the table leaves the stored one in place.
// The current stamina is not touched; a caller that wants it full copies the cap afterwards, as
// `createRole` does.
void followLevel(Role& role, const DesignData& design)
{
    auto& p = role.profile;
    if (const auto cap = design.staminaCap(p.level, p.vipLevel))
        p.staminaCap = *cap;
    if (const auto count = design.formationCount(p.level))
        p.formationCount = *count;
    if (const auto limit = design.friendLimit(p.level))
        p.maxFriends = *limit;
    if (const auto* vip = design.vip(p.vipLevel)) {
        p.equipPointsCap = vip->strengthenPointMax;
        p.skillPointsCap = vip->skillPointMax;
    }
}

namespace {

// A skill without a row adds 0, so callers can pass an id without checking it first.
int64_t skillPower(const DesignData& design, int32_t id, int32_t level, int32_t count)
{
    const auto* row = design.skill(id);
    return row ? zpower::skillPower(row->strengthenSteps, level, count, row->powerValue, row->powerFactor,
                                    row->powerLevelPercents)
               : 0;
}

/// A hero's group id, from the grade that its per-grade values are read at.
int32_t groupOf(const Hero& hero, const DesignData& design)
{
    const auto* row = design.hero(hero.code);
    if (!row)
        return 0;
    const int32_t grade = static_cast<int16_t>(hero.grade());
    // A grade with no entry in `levelCaps` is read as grade 0: with five caps, grades 0 to 4
    // stand, while 5 and -1 both become 0.
    const int64_t g = grade >= 0 && grade < static_cast<int64_t>(row->levelCaps.size()) ? grade : 0;
    return zstate::entryOr(row->groupIds, g, 0);
}

}

int64_t heroPower(const Hero& hero, const DesignData& design)
{
    using V = SPHeroInfo::EValue;
    // The client reads the level and the values as 16-bit numbers.
    const auto value = [&](int i) { return int32_t{static_cast<int16_t>(hero.values[static_cast<size_t>(i)])}; };
    // The narrowing wraps, so a stored 70000 counts as 4464. Reading the full number here would
    // give another power than the client shows.
    const int32_t level = static_cast<int16_t>(hero.level);
    const int32_t grade = value(V::Grade);
    const int32_t star = value(V::Star);
    const auto* row = design.hero(hero.code);
    // A hero kind without a row still gets a power, with 1 for each coefficient, the base and the
    // growth. Equipment and skills are left out, since their ids are in the row.
    if (!row)
        return zpower::heroOwnPower(1, star, 1, grade, 1, 1, level);
    int64_t total = zpower::heroOwnPower(zstate::entryOrLast(row->powerStarCoefs, star, 1), star,
                                         zstate::entryOrLast(row->powerGradeCoefs, grade, 1), grade, row->powerBase,
                                         row->powerGrowth, level);
    for (size_t slot = 0; slot < row->equipCodes.size() && slot < 4; ++slot) {
        const auto unlock =
            static_cast<uint32_t>(zstate::entryOr(row->equipUnlockGrades, static_cast<int64_t>(slot), 0));
        // Both sides are compared unsigned, so an unlock grade of -1 becomes 4294967295 and keeps
        // the slot locked at every grade from 0 up. At grade 3, a slot that unlocks at 3 counts
        // and one that unlocks at 4 does not.
        if (unlock > static_cast<uint32_t>(grade))
            continue;
        const auto* piece = design.equip(row->equipCodes[slot]);
        if (!piece)
            continue;
        // Each slot owns two neighbouring values: slot 2 reads `FirstEquip` + 4 and + 5. The
        // second of the pair is passed before the first, here and for the skills below.
        const int at = V::FirstEquip + 2 * static_cast<int>(slot);
        total = zstate::add64(total, zpower::equipPower(piece->powerBase, piece->strengthenSteps, piece->powerPerStep,
                                                        piece->powerPercents, value(at + 1), value(at)));
    }
    // The normal skill takes nothing from the hero's values; it counts with level 0 and count 0.
    total = zstate::add64(total, skillPower(design, row->normalSkillId, 0, 0));
    // The order ties each skill to its pair of values: leader + 0 and + 1, anger + 2 and + 3,
    // passive + 4 and + 5 from `FirstSkill`. Reordering the list would mix up their levels.
    const int32_t skills[] = {row->leaderSkillId, row->angerSkillId, row->passiveSkillId};
    for (int k = 0; k < 3; ++k) {
        const int at = V::FirstSkill + 2 * k;
        total = zstate::add64(total, skillPower(design, skills[k], value(at + 1), value(at)));
    }
    return total;
}

int64_t rolePower(const Role& role, const DesignData& design)
{
    int64_t total = 0;
    // A role may store more formations than its level allows: with a count of 2 and four stored,
    // the first two add power. A hero placed in both is counted twice.
    const auto rows = std::min<int64_t>(role.profile.formationCount, static_cast<int64_t>(role.formations.size()));
    for (int64_t r = 0; r < rows; ++r) {
        const Hero* team[3] = {};
        for (size_t place = 0; place < 3; ++place) {
            const int64_t id = role.formations[static_cast<size_t>(r)].heroes[place];
            team[place] = id != 0 ? role.hero(id) : nullptr;
            if (team[place])
                total = zstate::add64(total, heroPower(*team[place], design));
        }
        // The heroes of an incomplete team have already been added; only the group skill needs all
        // three places filled.
        if (!team[0] || !team[1] || !team[2])
            continue;
        const auto member = [&](const Hero* h) { return zpower::SGroupMember{groupOf(*h, design), h->code}; };
        // Group 0 stands for three heroes that form no group, so no row is looked up for it.
        const int32_t group = zpower::trioGroup(member(team[0]), member(team[1]), member(team[2]));
        const auto* groupRow = group != 0 ? design.heroGroup(group) : nullptr;
        const auto* skill = groupRow ? design.skill(groupRow->skillId) : nullptr;
        if (skill)
            total = zstate::add64(total, zpower::groupSkillPower(skill->powerValue));
    }
    return total;
}

void followHeroes(Role& role, const DesignData& design)
{
    // Without hero rows, `heroPower` would give its fallback for every hero and overwrite a
    // meaningful stored power. Nothing calls this by itself when heroes, formations or the
    // formation count change, so the code that changes them has to.
    if (role.accountId != 0 && design.hasHeroes())
        role.profile.power = rolePower(role, design);
}

}
