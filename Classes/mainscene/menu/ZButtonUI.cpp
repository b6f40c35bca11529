/*
 * Builds the panel of large home buttons and leads each press to its screen in two steps. The
 * press callback checks the module rule where there is one and starts the darkening; the matching
 * effect callback then creates the screen and passes it to openScreen, which swaps it in for the
 * current view. Most of these also push a home record, so that going back finds the home view. The
 * red points start hidden and change only through refreshRedInfo.
 */
#include "mainscene/menu/ZButtonUI.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

namespace {

constexpr const char* kSheet = "pic/main.plist";
constexpr ElementId kPanel{102015};
constexpr ElementId kAdventure{102014};
constexpr ElementId kChallenge{102047};
constexpr ElementId kExplore{102046};
constexpr ElementId kActivities{102044};
constexpr ElementId kRewards{102045};
constexpr ElementId kRewardRedPoint{102088};
constexpr ElementId kChallengeRedPoint{102060};
// The same string loads the glow in init and releases it in the destructor, so both must keep
// using this one constant. The file check in init uses the bare path, without the part after the
// comma.
constexpr const char* kAdventureGlow = "ea/UI_maoxiaoanniu.ExportJson,100";
constexpr auto kArenaModule = ZUtility::EZModuleOpenType::Arena;
constexpr auto kExploreModule = ZUtility::EZModuleOpenType::Exploration;
constexpr auto kActivityModule = ZUtility::EZModuleOpenType::TrialDungeon;

// What addBigButton needs for one button. press is a member pointer, which is bound to the panel
// when the button is made.
struct BigButton {
    ElementId element;
    const char* background;
    const char* overlay;
    const char* name;
    void (ZButtonUI::*press)(engine::Node*);
    // Lets two buttons share one background: activities and rewards both use acctiveBtnBg.png,
    // flipped for activities.
    bool mirrored = false;
};

ZButton* addBigButton(ZButtonUI& panel, const BigButton& big)
{
    auto* sprites = ZSpriteManager::instance();
    auto* background = sprites->spriteFromPlistFile(big.background);
    if (background && big.mirrored)
        background->setFlipX(true);
    auto* button = ZButton::create(ui::point(big.element), ui::size(big.element), background,
                                   sprites->spriteFromPlistFile(big.overlay), {&panel, big.press}, ui::kScreenPriority);
    button->setName(big.name);
    panel.addChild(button);
    return button;
}

/// The home view comes back after the screen: all six widgets.
void pushHomeRecord()
{
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::Home, 1, 1, 1, 1, 1, 1));
}

/// Opens a screen with the bars; a screen the game lacks leaves the home view as it is.
bool openScreen(engine::Node* screen, int z)
{
    auto* main = ZMainScene::getMainScene();
    // Both checks come before anything is removed, so a failure changes nothing on screen, and
    // callers can use the result to decide whether a home record is due.
    if (!main || !screen)
        return false;
    // The old view goes first, then the widgets are reduced to the bars, and the new screen is
    // shown last. From the first of these calls on, the panel that started the switch may already
    // be off the scene.
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(screen, z);
    return true;
}

}

ZButtonUI* ZButtonUI::create()
{
    auto* panel = engine::make<ZButtonUI>();
    panel->init();
    return panel;
}

ZButtonUI::~ZButtonUI()
{
    // Uses existing() and checks for null, since the panel may be destroyed after the sprite
    // manager is gone.
    auto* sprites = ZSpriteManager::existing();
    // Released only if init really loaded it; the flag keeps load and release in balance when the
    // glow was left out.
    if (holdsAnimation_ && sprites)
        sprites->removeRoleArmatureRes(kAdventureGlow, true);
}

void ZButtonUI::init()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    ui::addSprite(*this, kPanel, "mButtonBoxBg.png", ui::Fit::Stretch);
    addBigButton(*this, {kActivities, "acctiveBtnBg.png", "acctiveBtn.png", "activities",
                         &ZButtonUI::acctiveButtonCallback, true});
    addBigButton(*this, {kRewards, "acctiveBtnBg.png", "rewardText.png", "rewards", &ZButtonUI::rewardButtonCallback});
    exploreButton_ =
        addBigButton(*this, {kExplore, "tanSuoBg.png", "tanSuoText.png", "explore", &ZButtonUI::exploreButtonCallback});
    challengeButton_ = addBigButton(
        *this, {kChallenge, "tiaoZhanBg.png", "tiaoZhanText.png", "arena", &ZButtonUI::challengeButtonCallback});
    addBigButton(*this,
                 {kAdventure, "maoXianBtnBg.png", "maoXianText.png", "adventure", &ZButtonUI::adventureButtonCallback});
    // The glow over the adventure button; the pack may leave it out, and the button reads the same without it.
    auto* glow = engine::files::find("ea/UI_maoxiaoanniu.ExportJson")
                     ? ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAdventureGlow, 1, engine::kWhite)
                     : nullptr;
    if (glow) {
        holdsAnimation_ = true;
        glow->animation().play("UI_maoxiananniu");
        ui::place(*glow, kAdventure);
        addChild(glow);
    }
    rewardRedPoint_ = ui::addSprite(*this, kRewardRedPoint, "piRedInfo.png", ui::Fit::Stretch);
    challengeRedPoint_ = ui::addSprite(*this, kChallengeRedPoint, "piRedInfo.png", ui::Fit::Stretch);
    // Either sprite may be null when its picture is not found, hence the check here and in
    // refreshRedInfo.
    for (auto* point : {rewardRedPoint_.get(), challengeRedPoint_.get()}) {
        if (point)
            point->setVisible(false);
    }
}

void ZButtonUI::refreshRedInfo()
{
    const auto& me = *ZPlayerManager::instance()->player;
    // One open reason is enough: no task rewards but 1 achievement shows the point. ZMenuBtn uses
    // the same condition for its home point, so the two should be changed together.
    if (rewardRedPoint_)
        rewardRedPoint_->setVisible(me.getTaskRewardNum() > 0 || me.achievementCount > 0);
    if (challengeRedPoint_)
        challengeRedPoint_->setVisible(me.newDefenceRecord);
}

bool ZButtonUI::moduleOpen(ZUtility::EZModuleOpenType module) const
{
    // A false result has already told the player why, if there is a main scene to show the toast,
    // so callers just skip the darkening.
    if (ZUtility::moduleIsOpen(module))
        return true;
    if (auto* main = ZMainScene::getMainScene())
        main->addPromtInfo(mainhooks::toast(ZUtility::moduleDescText(module), true));
    return false;
}

void ZButtonUI::adventureButtonCallback(engine::Node* /*sender*/)
{
    // The guide step is closed at the tap itself, before the darkening, and only if it is the one
    // open now; at any other step the guide is left alone.
    if (mainhooks::guideOpenStep() == 19)
        mainhooks::guideCloseCurStep();
    mainhooks::darken({this, &ZButtonUI::adventureButtonEffectCallback});
}

void ZButtonUI::challengeButtonCallback(engine::Node* /*sender*/)
{
    if (moduleOpen(kArenaModule))
        mainhooks::darken({this, &ZButtonUI::challengeButtonEffectCallback});
}

void ZButtonUI::exploreButtonCallback(engine::Node* /*sender*/)
{
    if (moduleOpen(kExploreModule))
        mainhooks::darken({this, &ZButtonUI::exploreButtonEffectCallBack});
}

void ZButtonUI::acctiveButtonCallback(engine::Node* /*sender*/)
{
    if (moduleOpen(kActivityModule))
        mainhooks::darken({this, &ZButtonUI::acctiveButtonEffectCallback});
}

void ZButtonUI::rewardButtonCallback(engine::Node* /*sender*/)
{
    mainhooks::darken({this, &ZButtonUI::rewardButtonEffectCallback});
}

// Each switch below removes this panel with the home view; the dispatch holds it until the call returns.
void ZButtonUI::adventureButtonEffectCallback(engine::Node* /*sender*/)
{
    // Reset before the map is created in the next statement, so the map is built with the position
    // already at 0.
    if (auto* main = ZMainScene::getMainScene())
        main->scrollPosPercent = 0;
    // The record is pushed only after the switch has succeeded, so a missing map leaves no home
    // record behind.
    if (openScreen(mainhooks::chapterMap(0, 0), 0))
        pushHomeRecord();
}

void ZButtonUI::challengeButtonEffectCallback(engine::Node* /*sender*/)
{
    auto* arena = mainhooks::arena(0);
    // Checked here as well as in openScreen, because the record is pushed first: without this, a
    // missing arena would leave a home record for a screen that never opened.
    if (!arena)
        return;
    pushHomeRecord();
    openScreen(arena, 2);
}

void ZButtonUI::exploreButtonEffectCallBack(engine::Node* /*sender*/)
{
    auto* exploration = mainhooks::exploration(0);
    // As for the arena, no record may be pushed unless there is a screen to open.
    if (!exploration)
        return;
    pushHomeRecord();
    openScreen(exploration, 2);
}

void ZButtonUI::acctiveButtonEffectCallback(engine::Node* /*sender*/)
{
    if (openScreen(mainhooks::activities(), 0))
        pushHomeRecord();
}

void ZButtonUI::rewardButtonEffectCallback(engine::Node* /*sender*/)
{
    openScreen(mainhooks::rewards(0, 0), 0);
}
