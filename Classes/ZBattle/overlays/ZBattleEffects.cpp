/*
 * Builds effects as nodes that carry their own timeline: an action sequence slides the parts in
 * and out, and its last step calls the creator back and removes the node. The cut-in and the
 * banner both load the shared sheet first, then take their frames from it, and both use the
 * flicker for their moving band. The manager only chooses between them by number and hangs the
 * result on the target. The battle-over layer has no timeline and stays until someone removes it.
 */
#include "ZBattle/overlays/ZBattleEffects.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kEffectSheet = "pic/battleEffect.plist";
constexpr ElementId kOverBg{108001};
constexpr ElementId kOverTitle{108002};

float designWidth()
{
    return ZUtility::instance()->designWidth;
}

}

ZBEFlicker* ZBEFlicker::create(const std::vector<std::string>& frames)
{
    auto* flicker = engine::make<ZBEFlicker>();
    // A frame that is not found is skipped, so the ring holds only loaded pictures and its indexes
    // have no gaps.
    for (const std::string& frame : frames)
        if (auto* sprite = ZSpriteManager::instance()->spriteFromPlistFile(frame)) {
            // The list is still empty when the first loaded picture gets here, so that one starts
            // visible and the rest hidden, matching shown_ = 0.
            sprite->setVisible(flicker->frames_.empty());
            flicker->addChild(sprite);
            flicker->frames_.emplace_back(sprite);
        }
    return flicker;
}

void ZBEFlicker::onEnter()
{
    engine::Node::onEnter();
    schedule(&ZBEFlicker::next, 0.1f);
}

void ZBEFlicker::next(float /*dt*/)
{
    // An empty ring would make the modulo below divide by zero.
    if (frames_.empty())
        return;
    frames_[shown_]->setVisible(false);
    // Three frames run 0, 1, 2, 0: the old index is hidden before the step and the new one shown
    // after it, so one picture is visible at a time.
    shown_ = (shown_ + 1) % frames_.size();
    frames_[shown_]->setVisible(true);
}

ZBEBiSha* ZBEBiSha::create(const std::string& heroPicture, engine::Callback<engine::Node*> done)
{
    auto* cutIn = engine::make<ZBEBiSha>();
    cutIn->done_ = std::move(done);
    cutIn->build(heroPicture);
    return cutIn;
}

void ZBEBiSha::build(const std::string& heroPicture)
{
    ZSpriteManager::instance()->addPlistFile(kEffectSheet, false);
    const float w = designWidth();
    auto* band = ZBEFlicker::create({"be0101.png", "be0102.png", "be0103.png"});
    band->setPosition(-w / 2, 0);
    addChild(band);
    // With a width of 640 the band goes from -320 to 0 in 0.2 s, holds until 2.2 s and is at 640
    // by 2.6 s.
    band->runAction(engine::Sequence::create({engine::MoveBy::create(0.2f, {w / 2, 0}), engine::DelayTime::create(2.0f),
                                              engine::MoveBy::create(0.4f, {w, 0})}));
    auto* hero = ZSpriteManager::instance()->parseSpriteFormPlistFile(heroPicture);
    // An empty node stands in for a picture that is not found, because the sequence run on it is
    // what ends the effect and calls back.
    engine::Node* picture = hero ? static_cast<engine::Node*>(hero) : engine::Node::create();
    const float width = picture->contentSize().width;
    // Starts with its right side on the left screen edge: a 200 wide picture on a 640 wide screen
    // is centred at -420 and reaches to -320.
    picture->setPosition((-width - w) / 2, 0);
    addChild(picture, 1);
    // Waits for the band to arrive, overshoots the middle by 30 units in 640, and settles back. It
    // leaves at 3.0 s and finishes at 3.2 s, after the band's 2.6 s, so the end of the effect
    // hangs on this sequence.
    picture->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::MoveTo::create(0.2f, {w * 30 / 640, 0}),
         engine::MoveTo::create(0.1f, {0, 0}), engine::DelayTime::create(2.0f), engine::DelayTime::create(0.5f),
         engine::MoveBy::create(0.2f, {w / 2, 0}), engine::CallFunc::create({this, &ZBEBiSha::finished})}));
}

void ZBEBiSha::finished()
{
    // The callback may drop the last other reference to this node; the local one keeps it alive
    // until removeFromParent has returned.
    const engine::Ref<ZBEBiSha> keep(this);
    if (done_)
        done_(this);
    removeFromParent();
}

ZBEXianShou* ZBEXianShou::create(EBEXSType side, engine::Callback<engine::Node*> done)
{
    auto* banner = engine::make<ZBEXianShou>();
    banner->done_ = std::move(done);
    banner->build(side);
    return banner;
}

void ZBEXianShou::build(EBEXSType side)
{
    ZSpriteManager::instance()->addPlistFile(kEffectSheet, false);
    const float w = designWidth();
    // A whole width to the left or right of the middle, where every part of the banner starts.
    const float from = side == Left ? -w : w;
    auto* holder = engine::Node::create();
    addChild(holder);
    if (auto* band = ZSpriteManager::instance()->spriteFromPlistFile("be0201.png")) {
        band->setPosition(from, 0);
        band->runAction(engine::MoveTo::create(0.2f, {0, 0}));
        holder->addChild(band);
    }
    auto* flicker = ZBEFlicker::create({"be0202.png", "be0203.png", "be0204.png"});
    flicker->setPosition(from, 0);
    holder->addChild(flicker, 1);
    auto* text = ZSpriteManager::instance()->spriteFromPlistFile("be0205.png");
    if (text) {
        text->setPosition(from, 0);
        holder->addChild(text, 2);
    }
    // The flicker and the text set off 0.1 s after the band and arrive at 0.3 s. The text is null
    // when its picture is not found, hence the check.
    for (engine::Node* part : {static_cast<engine::Node*>(flicker), static_cast<engine::Node*>(text)})
        if (part)
            part->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.1f), engine::MoveTo::create(0.2f, {0, 0})}));
    // The scale runs on the holder so that all three parts stretch together. After 0.8 s the
    // height grows a hundredfold within 0.1 s while the width stays, and the banner ends at 0.9 s.
    holder->runAction(engine::Sequence::create({engine::DelayTime::create(0.8f), engine::ScaleTo::create(0.1f, 1, 100),
                                                engine::CallFunc::create({this, &ZBEXianShou::finished})}));
}

void ZBEXianShou::finished()
{
    // Holds the banner through its own callback, as in the cut-in.
    const engine::Ref<ZBEXianShou> keep(this);
    if (done_)
        done_(this);
    removeFromParent();
}

engine::Node* ZBattleEffectManager::createEffect(int type, engine::Node* target, engine::Callback<engine::Node*> done,
                                                 const std::string& first, const std::string& /*second*/,
                                                 const std::string& /*third*/)
{
    // Stays null for an unknown type, and then the callback is never called. With a null target
    // the effect is returned unattached, and it does not play until the caller adds it to a scene.
    engine::Node* effect = nullptr;
    if (type == BiSha)
        effect = ZBEBiSha::create(first, std::move(done));
    else if (type == XianShou)
        effect = ZBEXianShou::create(first == "1" ? ZBEXianShou::Right : ZBEXianShou::Left, std::move(done));
    if (effect && target)
        target->addChild(effect, 100);
    return effect;
}

ZBattleOverLayer* ZBattleOverLayer::create()
{
    auto* layer = engine::make<ZBattleOverLayer>();
    ZSpriteManager::instance()->addPlistFile("pic/battleOver.plist", false);
    ui::addSprite(*layer, kOverBg, "battleOverBg.png", ui::Fit::Stretch);
    ui::addSprite(*layer, kOverTitle, "battleOverTitle.png", ui::Fit::Stretch, 1);
    return layer;
}

void ZBattleOverLayer::setBattleOverData(ZByteBuffer* /*buffer*/) {}

bool ZBattleOverLayer::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZBattleOverLayer::onEnter()
{
    // Touches are registered on entering and released in onExit, so the layer takes them only
    // while it is in a scene.
    registerTouch(0, true);
    engine::Node::onEnter();
}

void ZBattleOverLayer::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}
