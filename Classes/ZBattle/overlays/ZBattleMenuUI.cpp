/*
 * Lays out the menu over a dark sheet and keeps its two switch rows in step with the stored battle
 * settings and the engine's audio. Both rows are built from one set of element positions, the
 * second shifted by an offset. The four switch callbacks lead to press, which redraws the row
 * through showRow and then changes setting and playback. Leaving takes two steps: a prompt asks,
 * and its confirmation tells the parent battle layer before the menu goes.
 */
#include "ZBattle/overlays/ZBattleMenuUI.h"

#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "login/ZLoginLinks.h"

namespace {

constexpr ElementId kLeave{133001};
constexpr ElementId kBackground{133002};
constexpr ElementId kClose{133003};
// The ids from here to kOffText place the sound row. The music row uses the same ones moved down
// or up; kMusicTrack serves only to work out that distance.
constexpr ElementId kSoundTrack{133017};
constexpr ElementId kMusicTrack{133018};
constexpr ElementId kOnSide{133019};
constexpr ElementId kOffSide{133020};
constexpr ElementId kOnText{133021};
constexpr ElementId kOffText{133022};

struct Picture {
    int element;
    const char* frame;
};

constexpr Picture kPictures[] = {
    {133004, "biMenuText.png"}, {133006, "biIntro.png"},       {133007, "biAttri1.png"},
    {133011, "biAttri2.png"},   {133012, "biSetShowText.png"}, {133013, "biSplitLine.png"},
    {133014, "biSysSet.png"},   {133015, "biGameText.png"},    {133016, "biMusicText.png"}};

// Puts a picture at its element's place, moved by dy. The result can be null, so users of the
// stored sprites check them first.
engine::Sprite* placed(engine::Node& parent, ElementId element, const char* frame, float dy, int z = 0)
{
    auto* sprite = ui::addSprite(parent, element, frame, ui::Fit::Stretch, z);
    if (sprite)
        sprite->setPositionY(sprite->position().y + dy);
    return sprite;
}

ZButton* invisibleButton(engine::Node& parent, ElementId element, float dy, ZSenderCallback callback)
{
    engine::Point at = ui::point(element);
    at.y += dy;
    // No picture is passed: the button only takes presses over a half of the switch that is drawn
    // by separate sprites. Its order of 5 puts it above those, which use 0 to 2.
    auto* button = ZButton::create(at, ui::size(element), nullptr, nullptr, std::move(callback), ui::kScreenPriority);
    button->battleClick = true;
    parent.addChild(button, 5);
    return button;
}

}

ZBattleMenuUI* ZBattleMenuUI::create()
{
    auto* menu = engine::make<ZBattleMenuUI>();
    menu->build();
    return menu;
}

void ZBattleMenuUI::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile(battle::kImageSheet, false);
    sprites->addPlistFile("pic/heroListShow.plist", false);
    setContentSize(ui::size(battle::kScreen));
    auto* shade = engine::Sprite::createSolid(engine::kBlack, 150, ui::size(battle::kScreen));
    // Order -1 keeps the shade behind the menu's own pictures, and an opacity of 150 out of 255
    // lets the battle show through.
    addChild(shade, -1);
    ui::addSprite(*this, kBackground, "biBg.png", ui::Fit::Stretch);
    if (auto* close = sprites->spriteFromPlistFile("biClose.png")) {
        auto* button = ZButton::create(ui::point(kClose), ui::size(kClose), close, nullptr,
                                       {this, &ZBattleMenuUI::closeCallBack}, ui::kScreenPriority);
        button->setName("battleMenuClose");
        button->battleClick = true;
        addChild(button, 5);
    }
    for (const Picture& picture : kPictures)
        ui::addSprite(*this, ElementId{picture.element}, picture.frame, ui::Fit::Stretch);
    buildRow(SoundRow, 0);
    // The distance between the two tracks: with the sound track at y 500 and the music track at
    // 400, every piece of the music row is placed 100 lower than its sound twin.
    buildRow(MusicRow, ui::point(kMusicTrack).y - ui::point(kSoundTrack).y);
    const ZUtility* utility = ZUtility::instance();
    // The opening state comes from the stored battle settings and goes straight to showRow. Going
    // through press would also write settings and pause or resume audio.
    showRow(SoundRow, utility->battleSoundOn != 0);
    showRow(MusicRow, utility->battleMusicOn != 0);
    auto* leave = ui::addButton(*this, kLeave, ButtonType::LeaveBattle, {this, &ZBattleMenuUI::leaveCallBack},
                                ui::kScreenPriority, 5);
    leave->setName("battleMenuLeave");
}

void ZBattleMenuUI::buildRow(Row row, float dy)
{
    SwitchRow& r = rows_[static_cast<size_t>(row)];
    placed(*this, kSoundTrack, "biButtonDown.png", dy);
    r.raisedOn = placed(*this, kOnSide, "biButtonUp.png", dy, 1);
    r.raisedOff = placed(*this, kOffSide, "biButtonUp.png", dy, 1);
    // One picture serves both halves, so the off half is mirrored.
    if (r.raisedOff)
        r.raisedOff->setFlipX(true);
    r.onText = placed(*this, kOnText, "piOn.png", dy, 2);
    r.onText2 = placed(*this, kOnText, "piOn2.png", dy, 2);
    r.offText = placed(*this, kOffText, "piOff.png", dy, 2);
    r.offText2 = placed(*this, kOffText, "piOff2.png", dy, 2);
    // The rows differ only in the callbacks and names chosen by this flag; a third row would need
    // more than a yes or no here.
    const bool sound = row == SoundRow;
    auto* on = invisibleButton(*this, kOnSide, dy,
                               {this, sound ? &ZBattleMenuUI::soundOnCallBack : &ZBattleMenuUI::musicOnCallBack});
    auto* off = invisibleButton(*this, kOffSide, dy,
                                {this, sound ? &ZBattleMenuUI::soundOffCallBack : &ZBattleMenuUI::musicOffCallBack});
    on->setName(sound ? "battleSoundOn" : "battleMusicOn");
    off->setName(sound ? "battleSoundOff" : "battleMusicOff");
}

void ZBattleMenuUI::showRow(Row row, bool on)
{
    SwitchRow& r = rows_[static_cast<size_t>(row)];
    // Remembered so that press can tell a real change from a second press on the same side.
    r.on = on;
    // Sprites whose picture was not found are null and are passed over.
    auto show = [](engine::Sprite* sprite, bool visible) {
        if (sprite)
            sprite->setVisible(visible);
    };
    // The raised half lies over the chosen side; the chosen side's text is lit and the other one grey.
    show(r.raisedOn, on);
    show(r.raisedOff, !on);
    show(r.onText, on);
    show(r.offText, on);
    show(r.onText2, !on);
    show(r.offText2, !on);
}

void ZBattleMenuUI::press(Row row, bool on)
{
    // Pressing the side already chosen changes nothing, so audio is not paused or resumed twice in
    // a row.
    if (rows_[static_cast<size_t>(row)].on == on)
        return;
    showRow(row, on);
    ZUtility* utility = ZUtility::instance();
    // The row is redrawn in either case, but the battle setting and playback change only while the
    // matching general switch, soundOn or musicOn, is set. A press here therefore cannot resume
    // what the general switch keeps off.
    if (row == SoundRow && utility->soundOn) {
        utility->battleSoundOn = on ? 1 : 0;
        on ? engine::audio::resumeAllEffects() : engine::audio::pauseAllEffects();
    } else if (row == MusicRow && utility->musicOn) {
        utility->battleMusicOn = on ? 1 : 0;
        on ? engine::audio::resumeMusic() : engine::audio::pauseMusic();
    }
}

void ZBattleMenuUI::soundOnCallBack(engine::Node* /*sender*/)
{
    press(SoundRow, true);
}

void ZBattleMenuUI::soundOffCallBack(engine::Node* /*sender*/)
{
    press(SoundRow, false);
}

void ZBattleMenuUI::musicOnCallBack(engine::Node* /*sender*/)
{
    press(MusicRow, true);
}

void ZBattleMenuUI::musicOffCallBack(engine::Node* /*sender*/)
{
    press(MusicRow, false);
}

void ZBattleMenuUI::closeCallBack(engine::Node* /*sender*/)
{
    removeFromParent();
}

void ZBattleMenuUI::leaveCallBack(engine::Node* /*sender*/)
{
    // Nothing is sent yet: the battle ends only if the prompt calls leaveConfirmed, and otherwise
    // the menu stays open.
    auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkCancel, {this, &ZBattleMenuUI::leaveConfirmed});
    if (prompt)
        prompt->addString(ui::text("nqdytczdm"), engine::kWhite);
}

void ZBattleMenuUI::leaveConfirmed(engine::Node* /*sender*/)
{
    // Ending the battle may take this menu out of the scene; the reference keeps it alive for the
    // removal below.
    const engine::Ref<ZBattleMenuUI> keep(this);
    // The menu has to be a direct child of the battle layer. Under any other parent the cast gives
    // null, and confirming merely closes the menu.
    if (auto* layer = dynamic_cast<ZBattleLayer*>(parent()))
        layer->sendBattleOver(false);
    removeFromParent();
}

bool ZBattleMenuUI::onTouchBegan(engine::Touch& /*touch*/)
{
    // Accepts a touch wherever it lands, not just on the menu's pictures.
    return true;
}

void ZBattleMenuUI::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
}

void ZBattleMenuUI::onExit()
{
    // Runs once each time the menu leaves the scene, by closing as well as by leaving the battle,
    // and not at each press of a switch.
    ZLoginLinks::saveAccountFile();
    unregisterTouch();
    engine::Node::onExit();
}
