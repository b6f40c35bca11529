// The arithmetic of combat power, shared by the client's heroes, pieces and skills and by the server, which shows a
// player's total to friends and opponents. Its integer widths, single-precision steps and rounding are those of the
// numbers on the wire, so both sides must take them from here.
#pragma once

#include <cstdint>
#include <vector>

namespace zpower {

/// The strengthen steps of every level below `level`, plus `count` done within it.
int32_t strengthenTotal(const std::vector<int32_t>& steps, int32_t level, int32_t count);

/// A skill at a level and strengthen count, from its power value and factor and the percent of each level.
int64_t skillPower(const std::vector<int32_t>& steps, int32_t level, int32_t count, int32_t powerValue,
                   int32_t powerFactor, const std::vector<int32_t>& levelPercents);

/// An equipment piece at a level and strengthen count; the percent of the current level applies in every pass.
int64_t equipPower(int32_t powerBase, const std::vector<int32_t>& steps, const std::vector<int32_t>& perStep,
                   const std::vector<int32_t>& percents, int32_t level, int32_t count);

/// A hero's own power, without pieces and skills: base and growth at its level, times the star and grade
/// coefficients (percents) raised to its star and grade.
int64_t heroOwnPower(int32_t starCoef, int32_t star, int32_t gradeCoef, int32_t grade, int32_t powerBase,
                     int32_t powerGrowth, int32_t level);

/// One hero of a team of three, as far as its group goes.
struct SGroupMember {
    int32_t groupId = 0;
    int32_t heroCode = 0;
};

/// The group that three heroes form: all three of one group and no two of one kind; 0 for none.
inline int32_t trioGroup(const SGroupMember& a, const SGroupMember& b, const SGroupMember& c)
{
    const bool sameGroup = a.groupId == b.groupId && b.groupId == c.groupId;
    const bool threeKinds = a.heroCode != b.heroCode && b.heroCode != c.heroCode && a.heroCode != c.heroCode;
    return sameGroup && threeKinds ? a.groupId : 0;
}

/// What a group skill adds to a team: its power value, read unsigned.
inline int64_t groupSkillPower(int32_t powerValue)
{
    return int64_t{static_cast<uint32_t>(powerValue)};
}

}
