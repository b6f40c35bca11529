// The player's gestures on the cards, the buttons of the field, the one-key attack, and the per-frame update: the
// hold timer, the figures' drawing order and the target marker.
#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/overlays/ZBattleMenuUI.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace {

// Turns touches into attacks and keeps the field's picture in step with the fight. A touch selects
// a card on the way down and starts holdTime_; update counts it up and, after a quarter of a
// second, shows the hint for a charge or a special attack. The release then decides: a short tap
// or a hold without a swipe gives a normal attack, a sideways swipe takes the hinted one, and a
// long downward swipe starts the one-key attack. The cards' hasActed keeps a fighter from acting
// twice, and guide steps block the gestures that do not belong to the lesson.
constexpr float kHoldSeconds = 0.25f;
constexpr float kSwipeStep = 10;
constexpr float kDownSwipe = 60;
constexpr float kTurnSeconds = 0.5f;
constexpr int kMenuZ = 10002;

bool living(const ZBattleUnit* unit)
{
    return unit && unit->isLiving();
}

}

bool ZBattleLayer::guideOpenIn(std::initializer_list<int> steps) const
{
    // Step 0 stands for no open guide, so it never matches, even against a list that held 0.
    const int open = ZBattleScreens::guideOpenStep();
    return open != 0 && std::find(steps.begin(), steps.end(), open) != steps.end();
}

ZBattleRoleInfo* ZBattleLayer::getLeftSelectingRoleInfo() const
{
    for (size_t k = 0; k < 3; ++k)
        if (roleInfos_[k]->isSelected)
            return roleInfos_[k];
    return nullptr;
}

std::vector<ZBattleRole*> ZBattleLayer::getBattleRoleList(const std::vector<ZBattleUnit*>& units) const
{
    std::vector<ZBattleRole*> figures;
    // The list follows the order of the units, not of the places. Empty entries and places outside
    // 0 to 6 are dropped, so the result can be shorter than the input.
    for (const ZBattleUnit* unit : units)
        if (unit && unit->pos >= 0 && unit->pos < 7)
            figures.push_back(roles_[static_cast<size_t>(unit->pos)]);
    return figures;
}

// --- Touches.

bool ZBattleLayer::onTouchBegan(engine::Touch& touch)
{
    // Cleared before the turn check, so a swipe from an earlier touch cannot swallow the release
    // of this one.
    swipeDone_ = false;
    if (!leftTurn_ || ended_)
        return false;
    // The press only selects; the blow waits for the release, when it is known whether this was a
    // tap, a hold or a swipe.
    clickRoleInfo(touch, false);
    holdTime_ = 0;
    return true;
}

// Goes through the six cards, 0 to 2 the player's and 3 to 5 the enemy's, and handles the one
// under the finger. An enemy card becomes the target whether fire is set or not; an own card is
// selected, and attacks only when fire is true. Dead fighters met on the way get their grey cover
// again.
void ZBattleLayer::clickRoleInfo(engine::Touch& touch, bool fire)
{
    const engine::Point at = convertToNodeSpace(touch.location);
    for (int pos = 0; pos < 6; ++pos) {
        ZBattleRoleInfo* card = roleInfos_[static_cast<size_t>(pos)];
        ZBattleUnit* unit = card->battleUnit();
        if (!living(unit)) {
            card->setGreyCoverVisible(true);
            continue;
        }
        if (!card->contains(at))
            continue;
        if (pos >= 3) {
            for (size_t k = 3; k < 6; ++k)
                if (living(roleInfos_[k]->battleUnit())) {
                    roleInfos_[k]->setGreyCoverVisible(false);
                    roleInfos_[k]->isSelected = false;
                }
            card->isSelected = true;
            card->setGreyCoverVisible(true);
            if (aimArmature_) {
                aimArmature_->setPosition(roles_[static_cast<size_t>(pos)]->position());
                aimArmature_->setVisible(true);
            }
            aimedIndex_ = pos;
            // The player's three cards now show how their elements stand against the aimed
            // enemy's; updateAim takes these marks away when that enemy dies or the turn passes.
            for (size_t k = 0; k < 3; ++k)
                roleInfos_[k]->refreshRestrainState(unit->element);
            if (guideOpenIn({24}))
                ZBattleScreens::closeGuideStep();
            if (ZBattleScreens::guideLastStep() == 24)
                ZBattleScreens::showGuideStep(25, true);
            ZBattleScreens::playBattleEffect("music/zhandou_dianji.mp3");
            continue;
        }
        // A fighter that has acted stays covered and cannot be selected again.
        if (card->hasActed) {
            card->setGreyCoverVisible(true);
            continue;
        }
        for (size_t k = 0; k < 3; ++k)
            if (living(roleInfos_[k]->battleUnit()) && !roleInfos_[k]->hasActed) {
                roleInfos_[k]->setGreyCoverVisible(false);
                roleInfos_[k]->isSelected = false;
            }
        card->setGreyCoverVisible(true);
        card->isSelected = true;
        if (!fire)
            continue;
        // In these lessons a plain tap must not use up the fighter's turn. The card is left
        // selected, and onTouchEnded releases it afterwards.
        if (guideOpenIn({32, 33, 34, 52, 53, 54, 59}))
            return;
        // The turn is marked as used only if the normal skill has somebody to hit; with an empty
        // list the card stays free to act.
        if (!getLeftAttackList(unit, unit->normalSkill.get()).empty()) {
            roles_[static_cast<size_t>(pos)]->stopAllInstantSkillBuff();
            unit->attackBattleUnit(1);
            card->hasActed = true;
            card->isSelected = false;
        } else {
            engine::logError("error...");
        }
        if (guideOpenIn({25, 26, 27, 28, 29, 30}))
            ZBattleScreens::closeGuideStep();
        // Steps 27 and 30 have no entry, so a tap closes them without opening another. The name at
        // means a guide step here and hides the touch point above.
        static constexpr std::pair<int, int> kTapSteps[] = {{25, 26}, {26, 27}, {28, 29}, {29, 30}};
        for (const auto& [at, next] : kTapSteps)
            if (ZBattleScreens::guideLastStep() == at)
                ZBattleScreens::showGuideStep(next, false);
        ZBattleScreens::playBattleEffect("music/zhandou_dianji.mp3");
    }
}

void ZBattleLayer::releaseSelection()
{
    // Dead and used cards are passed over, because their grey cover has to stay.
    for (size_t k = 0; k < 3; ++k)
        if (living(roleInfos_[k]->battleUnit()) && !roleInfos_[k]->hasActed) {
            roleInfos_[k]->setGreyCoverVisible(false);
            roleInfos_[k]->isSelected = false;
        }
}

void ZBattleLayer::swipeRight()
{
    ZBattleRoleInfo* card = getLeftSelectingRoleInfo();
    if (!card || !skillSelect_ || skillSelect_->showType() != ZBattleSkillSelect::Special || !card->battleUnit() ||
        !anyEnemyLiving())
        return;
    // The number picks the kind of attack: 2 goes with the Special hint, 0 with the Charge hint in
    // swipeLeft, and 1 is the normal blow of a tap or a hold.
    card->battleUnit()->attackBattleUnit(2);
    card->hasActed = true;
    card->isSelected = false;
    skillSelect_->setVisible(false);
    holdTime_ = -1;
    // Tells onTouchEnded that this touch has already attacked, so that lifting the finger adds no
    // normal blow.
    swipeDone_ = true;
    if (guideOpenIn({32, 33, 34, 55, 56, 57}))
        ZBattleScreens::closeGuideStep();
    static constexpr std::pair<int, int> kSpecialSteps[] = {{32, 33}, {33, 34}, {55, 56}, {56, 57}};
    for (const auto& [at, next] : kSpecialSteps)
        if (ZBattleScreens::guideLastStep() == at) {
            // The next lesson needs another swipe, so touches must be on; setTouchEnabled still
            // refuses once the battle has ended.
            setTouchEnabled(true);
            ZBattleScreens::showGuideStep(next, false);
        }
}

void ZBattleLayer::swipeLeft()
{
    ZBattleRoleInfo* card = getLeftSelectingRoleInfo();
    if (!card || !card->battleUnit())
        return;
    if (!guideOpenIn({32, 33, 34, 55, 56, 57}) && skillSelect_ &&
        skillSelect_->showType() == ZBattleSkillSelect::Charge && anyEnemyLiving()) {
        card->battleUnit()->attackBattleUnit(0);
        card->hasActed = true;
        card->isSelected = false;
        swipeDone_ = true;
        if (guideOpenIn({52, 53, 54}))
            ZBattleScreens::closeGuideStep();
        const int last = ZBattleScreens::guideLastStep();
        if (last == 52 || last == 53)
            ZBattleScreens::showGuideStep(last + 1, false);
    }
    // Reached without a charge too: a left swipe on a Special hint spends nothing and just puts
    // the hint away.
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
}

void ZBattleLayer::onTouchMoved(engine::Touch& touch)
{
    if (ended_)
        return;
    const bool hintShown = skillSelect_ && skillSelect_->isVisible();
    // Until the hint is up, a sliding finger can change the selected card, but only after guide
    // step 72.
    if (holdTime_ < kHoldSeconds && !hintShown) {
        if (ZBattleScreens::guideLastStep() > 72)
            clickRoleInfo(touch, false);
        return;
    }
    if (!hintShown)
        return;
    // Measured between two move events, not from the start of the touch: a step of 12 counts as a
    // swipe, while a slow drag in steps of 8 does not, however far it goes.
    const float dx = touch.location.x - touch.previous.x;
    if (dx > kSwipeStep && !guideOpenIn({52, 53, 54}))
        swipeRight();
    else if (dx < -kSwipeStep)
        swipeLeft();
}

void ZBattleLayer::heldRelease()
{
    // Uses the selected card rather than the one under the finger, which may have drifted off it
    // during the hold.
    ZBattleRoleInfo* card = getLeftSelectingRoleInfo();
    if (card && card->battleUnit() && anyEnemyLiving()) {
        card->battleUnit()->attackBattleUnit(1);
        card->hasActed = true;
        card->isSelected = false;
    }
}

void ZBattleLayer::onTouchEnded(engine::Touch& touch)
{
    if (ended_)
        return;
    // Positive for a downward movement, since y grows upwards: from 300 to 220 gives 80, which
    // passes the limit of 60.
    const float down = touch.start.y - touch.location.y;
    auto finish = [this] {
        swipeDone_ = false;
        if (skillSelect_)
            skillSelect_->setVisible(false);
        holdTime_ = -1;
        releaseSelection();
    };
    if (guideOpenIn({59}) && down > kDownSwipe) {
        onKeyAttack();
        if (skillSelect_)
            skillSelect_->setVisible(false);
        holdTime_ = -1;
        return;
    }
    if (!swipeDone_) {
        const bool hintShown = skillSelect_ && skillSelect_->isVisible();
        if (holdTime_ < kHoldSeconds) {
            if (down > kDownSwipe) {
                const engine::Point start = convertToNodeSpace(touch.start);
                const engine::Point end = convertToNodeSpace(touch.location);
                // Both ends must lie in the swipe area. A downward swipe that leaves it, or one
                // made during these lessons, attacks nobody and just ends the touch.
                if (!guideOpenIn({25, 26, 27, 28, 29, 30, 32, 33, 34, 52, 53, 54, 55, 56, 57}) &&
                    swipeRect_.contains(start) && swipeRect_.contains(end)) {
                    onKeyAttack();
                    if (skillSelect_)
                        skillSelect_->setVisible(false);
                    holdTime_ = -1;
                    return;
                }
            } else if (!guideOpenIn({52, 53, 54, 55, 56, 57})) {
                // Fires for the card under the finger at release. A holdTime_ of -1 comes this way
                // as well, because it is below the hold limit.
                clickRoleInfo(touch, true);
                releaseSelection();
            }
        } else if (guideOpenIn({55, 56, 57})) {
            // In the special-attack lesson a hold without a swipe is no attack. The early return
            // skips finish, so the card stays selected.
            if (skillSelect_)
                skillSelect_->setVisible(false);
            holdTime_ = -1;
            return;
        } else if (hintShown && !guideOpenIn({32, 33, 34, 52, 53, 54, 55, 56, 57})) {
            heldRelease();
        }
    }
    finish();
}

void ZBattleLayer::onTouchCancelled(engine::Touch& touch)
{
    if (ended_)
        return;
    // A cancelled touch counts as a release: short as a tap, long with a hint showing as a held
    // blow. The downward swipe is not looked for here.
    if (!guideOpenIn({52, 53, 54, 55, 56, 57})) {
        if (holdTime_ < kHoldSeconds)
            clickRoleInfo(touch, true);
        else if (skillSelect_ && skillSelect_->isVisible())
            heldRelease();
    }
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
}

// --- The per-frame update.

void ZBattleLayer::update(float dt)
{
    updateHold(dt);
    updateDrawingOrder();
    updateAim();
}

void ZBattleLayer::updateHold(float dt)
{
    // The exact comparison with -1 works because the value is assigned and never counted up from.
    // A visible hint stops the count, and automatic play has no hints.
    if (!leftTurn_ || !isManualPlay() || holdTime_ == -1 || !skillSelect_ || skillSelect_->isVisible())
        return;
    holdTime_ += dt;
    if (holdTime_ < kHoldSeconds)
        return;
    ZBattleRoleInfo* card = getLeftSelectingRoleInfo();
    if (!card || !card->battleUnit() || guideOpenIn({25, 26, 27, 28, 29, 30, 59}))
        return;
    const ZBattleUnit* unit = card->battleUnit();
    skillSelect_->setPosition(card->position());
    // Anger below the maximum offers the charge, full anger the special attack. If the skill
    // cannot be used despite full anger, the timer goes back to -1 and the release counts as a
    // tap.
    if (unit->curAnger < ZBattleUnit::kMaxAnger) {
        skillSelect_->setVisible(true);
        skillSelect_->setShowType(ZBattleSkillSelect::Charge);
    } else if (unit->isCanUseSkill()) {
        skillSelect_->setVisible(true);
        skillSelect_->setShowType(ZBattleSkillSelect::Special);
    } else {
        skillSelect_->setVisible(false);
        holdTime_ = -1;
    }
}

// Figures lower on the screen stand nearer and are drawn later. A height difference above 20
// decides alone: at 100 and 150 the one at 150 goes behind. Within 20, as at 100 and 110, an
// attacking figure is moved towards the front.
void ZBattleLayer::updateDrawingOrder()
{
    std::vector<ZBattleRole*> figures;
    for (const auto& figure : roles_)
        if (figure && figure->battleUnit())
            figures.push_back(figure);
    const auto* manager = ZBattleManager::instance();
    for (size_t i = 0; i + 1 < figures.size(); ++i)
        for (size_t j = i + 1; j < figures.size(); ++j) {
            const float ya = figures[i]->position().y;
            const float yb = figures[j]->position().y;
            if (ya + 20 < yb)
                std::swap(figures[i], figures[j]);
            else if (!(ya - 20 > yb) && manager->isInAttackBattlelUnit(figures[i]->battleUnit()))
                std::swap(figures[i], figures[j]);
        }
    // Orders run from 1, so the seven figures stay between the lower background at -1 and the
    // upper one at 9, and under the field's controls at 10.
    for (size_t k = 0; k < figures.size(); ++k)
        if (figures[k]->zOrder() != static_cast<int>(k) + 1)
            figures[k]->setZOrder(static_cast<int>(k) + 1);
}

void ZBattleLayer::updateAim()
{
    if (leftTurn_) {
        if (aimArmature_ && aimArmature_->isVisible() &&
            !living(roleInfos_[static_cast<size_t>(aimedIndex_)]->battleUnit())) {
            aimArmature_->setVisible(false);
            for (size_t k = 0; k < 3; ++k)
                roleInfos_[k]->clearRestrainState();
        }
        return;
    }
    if (aimArmature_)
        aimArmature_->setVisible(false);
    // Enemy places start at 3, so 0 means that nothing is aimed at.
    aimedIndex_ = 0;
    for (size_t k = 0; k < 3; ++k)
        if (roleInfos_[k])
            roleInfos_[k]->clearRestrainState();
}

// --- One-key attack.

void ZBattleLayer::onKeyAttack()
{
    ZBattleScreens::playBattleEffect("music/zhandou_yijian.mp3");
    if (guideOpenIn({59}))
        ZBattleScreens::closeGuideStep();
    // Touches go off first, so that no tap can interfere while the blows are handed out one by
    // one.
    setTouchEnabled(false);
    if (slideArmature_) {
        slideArmature_->setVisible(true);
        slideArmature_->animation().play("attack_Slide_down");
    }
    showGreyCovers(true, false, true, false);
    for (size_t k = 0; k < 3; ++k) {
        ZBattleRoleInfo* card = roleInfos_[k];
        ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed) {
            // The first free fighter strikes at once, the others follow on the timer. With cards 0
            // and 2 free, 0 strikes now, 2 after half a second, and the tick at one second finds
            // nobody and stops.
            unit->attackBattleUnit(1);
            card->hasActed = true;
            card->isSelected = false;
            schedule(&ZBattleLayer::onKeyAttackScheduleUpdate, kTurnSeconds);
            oneKeyRunning_ = true;
            return;
        }
    }
    // Nobody left to act: the turn ends now instead of waiting with touches off.
    for (size_t k = 0; k < 3; ++k)
        if (roles_[k]->battleUnit()) {
            attackOver(roles_[k].get());
            break;
        }
}

void ZBattleLayer::onKeyAttackScheduleUpdate(float /*dt*/)
{
    for (size_t k = 0; k < 3; ++k) {
        ZBattleRoleInfo* card = roleInfos_[k];
        ZBattleUnit* unit = card->battleUnit();
        if (living(unit) && !card->hasActed) {
            unit->attackBattleUnit(1);
            card->hasActed = true;
            card->isSelected = false;
            return;
        }
    }
    unschedule(&ZBattleLayer::onKeyAttackScheduleUpdate);
    // The flag must fall before attackOver is called below. If a blow is still playing, the turn
    // is not ended here.
    oneKeyRunning_ = false;
    // An attack that ended while the one-key attack was still handing out blows waited for it.
    if (noAttackPlaying())
        for (size_t k = 0; k < 3; ++k)
            if (roles_[k]->battleUnit()) {
                attackOver(roles_[k].get());
                break;
            }
}

void ZBattleLayer::oneKeyAttackAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                              const std::string& /*movement*/)
{
    // Anything but the start of the movement hides the picture, so the slide is seen once per
    // one-key attack.
    if (event != engine::MovementEvent::Start)
        armature->setVisible(false);
}

// --- Buttons.

void ZBattleLayer::autoButtonCallBack(engine::Node* sender)
{
    // Arena battles build no such button, so calls from the end of a battle stop here.
    if (!autoButton_)
        return;
    // The battle's own switch back to manual play at its end goes past the guide and the module rules.
    if (sender) {
        if (ZBattleScreens::guideLastStep() <= 71)
            return;
        if (!ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType::AutoPlay)) {
            auto* toast =
                ZPromtInfo::create(ZUtility::moduleDescText(ZUtility::EZModuleOpenType::AutoPlay), 1, "", "", 0);
            if (ZMainScene* main = ZMainScene::getMainScene())
                main->addPromtInfo(toast);
            return;
        }
    }
    // A visible auto button means that play is manual now, so a press switches to automatic.
    // isManualPlay reads the same visibility, which makes the button itself the stored state.
    if (autoButton_->isVisible()) {
        if (friendButton_)
            friendButton_->setIsCanClick(false);
        autoButton_->setVisible(false);
        manualButton_->setVisible(true);
        autoMask_->setVisible(true);
        if (autoArmature_)
            autoArmature_->setVisible(true);
        showGreyCovers(true, true, true, false);
        // Outside the player's turn only the buttons and covers change; the timer for automatic
        // blows is started here only within the turn.
        if (leftTurn_ && !ended_) {
            setTouchEnabled(false);
            schedule(&ZBattleLayer::leftAttackRight, kTurnSeconds);
        }
        return;
    }
    // The friend can be called again only if the countdown has run out and a friend has come
    // along.
    if (friendButton_)
        friendButton_->setIsCanClick(friendCountdown_ <= 0 && roles_[ZBattleUnit::kFriendPos]->battleUnit());
    autoButton_->setVisible(true);
    manualButton_->setVisible(false);
    autoMask_->setVisible(false);
    if (autoArmature_)
        autoArmature_->setVisible(false);
    if (leftTurn_ && !ended_) {
        setTouchEnabled(true);
        unschedule(&ZBattleLayer::leftAttackRight);
        releaseSelection();
        showGreyCovers(false, true, false, true);
    }
}

void ZBattleLayer::friendButtonCallBack(engine::Node* /*sender*/)
{
    if (ended_)
        return;
    // The lesson closes on the press itself, even if the checks below then turn the friend's
    // attack down.
    if (guideOpenIn({31, 58})) {
        setTouchEnabled(false);
        ZBattleScreens::closeGuideStep();
    }
    if (!leftTurn_ || friendCountdown_ >= 1 || !roles_[ZBattleUnit::kFriendPos]->battleUnit() || !anyEnemyLiving())
        return;
    ZBattleScreens::playBattleEffect("music/click_button.mp3");
    friendAttack();
}

void ZBattleLayer::menuButtonCallBack(engine::Node* /*sender*/)
{
    if (ended_ || ZBattleScreens::guideLastStep() <= 71)
        return;
    auto* menu = ZBattleMenuUI::create();
    menu->setName("battleMenu");
    addChild(menu, kMenuZ);
}
