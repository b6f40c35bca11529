/*
 * Builds the card that announces an opened module and carries the player to it. show() replaces a
 * card still up, the constructor builds the content, onEnter() zooms it in, and the end of the
 * zoom opens the module's first guide step. Both buttons close that step and remove the card; the
 * go button first runs jump(), which swaps the main layer's screen and may open a second step. The
 * table kModules links a type to its picture and steps, and instance_ points at the latest card.
 */
#include "mainscene/tips/ZNGOpenModulePrompt.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

#include <array>

namespace {

constexpr ElementId kCover{198000};
constexpr ElementId kCardBg{198008};
constexpr ElementId kClose{198009};
constexpr ElementId kAnimation{198010};
constexpr ElementId kPicture{198011};
constexpr ElementId kGo{198012};
constexpr const char* kLevelUpAnimation = "ea/UI_renwushenji.ExportJson,100";

using SModule = ZNGOpenModulePrompt::SModule;
using enum ZUtility::EZModuleOpenType;
// A row holds the type, the picture, the step shown once the card has zoomed in and the step shown
// after the jump, where 0 means none. Equipment shows step 74 on the card and 75 on the hero
// screen; Arena shows 105 and nothing after the jump.
constexpr std::array<SModule, 12> kModules{{{Equipment, "moEquip.png", 74, 75},
                                            {Skills, "moSkill.png", 77, 78},
                                            {EliteDungeon, "moEliteFb.png", 80, 81},
                                            {HeroDungeon, "moHeroFb.png", 83, 84},
                                            {TrialDungeon, "moTestFb.png", 86, 0},
                                            {MysteriousShop, "moMysteriousShop.png", 91, 92},
                                            {SecondFormation, "moTeamTwo.png", 94, 95},
                                            {ChallengeDungeon, "moChallengeFb.png", 97, 0},
                                            {ThirdFormation, "moTeamThree.png", 101, 102},
                                            {Arena, "moArean.png", 105, 0},
                                            {Exploration, "moExplore.png", 106, 0},
                                            {SpaceRift, "moShiKongLieHen.png", 107, 0}}};

/// The second hero of the first formation as the player's list gives it; 0 when it has fewer than two.
int64_t secondFormationHero()
{
    const auto heroes = ZPlayerManager::instance()->player->getFormationHero(0);
    return heroes.size() >= 2 && heroes[1] ? heroes[1]->id : 0;
}

}

ZNGOpenModulePrompt* ZNGOpenModulePrompt::instance_ = nullptr;

const SModule* ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType type)
{
    // The result points into the constant table, so it stays valid and is not to be freed. A type
    // without a row gives null, which callers have to check.
    const auto* found = std::ranges::find(kModules, type, &SModule::type);
    return found == kModules.end() ? nullptr : found;
}

ZNGOpenModulePrompt* ZNGOpenModulePrompt::show(ZUtility::EZModuleOpenType type)
{
    if (instance_) {
        mainhooks::guideCloseCurStep();
        // The reference holds the old card until the end of this block, so removal cannot destroy
        // it halfway.
        engine::Ref<ZNGOpenModulePrompt> old = instance_;
        old->removeFromParent(true);
    }
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    auto* card = engine::make<ZNGOpenModulePrompt>(type);
    card->setPosition(engine::Director::instance().winSize().center());
    scene->addChild(card, kSceneZ);
    return card;
}

ZNGOpenModulePrompt::ZNGOpenModulePrompt(ZUtility::EZModuleOpenType type) : type_(type)
{
    instance_ = this;
    setName("moduleCard");
    build();
}

ZNGOpenModulePrompt::~ZNGOpenModulePrompt()
{
    // A newer card may have taken over instance_ before this one is destroyed, so a card clears
    // the pointer only while it is its own.
    if (instance_ == this)
        instance_ = nullptr;
}

void ZNGOpenModulePrompt::build()
{
    auto* sprites = ZSpriteManager::instance();
    // The pictures below are asked for by bare frame name, so their sheets are loaded first.
    for (const char* sheet : {"pic/main.plist", "pic/battleImage.plist", "pic/moduleOpen.plist"})
        sprites->addPlistFile(sheet, false);
    // Touches are registered while building but unregistered in onExit(), and onEnter() does not
    // register again, so a card serves for one stay in the scene.
    registerTouch(ui::kDialogPriority, true);
    dialogs::addScreenCover(*this, 200, ui::point(kCover));
    // The contents hang on their own node so that the zoom scales them alone; the cover is a child
    // of the card and has its full size from the start.
    content_ = engine::Node::create();
    content_->setContentSize(ui::size(kCover));
    content_->setPosition(ui::point(kCover));
    addChild(content_);
    if (auto* animation = sprites->parseAndAddRoleArmatureRes(kLevelUpAnimation, 1.0f, engine::kWhite)) {
        animation->animation().play("UI_renwushengji");
        animation->setPosition(ui::point(kAnimation));
        content_->addChild(animation);
    }
    ui::addSprite(*content_, kCardBg, "moBg.png", ui::Fit::Stretch);
    // A type without a row still gets a card with both buttons, only without a picture.
    if (const auto* module = moduleOf(type_))
        ui::addSprite(*content_, kPicture, module->picture, ui::Fit::Stretch);
    auto* close =
        ZButton::create(ui::point(kClose), ui::size(kClose), nullptr, sprites->spriteFromPlistFile("biClose.png"),
                        {this, &ZNGOpenModulePrompt::closeBtn}, ui::kDialogPriority);
    close->setName("moduleClose");
    content_->addChild(close);
    auto* go =
        ui::addButton(*content_, kGo, ButtonType::GoTask, {this, &ZNGOpenModulePrompt::goBtn}, ui::kDialogPriority);
    go->setName("moduleGo");
}

bool ZNGOpenModulePrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZNGOpenModulePrompt::onEnter()
{
    engine::Node::onEnter();
    // The contents grow from nothing to full size in 0.3 seconds. The guide step waits for the
    // end, because the button it points at has its final size only then.
    content_->setScale(0);
    content_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1), engine::CallFunc::create({this, &ZNGOpenModulePrompt::zoomEnded})}));
}

void ZNGOpenModulePrompt::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

void ZNGOpenModulePrompt::zoomEnded()
{
    if (const auto* module = moduleOf(type_))
        mainhooks::guideShowStep(module->stepOnShow);
}

void ZNGOpenModulePrompt::closeBtn(engine::Node* /*sender*/)
{
    mainhooks::guideCloseCurStep();
    // This runs from a button that is a child of the card; the reference keeps the card alive
    // until both removals are done.
    const engine::Ref<ZNGOpenModulePrompt> self = this;
    removeAllChildren(true);
    removeFromParent(true);
}

void ZNGOpenModulePrompt::goBtn(engine::Node* /*sender*/)
{
    mainhooks::guideCloseCurStep();
    auto* z = ZUtility::instance();
    // Sound effects are off while the jump builds and shows screens. The saved value is put back
    // rather than a fixed 1, so a player who had effects off keeps them off.
    const int32_t effects = z->soundOn;
    z->soundOn = 0;
    const engine::Ref<ZNGOpenModulePrompt> self = this;
    jump();
    z->soundOn = effects;
    removeAllChildren(true);
    removeFromParent(true);
}

// The switch only chooses the screen, the home widgets and the depth; the swap itself happens
// once, below. EliteDungeon, for example, takes chapterMap(1, 0) with the default bars at depth 0
// and then opens step 81.
void ZNGOpenModulePrompt::jump()
{
    const auto* module = moduleOf(type_);
    auto* main = ZMainScene::getMainScene();
    if (!module || !main)
        return;
    engine::Node* screen = nullptr;
    HomeWidgets widgets = HomeWidgets::bars();
    int z = 0;
    // The two formation types lead to the home view and leave screen null, so this flag is what
    // lets their second step through.
    const bool toHome = type_ == SecondFormation || type_ == ThirdFormation;
    switch (type_) {
    case Equipment:
    case Skills:
        // The equipment tab is the detail screen's tab 1, the skill tab its tab 2.
        screen = mainhooks::heroDetailOnTab(secondFormationHero(), type_ == Equipment ? 1 : 2);
        widgets = HomeWidgets::info();
        z = 2;
        break;
    case EliteDungeon:
    case HeroDungeon: screen = mainhooks::chapterMap(type_ == EliteDungeon ? 1 : 2, 0); break;
    case TrialDungeon:
    case ChallengeDungeon:
    case SpaceRift: screen = mainhooks::activities(); break;
    case MysteriousShop:
        screen = mainhooks::shopOnTab(2);
        z = 2;
        break;
    case Arena: screen = mainhooks::arena(0); break;
    case Exploration: screen = mainhooks::exploration(0); break;
    case SecondFormation:
    case ThirdFormation:
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
        break;
    default: break;
    }
    // The current screen is removed only once the new one exists; a null screen leaves the player
    // where they are.
    if (screen) {
        main->removeCurShowNode();
        main->setViewVisiableState(widgets);
        main->showScreen(screen, z);
    }
    // The step after the jump points at a control of the new screen; without the screen there is nothing to show.
    if (module->stepAfterJump != 0 && (screen || toHome))
        mainhooks::guideShowStep(module->stepAfterJump);
}
