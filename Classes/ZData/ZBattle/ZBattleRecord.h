// The record of a battle's attacks, as the battle result carries it to the server: the fighters at the start, then
// per enemy wave and round every attack with one entry per target and hit row.
#pragma once

#include "ZData/format/ZByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZBattleUnit;

class ZBattleRecord {
public:
    /// The attack kinds of a step. A charge has no skill and is recorded as 0.
    enum EBRAttackSkillType { Charge = 0, NormalAttack = 1, AngerAttack = 2 };

    /// What the resolution gives each target in one hit row.
    enum EResultType { Hit = 0, Crit = 1, Dodge = 2, Immune = 3 };

    /// One drop: a reward kind (2 item, 3 hero, 4 gold, 7 energy ...), an id and a count.
    struct SBRDropItemInfo {
        int32_t kind = 0;
        int32_t id = 0;
        int32_t count = 0;

        bool operator==(const SBRDropItemInfo&) const = default;
    };

    /// One target in one hit row.
    struct SBRBSDefenseInfo {
        int32_t defensePos = 0;
        int32_t resultType = Hit;
        int32_t value = 0;
        int32_t reserved = 0;
        /// Filled only in the attacker's own copy of the step, never in the record.
        int32_t hpAfter = 0;

        bool operator==(const SBRBSDefenseInfo&) const = default;
    };

    using SBRBSDefenseRow = std::vector<SBRBSDefenseInfo>;

    /// One attack.
    struct SBRBattleStep {
        int32_t attackPos = 0;
        int32_t skillType = NormalAttack;
        int32_t angerCost = 0;
        int32_t angerGain = 0;
        int32_t angerGiven = 0;
        std::vector<SBRBSDefenseRow> defenseRows;
        /// Base64 of the step's own numbers; the server uses it to spot a corrupted step.
        std::string verification;

        /// Appends the step as the battle result carries it.
        void getData(ZByteBuffer* out) const;
        void addVerification();
        /// The plain text whose Base64 is the verification.
        std::string verificationText() const;
        /// Takes the five numbers and copies of the rows of `other`; the verification stays as it is.
        void resetData(const SBRBattleStep* other);
    };

    using SBRRound = std::vector<std::unique_ptr<SBRBattleStep>>;
    using SBRBattle = std::vector<SBRRound>;

    /// The fighter entries written at the start of the battle.
    std::unique_ptr<ZByteBuffer> unitInfo;
    /// One battle per enemy wave played, each a list of rounds of steps in playing order.
    std::vector<SBRBattle> battles;
    /// The number of fallen player-side fighters in decimal; empty until set.
    std::string deadNum;

    ZBattleRecord();
    ~ZBattleRecord();

    /// Deletes every step and starts a new fighter-entry buffer; the dead count stays.
    void clearData();

    using Waves = std::vector<std::vector<std::unique_ptr<ZBattleUnit>>>;
    void initBattleUnitInfo(const Waves& playerWaves, const Waves& enemyWaves, const ZBattleUnit* battleFriend);

    /// At the start of each enemy wave.
    void startNewBattle();
    /// At the start of each round.
    void startNewRound();
    /// A round only when the last battle has none yet: the skip ensures one before it records attacks.
    void startNewRoundVerify();
    /// Verifies the step and appends it to the last round; the record owns it from then on. Without a battle or a
    /// round to take it, the step is logged and dropped.
    void addBattleStep(std::unique_ptr<SBRBattleStep> step);
    void setDeadNum(int n) { deadNum = std::to_string(n); }

    /// Appends the record to the battle result.
    void getBattleRecordData(ZByteBuffer* out) const;

    int stepCount() const;
};
