/*
 * Builds short messages that animate and remove themselves, and passes them on for display. Each
 * factory runs build, fills the rich text and then calls start, in that order, because start
 * measures the finished text to centre it. The bar and the text run separate actions with the same
 * timing. queueToast offers the toast to the main layer's hook first and otherwise puts it on the
 * running scene.
 */
#include "ZUtility/dialogs/toast/ZPromtInfo.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr ElementId kBar{188019};
constexpr ElementId kText{188020};
constexpr int kSceneZ = 98;

engine::Color firstColour(int kind)
{
    // Unlike the quality colours, where 1 is green, a toast's first text reads 1 as red.
    if (kind == 0)
        return engine::kWhite;
    if (kind == 1)
        return dialogs::kRed;
    // Kinds other than 0 and 1 share the quality colours used for the third text.
    return ZUtility::getColorValue(kind);
}

}

ZPromtInfo* ZPromtInfo::create(std::string_view text1, int colour1, std::string_view text2, std::string_view text3,
                               int colour3)
{
    auto* toast = engine::make<ZPromtInfo>();
    toast->build();
    toast->richText_->addString(text1, firstColour(colour1));
    toast->richText_->addString(text2, engine::kWhite);
    toast->richText_->addString(text3, ZUtility::getColorValue(colour3));
    toast->start();
    return toast;
}

ZPromtInfo* ZPromtInfo::create(int /*unused*/, std::string_view text)
{
    auto* toast = engine::make<ZPromtInfo>();
    toast->build();
    toast->richText_->addStringWithColor(text);
    toast->start();
    return toast;
}

void ZPromtInfo::build()
{
    ZSpriteManager::instance()->addPlistFile(dialogs::kTitleBoxSheet, false);
    bar_ = ZSpriteManager::instance()->spriteFromPlistFile("tbTextBg.png");
    // The bar's picture may be missing; the toast then shows its text alone, and start ends it in
    // another way.
    if (bar_) {
        const engine::Size box = ui::size(kBar);
        const engine::Size own = bar_->contentSize();
        // A picture without a size keeps its scale, which avoids a division by zero.
        if (own.width > 0 && own.height > 0) {
            bar_->setScaleX(box.width / own.width);
            bar_->setScaleY(box.height / own.height);
        }
        addChild(bar_);
    }
    richText_ = ZRichText::create(kFontSize, ui::size(kText), false, engine::kBlack);
    // The fade runs on the rich text node, so its opacity has to pass down to the pieces that draw
    // the letters.
    richText_->setCascadeOpacity(true);
    addChild(richText_);
}

void ZPromtInfo::start()
{
    const float penY = richText_->pen().y;
    // Puts the middle of the text block on the toast's origin. With a widest line of 200, font
    // size 24 and the pen at -24, the block is 48 high and the position is (-100, 24).
    richText_->setPosition(-richText_->widestLine() / 2, (static_cast<float>(richText_->fontSize()) - penY) / 2);
    const engine::Point up{0, kRise};
    // The bar's sequence also removes the whole toast, 1.5 seconds after it starts: 0.5 of waiting
    // and 1 of rising. The text's sequence lasts equally long, so a change to one must be made to
    // the other.
    if (bar_)
        bar_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kWaitSeconds),
             engine::Spawn::create({engine::MoveBy::create(kRiseSeconds, up), engine::FadeOut::create(kRiseSeconds)}),
             engine::CallFunc::create({this, [this] { removeFromParent(true); }})}));
    auto* fade =
        engine::Spawn::create({engine::MoveBy::create(kRiseSeconds, up), engine::FadeOut::create(kRiseSeconds)});
    richText_->runAction(engine::Sequence::create({engine::DelayTime::create(kWaitSeconds), fade}));
    // Without its bar the text alone ends the toast.
    if (!bar_)
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kWaitSeconds + kRiseSeconds), engine::RemoveSelf::create()}));
}

namespace ui {

void queueToast(ZPromtInfo* toast)
{
    if (!toast)
        return;
    // The hook returns true when it has taken the toast. With no hook, or when it returns false,
    // the scene below is used.
    if (const auto& queue = ZScreenHooks::hooks().mainLayer.addPromtInfo; queue && queue(toast))
        return;
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    // With no running scene the toast is dropped without being shown.
    if (!scene)
        return;
    // Where the main layer shows them: the screen's centre, moved by the bar's element.
    toast->setPosition(director.winSize().center() + engine::Point(0, ui::point(kBar).y));
    scene->addChild(toast, kSceneZ);
}

}
