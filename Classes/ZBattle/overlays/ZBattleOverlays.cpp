/*
 * Plays three independent overlays, each a node that reports its progress through a callback. The
 * shake moves the running scene itself on a timer, and the knock-out waits for its animation or a
 * timer; both remove themselves when done. The wave banner is a chain in which each step's last
 * action starts the next: onEnter, curtainIn, showProgress, progressDone, finished. Names and wave
 * numbers are read in showProgress, so they must be set before the curtain has closed. The banner
 * does not remove itself; that is left to the receiver of its last callback.
 */
#include "ZBattle/overlays/ZBattleOverlays.h"

#include "ZBattle/ZBattleElements.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <cstdlib>

namespace {

constexpr ElementId kKnockOut{136001};
constexpr ElementId kBand{134001};
constexpr ElementId kBannerBg{134002};
constexpr ElementId kFirstName{134003};
constexpr ElementId kSecondName{134004};
constexpr ElementId kStartText{134005};
constexpr ElementId kBossIcon{134006};
constexpr ElementId kBattleIcon{134007};
constexpr ElementId kProgress{134009};
constexpr ElementId kFlag{134010};
constexpr ElementId kWaveCounter{134011};
constexpr float kShakeInterval = 0.005f;

void stretch(engine::Node& node, engine::Size size)
{
    // Works from the unscaled size, so a second call gives the same result. A 10 by 20 picture
    // stretched to 640 by 40 gets the scales 64 and 2; a picture without a size is left alone, as
    // it would divide by zero.
    const engine::Size own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

}

// --- Screen shake.

ZBEScreenWobble* ZBEScreenWobble::create(float seconds, engine::Callback<engine::Node*> done)
{
    auto* wobble = engine::make<ZBEScreenWobble>();
    wobble->left_ = seconds;
    wobble->done_ = std::move(done);
    return wobble;
}

void ZBEScreenWobble::onEnter()
{
    engine::Node::onEnter();
    schedule(&ZBEScreenWobble::shake, kShakeInterval);
}

void ZBEScreenWobble::shake(float dt)
{
    // Asked for at each tick and not stored, so a change of scene during the shake leaves no old
    // pointer behind.
    engine::Scene* scene = engine::Director::instance().runningScene();
    left_ -= dt;
    if (left_ > 0) {
        // The platform's generator: the shake never draws from the battle's random list.
        const long r = lrand48() % 21;
        // Draws of 11 to 20 stay as they are and 0 to 10 become -20 to -10. Each jump is thus at
        // least 10 units up or down, and the scene never rests at 0 while shaking.
        const float d = static_cast<float>(r > 10 ? r : r - 20);
        if (scene)
            scene->setPosition(0, d);
        return;
    }
    // Keeps the node alive if the callback lets go of it, since the lines after the callback still
    // use it.
    const engine::Ref<ZBEScreenWobble> keep(this);
    if (done_)
        done_(this);
    // Goes back to the origin and not to a remembered place, so the shake suits only scenes that
    // rest at (0, 0).
    if (scene)
        scene->setPosition(0, 0);
    unschedule(&ZBEScreenWobble::shake);
    removeFromParent();
}

// --- Knock-out.

ZBattleNumComplete* ZBattleNumComplete::create(EBRCType type, engine::Node* target,
                                               engine::Callback<engine::Node*> done)
{
    auto* node = engine::make<ZBattleNumComplete>();
    node->setName(type == KnockOut ? "battleKnockOut" : "battleOutcome");
    node->type_ = type;
    node->done_ = std::move(done);
    ZSpriteManager::instance()->addPlistFile(battle::kSheet, false);
    // The knock-out lasts as long as its animation; the win and lose pictures have none and stand
    // for a fixed 2 s.
    if (type == KnockOut) {
        node->armature_ =
            ZSpriteManager::instance()->parseAndAddRoleArmatureRes(battle::kKnockOutArmature, 1, engine::kWhite);
        if (node->armature_) {
            ui::place(*node->armature_, kKnockOut);
            node->armature_->animation().setMovementHandler({node, &ZBattleNumComplete::onKnockOut});
            node->armature_->animation().play("battle_ko");
            node->addChild(node->armature_);
        } else {
            // Without the armature no movement event will come, so a short timer ends the node and
            // the callback still arrives.
            node->scheduleOnce(&ZBattleNumComplete::finish, 0.5f);
        }
    } else {
        ui::addSprite(*node, kKnockOut, type == Lose ? "bLose.png" : "bWin.png");
        node->scheduleOnce(&ZBattleNumComplete::finish, 2.0f);
    }
    // A null target leaves the node unattached, and the caller has to add it.
    if (target)
        target->addChild(node, 100);
    return node;
}

ZBattleNumComplete::~ZBattleNumComplete()
{
    // Releases the armature's resources only if this node got them. existing() is used because
    // destruction may come after the sprite manager is gone, and it must not be made anew for a
    // release.
    if (armature_)
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(battle::kKnockOutArmature, true);
}

void ZBattleNumComplete::onKnockOut(engine::Armature* armature, engine::MovementEvent event,
                                    const std::string& /*movement*/)
{
    // Any event other than the start ends the knock-out, be it the end of the movement or of a
    // loop.
    if (event == engine::MovementEvent::Start)
        return;
    // The armature is taken off the node inside its own handler; armature_ still holds it, which
    // keeps it alive here and tells the destructor to release the resources.
    armature->removeFromParent();
    finish(0);
}

void ZBattleNumComplete::finish(float /*dt*/)
{
    const engine::Ref<ZBattleNumComplete> keep(this);
    if (done_)
        done_(this);
    removeFromParent();
}

// --- Wave banner.

ZBattlePlayedUI* ZBattlePlayedUI::create(Done done)
{
    auto* banner = engine::make<ZBattlePlayedUI>();
    banner->done_ = std::move(done);
    return banner;
}

ZBattlePlayedUI::~ZBattlePlayedUI() = default;

void ZBattlePlayedUI::setBattleName(const std::string& first, const std::string& second)
{
    // The names come in as GBK and are kept as UTF-8 for the labels.
    first_ = ZUtility::GBKToUTF8(first);
    second_ = ZUtility::GBKToUTF8(second);
}

void ZBattlePlayedUI::setRoundNum(int wave, int waves)
{
    wave_ = wave;
    // At least 1, because showProgress divides by it. The wave is kept as given and is a divisor
    // there too, so it has to count from 1.
    waves_ = waves > 0 ? waves : 1;
}

// Builds the curtain from an edge picture centred on the node and a black sheet joined to its
// right side. With an edge of 40 and a band of 640, the black is centred at 340 and spans 20 to
// 660. The edge's width is left in the node's user value, as callers need it to set the final
// start position.
void ZBattlePlayedUI::addCurtain(float startX)
{
    const engine::Size band = ui::size(kBand);
    curtain_ = engine::Node::create();
    curtain_->setPosition(startX, ui::point(kBand).y);
    // Stays 0 when the edge picture is not found, and the curtain is then the black sheet alone.
    float edgeWidth = 0;
    if (auto* edge = ZSpriteManager::instance()->spriteFromPlistFile("biBlack.png")) {
        stretch(*edge, {edge->contentSize().width, band.height});
        edgeWidth = edge->contentSize().width;
        edge->setPosition(0, 0);
        curtain_->addChild(edge, 1);
    }
    auto* black = engine::Sprite::createSolid(engine::kBlack, 255, band);
    black->setPosition(edgeWidth / 2 + band.width / 2, 0);
    curtain_->addChild(black);
    curtain_->setUserValue(static_cast<long>(edgeWidth));
    addChild(curtain_, 10);
}

void ZBattlePlayedUI::onEnter()
{
    engine::Node::onEnter();
    ZSpriteManager::instance()->addPlistFile(battle::kImageSheet, false);
    const engine::Size band = ui::size(kBand);
    // The curtain waits wholly to the right of the band, so that after its slide the black part covers the band
    // from edge to edge.
    addCurtain(band.width / 2);
    const float edge = static_cast<float>(curtain_->userValue());
    // With a band of 640 and an edge of 40 the node starts at 340, its left side on the band's
    // right end at 320. The slide of -680 takes it to -340, where the black spans -320 to 320.
    curtain_->setPositionX(band.width / 2 + edge / 2);
    curtain_->runAction(engine::Sequence::create({engine::MoveBy::create(1.0f, {-(band.width + edge), 0}),
                                                  engine::CallFunc::create({this, &ZBattlePlayedUI::curtainIn})}));
}

void ZBattlePlayedUI::curtainIn()
{
    // The phase is a local passed by address, so the receiver must read it during the call and not
    // keep the pointer.
    int phase = 0;
    if (done_)
        done_(this, &phase);
    showProgress();
}

void ZBattlePlayedUI::showProgress()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile(battle::kImageSheet, false);
    sprites->addPlistFile("pic/heroUI.plist", false);
    content_ = engine::Node::create();
    // One above the curtain's order of 10, so the content shows on the black.
    addChild(content_, 11);
    ui::addSprite(*content_, kBannerBg, "biFuBenBg.png", ui::Fit::Stretch);
    ui::addSprite(*content_, kStartText, "biStart.png", ui::Fit::Stretch);
    ui::addSprite(*content_, kBossIcon, "biBossPng.png", ui::Fit::Stretch);
    ui::addSprite(*content_, kBattleIcon, "biBattle.png", ui::Fit::Stretch);
    ui::addLabel(*content_, kFirstName, first_, {.size = 22});
    ui::addLabel(*content_, kSecondName, second_, {.size = 22});
    auto* counter = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::WaveCount, ui::format("%d/%d", wave_, waves_),
                                                 static_cast<int32_t>(ui::size(kWaveCounter).height),
                                                 ZNMNumBase::ENMNBDirection::FromRight);
    ui::place(*counter, kWaveCounter);
    content_->addChild(counter);

    const engine::Size holderSize = ui::size(kProgress);
    // The flag's way for one wave. With a width of 505 and 5 waves it is 100, so in wave 2 the
    // flag starts 100 from its element's place and ends at 200.
    const float step = (holderSize.width - 5) / static_cast<float>(waves_);
    auto* holder = engine::Node::create();
    ui::place(*holder, kProgress);
    content_->addChild(holder);
    ui::addSprite(*holder, battle::kScreen, "biProgressBg.png");
    if (auto* bg = static_cast<engine::Node*>(holder->children().back().get())) {
        bg->setPosition(0, 0);
        stretch(*bg, holderSize);
    }
    if (auto* fill = sprites->spriteFromPlistFile("biProgressBar.png")) {
        // The bar's picture is cut to this wave's share; it grows from the last wave's share to all of it.
        const engine::Size own = fill->contentSize();
        fill->setTextureRect(
            {{0, 0}, {own.width * static_cast<float>(wave_) / static_cast<float>(waves_), own.height}});
        auto* bar = engine::ProgressBar::create(fill, engine::ProgressBar::Kind::Horizontal);
        const float shownWidth = holderSize.width * static_cast<float>(wave_) / static_cast<float>(waves_);
        bar->setScaleX(shownWidth / fill->contentSize().width);
        bar->setScaleY(holderSize.height / own.height);
        // Keeps the left end of the bar on the left end of its holder. With a width of 500 in wave
        // 2 of 5, the bar is 200 wide and centred at -150, spanning -250 to -50.
        bar->setPosition(-holderSize.width / 2 + shownWidth / 2, 0);
        // A percentage of the cut picture, not of the whole track: in wave 2 it starts at 50,
        // which is the one wave already done, and in wave 1 at 0.
        const float from = 100.f * static_cast<float>(wave_ - 1) / static_cast<float>(wave_);
        bar->setPercentage(from);
        bar->runAction(engine::ProgressFromTo::create(1.0f, from, 100));
        holder->addChild(bar, 1);
    }
    if (auto* flag = ui::addSprite(*content_, kFlag, "biFlags.png", ui::Fit::Stretch, 2)) {
        flag->setPositionX(ui::point(kFlag).x + static_cast<float>(wave_ - 1) * step);
        flag->runAction(engine::Sequence::create({engine::MoveBy::create(1.0f, {step, 0}),
                                                  engine::CallFunc::create({this, &ZBattlePlayedUI::progressDone})}));
    } else {
        // Without a flag to carry the sequence, the banner itself waits the same second, so the
        // chain goes on.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create({this, &ZBattlePlayedUI::progressDone})}));
    }
}

void ZBattlePlayedUI::progressDone()
{
    // Clears the content together with the first curtain; a new curtain is put up at once in the
    // place where that one stopped.
    removeAllChildren();
    const engine::Size band = ui::size(kBand);
    addCurtain(-band.width / 2);
    const float edge = static_cast<float>(curtain_->userValue());
    // With the same 640 and 40 this is -340, where the first curtain ended, so the black still
    // covers the band. The slide of 680 then takes it out to the right, the side it came from.
    curtain_->setPositionX(-(edge / 2 + band.width / 2));
    curtain_->runAction(engine::Sequence::create({engine::MoveBy::create(1.0f, {band.width + edge, 0}),
                                                  engine::CallFunc::create({this, &ZBattlePlayedUI::finished})}));
}

void ZBattlePlayedUI::finished()
{
    // The receiver may remove the banner at phase 1, and this reference keeps it alive until the
    // call has returned.
    const engine::Ref<ZBattlePlayedUI> keep(this);
    removeAllChildren();
    // The children are gone, so the references are dropped too, before the receiver is told.
    curtain_ = nullptr;
    content_ = nullptr;
    int phase = 1;
    if (done_)
        done_(this, &phase);
}
