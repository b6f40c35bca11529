/*
 * Supplies the small building blocks that the dungeon screens assemble themselves from: sounds,
 * refusal toasts, the back button, the title bar, stretched pictures and access to the guide's
 * steps. The functions keep no state of their own; they read the shared managers at each call.
 * Builders hand new nodes to the given parent and return a pointer for further adjustment, while
 * blackCover leaves adding to its caller.
 */
#include "ZFB/ZFBCommon.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "mainscene/guide/ZNewGuideManager.h"

namespace fb {

namespace {

constexpr ElementId kTitleBar{167013};
constexpr int kRed = 1;

// The sound setting is read at each call, so switching it takes effect with the next sound.
void playIfOn(const char* file)
{
    if (ZUtility::instance()->soundOn != 0)
        engine::audio::playEffect(file);
}

}

void playClick()
{
    playIfOn("music/click_button.mp3");
}

void playFail()
{
    playIfOn("music/click_shibai.mp3");
}

void redToast(std::string_view text)
{
    ui::queueToast(ZPromtInfo::create(text, kRed, "", "", 0));
}

ZButton* addBackButton(engine::Node& parent, ElementId element, ZSenderCallback onClick, int z)
{
    // The back button's picture comes with the hero centre's sheet, which every screen with a back button shares.
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    auto* picture = sprites->spriteFromPlistFile("piBackBtn.png");
    auto* button = ZButton::create(ui::point(element), ui::size(element), picture, nullptr, std::move(onClick),
                                   ui::kScreenPriority);
    button->clickSoundKind = 1;
    button->setName("back");
    parent.addChild(button, z);
    return button;
}

ZTagList* addTitleBar(engine::Node& parent, std::string_view captionFrame, int z)
{
    auto* bar = ZTagList::create(ZTagList::ETLType::Standard);
    auto* sprites = ZSpriteManager::instance();
    auto* caption = captionFrame.empty() ? nullptr : sprites->spriteFromPlistFile(captionFrame);
    // With no caption name or no such frame the bar gets no tab, but it is still placed, added and
    // returned.
    if (caption)
        bar->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                        caption);
    ui::place(*bar, kTitleBar);
    parent.addChild(bar, z);
    return bar;
}

engine::Sprite* blackCover(engine::Size size, uint8_t alpha)
{
    // A small square is scaled up to the wanted size: 400 by 120 gives scales of 40 and 12.
    constexpr int kSide = 10;
    auto* cover = ZUtility::createSprite(0, 0, 0, alpha, kSide, kSide);
    cover->setScaleX(size.width / kSide);
    cover->setScaleY(size.height / kSide);
    return cover;
}

engine::Sprite* addFitted(engine::Node& parent, ElementId element, std::string_view picture, int z)
{
    return ui::addSprite(parent, element, picture, ui::Fit::Stretch, z);
}

void fitTo(engine::Node& sprite, ElementId element)
{
    ui::place(sprite, element);
    const engine::Size want = ui::size(element);
    const engine::Size have = sprite.contentSize();
    // An empty sprite keeps its scale, which avoids a division by zero. The axes scale separately:
    // 200 by 100 on a 300 by 50 element gives 1.5 and 0.5.
    if (have.width > 0 && have.height > 0) {
        sprite.setScaleX(want.width / have.width);
        sprite.setScaleY(want.height / have.height);
    }
}

int guideLastStep()
{
    return ZNewGuideManager::instance()->lastStep;
}

int guideOpenStep()
{
    return ZNewGuideManager::instance()->openStep;
}

void guideShowStep(int step)
{
    // Steps 20, 21 and 49 pass true; others, such as 22 and 50, pass false.
    ZNewGuideManager::instance()->showStep(step, step == 20 || step == 21 || step == 49);
}

void guideCloseCurStep()
{
    ZNewGuideManager::instance()->closeCurStep();
}

std::string_view tabCaption(int tab)
{
    // The picture numbers do not follow the tab order: tab 1 uses picture 3 and tab 2 uses picture
    // 2.
    switch (tab) {
    case 0: return "fcFBtype1.png";
    case 1: return "fcFBType3.png";
    case 2: return "fcFBType2.png";
    default: return {};
    }
}

}
