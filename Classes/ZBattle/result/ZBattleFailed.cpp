/*
 * Builds the defeat screen and sends the player on from it. Creation lays out the banner,
 * pictures, zero rewards and buttons in one go, and setBattlePointInfo then fills in the stage
 * name and the battle type that a retry will use. The shop and hero buttons get their screens from
 * the ZBattleExits hooks and swap them in through openFullScreen. OK walks the back-navigation
 * stack, and the replay button uses the base class's callback.
 */
#include "ZBattle/result/ZBattleFailed.h"

#include "ZBattle/ZBattleExits.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr const char* kBannerSpec = "ea/Battle_fail.ExportJson,100";
constexpr ElementId kBanner{137001};
constexpr ElementId kStageName{138022};
constexpr ElementId kFirstSeparator{138012};
constexpr ElementId kPitchReference{137026};
constexpr int kFullScreenZ = 2;

struct Picture {
    int element;
    const char* frame;
};
constexpr Picture kPictures[] = {{138001, "bcFailedText.png"},    {138003, "bcBigBg.png"}, {138004, "bcExp.png"},
                                 {138006, "bcEnergy.png"},        {138008, "bcMoney.png"}, {138010, "bcShuLianDu.png"},
                                 {138014, "bcFailedDescribe.png"}};
constexpr int kZeroValues[] = {138005, 138007, 138009, 138011};

}

ZBattleFailed* ZBattleFailed::create()
{
    auto* failed = engine::make<ZBattleFailed>();
    failed->build();
    return failed;
}

// The armature resource is released only if the banner was really loaded, to match the single load
// in build(). The sprite manager is looked up with existing() because it may already be gone at
// shutdown.
ZBattleFailed::~ZBattleFailed()
{
    if (banner_)
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kBannerSpec, true);
}

void ZBattleFailed::build()
{
    addBackdrop();
    for (const Picture& picture : kPictures)
        ui::addSprite(*this, ElementId{picture.element}, picture.frame, ui::Fit::Stretch);
    banner_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kBannerSpec, 1, engine::kWhite);
    if (banner_) {
        ui::place(*banner_, kBanner);
        banner_->animation().play("Battle_fail");
        addChild(banner_, 2);
    }
    // Created empty because the stage name is not known yet; setBattlePointInfo writes it later
    // through setStageName.
    stageNameLabel_ = ui::addLabel(*this, kStageName, "", {.size = 22}, 1);
    for (int element : kZeroValues) {
        const ElementId at{element};
        auto* zero = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Amount, int64_t{0},
                                                  static_cast<int32_t>(ui::size(at).height),
                                                  ZNMNumBase::ENMNBDirection::Centred);
        ui::place(*zero, at);
        addChild(zero, 1);
    }
    const engine::Point first = ui::point(kFirstSeparator);
    // The distance between two reference elements is the row pitch. With the first separator at y
    // 200 and the reference at 150, the four lines land at 200, 150, 100 and 50.
    const float pitch = ui::point(kFirstSeparator).y - ui::point(kPitchReference).y;
    for (int k = 0; k < 4; ++k)
        if (auto* line = ui::addSprite(*this, kFirstSeparator, "bcFengGe.png", ui::Fit::Stretch))
            line->setPositionY(first.y - static_cast<float>(k) * pitch);
    struct Button {
        int element;
        ButtonType type;
        void (ZBattleFailed::*callback)(engine::Node*);
        const char* name;
    };
    // The four hero buttons share one callback and differ only in look and name. The names
    // identify the buttons on the node, so they should stay unique in this table.
    const Button buttons[] = {
        {138015, ButtonType::GetGold, &ZBattleFailed::shopCallBack, "failedGold"},
        {138016, ButtonType::BuyGems, &ZBattleFailed::gemsCallBack, "failedGems"},
        {138017, ButtonType::LevelUpHero, &ZBattleFailed::heroCenterCallBack, "failedLevelUp"},
        {138018, ButtonType::EvolveHeroSky, &ZBattleFailed::heroCenterCallBack, "failedEvolve"},
        {138025, ButtonType::AdvanceHero, &ZBattleFailed::heroCenterCallBack, "failedAdvance"},
        {138026, ButtonType::TrainSkills, &ZBattleFailed::heroCenterCallBack, "failedSkills"},
        {138019, ButtonType::Ok, &ZBattleFailed::buttonOkCallBack, "failedOk"},
        {138020, ButtonType::Replay, &ZBattleFailed::buttonRetryCallBack, "failedRetry"},
    };
    for (const Button& b : buttons) {
        auto* button = ui::addButton(*this, ElementId{b.element}, b.type, {this, b.callback}, ui::kScreenPriority, 3);
        button->setName(b.name);
    }
    ZAnySdkManager::instance()->fbPointAttackFail(ZBattleManager::instance()->fbPointId);
    if (ZUtility::instance()->musicOn)
        engine::audio::playMusic("music/battle_fail.mp3", false);
}

void ZBattleFailed::setBattlePointInfo(const std::string& stageName, int battleType, int pointType)
{
    // Kept for startBattleMsgFunc, which starts the replayed battle with this type.
    battleType_ = battleType;
    setStageName(stageName, pointType);
}

void ZBattleFailed::openFullScreen(engine::Node* screen)
{
    ZMainScene* main = ZMainScene::getMainScene();
    if (!main)
        return;
    // Removing the shown node can release this screen while one of its button callbacks is still
    // running, so it holds itself until the method returns.
    const engine::Ref<ZBattleFailed> keep(this);
    if (!screen) {
        // A screen that could not be built: the home view instead.
        goHome();
        return;
    }
    // The new screen has to survive the removal of the old one, until showScreen takes it over.
    const engine::Ref<engine::Node> hold(screen);
    main->removeCurShowNode();
    main->setViewVisiableState(true, false, false, false, true, true);
    main->showScreen(screen, kFullScreenZ);
    // Drops the entries that led to the battle, so that navigation from the new screen no longer
    // follows them.
    ZUtility::instance()->clearUiBackInfo();
}

void ZBattleFailed::shopCallBack(engine::Node* /*sender*/)
{
    const auto& exits = ZBattleExits::hooks();
    // An unset hook gives a null screen, which openFullScreen turns into a return to the home
    // view. The gems button works the same way with argument 2 instead of 0.
    openFullScreen(exits.shopView ? exits.shopView(0) : nullptr);
}

void ZBattleFailed::gemsCallBack(engine::Node* /*sender*/)
{
    const auto& exits = ZBattleExits::hooks();
    openFullScreen(exits.shopView ? exits.shopView(2) : nullptr);
}

void ZBattleFailed::heroCenterCallBack(engine::Node* /*sender*/)
{
    const auto& exits = ZBattleExits::hooks();
    // Reset before the hook runs, so the hero centre is already built with the list position at 0.
    if (ZMainScene* main = ZMainScene::getMainScene())
        main->heroListPosPercent = 0;
    openFullScreen(exits.heroCenter ? exits.heroCenter() : nullptr);
}

void ZBattleFailed::buttonOkCallBack(engine::Node* /*sender*/)
{
    // leaveToStageList removes the shown node, which can be this screen, during its own button
    // callback.
    const engine::Ref<ZBattleFailed> keep(this);
    leaveToStageList(false);
}
