// Rounds and turns: the round start, the two sides' turns by timer, the end of every attack that drives the loop on,
// the round end, the multi-hit timer and the targets.
#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleTargets.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

// Both sides' attack timers run at this interval, and a tick starts at most one attack. Three
// cards able to act therefore need three ticks, 1.5 seconds, and one more tick finds nobody left
// and stops the timer.
constexpr float kTurnSeconds = 0.5f;

// Accepts null, so the empty slots returned by cardUnits() can be tested without a check at the
// call.
bool living(const ZBattleUnit* unit)
{
    return unit && unit->isLiving();
}

}

// There are seven figures but only six cards, because the friend has a figure and no card. Hence
// the bound of 7 here and 6 in roleInfo(); a position outside the range gives null.
ZBattleRole* ZBattleLayer::role(int pos) const
{
    return pos >= 0 && pos < 7 ? roles_[static_cast<size_t>(pos)].get() : nullptr;
}

ZBattleRoleInfo* ZBattleLayer::roleInfo(int pos) const
{
    return pos >= 0 && pos < 6 ? roleInfos_[static_cast<size_t>(pos)].get() : nullptr;
}

// The index is the battle position: 0 to 2 are the player's cards, 3 to 5 the enemy's. An empty
// slot stays null. The array is a snapshot of pointers: a unit's death shows through it, but a
// unit bound to a card later does not.
std::array<ZBattleUnit*, 6> ZBattleLayer::cardUnits() const
{
    std::array<ZBattleUnit*, 6> units{};
    for (size_t k = 0; k < 6; ++k)
        units[k] = roleInfos_[k] ? roleInfos_[k]->battleUnit() : nullptr;
    return units;
}

// An enemy side with no units bound also answers false, so empty and beaten look the same to the
// callers.
bool ZBattleLayer::anyEnemyLiving() const
{
    const auto units = cardUnits();
    return std::any_of(units.begin() + 3, units.end(), living);
}

bool ZBattleLayer::anyPlayerLiving() const
{
    const auto units = cardUnits();
    return std::any_of(units.begin(), units.begin() + 3, living);
}

// A card is marked as acted when its attack starts, not when it lands. The turn and wave changes
// ask this as well, so that they do not run under an attack still in flight.
bool ZBattleLayer::noAttackPlaying() const
{
    return ZBattleManager::instance()->attackUnitMap.empty();
}

// Looks at both sides and does not ask whether the unit lives: a pending extra row holds the turn
// change back even if its owner has fallen.
bool ZBattleLayer::isNoNormalAttackMoreAttack() const
{
    const auto units = cardUnits();
    return std::none_of(units.begin(), units.end(), [](const ZBattleUnit* u) { return u && u->moreAttackRow != 0; });
}

void ZBattleLayer::resetHits()
{
    leftHits_ = 0;
    rightHits_ = 0;
    for (engine::Sprite* text : {leftHitsText_.get(), rightHitsText_.get()})
        if (text)
            text->setVisible(false);
    for (ZNMNumBase* number : {leftHitNumber_.get(), rightHitNumber_.get()})
        if (number) {
            number->setVisible(false);
            number->setNumber(int64_t{0});
        }
}

// Empty slots are skipped in every case. The call (true, true, true, false) covers all bound
// cards, fallen ones too; (true, true, false, true) uncovers the living and leaves the fallen as
// they are. The covers are more than decoration: field() hands them to the target rules.
void ZBattleLayer::showGreyCovers(bool players, bool enemies, bool shown, bool livingOnly)
{
    for (int pos = 0; pos < 6; ++pos) {
        if ((pos < 3 && !players) || (pos >= 3 && !enemies))
            continue;
        ZBattleRoleInfo* card = roleInfos_[static_cast<size_t>(pos)];
        ZBattleUnit* unit = card->battleUnit();
        if (!unit || (livingOnly && !unit->isLiving()))
            continue;
        card->setGreyCoverVisible(shown);
    }
}

// Raises the flag that startNewRound(), rightAttackLeft() and attackOver() test first, so an
// attack that ends after this point cannot set the loop going again. The timers are stopped here
// as well, since each would otherwise tick once more before seeing the flag.
void ZBattleLayer::latchEnded()
{
    ended_ = true;
    unschedule(&ZBattleLayer::leftAttackRight);
    unschedule(&ZBattleLayer::rightAttackLeftTimer);
    unschedule(&ZBattleLayer::onKeyAttackScheduleUpdate);
    setTouchEnabled(false);
    if (skipButton_)
        skipButton_->setIsCanClick(false);
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
}

// --- Round start.

void ZBattleLayer::refreshFriendAtRoundStart()
{
    if (roles_[ZBattleUnit::kFriendPos]->battleUnit()) {
        const int before = friendCountdown_;
        friendCountdown_ = before - 1;
        // The gauge uses the count before the decrement: 3 gives 1/3, 2 gives 2/3, and 1 gives a
        // full gauge in the same round in which the countdown reaches 0 and the friend is ready.
        if (friendGauge_)
            friendGauge_->setVisitRectH(static_cast<float>(4 - before) / 3.f);
        // Tested as below 1, not equal to 0, because a friend who is not used goes on counting
        // down past zero and must stay ready.
        const bool ready = friendCountdown_ < 1;
        if (friendButton_)
            friendButton_->setIsCanClick(ready);
        if (friendGlow_)
            friendGlow_->setVisible(ready);
    } else {
        if (friendButton_)
            friendButton_->setIsCanClick(false);
        if (friendGlow_)
            friendGlow_->setVisible(false);
    }
}

// The order matters: round limit first, then the reset of the controls, the friend, the buffs, the
// check for a fallen side, and only then who may act. Acting rights are set after the buffs
// because a buff can kill a unit.
void ZBattleLayer::startNewRound()
{
    if (ended_)
        return;
    const auto units = cardUnits();
    // The counter still holds the rounds already opened, so the enemies of this mode gain no level
    // at the first round and one at each later start.
    if (battleType_ == ZBattleManager::SpaceRift && roundCounter_ > 0)
        for (size_t k = 3; k < 6; ++k)
            if (living(units[k]))
                units[k]->addLevel();
    // The counter is raised further down, so here it is the number of rounds already played. If
    // the limit were 30, counts 0 to 29 would open rounds 1 to 30, and the next call would lose
    // the battle.
    if (roundCounter_ > zbattle::kMaxRoundsPerWave - 1) {
        battleLose();
        return;
    }
    // A start refused by the round limit is not counted. The skip button opens once this count
    // reaches 5, and is left alone if it can already be clicked.
    ++roundStarts_;
    if (roundStarts_ > 4 && skipButton_ && !skipButton_->isCanClick())
        skipButton_->setIsCanClick(true);
    oneKeyRunning_ = false;
    resetHits();
    if (friendButton_)
        friendButton_->setIsCanClick(false);
    if (friendGlow_)
        friendGlow_->setVisible(false);
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
    ZBattleManager::instance()->getBattleRecord()->startNewRound();
    ++roundCounter_;
    if (roundLabel_)
        roundLabel_->setString(ui::format("%d/%d", roundCounter_, zbattle::kMaxRoundsPerWave));
    refreshFriendAtRoundStart();
    for (ZBattleUnit* unit : units)
        if (unit)
            unit->deleteDelaySkillBuffVector();
    // Argument 1 marks the round start; playerBuffCdSubOne() passes 0 at the round end. The card
    // is refreshed straight after its unit's buffs, so that it shows their effect.
    for (size_t k = 0; k < 6; ++k)
        if (living(units[k])) {
            units[k]->buffExecution(1);
            roleInfos_[k]->refreshBattleUnitProperty();
        }
    // A separate pass, so that life and death are judged after all the buffs have run. Empty slots
    // have no figure to show or fell.
    for (size_t k = 0; k < 6; ++k) {
        if (living(units[k]))
            roles_[k]->setVisible(true);
        else if (units[k])
            roles_[k]->playDeadAnimation();
    }
    // A damage buff of the round start can end a side: the round does not open then.
    if (const int fallen = zbattle::sideFallen(units); fallen != 0) {
        sideFallen(fallen);
        return;
    }
    // hasActed also stands for "nothing to wait for": an empty slot, a fallen unit or one that
    // cannot attack starts the round as acted. Without this, attackOver() would wait for a living
    // unit that never gets an attack.
    for (size_t k = 0; k < 6; ++k) {
        ZBattleRoleInfo* card = roleInfos_[k];
        card->hasActed = !(living(units[k]) && units[k]->isCanAttack());
        card->isSelected = false;
    }
    leftTurn_ = leftFirst_;
    if (!leftFirst_) {
        setTouchEnabled(false);
        showGreyCovers(true, true, true, false);
        rightAttackLeft();
        return;
    }
    // A ready friend does not count here, as only the three cards are asked. If none can act, the
    // enemy moves at once, and since leftFirst_ is still true, the end of the enemy's turn closes
    // the round.
    const bool canAct = std::any_of(units.begin(), units.begin() + 3,
                                    [](const ZBattleUnit* u) { return living(u) && u->isCanAttack(); });
    if (!canAct) {
        leftTurn_ = false;
        setTouchEnabled(false);
        showGreyCovers(true, true, true, false);
        rightAttackLeft();
        return;
    }
    beginPlayerTurn();
}

// Arena and automatic play hand the turn to the timer, manual play opens touch and uncovers the
// living cards. The arena returns early and so never reaches the guide steps or the anger tip.
void ZBattleLayer::beginPlayerTurn()
{
    leftTurn_ = true;
    if (isArena()) {
        setTouchEnabled(false);
        schedule(&ZBattleLayer::leftAttackRight, kTurnSeconds);
        return;
    }
    if (isManualPlay()) {
        setTouchEnabled(true);
        showGreyCovers(true, true, false, true);
    } else {
        if (friendButton_)
            friendButton_->setIsCanClick(false);
        setTouchEnabled(false);
        schedule(&ZBattleLayer::leftAttackRight, kTurnSeconds);
    }
    const int last = ZBattleScreens::guideLastStep();
    // Pairs of the last guide step done and the step to show now: after 23 comes 24. Showing a
    // step returns, so a pending anger tip waits for a later turn.
    static constexpr std::pair<int, int> kRoundSteps[] = {{23, 24}, {27, 28}, {30, 31}, {51, 52}, {54, 55}, {57, 58}};
    for (const auto& [at, next] : kRoundSteps)
        if (last == at) {
            ZBattleScreens::showGuideStep(next, true);
            return;
        }
    // The flag falls only when a tip has been shown. A turn in which no living card has full anger
    // leaves it pending; with several, the lowest position gets the tip.
    if (angerTipPending_ && isManualPlay()) {
        const auto units = cardUnits();
        for (int pos = 0; pos < 3; ++pos)
            if (living(units[static_cast<size_t>(pos)]) &&
                units[static_cast<size_t>(pos)]->curAnger >= ZBattleUnit::kMaxAnger) {
                ZBattleScreens::showAngerTip(pos);
                angerTipPending_ = false;
                break;
            }
    }
}

// --- The player's side by timer.

void ZBattleLayer::friendAttack()
{
    ZBattleUnit* friendUnit = roles_[ZBattleUnit::kFriendPos]->battleUnit();
    if (!friendUnit)
        return;
    friendUnit->attackBattleUnit(2);
    if (friendGlow_)
        friendGlow_->setVisible(false);
    if (friendButton_)
        friendButton_->setIsCanClick(false);
    // Restarting the countdown also keeps the next tick of leftAttackRight() from sending the
    // friend in again before the cards.
    friendCountdown_ = zbattle::kFriendRounds;
    if (friendGauge_)
        friendGauge_->setVisitRectH(0);
}

// The card is marked before the attack starts, and also when the unit cannot attack. The timer
// thus moves on to the next card, but in that second case no attack begins whose end could drive
// the turn on.
void ZBattleLayer::attackWithKind(ZBattleRoleInfo* card, int kind)
{
    ZBattleUnit* unit = card->battleUnit();
    card->hasActed = true;
    card->isSelected = false;
    if (unit && unit->isCanAttack()) {
        if (ZBattleRole* figure = card->role())
            figure->stopAllInstantSkillBuff();
        unit->attackBattleUnit(kind);
    }
}

// A tick sends the ready friend first, then the cards in order of position. The timer only starts
// attacks; passing the turn on is left to attackOver().
void ZBattleLayer::leftAttackRight(float /*dt*/)
{
    if (ended_ || !anyEnemyLiving()) {
        unschedule(&ZBattleLayer::leftAttackRight);
        return;
    }
    if (roles_[ZBattleUnit::kFriendPos]->battleUnit() && friendCountdown_ < 1) {
        friendAttack();
        return;
    }
    for (int pos = 0; pos < 3; ++pos) {
        ZBattleRoleInfo* card = roleInfos_[static_cast<size_t>(pos)];
        ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed) {
            attackWithKind(card, zbattle::attackKindFor(*unit));
            return;
        }
    }
    unschedule(&ZBattleLayer::leftAttackRight);
    // With an attack still playing, its end will drive the loop on. Otherwise the last card may
    // have been passed over without an attack, so the end is reported by hand. Any bound player
    // figure will do, even a fallen one, as attackOver() uses it only to tell the side.
    if (noAttackPlaying())
        for (int pos = 0; pos < 3; ++pos)
            if (roles_[static_cast<size_t>(pos)]->battleUnit()) {
                attackOver(roles_[static_cast<size_t>(pos)].get());
                break;
            }
}

// --- The enemy's turn.

void ZBattleLayer::rightAttackLeft()
{
    if (ended_)
        return;
    // A buff after the last attack can have ended the player's side: the enemy turn would wait for ever, so the
    // team change comes now, as after an enemy's blow.
    if (!anyPlayerLiving()) {
        // If an attack or an extra row is still pending, nothing happens here: attackOver() makes
        // the same test when an enemy's attack ends.
        if (noAttackPlaying() && isNoNormalAttackMoreAttack())
            resetLeftNextBattleUnit();
        return;
    }
    // The timer starts only if some enemy can really attack. Otherwise there would be no attack
    // end to close the turn, so it is closed directly below.
    for (size_t k = 3; k < 6; ++k) {
        const ZBattleRoleInfo* card = roleInfos_[k];
        const ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed && unit->isCanAttack()) {
            schedule(&ZBattleLayer::rightAttackLeftTimer, kTurnSeconds);
            return;
        }
    }
    rightAllAttackOver();
}

void ZBattleLayer::rightAttackLeftTimer(float /*dt*/)
{
    if (ended_ || !anyPlayerLiving()) {
        unschedule(&ZBattleLayer::rightAttackLeftTimer);
        return;
    }
    // An enemy may have lost the power to attack since the round began. It is marked as acted
    // first, so that the loop below picks only units able to attack and the turn does not wait for
    // it.
    for (size_t k = 3; k < 6; ++k) {
        ZBattleRoleInfo* card = roleInfos_[k];
        const ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed && !unit->isCanAttack())
            card->hasActed = true;
    }
    for (size_t k = 3; k < 6; ++k) {
        ZBattleRoleInfo* card = roleInfos_[k];
        ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed) {
            attackWithKind(card, zbattle::attackKindFor(*unit));
            return;
        }
    }
    unschedule(&ZBattleLayer::rightAttackLeftTimer);
}

// --- The end of an attack.

void ZBattleLayer::attackOver(ZBattleUnit* attacker)
{
    if (attacker && attacker->pos >= 0 && attacker->pos < 7)
        attackOver(roles_[static_cast<size_t>(attacker->pos)].get());
}

// The ends of attacks meet here, and most conditions exist to let only the last one pass the turn
// on. During a skip it does nothing, because leapfrogBattle() completes the running attacks itself
// and their ends must not start new turns.
void ZBattleLayer::attackOver(ZBattleRole* figure)
{
    if (ended_ || skipping_ || !figure)
        return;
    const ZBattleUnit* attacker = figure->battleUnit();
    if (!attacker)
        return;
    const auto units = cardUnits();
    if (attacker->pos >= 3 && attacker->pos <= 5) {
        // Tested before the remaining enemies are counted: once the player's side is down, the
        // team change comes even if some enemies have not acted.
        if (!anyPlayerLiving()) {
            if (noAttackPlaying() && isNoNormalAttackMoreAttack())
                resetLeftNextBattleUnit();
            return;
        }
        const bool allActed = std::all_of(units.begin() + 3, units.end(), [this](const ZBattleUnit* u) {
            return !living(u) || roleInfos_[static_cast<size_t>(u->pos)]->hasActed;
        });
        if (allActed && noAttackPlaying() && isNoNormalAttackMoreAttack())
            rightAllAttackOver();
        return;
    }
    // The friend's attack comes this way too, since its position is not 3 to 5. While
    // oneKeyRunning_ is set the wave is not cleared here, and the test of the cards below decides
    // instead.
    if (!anyEnemyLiving() && noAttackPlaying() && !oneKeyRunning_) {
        if (isNoNormalAttackMoreAttack())
            waveCleared();
        return;
    }
    const bool allActed = std::all_of(units.begin(), units.begin() + 3, [this](const ZBattleUnit* u) {
        return !living(u) || roleInfos_[static_cast<size_t>(u->pos)]->hasActed;
    });
    if (!allActed || !noAttackPlaying() || !isNoNormalAttackMoreAttack())
        return;
    // If the player's side opened the round, the enemy's turn is still to come; if it moved
    // second, the round is complete.
    if (leftFirst_) {
        leftTurn_ = false;
        showGreyCovers(true, true, true, false);
        rightAttackLeft();
    } else {
        roundOver();
    }
}

// The wave's money and energy are added before the branch, so the last wave pays as well. waveNum_
// counts from 1: with three waves, 2 goes on to the next and 3 wins. The buffs get their
// end-of-round step here because roundOver() is not reached.
void ZBattleLayer::waveCleared()
{
    auto* manager = ZBattleManager::instance();
    addDropMoney(manager->waveMoney);
    addDropEnergy(manager->waveEnergy);
    if (waveNum_ >= static_cast<int>(manager->enemyWaves.size())) {
        battleWin();
    } else {
        playerBuffCdSubOne();
        startNewBattle();
    }
}

void ZBattleLayer::rightAllAttackOver()
{
    if (ended_)
        return;
    if (leftFirst_) {
        roundOver();
        return;
    }
    // A buff after the enemy's last attack can have cleared the wave: the player's turn would find nobody to hit.
    if (!anyEnemyLiving()) {
        waveCleared();
        return;
    }
    // The player's turn, second in the round. With nobody left who can act it ends at once, so that a manual
    // turn without a fighter to command does not wait for ever.
    const auto units = cardUnits();
    // hasActed is asked too, since it was fixed at the round start: a unit that could not attack
    // then gets no turn in this round even if it has recovered.
    const bool canAct = std::any_of(units.begin(), units.begin() + 3, [this](const ZBattleUnit* u) {
        return living(u) && u->isCanAttack() && !roleInfos_[static_cast<size_t>(u->pos)]->hasActed;
    });
    // The arena is left out because its timer copes with the case: a tick that finds no card to
    // send reports the end through attackOver().
    if (!canAct && !isArena()) {
        leftTurn_ = false;
        roundOver();
        return;
    }
    // Only manual play marks the second turn as the player's; the timer's turn, in the arena and in automatic play,
    // leaves the flag as the enemy's turn left it (a skip then starts from the enemy's side).
    if (isArena()) {
        setTouchEnabled(false);
        schedule(&ZBattleLayer::leftAttackRight, kTurnSeconds);
    } else if (isManualPlay()) {
        leftTurn_ = true;
        setTouchEnabled(true);
        showGreyCovers(true, true, false, true);
    } else {
        schedule(&ZBattleLayer::leftAttackRight, kTurnSeconds);
    }
}

void ZBattleLayer::roundOver()
{
    const int fallen = playerBuffCdSubOne();
    if (fallen == 0)
        startNewRound();
    else
        sideFallen(fallen);
}

// Code 1 leads to the player's next team, code 2 to the next battle. The team change is held back
// while an attack is playing.
void ZBattleLayer::sideFallen(int fallen)
{
    if (fallen == 1) {
        if (noAttackPlaying())
            resetLeftNextBattleUnit();
    } else if (fallen == 2) {
        startNewBattle();
    }
}

// Works on both sides in spite of its name. The buffs take effect before their counters are
// lowered, and the counters of fallen units are lowered too. The result is 0 while the battle can
// go on, otherwise the code that sideFallen() takes.
int ZBattleLayer::playerBuffCdSubOne()
{
    const auto units = cardUnits();
    for (size_t k = 0; k < 6; ++k)
        if (living(units[k])) {
            units[k]->buffExecution(0);
            roleInfos_[k]->refreshBattleUnitProperty();
        }
    for (size_t k = 0; k < 6; ++k) {
        if (living(units[k]))
            roles_[k]->setVisible(true);
        else if (units[k])
            roles_[k]->playDeadAnimation();
    }
    for (ZBattleUnit* unit : units)
        if (unit)
            unit->buffCdSubOne();
    return zbattle::sideFallen(units);
}

// Fallen units are updated as well, so an extra row they still owe can run out. It rests during a
// skip, when the attacks are computed elsewhere.
void ZBattleLayer::normalAttackMoreAttackUpdate(float /*dt*/)
{
    if (skipping_)
        return;
    for (ZBattleUnit* unit : cardUnits())
        if (unit)
            unit->normalAttackMoreAttackUpdate();
}

// Takes the lowest living position and ignores hasActed, since a unit that has acted can still be
// hit. Null means that nobody on the side lives.
ZBattleRoleInfo* ZBattleLayer::getLeftCanByAttack() const
{
    for (size_t k = 0; k < 3; ++k)
        if (living(roleInfos_[k]->battleUnit()))
            return roleInfos_[k];
    return nullptr;
}

// Does not ask isCanAttack(): units unable at the round start already carry hasActed, but one
// disabled later can still be returned.
ZBattleRoleInfo* ZBattleLayer::getLeftCanAttack() const
{
    for (size_t k = 0; k < 3; ++k)
        if (living(roleInfos_[k]->battleUnit()) && !roleInfos_[k]->hasActed)
            return roleInfos_[k];
    return nullptr;
}

ZBattleRoleInfo* ZBattleLayer::getRightCanAttack() const
{
    for (size_t k = 3; k < 6; ++k)
        if (living(roleInfos_[k]->battleUnit()) && !roleInfos_[k]->hasActed)
            return roleInfos_[k];
    return nullptr;
}

ZBattleRoleInfo* ZBattleLayer::getRightCanByAttack() const
{
    for (size_t k = 3; k < 6; ++k)
        if (living(roleInfos_[k]->battleUnit()))
            return roleInfos_[k];
    return nullptr;
}

// Reads only the mark, which startNewRound() clears on all cards. With several marked, the lowest
// position wins; null means no choice was made.
ZBattleRoleInfo* ZBattleLayer::getRightSelectedUnit() const
{
    for (size_t k = 3; k < 6; ++k)
        if (roleInfos_[k]->isSelected)
            return roleInfos_[k];
    return nullptr;
}

// --- Targets.

ZBattleField ZBattleLayer::field() const
{
    // The target rules work on this copy and not on the layer. What is shown on screen, the covers
    // and the visible figures, is part of their input, so a change to the display can change who
    // is hit.
    ZBattleField field;
    field.cards = cardUnits();
    field.friendUnit = roles_[ZBattleUnit::kFriendPos] ? roles_[ZBattleUnit::kFriendPos]->battleUnit() : nullptr;
    for (size_t k = 0; k < 6; ++k) {
        field.greyCover[k] = roleInfos_[k]->isGreyCoverVisible();
        field.figureShown[k] = roles_[k]->isVisible();
    }
    // Arena battles play by themselves: no marked target there.
    field.manualPlay = isManualPlay();
    field.oneKeyRunning = oneKeyRunning_;
    field.guideLastStep = ZBattleScreens::guideLastStep();
    return field;
}

// This and the two methods below build a new field on each call, so a list reflects the moment of
// asking and should not be kept across a hit or a wave change.
std::vector<ZBattleUnit*> ZBattleLayer::getByAttackUnitList(ZBattleUnit* attacker, ZSkill* skill)
{
    return zbattle::getByAttackUnitList(field(), attacker, skill);
}

std::vector<ZBattleUnit*> ZBattleLayer::getLeftAttackList(ZBattleUnit* attacker, ZSkill* skill)
{
    return zbattle::getLeftAttackList(field(), attacker, skill);
}

std::vector<ZBattleUnit*> ZBattleLayer::getRightAttackList(ZBattleUnit* attacker, ZSkill* skill)
{
    return zbattle::getRightAttackList(field(), attacker, skill);
}
