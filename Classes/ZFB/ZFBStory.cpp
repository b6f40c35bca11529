/*
 * Plays a chapter story as a chain of timed steps, where the end of one starts the next. Adding
 * the popup to the running scene triggers onEnter and its white flash; the flash reveals the
 * popup, typeNext types the table's text tick by tick, and the status animation follows, whose
 * completion sets mayClose_. From then on a tap starts the closing flash and calls the owner's
 * callback. The flash and both animations are added beside the popup, not under it, so hiding or
 * removing the popup does not take them along and closeSelf has to remove them itself.
 */
#include "ZFB/ZFBStory.h"

#include "ZData/rows/ZDungeonRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr ElementId kBackground{204000};
constexpr ElementId kTitle{204001};
constexpr ElementId kOpeningText{204002};
constexpr ElementId kStatusPlace{204003};
constexpr ElementId kTitlePicture{204004};
constexpr ElementId kCompletionText{204005};
constexpr const char* kContinue = "ea/continue.ExportJson,100";
constexpr const char* kStatus = "ea/wanchengkaiqi.ExportJson,100";
constexpr engine::Color kStoryColour{255, 250, 199};
// Seconds between two typeNext ticks: 0.05 gives about 20 characters a second, so a story of 200
// characters takes about 10 seconds.
constexpr float kTypeInterval = 0.05f;

engine::Scene* scene()
{
    return engine::Director::instance().runningScene();
}

}

ZFBStoryDescribe* ZFBStoryDescribe::showUI(int storyId, ZSenderCallback onClose, int /*unused*/, bool completion)
{
    auto* running = scene();
    if (!running)
        return nullptr;
    auto* popup = engine::make<ZFBStoryDescribe>();
    popup->onClose_ = std::move(onClose);
    popup->build(storyId, completion);
    const engine::Size window = engine::Director::instance().winSize();
    // The position has to be set before addChild: entering the scene runs playSelfAnimateIn, which
    // copies position() to the flash.
    popup->setPosition(window.width / 2, window.height / 2);
    running->addChild(popup, kSceneZ);
    return popup;
}

ZFBStoryDescribe::~ZFBStoryDescribe()
{
    // The animations go back to the cache without a handler: a spare one must not call a popup that is gone.
    if (statusAnimation_)
        statusAnimation_->animation().setMovementHandler({});
}

void ZFBStoryDescribe::build(int storyId, bool completion)
{
    storyId_ = storyId;
    status_ = completion ? "wancheng" : "kaiqi";
    setName("story");
    ZSpriteManager::instance()->addPlistFile("pic/fbStoryUI.plist", false);
    const ElementId textBox = completion ? kCompletionText : kOpeningText;
    fb::addFitted(*this, kBackground, "fbStoryBg.png");
    if (!completion)
        ui::addSprite(*this, kTitlePicture, "fbStoryTitle.png", ui::Fit::Natural, 2);
    // Without a row the popup keeps only its pictures and typing_ stays null, which inCallBack
    // takes as nothing to type.
    const auto* row = ZStaticTableManager::instance()->getRecord<ZfbStoryTable>(static_cast<unsigned>(storyId));
    if (!row)
        return;
    // A title of "0" in the table means the story has no title.
    if (row->title != "0")
        ui::addLabel(*this, kTitle, row->title, {.size = 30, .color = {255, 255, 0}}, 3);
    text_ = row->text;
    typing_ = ZRichText::create(26, ui::size(textBox), false, kStoryColour);
    // Anchored at its top left corner so that the text grows downwards from the top of the box. A
    // box centred at (100, 50) and sized 200 by 80 puts that corner at (0, 90).
    typing_->setAnchorPoint({0, 1});
    const engine::Point centre = ui::point(textBox);
    const engine::Size size = ui::size(textBox);
    typing_->setPosition(centre.x - size.width / 2, centre.y + size.height / 2);
    addChild(typing_, 3);
}

void ZFBStoryDescribe::onEnter()
{
    engine::Node::onEnter();
    registerTouch(kTouchPriority, true);
    playSelfAnimateIn();
}

void ZFBStoryDescribe::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

// Hides the popup behind a white sprite of the design size: 0.75 s of fading in, the popup made
// visible while the white is opaque, 0.75 s of fading out, then inCallBack. The switch itself is
// therefore not seen.
void ZFBStoryDescribe::playSelfAnimateIn()
{
    auto* utility = ZUtility::instance();
    flash_ = ZUtility::createSprite(255, 255, 255, 255, static_cast<int>(utility->designWidth),
                                    static_cast<int>(utility->designHeight));
    flash_->setOpacity(0);
    flash_->setPosition(position());
    if (parent())
        parent()->addChild(flash_, kFlashZ);
    setVisible(false);
    const float half = kFadeSeconds / 2;
    flash_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(half), engine::CallFunc::create({this, &ZFBStoryDescribe::setSelfVisableTrue}),
         engine::FadeOut::create(half), engine::CallFunc::create({this, &ZFBStoryDescribe::inCallBack})}));
}

void ZFBStoryDescribe::setSelfVisableTrue()
{
    setVisible(true);
}

void ZFBStoryDescribe::inCallBack()
{
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kContinue, 1, engine::kWhite)) {
        armature->setPosition(position());
        armature->animation().play("Animation1");
        if (scene())
            scene()->addChild(armature, kAnimationZ);
        continue_ = armature;
    }
    // A story without a row has nothing to type: its status shows at once, so the popup can still be closed.
    if (!typing_) {
        playStatusAnimateCallBack(this);
        return;
    }
    typed_ = 0;
    schedule(&ZFBStoryDescribe::typeNext, kTypeInterval);
}

// One character a tick, as the rich text's type-writer does; the table's stories break their lines with line
// breaks, which the rich text takes as a backslash and an n.
void ZFBStoryDescribe::typeNext(float)
{
    if (typed_ >= text_.size()) {
        unschedule(&ZFBStoryDescribe::typeNext);
        playStatusAnimateCallBack(this);
        return;
    }
    // A break counts only with something after it on the new line, so it goes out with the next character.
    const bool lineBreak = text_[typed_] == '\n';
    // For "A\nB" the first tick adds "A", the second adds the break together with "B", and the
    // third finds the end and starts the status animation.
    if (lineBreak)
        ++typed_;
    // Steps by whole UTF-8 sequences, so a three-byte character is added in one piece and moves
    // typed_ by 3. The minimum with the bytes left keeps a cut-off last sequence from moving
    // typed_ past the end.
    const size_t length =
        typed_ < text_.size() ? std::min(engine::utf8::sequenceLength(text_[typed_]), text_.size() - typed_) : 0;
    const std::string character = (lineBreak ? "\\n" : "") + text_.substr(typed_, length);
    typed_ += length;
    typing_->addString(character, kStoryColour);
}

// Starts the opened or completed animation named by status_. The guard keeps it to one animation,
// as a second would replace the reference that closeSelf needs to remove the first.
void ZFBStoryDescribe::playStatusAnimateCallBack(engine::Node*)
{
    if (statusAnimation_)
        return;
    auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kStatus, 1, engine::kWhite);
    // With no animation there is no Complete event to wait for, so closing is allowed at once;
    // otherwise the popup could not be left.
    if (!armature) {
        mayClose_ = true;
        return;
    }
    armature->setPosition(position() + ui::point(kStatusPlace));
    armature->animation().setMovementHandler({this, &ZFBStoryDescribe::statusCompleteCallBack});
    armature->animation().play(status_, false);
    if (scene())
        scene()->addChild(armature, kAnimationZ);
    statusAnimation_ = armature;
}

void ZFBStoryDescribe::statusCompleteCallBack(engine::Armature*, engine::MovementEvent event, const std::string&)
{
    if (event == engine::MovementEvent::Complete)
        mayClose_ = true;
}

bool ZFBStoryDescribe::onTouchBegan(engine::Touch&)
{
    return true;
}

// Taps before the status animation has completed are ignored. closed_ is not reset, so even if
// another Complete event raises mayClose_ again, the closing flash and onClose_ run once.
void ZFBStoryDescribe::onTouchEnded(engine::Touch&)
{
    if (!mayClose_ || closed_)
        return;
    mayClose_ = false;
    closed_ = true;
    playSelfAnimateOut();
    onClose_(this);
}

// Mirrors the way in and reuses the same flash sprite: white rises for 0.75 s, everything is
// hidden behind it, white falls for 0.75 s, and closeSelf removes it all.
void ZFBStoryDescribe::playSelfAnimateOut()
{
    const float half = kFadeSeconds / 2;
    flash_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(half), engine::CallFunc::create({this, &ZFBStoryDescribe::setSelfVisableFalse}),
         engine::FadeOut::create(half), engine::CallFunc::create({this, &ZFBStoryDescribe::closeSelf})}));
}

void ZFBStoryDescribe::setSelfVisableFalse()
{
    setVisible(false);
    // The animations hang on the scene, so hiding the popup does not hide them.
    for (auto* armature : {continue_.get(), statusAnimation_.get()})
        if (armature)
            armature->setVisible(false);
}

void ZFBStoryDescribe::outCallBack()
{
    closeSelf();
}

// Detaches one animation and gives back its resource. The handler goes first so that a late event
// cannot reach the popup; the null reference makes a second call do nothing.
void ZFBStoryDescribe::dropAnimation(engine::Ref<engine::Armature>& armature, const char* spec)
{
    if (!armature)
        return;
    armature->animation().setMovementHandler({});
    armature->removeFromParent();
    armature = nullptr;
    if (auto* sprites = ZSpriteManager::existing())
        sprites->removeRoleArmatureRes(spec, true);
}

void ZFBStoryDescribe::closeSelf()
{
    // Keeps the popup alive to the end of this method, since removeFromParent may release the last
    // other reference to it.
    const engine::Ref<engine::Node> keep(this);
    const engine::Ref<engine::Sprite> flash = flash_; // its own action may be running this
    dropAnimation(continue_, kContinue);
    dropAnimation(statusAnimation_, kStatus);
    if (flash_)
        flash_->removeFromParent();
    flash_ = nullptr;
    removeFromParent();
}
