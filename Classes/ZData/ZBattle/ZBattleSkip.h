// The skip of an arena battle: the rest of the battle computed at once, with the same resolution and record as the
// played battle but simpler bookkeeping. No buff runs or expires, anger and HP change in one step per attack, and
// no figure is told.
#pragma once

#include "ZData/ZBattle/ZBattleLinks.h"
#include "ZData/ZBattle/ZBattleManager.h"

#include <array>
#include <vector>

namespace zbattle {

/// Where the played battle stands when the skip starts, and where the skip leaves it.
struct SSkipState {
    int battleType = ZBattleManager::Arena;
    /// Into the battle manager's teams; the 1-based enemy wave.
    int teamIndex = 0;
    int waveNum = 1;
    bool leftFirst = true;
    bool leftTurn = true;
    int friendCountdown = kFriendCountdownStart;
    /// The cards' acted flags of the turn under way.
    std::array<bool, 6> hasActed{};
    /// Given to the fighters of a wave or team that the skip brings in.
    engine::WeakInterface<ZBattleUnitScene> layer;

    static constexpr int kFriendCountdownStart = 3;
};

class ZBattleSkip {
public:
    using Units = std::vector<ZBattleUnit*>;

    /// Attack statuses: a side of the attack has no living fighter left.
    enum EStatus { Going = 0, OtherFallen = 1, OwnFallen = 2 };

    /// A battle that neither side can finish is lost after this many rounds in one wave.
    static constexpr int kMaxRoundsPerWave = 20;

    /// Plays the rest of the battle in the battle manager from `state` and records it. True when it is won.
    static bool leapfrogBattle(SSkipState& state);
    /// One attack without animation; the status of the two sides after it.
    static int leapfrogBattle(SSkipState& state, ZBattleUnit* attacker, const Units& own, const Units& other);
    /// 2 when `a` has no living fighter, else 1 when `b` has none, else 0.
    static int retBattleUnitIsAllDead(const Units& a, const Units& b);
    /// 1 when the living fighters of `a` are faster in sum, -1 when slower, 0 when equal.
    static int battleUnitRateCompare(const Units& a, const Units& b);

private:
    static Units targetsFor(ZBattleUnit* attacker, int place, const ZSkill& skill, const Units& own,
                            const Units& other);
};

}
