// The turn loop's rules that need no scene: whom an attack aims at, which attack a fighter makes, who strikes first,
// whether a side has fallen and how many of the player's fighters fell.
#pragma once

#include <array>
#include <functional>
#include <vector>

class ZBattleUnit;
class ZSkill;

/// What the target choice sees of the field. The scene fills it from its cards and figures.
struct ZBattleField {
    /// The fighters of cards 0..5, null for an empty card.
    std::array<ZBattleUnit*, 6> cards{};
    /// The battle friend on figure 6, or null.
    ZBattleUnit* friendUnit = nullptr;
    /// Cards showing their grey cover: in manual play, an enemy card so covered is the target the player marked.
    std::array<bool, 6> greyCover{};
    /// Figures still shown: a falling enemy stays a target of a one-key attack until its figure is hidden.
    std::array<bool, 6> figureShown{};
    bool manualPlay = false;
    bool oneKeyRunning = false;
    int guideLastStep = 0;
    /// The platform's generator, which picks the battle friend's target once the guide is over; `lrand48` when
    /// not set.
    std::function<long()> platformRandom;
};

namespace zbattle {

using Units = std::vector<ZBattleUnit*>;

/// The targets of an attack with the skill; empty without a skill.
Units getByAttackUnitList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill);
/// The rules for an attacker on the player's side, on the enemy side and for the battle friend.
Units getLeftAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill);
Units getRightAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill);
Units getFriendAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill);

/// The attack of a fighter acting by timer: 2, the special attack, at full anger unless it may not use it; else 1.
int attackKindFor(const ZBattleUnit& unit);

/// The round's end: 1 when no player fighter on cards 0..2 lives (tested first), 2 when no enemy on cards 3..5
/// lives, 0 otherwise.
int sideFallen(const std::array<ZBattleUnit*, 6>& cards);

/// The first strike of a wave: the player's side when the speed of its living fighters adds up to at least the
/// enemy's.
bool playerStrikesFirst(const std::array<ZBattleUnit*, 6>& cards);

/// The fallen player fighters that the battle result reports: those of cards 0..2, counted only for the last team.
int leftBattleUnitDeadNum(int teamIndex, int teamCount, const std::array<ZBattleUnit*, 6>& cards);

/// Rounds a wave may last; the one after the last ends the battle as lost.
inline constexpr int kMaxRoundsPerWave = 20;
/// Rounds the battle friend waits between two of its attacks.
inline constexpr int kFriendRounds = 3;

}
