// The skip of an arena battle: the rest of the battle computed at once, then the result sent as at any other end.
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleSkip.h"
#include "ZUtility/widgets/button/ZButton.h"

void ZBattleLayer::leapfrogBattleButtonCallBack(engine::Node* /*sender*/)
{
    if (ended_ || !skipButton_)
        return;
    skipButton_->setIsCanClick(false);
    leapfrogBattle();
}

void ZBattleLayer::leapfrogBattle()
{
    // During a wave change the new wave is not bound yet: the skip waits for the round to start.
    const auto units = cardUnits();
    const auto wave = ZBattleManager::units(ZBattleManager::instance()->enemyWaves, waveNum_ - 1);
    const bool bound = std::any_of(wave.begin(), wave.end(), [](const ZBattleUnit* u) { return u && u->pos >= 3; });
    if (ended_ || waveNum_ == 0 || !bound) {
        if (skipButton_ && !ended_)
            skipButton_->setIsCanClick(true);
        return;
    }
    skipping_ = true;
    unschedule(&ZBattleLayer::rightAttackLeftTimer);
    unschedule(&ZBattleLayer::leftAttackRight);
    unschedule(&ZBattleLayer::onKeyAttackScheduleUpdate);
    // Attacks in flight are recorded but their rows have not all landed: they land now, before the skip goes on.
    for (ZBattleUnit* unit : units)
        if (unit && unit->isAttacking())
            unit->attackBattleUnitComplete();
    if (ZBattleUnit* friendUnit = roles_[ZBattleUnit::kFriendPos]->battleUnit();
        friendUnit && friendUnit->isAttacking())
        friendUnit->attackBattleUnitComplete();
    for (const auto& figure : roles_)
        figure->stopAllActions();
    zbattle::SSkipState state;
    state.battleType = battleType_;
    state.teamIndex = teamIndex_;
    state.waveNum = waveNum_;
    state.leftFirst = leftFirst_;
    state.leftTurn = leftTurn_;
    state.friendCountdown = friendCountdown_;
    for (size_t k = 0; k < 6; ++k)
        state.hasActed[k] = roleInfos_[k]->hasActed;
    state.layer = this;
    const bool won = zbattle::ZBattleSkip::leapfrogBattle(state);
    teamIndex_ = state.teamIndex;
    waveNum_ = state.waveNum;
    leftFirst_ = state.leftFirst;
    leftTurn_ = state.leftTurn;
    friendCountdown_ = state.friendCountdown;
    skipping_ = false;
    sendBattleOver(won);
}
