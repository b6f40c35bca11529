/*
 * Reads a list of draw results and lets an animation lay them out. readResults comes first, then
 * playDraw: the animation's frame events name a result and its place, showResult puts it there,
 * and the end of the animation opens the confirm dialog. A hero pauses the animation and opens a
 * reveal on the scene, whose closing calls resumeDraw. The subclass supplies the layers, the count
 * for the confirm dialog and its button callbacks.
 */
#include "shop/treasure/ZSVFTDrawStage.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shop/ZShopLook.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/treasure/ZSVFTShowObject.h"

#include <charconv>

namespace {

// from_chars takes no leading plus, so it is skipped: "+12" gives 12, "-5" gives -5, and text
// without a leading number gives 0.
int parseInt(std::string_view text)
{
    int value = 0;
    const auto* begin = text.data();
    std::from_chars(begin + (text.starts_with('+') ? 1 : 0), begin + text.size(), value);
    return value;
}

}

ZSVFTDrawStage::ZSVFTDrawStage(Layers layers, int revealKind, ElementId confirmDrop)
    : layers_(layers), revealKind_(revealKind), confirmDrop_(confirmDrop)
{}

ZSVFTDrawStage::~ZSVFTDrawStage()
{
    if (armature_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kArmatureSpec, true);
}

// Drops the objects of the previous draw before reading. A count of 60 with most at 50 reads 50
// entries and leaves the rest in the buffer; a zero or negative count reads none and returns
// false. The order of the reads is the order of the fields in the reply.
bool ZSVFTDrawStage::readResults(ZByteBuffer& reply, size_t most)
{
    results_.clear();
    for (const auto& object : shown_)
        object->removeFromParent(true);
    shown_.clear();
    const int32_t n = reply.readInt();
    for (int32_t k = 0; k < n && static_cast<size_t>(k) < most; ++k) {
        SFTDrawResult r;
        r.kind = reply.readInt();
        r.id = reply.readInt();
        r.amount = reply.readInt();
        r.grade = reply.readInt();
        r.star = reply.readInt();
        r.text = reply.readStringFromServer();
        results_.push_back(std::move(r));
    }
    return !results_.empty();
}

void ZSVFTDrawStage::playDraw()
{
    // The armature is loaded on the first draw and kept for later ones. When it cannot be loaded,
    // the results are shown together at the origin and the dialog opens at once.
    if (!armature_) {
        armature_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kArmatureSpec, 1, engine::kWhite);
        if (armature_) {
            armature_->animation().setFrameEventHandler({this, &ZSVFTDrawStage::onArmatureFrameEvent});
            armature_->animation().setMovementHandler({this, &ZSVFTDrawStage::onAnimationEvent});
            addChild(armature_, layers_.armature);
        }
    }
    if (!armature_) {
        for (size_t k = 0; k < results_.size(); ++k)
            showResult(k, {0, 0});
        openConfirmDialog();
        return;
    }
    if (results_.size() >= 2) {
        armature_->animation().play("Find_Treasure_10");
    } else {
        shoplook::playEffect("music/xunbao_1.mp3");
        armature_->animation().play(results_.front().kind == 1 ? "Find_Treasure_hero" : "Find_Treasure_item");
    }
    // A hero pauses the armature; resuming here keeps such a pause from holding up the new draw.
    armature_->animation().resume();
}

void ZSVFTDrawStage::onArmatureFrameEvent(std::string_view /*bone*/, std::string_view eventName, int /*originFrame*/,
                                          int /*currentFrame*/)
{
    // A single draw had its sound when it started.
    if (results_.size() >= 2)
        shoplook::playEffect("music/xunbao_1.mp3");
    const auto parts = ZUtility::parseString(eventName, ',');
    // An event reads "index,x,y" with the index counted from 1: "3,120,-40" shows results_[2] at
    // (120, -40). Missing parts count as 0, and an index of 0 or beyond the results opens the
    // confirm dialog instead.
    const auto number = [&](size_t k) { return k < parts.size() ? parseInt(parts[k]) : 0; };
    const int index = number(0);
    const engine::Point at(static_cast<float>(number(1)), static_cast<float>(number(2)));
    if (index >= 1 && static_cast<size_t>(index) <= results_.size()) {
        showResult(static_cast<size_t>(index - 1), at);
        return;
    }
    openConfirmDialog();
}

void ZSVFTDrawStage::showResult(size_t index, engine::Point at)
{
    const SFTDrawResult& r = results_[index];
    if (r.kind != 1 && r.kind != 2)
        return;
    auto* object = ZSVFTShowObject::create();
    if (r.kind == 1)
        object->showHero(r.id, r.grade, r.star);
    else
        object->showItem(r.id, r.amount);
    object->setPosition(at);
    addChild(object, layers_.results);
    shown_.emplace_back(object);
    if (r.kind != 1)
        return;
    auto* reveal = ZSVFTCHeroShowArmature::create(r.id, r.grade, r.star, r.text, revealKind_);
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    // Leaves before the pause below: with no reveal on the scene, nothing would call resumeDraw.
    if (!reveal || !scene)
        return;
    reveal->setOwner(this);
    reveal->setPosition(director.winSizeInPixels().center());
    scene->addChild(reveal, 100);
    if (armature_)
        armature_->animation().pause();
}

void ZSVFTDrawStage::resumeDraw()
{
    if (armature_)
        armature_->animation().resume();
}

void ZSVFTDrawStage::onAnimationEvent(engine::Armature* /*animation*/, engine::MovementEvent movementType,
                                      std::string_view /*movementName*/)
{
    if (movementType != engine::MovementEvent::Complete && movementType != engine::MovementEvent::LoopComplete)
        return;
    shoplook::playEffect("music/xunbao_2.mp3");
    openConfirmDialog();
    // Below the ten results, not over them.
    if (shown_.size() >= 2 && confirm_)
        confirm_->setPositionY(-ui::size(confirmDrop_).height);
}

void ZSVFTDrawStage::openConfirmDialog()
{
    // A frame event and the end of the animation can both ask for the dialog; the second request
    // changes nothing.
    if (confirm_)
        return;
    confirm_ = ZSVFTConfirmDialog::create();
    // The callbacks are virtual, so a press reaches the subclass's override.
    confirm_->setShowType(confirmCount(), {this, &ZSVFTDrawStage::confirmDialogCallback1},
                          {this, &ZSVFTDrawStage::confirmDialogCallback2});
    addChild(confirm_, layers_.confirm);
}

void ZSVFTDrawStage::removeConfirmDialog()
{
    if (confirm_)
        confirm_->removeFromParent(true);
    confirm_ = nullptr;
}

void ZSVFTDrawStage::clearDraw()
{
    if (armature_) {
        armature_->removeFromParent(true);
        ZSpriteManager::instance()->removeRoleArmatureRes(kArmatureSpec, true);
    }
    // Null tells the destructor that the resource is already released, and makes the next playDraw
    // load it again.
    armature_ = nullptr;
    removeConfirmDialog();
    for (const auto& object : shown_)
        object->removeFromParent(true);
    shown_.clear();
}
