// The numbers the exploration popups show: the success estimate, the expected reward, the time a team takes, the
// diamonds that finish an exploration or a visit at once, and the progress of a visit.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace explore {

struct Success {
    /// A display-text key, "100%" itself, or empty.
    std::string_view text;
    engine::Color color;
};

/// The estimate from the team's power against the point's recommended power; empty and white without one.
Success successOfPower(int32_t team, int64_t recommended);
/// The server's band 1-6; empty and white for any other.
Success successOfBand(int32_t band);

/// Expected rewards for a team power T, player level L and recommended power R; 0 (1 for an item) without R.
int32_t goldReward(int32_t team, int32_t level, int64_t recommended);
int32_t energyReward(int32_t team, int32_t level, int64_t recommended);
int32_t itemReward(int32_t team, int64_t recommended);

/// The percent of the time a team of this total speed saves; no upper bound.
int32_t savingPercent(int64_t totalSpeed);
/// The seconds a base duration lasts with a saving; never below 0, however fast the team.
int32_t savedSeconds(int32_t baseSeconds, int32_t savingPercent);
/// Minutes, rounded up.
int32_t getMinute(int32_t seconds);

/// Diamonds that finish at once: a diamond a whole minute left, at least 1.
int32_t finishCost(int64_t totalMs, int64_t elapsedMs);

/// A visit's shown fraction: a started one shows a sliver; 0 for a visit without a length (never NaN). Above 1
/// once the server has counted it past its end.
float visitFraction(int64_t elapsedMs, int64_t totalMs);
/// Whether a visit's length is known and its fraction not above 1: the popup of a visit closes otherwise.
bool visitRunning(int64_t elapsedMs, int64_t totalMs);
/// The percent a visit shows: at least 1.
int32_t visitPercent(float fraction);

}
