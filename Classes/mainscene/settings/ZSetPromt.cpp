/*
 * Shows two on/off switches, for sound effects and for background music, and applies each press at
 * once. Both are built from the same layout elements, the music switch being the effects switch
 * moved down by the distance between their tracks. Each tap goes through press(), which stores the
 * flag in ZUtility, pauses or resumes the audio and has showState() swap the pictures. The flags
 * are written to the account file when the popup leaves the scene.
 */
#include "mainscene/settings/ZSetPromt.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "login/account/ZAccountManager.h"
#include "mainscene/settings/ZSettingsIds.h"

using namespace settingsui;

namespace {

// y grows upwards, so a positive `down` lowers the picture and 0 leaves it at its element. Returns
// null when there is no picture.
engine::Sprite* addAt(engine::Node& popup, ElementId element, const char* picture, float down)
{
    auto* sprite = ui::addSprite(popup, element, picture, ui::Fit::Stretch);
    if (sprite)
        sprite->setPositionY(sprite->position().y - down);
    return sprite;
}

/// The size of a borrowed element, or of `fallback` while the layout lacks it.
engine::Size sizeOr(ElementId element, ElementId fallback)
{
    const engine::Size size = ui::size(element);
    return size.width > 0 && size.height > 0 ? size : ui::size(fallback);
}

}

ZSetPromt* ZSetPromt::create()
{
    return engine::make<ZSetPromt>();
}

ZSetPromt::ZSetPromt()
{
    setName("soundSettings");
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/loginUI.plist", "pic/systemSet.plist", "pic/battleImage.plist"})
        sprites->addPlistFile(sheet, false);
    addChild(engine::Sprite::createSolid(engine::kBlack, 150, ui::size(kSoundCover)));
    ui::addSprite(*this, kSoundBg, "ssMusicSetBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kSoundTitle, "ssSetText.png", ui::Fit::Stretch);
    ui::addSprite(*this, kEffectsLabel, "ssSystemMusic.png", ui::Fit::Stretch);
    ui::addSprite(*this, kMusicLabel, "ssBgMusic.png", ui::Fit::Stretch);
    ui::addSprite(*this, kEffectsTrack, "biButtonDown.png", ui::Fit::Stretch);
    ui::addSprite(*this, kMusicTrack, "biButtonDown.png", ui::Fit::Stretch);
    // With the effects track at y = 60 and the music track at y = -40 this is 100, so a knob laid
    // out at 60 appears at -40 for the music switch.
    const float down = ui::point(kEffectsTrack).y - ui::point(kMusicTrack).y;
    buildSwitch(Effects, 0);
    buildSwitch(Music, down);

    // Adds a hit area without a picture, above the switch's sprites. All four areas stay active in
    // both states; press() ignores the side that is already shown.
    const auto hit = [this](ElementId at, engine::Size size, float offset, void (ZSetPromt::*press)(engine::Node*),
                            const char* name) {
        engine::Point place = ui::point(at);
        place.y -= offset;
        auto* button = ZButton::create(place, size, nullptr, static_cast<engine::Node*>(nullptr), {this, press},
                                       ui::kScreenPriority);
        button->setName(name);
        addChild(button, 3);
    };
    hit(kKnobOn, ui::size(kKnobOn), 0, &ZSetPromt::effectsOn, "effectsOn");
    hit(kKnobOff, ui::size(kKnobOff), 0, &ZSetPromt::effectsOff, "effectsOff");
    hit(kKnobOn, sizeOr(kMusicOnSize, kKnobOn), down, &ZSetPromt::musicOn, "musicOn");
    hit(kKnobOff, sizeOr(kMusicOffSize, kKnobOff), down, &ZSetPromt::musicOff, "musicOff");
    auto* ok = ui::addButton(*this, kConfirm, ButtonType::Ok, {this, &ZSetPromt::confirmBtn});
    ok->setName("soundOk");

    // Goes to showState() directly rather than through press(), so that opening the popup changes
    // only pictures and leaves the audio alone.
    const auto* z = ZUtility::instance();
    showState(Effects, z->soundOn != 0);
    showState(Music, z->musicOn != 0);
}

// Both states are laid over each other here, all six pictures visible; showState() must follow to
// hide one half.
void ZSetPromt::buildSwitch(Switch which, float down)
{
    SPictures& p = pictures_[which];
    p.knobOn = addAt(*this, kKnobOn, "biButtonUp.png", down);
    p.knobOff = addAt(*this, kKnobOff, "biButtonUp.png", down);
    // Both knobs use one picture, mirrored for the off side.
    if (p.knobOff)
        p.knobOff->setFlipX(true);
    // The file suffixes run opposite ways: the plain picture is the lit one for "on" but the grey
    // one for "off".
    p.onLit = addAt(*this, kOnText, "piOn.png", down);
    p.onGrey = addAt(*this, kOnText, "piOn2.png", down);
    p.offGrey = addAt(*this, kOffText, "piOff.png", down);
    p.offLit = addAt(*this, kOffText, "piOff2.png", down);
}

void ZSetPromt::showState(Switch which, bool on)
{
    shown_[which] = on;
    const SPictures& p = pictures_[which];
    // Turned on, a switch shows the knob on the on side, a lit "on" and a grey "off"; the second
    // loop holds the exact opposites. Missing pictures are skipped.
    for (engine::Sprite* sprite : {p.knobOn.get(), p.onLit.get(), p.offGrey.get()}) {
        if (sprite)
            sprite->setVisible(on);
    }
    for (engine::Sprite* sprite : {p.knobOff.get(), p.onGrey.get(), p.offLit.get()}) {
        if (sprite)
            sprite->setVisible(!on);
    }
}

void ZSetPromt::press(Switch which, bool on)
{
    // Without this, pressing "on" again would start the home music over.
    if (shown_[which] == on)
        return;
    auto* z = ZUtility::instance();
    if (which == Music) {
        z->musicOn = on ? 1 : 0;
        if (on) {
            // Resuming undoes an earlier pauseMusic(); playing then starts the home track, which
            // is also needed if no track was running to be resumed.
            engine::audio::resumeMusic();
            engine::audio::playMusic("music/background_home.mp3", true);
        } else {
            engine::audio::pauseMusic();
        }
    } else {
        z->soundOn = on ? 1 : 0;
        if (on)
            engine::audio::resumeAllEffects();
        else
            engine::audio::pauseAllEffects();
    }
    // Updates shown_ as well, which the test at the top of the next press relies on.
    showState(which, on);
}

void ZSetPromt::effectsOn(engine::Node* /*sender*/)
{
    press(Effects, true);
}
void ZSetPromt::effectsOff(engine::Node* /*sender*/)
{
    press(Effects, false);
}
void ZSetPromt::musicOn(engine::Node* /*sender*/)
{
    press(Music, true);
}
void ZSetPromt::musicOff(engine::Node* /*sender*/)
{
    press(Music, false);
}

void ZSetPromt::confirmBtn(engine::Node* /*sender*/)
{
    // Nothing is confirmed or undone here, since each press has already taken effect; the removal
    // leads to onExit(), which saves.
    removeFromParent(true);
}

bool ZSetPromt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// The account file keeps the settings; it is written even when nothing changed.
void ZSetPromt::onExit()
{
    unregisterTouch();
    // Saving here rather than in confirmBtn() covers any way the popup leaves the scene.
    ZAccountManager::instance()->saveAccountFile();
    engine::Node::onExit();
}
