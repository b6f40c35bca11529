// The new-player guide's scripted battles: during its battle lessons the guide table fixes the anger numbers and
// the damage of the attacks, so that the lesson plays the same way for everyone.
#pragma once

#include "ZData/ZBattle/ZBattleRecord.h"

#include <optional>
#include <vector>

class ZBattleUnit;
class ZSkill;

namespace zbattle {

/// The guide's six scripted numbers for one attack.
struct SGuideScript {
    int32_t angerCost = 0;
    int32_t angerGain = 0;
    int32_t angerGiven = 0;
    int32_t resultType = 0;
    /// 1: `amount` is the damage to share out; otherwise it is a percentage of the target's maximum HP.
    int32_t mode = 0;
    int32_t amount = 0;
};

/// The guide step whose script the attack being resolved takes, or none. Picking it moves the guide on during the
/// one-key lesson (59 to 60, 60 to 61), as the lesson counts its attacks that way.
std::optional<int> guideScriptStep();

/// The script of a guide row, or none when the row is missing or holds fewer than six numbers.
std::optional<SGuideScript> guideScript(int step);

/// Replaces the step's anger numbers and rows with the guide's script when a battle lesson is under way. Nothing
/// changes for an attack without a skill (a charge) or without a script.
void applyGuideScript(ZBattleRecord::SBRBattleStep& step, const ZSkill* skill,
                      const std::vector<ZBattleUnit*>& targets);

/// The anger that an ended charge gains: the guide's scripted gain during its charge lessons, else 50.
int chargeAngerGain();

}
