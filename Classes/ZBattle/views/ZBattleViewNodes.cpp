/*
 * Makes the small animated nodes that the fighter views put on screen. The result label and the
 * buff icon run by themselves, one through an action that ends by removing it, the other through a
 * timer. The swipe hint and the gauge wait for calls to setShowType and setVisitRectH. Animations
 * loaded by a spec string are released with the same string in the destructor of the node that
 * loaded them.
 */
#include "ZBattle/views/ZBattleViewNodes.h"

#include "ZBattle/ZBattleElements.h"
#include "ZData/skills/ZSkillBuff.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr const char* kHintSpec = "ea/battle_huadong.ExportJson,100";
constexpr const char* kGaugeFillSpec = "ea/Jingyantiao.ExportJson,100";
constexpr ElementId kSpecialHint{135001};
constexpr ElementId kChargeHint{135002};

// Stretches each axis on its own, so a 50 by 200 picture fitted to 100 by 100 gets scales 2 and
// 0.5. A node without a size keeps its scale, which avoids dividing by zero.
void fitTo(engine::Node& node, engine::Size size)
{
    const engine::Size own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

}

ZBattleCritDodgeArmature* ZBattleCritDodgeArmature::create(EZBCDAType type)
{
    auto* label = engine::make<ZBattleCritDodgeArmature>();
    ZSpriteManager::instance()->addPlistFile(battle::kSheet, false);
    const char* frame = type == Crit ? "bCrit.png" : type == Dodge ? "bDodge.png" : "bImmunity.png";
    if (auto* sprite = ZSpriteManager::instance()->spriteFromPlistFile(frame)) {
        sprite->setOpacity(0);
        label->setCascadeOpacity(true);
        label->addChild(sprite);
        // The sprite moves inside the label while the label stays put: in a 720 high window it
        // ends at y 90. Move and fade run side by side, and the callback comes only after both.
        const float rise = engine::Director::instance().winSize().height * 0.125f;
        sprite->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(1.0f, {0, rise}), engine::FadeOut::create(1.0f)}),
             engine::CallFunc::create({label, &ZBattleCritDodgeArmature::CallBackRelease})}));
    }
    return label;
}

void ZBattleCritDodgeArmature::CallBackRelease()
{
    removeFromParent();
}

ZBattleSkillBuffIcon* ZBattleSkillBuffIcon::create(const ZSkillBuff& buff)
{
    return create(buff.iconName);
}

ZBattleSkillBuffIcon* ZBattleSkillBuffIcon::create(std::string_view picture)
{
    // A comma marks a picture spec for the parser; a name without one is looked up as a plain
    // frame. Null comes back if no sprite is found, and addSkillBuffIcon checks for that.
    auto* sprite = picture.find(',') == std::string_view::npos
                       ? ZSpriteManager::instance()->spriteFromPlistFile(picture)
                       : ZSpriteManager::instance()->parseSpriteFormPlistFile(picture);
    if (!sprite)
        return nullptr;
    auto* icon = engine::make<ZBattleSkillBuffIcon>();
    icon->addChild(sprite);
    return icon;
}

void ZBattleSkillBuffIcon::onEnter()
{
    engine::Node::onEnter();
    // Each tick flips the visibility, so one on-and-off cycle takes a second. onExit stops the
    // timer, and entering again restarts it.
    schedule(&ZBattleSkillBuffIcon::blink, 0.5f);
}

void ZBattleSkillBuffIcon::onExit()
{
    unschedule(&ZBattleSkillBuffIcon::blink);
    engine::Node::onExit();
}

void ZBattleSkillBuffIcon::blink(float /*dt*/)
{
    setVisible(!isVisible());
}

ZBattleSkillSelect* ZBattleSkillSelect::node()
{
    auto* select = engine::make<ZBattleSkillSelect>();
    select->setVisible(false);
    return select;
}

ZBattleSkillSelect::ZBattleSkillSelect()
{
    hint_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kHintSpec, 1, engine::kWhite);
    if (hint_) {
        hint_->setVisible(false);
        addChild(hint_);
    }
}

ZBattleSkillSelect::~ZBattleSkillSelect()
{
    if (hint_)
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kHintSpec, true);
}

void ZBattleSkillSelect::setShowType(int type)
{
    type_ = type;
    // The type is stored even without a hint. A type other than Charge or Special leaves the hint
    // as it last was.
    if (!hint_ || (type != Charge && type != Special))
        return;
    hint_->setPosition(ui::point(type == Charge ? kChargeHint : kSpecialHint));
    hint_->setVisible(true);
    hint_->animation().play(type == Charge ? "xuqi" : "bisha");
}

ZBattleExpBar* ZBattleExpBar::create(engine::Size size)
{
    auto* bar = engine::make<ZBattleExpBar>();
    bar->setContentSize(size);
    // The clipping rectangle starts at its node's origin; the bar stands on its centre.
    bar->clip_ = engine::ClippingRect::create(size);
    bar->clip_->setPosition(-size.width / 2, -size.height / 2);
    bar->addChild(bar->clip_);
    bar->fill_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kGaugeFillSpec, 1, engine::kWhite);
    // An empty node is used when the animation can't be loaded, so setVisitRectH can move fill_
    // without a null check.
    if (!bar->fill_)
        bar->fill_ = engine::Node::create();
    if (auto* armature = dynamic_cast<engine::Armature*>(bar->fill_.get()))
        armature->animation().play("Jingyantiao");
    // One full height below the filled position, which leaves the gauge empty: with a height of
    // 100 the fill starts at y -50.
    bar->fill_->setPosition(size.width / 2, size.height / 2 - size.height);
    bar->clip_->addChild(bar->fill_);
    return bar;
}

ZBattleExpBar::ZBattleExpBar() = default;

ZBattleExpBar::~ZBattleExpBar()
{
    if (dynamic_cast<engine::Armature*>(fill_.get()))
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kGaugeFillSpec, true);
}

void ZBattleExpBar::setVisitRectH(float fraction)
{
    fraction_ = std::clamp(fraction, 0.f, 1.f);
    const float height = contentSize().height;
    fill_->stopAllActions();
    const engine::Size size = contentSize();
    // With a height of 100, a fraction of 0.25 gives 50 + 25 - 100 = -25 and 1 gives 50, the
    // filled position. fraction_ already holds the target while the fill is still travelling.
    fill_->runAction(engine::MoveTo::create(0.2f, {size.width / 2, size.height / 2 + height * fraction_ - height}));
}

ZBattleExpBarContainer* ZBattleExpBarContainer::create()
{
    auto* gauge = engine::make<ZBattleExpBarContainer>();
    ui::place(*gauge, battle::kFriendGauge);
    const engine::Size size = ui::size(battle::kFriendGauge);
    gauge->setContentSize(size);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile(battle::kSheet, false);
    if (auto* back = sprites->spriteFromPlistFile("bAngerBarBg.png")) {
        fitTo(*back, size);
        gauge->addChild(back);
    }
    gauge->bar_ = ZBattleExpBar::create(size);
    gauge->addChild(gauge->bar_);
    if (auto* frame = sprites->spriteFromPlistFile("bAngerBarFrame.png")) {
        fitTo(*frame, size);
        gauge->addChild(frame, 2);
    }
    return gauge;
}

void ZBattleExpBarContainer::setVisitRectH(float fraction)
{
    // bar_ is set in create(), so a container has to be made there before this is called.
    bar_->setVisitRectH(fraction);
}
