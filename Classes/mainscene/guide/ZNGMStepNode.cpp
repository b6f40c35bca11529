#include "mainscene/guide/ZNGMStepNode.h"

#include "ZData/rows/ZGuideRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "mainscene/guide/ZNewGuideManager.h"

#include <cstdlib>

namespace {

constexpr int kTouchPriority = -129;
constexpr ElementId kPromptBackground{185001};
constexpr ElementId kPromptText{185002};
constexpr int kPromptFontSize = 26;
constexpr int kPromptLineGap = 10;
constexpr uint8_t kPromptCoverAlpha = 204;
constexpr int kCoverPixels = 10;
constexpr float kEverywhere = 1.0e6F;

int number(const std::string& text)
{
    return std::atoi(text.c_str());
}

float fittedHeight()
{
    return ZUtility::instance()->designHeight;
}

}

ZNGMStepNode* ZNGMStepNode::show(unsigned step)
{
    return engine::make<ZNGMStepNode>(step);
}

ZNGMStepNode::ZNGMStepNode(unsigned step)
{
    registerTouch(kTouchPriority, true);
    build(step);
}

ZNGMStepNode::~ZNGMStepNode()
{
    auto* sprites = ZSpriteManager::existing();
    if (!sprites)
        return;
    if (!fingerSpec_.empty())
        sprites->removeRoleArmatureRes(fingerSpec_, true);
    if (!promptSpec_.empty())
        sprites->removeRoleArmatureRes(promptSpec_, true);
}

void ZNGMStepNode::build(unsigned step)
{
    const auto* row = ZStaticTableManager::instance()->getRecord<ZNewGuideTable>(step);
    if (!row) {
        // A step without its row must not lock the player out: every touch goes through.
        engine::logMissing("guide step", std::to_string(step));
        touchRect_ = {{-kEverywhere, -kEverywhere}, {2 * kEverywhere, 2 * kEverywhere}};
        return;
    }
    const float height = fittedHeight();
    const auto hole = ZUtility::parseString(row->touchRect, ',');
    if (hole.size() >= 4) {
        // From the top of the design area down to the hole's lower edge; the hole reaches upwards from there.
        touchRect_ = {{static_cast<float>(number(hole[0])), height - static_cast<float>(number(hole[1]))},
                      {static_cast<float>(number(hole[2])), static_cast<float>(number(hole[3]))}};
    }

    auto* finger = engine::make<engine::Node>();
    addChild(finger);
    fingerLayer_ = finger;

    const auto pointer = ZUtility::parseString(row->pointer, ';');
    const auto at = ZUtility::parseString(row->pointerPos, ',');
    if (at.size() < 2)
        return;
    // The spec is given back when the overlay goes, so it is kept only once the animation holds a reference.
    if (!pointer.empty())
        fingerSpec_ = pointer[0];
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(fingerSpec_, 1, engine::kWhite)) {
        if (pointer.size() > 1)
            armature->animation().play(pointer[1]);
        armature->setPosition({static_cast<float>(number(at[0])), height - static_cast<float>(number(at[1]))});
        finger->addChild(armature);
    } else {
        // Nothing to give back for an animation that was never made.
        fingerSpec_.clear();
    }
    if (row->promptText != "0")
        buildPrompt(row->promptText);
}

void ZNGMStepNode::buildPrompt(const std::string& text)
{
    fingerLayer_.get()->setVisible(false);
    const auto* utility = ZUtility::instance();

    auto* prompt = engine::make<engine::Node>();
    addChild(prompt);
    promptLayer_ = prompt;

    auto* cover = ZUtility::createSprite(0, 0, 0, kPromptCoverAlpha, kCoverPixels, kCoverPixels);
    cover->setScaleX(utility->designWidth / kCoverPixels);
    cover->setScaleY(utility->designHeight / kCoverPixels);
    prompt->addChild(cover);

    if (auto* background = ZSpriteManager::instance()->parseSpriteFormPlistFile(kPromptPicture)) {
        background->setPosition(ui::point(kPromptBackground));
        const auto box = ui::size(kPromptBackground);
        const auto natural = background->contentSize();
        if (natural.width > 0 && natural.height > 0) {
            background->setScaleX(box.width / natural.width);
            background->setScaleY(box.height / natural.height);
        }
        prompt->addChild(background);
    }

    const auto box = ui::size(kPromptText);
    auto* words = ZRichText::create(kPromptFontSize, box, false, engine::kBlack);
    words->setLineGap(kPromptLineGap);
    const auto middle = ui::point(kPromptText);
    words->setPosition({middle.x - box.width / 2, middle.y + box.height / 2});
    words->addStringWithColor(ZUtility::GBKToUTF8(text));
    prompt->addChild(words);

    if (auto* more = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kPromptAnimation, 1, engine::kWhite)) {
        promptSpec_ = kPromptAnimation;
        more->animation().play(kPromptMovement);
        prompt->addChild(more);
        promptMore_ = more;
    }
}

void ZNGMStepNode::setMiddleShowNode(engine::Node* node)
{
    if (!node || !fingerLayer_.get())
        return;
    middleShowNode_ = node;
    node->removeFromParent(false);
    fingerLayer_.get()->addChild(node);
}

void ZNGMStepNode::placePrompt()
{
    auto* prompt = promptLayer_.get();
    if (!prompt)
        return;
    // The prompt stands on the screen's centre whatever shift the overlay got, and so does its "tap to continue"
    // animation: left on the middle of the overlay's own coordinates, it would fall below the card by the height of
    // a border bar on a screen taller than 2:3, onto the task strip.
    const auto* utility = ZUtility::instance();
    const engine::Point centre{utility->designWidth / 2, utility->designHeight / 2};
    prompt->setPosition(centre - position());
    if (auto* more = promptMore_.get())
        more->setPosition({0, 0});
}

void ZNGMStepNode::enterAgain()
{
    placePrompt();
    resumeSchedulerAndActions();
}

void ZNGMStepNode::onEnter()
{
    placePrompt();
    Node::onEnter();
}

bool ZNGMStepNode::onTouchBegan(engine::Touch& touch)
{
    auto* guide = ZNewGuideManager::instance();
    if (auto* prompt = promptLayer_.get(); prompt && prompt->isVisible()) {
        prompt->removeFromParent(true);
        promptLayer_.reset();
        if (auto* finger = fingerLayer_.get())
            finger->setVisible(true);
        engine::log("ZNewGuideManager touchBegin return true;");
        return true;
    }
    const bool inHole = touchRect_.contains(convertToNodeSpace(touch.location));
    if (guide->openStep > ZNewGuideManager::kLastRunningStep) {
        // A module step: any touch ends it and goes on to the screen below.
        guide->closeCurStep();
        if (!inHole)
            guide->lastStep = 73;
        engine::log("ZNewGuideManager touchBegin return false;");
        return false;
    }
    engine::log("{}",
                inHole ? "ZNewGuideManager touchBegin return false;" : "ZNewGuideManager touchBegin return true;");
    return !inHole;
}

void ZNGMStepNode::onTouchMoved(engine::Touch& /*touch*/) {}
void ZNGMStepNode::onTouchEnded(engine::Touch& /*touch*/) {}
void ZNGMStepNode::onTouchCancelled(engine::Touch& /*touch*/) {}

void ZNGMStepNode::onExit()
{
    Node::onExit();
    unregisterTouch();
    if (auto* guide = ZNewGuideManager::existing())
        guide->overlayLeft(this);
}
