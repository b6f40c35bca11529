/*
 * Builds one fighter's figure from a unit's data: loads its animations, switches between
 * movements, floats numbers and labels over it and plays the entry, drop, death and buff effects.
 * setBattleUnit releases the fighter, special and jump animations and loads anew, so one figure
 * can take another unit in place. Those armatures and the drop are each kept beside the spec they
 * came from, which goes back to the sprite manager on release. Movement ends arrive as events that
 * return the figure to standing or finish the effect. While the phase is 2, an attack is running
 * and neither flinch nor dodge may replace it.
 */
#include "ZBattle/views/ZBattleRole.h"

#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleResults.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "engine/render/GridNode.h"
#include "engine/render/Waves.h"

#include <cmath>

namespace {

/// The height of the standard fighter frame that the animations are drawn for.
constexpr float kReferenceHeight = 330;
// Numbers, labels, the special effect and drops are children of the layer rather than of the
// figure, and this order puts them above siblings with a lower one.
constexpr int kOverlayZ = 100;

using NumStyle = ZNMNumBase::ENMNBType;
using NumDirection = ZNMNumBase::ENMNBDirection;

}

// The home position has to be stored before the unit is set, because setBattleUnit moves the
// figure to it.
ZBattleRole* ZBattleRole::create(EBR_TYPE side, engine::Point position, engine::Size size, ZBattleUnit* unit)
{
    auto* figure = engine::make<ZBattleRole>(side, size);
    figure->setPosition(position);
    figure->home_ = position;
    figure->setBattleUnit(unit);
    return figure;
}

// The grid node is the parent of the fighter and jump animations, so an effect run on it covers
// them without touching buff animations, which hang on the figure itself.
ZBattleRole::ZBattleRole(EBR_TYPE side, engine::Size size) : side_(side)
{
    setContentSize(size);
    body_ = engine::GridNode::create();
    addChild(body_);
    numberOffset_ = ui::point(battle::kNumberOffset);
    labelOffset_ = ui::point(battle::kLabelOffset);
}

void ZBattleRole::setRoleInfo(ZBattleRoleInfo* card)
{
    card_ = card;
}

// The manager is looked up without creating it, since it may already be gone at this point. The
// special effect and the drop are children of the layer, so they would not go away with the figure
// and are detached by hand.
ZBattleRole::~ZBattleRole()
{
    auto* sprites = ZSpriteManager::existing();
    if (!sprites)
        return;
    for (const std::string* spec : {&mainSpec_, &standSpec_, &specialSpec_, &jumpSpec_, &dropSpec_})
        if (!spec->empty())
            sprites->removeRoleArmatureRes(*spec, true);
    if (special_)
        special_->removeFromParent();
    if (drop_)
        drop_->removeFromParent();
}

// Takes both members by reference and leaves them empty, so a repeated call does nothing. A
// non-empty spec stands for one resource still to be given back; clearing it keeps that from
// happening twice.
void ZBattleRole::dropArmature(engine::Ref<engine::Armature>& armature, std::string& spec, bool /*fromLayer*/)
{
    if (armature)
        armature->removeFromParent();
    armature = nullptr;
    if (!spec.empty())
        ZSpriteManager::instance()->removeRoleArmatureRes(spec, true);
    spec.clear();
}

// Fits the animation to the figure's box: a box 165 high gives a scale of 165 / 330 = 0.5. The
// armature's origin goes to the middle of the lower edge, here y = -82.5. Returns null when
// loading fails, and the caller then must not keep the spec.
engine::Armature* ZBattleRole::loadFighterArmature(const std::string& spec)
{
    const float scale = contentSize().height / kReferenceHeight;
    auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(
        spec, scale, ZUtility::getColorFromString(unit_->tintColor));
    if (!armature)
        return nullptr;
    armature->animation().setFrameEventHandler({this, &ZBattleRole::onArmatureFrameEvent});
    armature->animation().setMovementHandler({this, &ZBattleRole::onAnimationEvent});
    // Negating the horizontal scale mirrors the enemy side, so code that needs the plain size has
    // to read the vertical scale.
    if (side_ == Right)
        armature->setScaleX(-armature->scaleX());
    armature->setPosition(0, -contentSize().height / 2);
    body_->addChild(armature);
    return armature;
}

// Resets the figure before loading: running actions stop first, so that no run or fade from the
// previous unit goes on and calls back into the new one. A null unit or unit id 0 leaves an empty
// figure without animations, which is why other methods test main_ and unit_.
void ZBattleRole::setBattleUnit(ZBattleUnit* unit)
{
    dying_ = false;
    stopAllActions();
    body_->stopAllActions();
    dropArmature(main_, mainSpec_, false);
    dropArmature(stand_, standSpec_, false);
    dropArmature(special_, specialSpec_, true);
    dropArmature(jump_, jumpSpec_, false);
    specialMovement_.clear();
    phase_ = 0;
    setPosition(home_);
    unit_ = unit;
    if (!unit_ || unit_->unitId == 0)
        return;
    main_ = loadFighterArmature(unit_->armature);
    if (!main_)
        return;
    mainSpec_ = unit_->armature;
    // Some fighters keep their standing movement in a separate file. It is loaded only when the
    // main animation has none, so stand_ is usually tested for null before use.
    if (!main_->animation().hasMovement("stand")) {
        standSpec_ = ZUtility::armaturePathToStandPath(unit_->armature);
        stand_ = loadFighterArmature(standSpec_);
        // Without an armature the spec must be empty, or dropArmature would give back a resource
        // that was not loaded.
        if (!stand_)
            standSpec_.clear();
    }
    // The text holds a file spec and a movement name: "a;b" loads a and later plays b. With fewer
    // than two parts there is no special effect, and armaturePlaySkillOne goes straight to the
    // fighter's own movement.
    const auto parts = battle::split(unit_->effectArmatures, ';');
    if (parts.size() >= 2) {
        special_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(parts[0], 1, engine::kWhite);
        if (special_) {
            specialSpec_ = parts[0];
            specialMovement_ = parts[1];
            special_->animation().setMovementHandler({this, &ZBattleRole::biShaAnimationEvent});
            special_->setPositionY(200);
            special_->setVisible(false);
            if (const auto layer = layer_.get())
                layer->addChild(special_, kOverlayZ);
        }
    }
    armaturePlayStand();
}

engine::Armature* ZBattleRole::shownArmature() const
{
    if (stand_ && stand_->isVisible())
        return stand_;
    return main_;
}

// Prefers the main animation and falls back to the standing one, showing the chosen one and hiding
// the other so that the two are not drawn over each other. This also brings the fighter back after
// initJumpArmature has hidden it. Returns null when nothing is loaded.
engine::Armature* ZBattleRole::playMovement(std::string_view movement)
{
    if (main_ && main_->animation().hasMovement(movement)) {
        if (stand_)
            stand_->setVisible(false);
        main_->setVisible(true);
        main_->animation().play(movement);
        return main_;
    }
    if (stand_) {
        if (main_)
            main_->setVisible(false);
        stand_->setVisible(true);
        stand_->animation().play(movement);
        return stand_;
    }
    // Neither animation has it: the file's owner left it out, which the engine logs.
    if (main_)
        main_->animation().play(movement);
    return main_;
}

// Tells whether the animation on show has a standing movement, not whether it is playing it now.
bool ZBattleRole::isStand() const
{
    const engine::Armature* shown = shownArmature();
    return shown && shown->animation().hasMovement("stand");
}

void ZBattleRole::armaturePlayStand()
{
    playMovement("stand");
}

void ZBattleRole::armaturePlayInjure()
{
    playMovement("injure");
}

// A dodge during the figure's own attack is skipped for the same reason as the flinch in
// playSubHpAnimation.
void ZBattleRole::armaturePlayDodge()
{
    if (phase_ != 2)
        playMovement("dodge");
}

void ZBattleRole::armaturePlayCharge()
{
    const ZUtility* utility = ZUtility::existing();
    if (utility && utility->soundOn)
        engine::audio::playEffect("music/battle_xuqi.mp3");
    playMovement("charge");
}

void ZBattleRole::armaturePlayNAttack()
{
    playMovement("normal");
}

// With a special effect the skill has two stages: the effect plays first, and its completion, in
// biShaAnimationEvent, starts the fighter's own "skillOne". The fighter's hit frames therefore
// come only after the effect.
void ZBattleRole::armaturePlaySkillOne()
{
    if (special_) {
        special_->setVisible(true);
        special_->animation().play(specialMovement_);
        return;
    }
    playMovement("skillOne");
}

// --- The entry jump.

void ZBattleRole::initJumpArmature()
{
    // A second call while a jump is loaded does nothing, which keeps the first armature and its
    // spec paired. The fighter must be loaded, as the jump takes its position.
    if (!unit_ || unit_->unitId == 0 || jump_ || !main_)
        return;
    const std::string spec = ZUtility::armaturePathToEnterBattlePath(unit_->armature);
    const float scale = contentSize().height / kReferenceHeight;
    jump_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, scale,
                                                                   ZUtility::getColorFromString(unit_->tintColor));
    if (!jump_)
        return;
    jumpSpec_ = spec;
    // The fighter stays hidden until the jump ends and armaturePlayStand shows it again.
    main_->setVisible(false);
    if (stand_)
        stand_->setVisible(false);
    if (side_ == Right)
        jump_->setScaleX(-jump_->scaleX());
    jump_->animation().setMovementHandler({this, &ZBattleRole::jumpAnimationEvent});
    jump_->setPosition(main_->position());
    body_->addChild(jump_);
}

void ZBattleRole::playJumpArmature(engine::Callback<> done)
{
    // Without a jump the callback runs at once, inside this call, so whoever waits for the entry
    // still goes on.
    if (!jump_) {
        done();
        return;
    }
    jumpDone_ = std::move(done);
    jump_->animation().play("jump");
}

void ZBattleRole::jumpAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                     const std::string& movement)
{
    if (event == engine::MovementEvent::Start || movement != "jump")
        return;
    // Holds the figure through the callback, which may release the last other reference to it.
    const engine::Ref<ZBattleRole> keep(this);
    dropArmature(jump_, jumpSpec_, false);
    armaturePlayStand();
    // The callback is moved out and the member emptied before the call, so that the callback can
    // store a new one without it being wiped afterwards.
    auto done = std::move(jumpDone_);
    jumpDone_ = {};
    done();
}

// --- Numbers and labels.

engine::Point ZBattleRole::numberPlace() const
{
    return position() + numberOffset_;
}

void ZBattleRole::playSubHpAnimation(int value, bool crit)
{
    // A figure in the middle of its own attack (a buff's damage after another fighter's attack) keeps playing it:
    // the flinch would replace the attack's movement, whose end is what ends the attack.
    if (phase_ != 2)
        armaturePlayInjure();
    const auto layer = engine::Ref<ZBattleLayer>(layer_.get());
    if (layer) {
        auto* number = crit ? ZSpriteMoveLose::create(value, NumStyle::CriticalDamage, NumDirection::Centred, 48)
                            : ZSpriteMoveLose::create(value, NumStyle::Damage, NumDirection::Centred, 45);
        number->setPosition(numberPlace());
        layer->addChild(number, kOverlayZ);
    }
    // The unit's health must still be the value before the blow. With 120 left, a hit of 119 stops
    // here, while 120 or more goes on to the drops; a unit already at 0 drops nothing again.
    if (!unit_ || unit_->curHp <= 0 || value < unit_->curHp)
        return;
    // The killing blow: what this enemy drops is prepared now and shown when the attack ends.
    drops_ = layer ? zbattle::killingBlowDrops(layer->waveNum(), unit_->pos) : zbattle::DropList{};
    if (!drops_.empty())
        playDropAnimation(zbattle::dropAnimationType(drops_));
}

void ZBattleRole::playAddHpAnimation(int value)
{
    if (const auto layer = engine::Ref<ZBattleLayer>(layer_.get())) {
        auto* number = ZSpriteMoveLose::create(value, NumStyle::Healing, NumDirection::Centred, 45);
        number->setPosition(numberPlace());
        layer->addChild(number, kOverlayZ);
    }
}

void ZBattleRole::playCritOrDodgeAnimation(int type)
{
    if (const auto layer = engine::Ref<ZBattleLayer>(layer_.get())) {
        auto* label = ZBattleCritDodgeArmature::create(static_cast<ZBattleCritDodgeArmature::EZBCDAType>(type));
        label->setPosition(position() + labelOffset_);
        layer->addChild(label, kOverlayZ);
    }
}

// --- Drops.

void ZBattleRole::playDropAnimation(int type)
{
    // Only the box has a file of its own; the other types are movements of one shared file. An
    // unknown type prepares nothing, and a drop already prepared is kept.
    const char* movement = nullptr;
    const char* spec = "ea/battle_drop.ExportJson,100";
    switch (type) {
    case 2:
        spec = "ea/openbox.ExportJson,100";
        movement = "openbox";
        break;
    case 4: movement = "drop_money"; break;
    case 7: movement = "drop_neng"; break;
    case 20: movement = "drop_two"; break;
    default: return;
    }
    const auto layer = engine::Ref<ZBattleLayer>(layer_.get());
    if (drop_ || !layer)
        return;
    drop_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, 1, engine::kWhite);
    if (!drop_)
        return;
    dropSpec_ = spec;
    drop_->animation().play(movement);
    drop_->animation().setMovementHandler({this, &ZBattleRole::onPlayDropAnimationEvent});
    drop_->setPosition(position() + (main_ ? main_->position() : engine::Point{}));
    // The movement is started and frozen at once, then hidden. The overload without arguments
    // shows it and restarts it from frame 0.
    drop_->animation().pause();
    drop_->setVisible(false);
    layer->addChild(drop_, kOverlayZ);
}

void ZBattleRole::playDropAnimation()
{
    if (!drop_)
        return;
    drop_->setVisible(true);
    drop_->animation().gotoAndPlay(0);
}

void ZBattleRole::onPlayDropAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                           const std::string& /*movement*/)
{
    if (event != engine::MovementEvent::Complete)
        return;
    const engine::Ref<ZBattleRole> keep(this);
    const auto layer = engine::Ref<ZBattleLayer>(layer_.get());
    // The layer's totals grow only now, when the animation completes: an entry of kind 4 with
    // count 50 adds 50 gold. An item entry adds one item whatever its count.
    for (const auto& drop : drops_) {
        if (drop.kind == 4) {
            ZBattleScreens::playBattleEffect("music/drop_gold.mp3");
            if (layer)
                layer->addDropMoney(drop.count);
        } else if (drop.kind == 7) {
            ZBattleScreens::playBattleEffect("music/drop_energy.mp3");
            if (layer)
                layer->addDropEnergy(drop.count);
        } else if (drop.kind == 2) {
            ZBattleScreens::playBattleEffect("music/drop_item.mp3");
            if (layer)
                layer->addDropItem();
        }
    }
    // Emptying the list keeps the same drops from being counted twice, and the handler is detached
    // before the armature is let go.
    drops_.clear();
    drop_->animation().setMovementHandler({});
    dropArmature(drop_, dropSpec_, true);
}

// --- Death.

void ZBattleRole::playDeadAnimation()
{
    // A hidden or already dying figure is left alone, so a repeated call starts no second fade and
    // the end handler runs once.
    if (!isVisible() || dying_)
        return;
    engine::Armature* armature = stand_ ? stand_.get() : main_.get();
    if (!armature)
        return;
    dying_ = true;
    dyingArmature_ = armature;
    // The wave grid works on the figure's own grid node, so the animation keeps its place.
    body_->runAction(engine::Waves::create(0.5f, 20, 20, 10, 10, false, true));
    // The fade is set on the armature as a whole; cascading passes it on to the parts it is drawn
    // from.
    armature->setCascadeOpacity(true);
    armature->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.5f), engine::CallFunc::create({this, &ZBattleRole::playDeadAnimationEnd})}));
    ZBattleScreens::playBattleEffect("music/dead.mp3");
}

void ZBattleRole::playDeadAnimationEnd()
{
    // The figure is hidden before its opacity is restored, otherwise the faded fighter would flash
    // up again. Full opacity leaves the animation ready to be shown later.
    dying_ = false;
    body_->stopAllActions();
    setVisible(false);
    if (dyingArmature_)
        dyingArmature_->setOpacity(255);
    dyingArmature_ = nullptr;
    if (unit_)
        unit_->deleteDelaySkillBuffVector();
}

// Stopping the armature's actions also stops the sequence that would call playDeadAnimationEnd, so
// the flag and the held armature are reset here. Visibility is not changed.
void ZBattleRole::cancelDeath()
{
    body_->stopAllActions();
    for (engine::Armature* armature : {main_.get(), stand_.get()}) {
        if (!armature)
            continue;
        armature->stopAllActions();
        armature->setOpacity(255);
        armature->setPosition(0, -contentSize().height / 2);
    }
    dying_ = false;
    dyingArmature_ = nullptr;
}

// --- Buff animations.

bool ZBattleRole::addSkillBuffArmature(ZSkillBuff& buff, std::string_view fileSpec, std::string_view movement)
{
    auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(fileSpec, 1, engine::kWhite);
    if (!armature)
        return false;
    armature->animation().play(movement, true);
    buff.armature = armature;
    // The figure holds it from now on; until then the frame holds the fresh node.
    engine::keepUntilFrameEnds(engine::Ref<engine::Object>(armature));
    return true;
}

void ZBattleRole::refreshSkilBuff()
{
    if (!unit_)
        return;
    for (const auto& buff : unit_->skillBuffs) {
        engine::Node* armature = buff->armature.get();
        if (!armature || armature->parent())
            continue;
        armature->setPosition(main_ ? main_->position() : engine::Point{});
        addChild(armature, 1);
        if (!buff->keepArmature)
            if (auto* animation = dynamic_cast<engine::Armature*>(armature))
                animation->animation().setMovementHandler({this, &ZBattleRole::onSkillBuffAnimationEvent});
    }
}

void ZBattleRole::onSkillBuffAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                            const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Start || !unit_)
        return;
    for (const auto& buff : unit_->skillBuffs)
        if (buff->armature.get() == armature)
            buff->armature = nullptr;
    armature->removeFromParent();
}

void ZBattleRole::stopAllInstantSkillBuff()
{
    if (!unit_)
        return;
    for (const auto& buff : unit_->skillBuffs) {
        engine::Node* armature = buff->armature.get();
        if (armature && !buff->keepArmature) {
            armature->removeFromParent();
            buff->armature = nullptr;
        }
    }
}
