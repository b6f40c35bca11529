// The figure's attack: the run to the target, the hit frames that hand the rows to the rules, the run back and the
// end of the attack.
#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/overlays/ZBattleOverlays.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/ZUtility.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr float kRunSpeed = 2000;
constexpr float kWobbleSeconds = 0.3f;
constexpr float kUnfiguredAttackSeconds = 0.4f;

int toInt(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isFriendCasting(const ZBattleUnit* unit)
{
    return unit && unit->pos == ZBattleUnit::kFriendPos && unit->curSkill && unit->curSkill->effectKind >= 3 &&
           unit->curSkill->effectKind <= 5;
}

}

void ZBattleRole::attackStart(ZBattleMovePoint to)
{
    const auto layer = engine::Ref<ZBattleLayer>(layer_.get());
    engine::Point point = home_;
    if (layer)
        if (ZBattleRole* target = layer->role(to.pos))
            point = target->homePosition();
    if (to.atXZero)
        point.x = 0;
    attackStart(point);
}

void ZBattleRole::attackStart(engine::Point destination)
{
    destination_ = destination;
    phase_ = 1;
    attackStart();
}

void ZBattleRole::attackStart()
{
    if (!unit_)
        return;
    phase_ = 2;
    hitIndex_ = 0;
    for (const auto& buff : unit_->skillBuffs)
        if (buff->buffType == 36)
            buff->formulaValue = 0;
    const int kind = unit_->battleStep.skillType;
    const std::string_view movement = kind == 1 ? "normal" : kind == 2 ? "skillOne" : "charge";
    const bool figured = (main_ && main_->animation().hasMovement(movement)) ||
                         (stand_ && stand_->animation().hasMovement(movement)) || (kind == 2 && special_);
    if (!figured) {
        // Without a figure that plays the attack no hit event comes: the rows land when the attack ends, which it
        // does after a moment, so that the battle goes on.
        runAction(engine::Sequence::create({engine::DelayTime::create(kUnfiguredAttackSeconds),
                                            engine::CallFunc::create({this, &ZBattleRole::attackEnd})}));
        return;
    }
    switch (kind) {
    case 1: armaturePlayNAttack(); break;
    case 2:
        if (isFriendCasting(unit_))
            runTo(destination_, {this, &ZBattleRole::attackMoveToScheduleUpdate});
        else
            armaturePlaySkillOne();
        break;
    default: armaturePlayCharge(); break;
    }
}

void ZBattleRole::runTo(engine::Point end, engine::Callback<> then)
{
    runTo(end, std::fabs(end.x - home_.x) / kRunSpeed, std::move(then));
}

void ZBattleRole::runTo(engine::Point end, float seconds, engine::Callback<> then)
{
    runAction(engine::Sequence::create({engine::MoveTo::create(seconds, end), engine::CallFunc::create(then)}));
}

void ZBattleRole::attackMoveToScheduleUpdate()
{
    if (isFriendCasting(unit_))
        armaturePlaySkillOne();
    else if (main_)
        main_->animation().resume();
}

void ZBattleRole::onArmatureFrameEvent(const std::string& /*bone*/, const std::string& text, int /*frame*/,
                                       int /*reached*/)
{
    const engine::Ref<ZBattleRole> keep(this);
    for (const std::string& entry : battle::split(text, ';')) {
        const auto fields = battle::split(entry, ',');
        if (fields.empty() || !unit_)
            continue;
        const int code = toInt(fields[0]);
        if (code == 4 || code == 6)
            hitEntry(code, fields);
        else if (code == 0)
            runEntry(fields);
    }
}

void ZBattleRole::hitEntry(int code, const std::vector<std::string>& fields)
{
    const int rows = static_cast<int>(unit_->battleStep.defenseRows.size());
    if (hitIndex_ < rows) {
        unit_->defenseBattleUnitHurt(hitIndex_);
        if (code == 4 && unit_->pos >= 0 && unit_->pos <= 5)
            if (const auto card = card_.lock())
                card->refreshBattleUnitProperty();
        if (code == 6 && unit_->battleStep.skillType == 2)
            addChild(ZBEScreenWobble::create(kWobbleSeconds, {}));
        playSkillSound();
    } else if (code == 4) {
        playSkillSound();
    } else {
        return;
    }
    ++hitIndex_;
    // Animations that hold more hit frames than the step has rows skip the rest.
    if (hitIndex_ == rows && fields.size() >= 2 && main_)
        main_->animation().gotoAndPlay(toInt(fields[1]));
}

void ZBattleRole::runEntry(const std::vector<std::string>& fields)
{
    if (destination_ == engine::Point{} || fields.size() < 3 || !main_)
        return;
    const float s = main_->scaleY();
    const float dx = static_cast<float>(toInt(fields[1])) * s;
    const float dy = static_cast<float>(toInt(fields[2])) * s;
    main_->animation().pause();
    engine::Point end = destination_;
    end.x += destination_.x > home_.x ? -dx : dx;
    end.y += dy;
    runTo(end, {this, &ZBattleRole::attackMoveToScheduleUpdate});
}

void ZBattleRole::playSkillSound() const
{
    const ZUtility* utility = ZUtility::existing();
    if (!utility || !utility->soundOn || !utility->battleSoundOn)
        return;
    const ZSkill* skill = unit_->battleStep.skillType == 2 ? unit_->angerSkill.get() : unit_->normalSkill.get();
    if (skill && !skill->sound.empty())
        engine::audio::playEffect(skill->sound);
}

void ZBattleRole::onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement)
{
    if (event == engine::MovementEvent::Start)
        return;
    const engine::Ref<ZBattleRole> keep(this);
    if (movement == "injure" || movement == "dodge") {
        armaturePlayStand();
    } else if (movement == "normal" || movement == "skillOne") {
        armature->animation().pause();
        // The way back takes as long as the way out to the point attacked from.
        runTo(home_, std::fabs(destination_.x - home_.x) / kRunSpeed, {this, &ZBattleRole::attackEnd});
    } else if (movement == "skillTwo" || movement == "skillThree") {
        attackEnd();
    } else if (movement == "charge") {
        attackEnd();
        if (unit_)
            unit_->addChargeAnger();
    } else if (movement != "stand" && movement != "jump") {
        engine::logError("battle error {}", "onAnimationEvent");
    }
}

void ZBattleRole::biShaAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                      const std::string& /*movement*/)
{
    if (event != engine::MovementEvent::Complete)
        return;
    armature->setVisible(false);
    playMovement("skillOne");
}

void ZBattleRole::attackEnd()
{
    const engine::Ref<ZBattleRole> keep(this);
    if (phase_ == 0)
        return;
    phase_ = 0;
    if (unit_)
        unit_->attackBattleUnitComplete();
    if (const auto layer = engine::Ref<ZBattleLayer>(layer_.get()))
        layer->attackOver(this);
    armaturePlayStand();
    const int last = ZBattleScreens::guideLastStep();
    if (last == 58 || last == 31) {
        ZBattleScreens::showGuideStep(last == 58 ? 59 : 32, false);
        if (const auto layer = layer_.get())
            layer->setTouchEnabled(true);
    }
}
