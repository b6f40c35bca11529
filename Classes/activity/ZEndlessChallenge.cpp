/*
 * Shows the endless challenge: the current stage with its enemies, the player's own team and the
 * combat power of both. init builds the fixed parts once and puts whatever depends on the player's
 * record on a panel, which initViewUI empties and refills, also after a successful reset. Stage
 * and enemies are read from the player's state at each refill. Tapping a hero place leads to the
 * team screen, with a back record pushed for the way back.
 */
#include "activity/ZEndlessChallenge.h"

#include "ZArena/ZArenaLinks.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "activity/ZActivityWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/center/ZHeroItemData.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <array>

namespace {

constexpr ElementId kBackground{154001};
constexpr ElementId kFrameTop{154002};
constexpr ElementId kFrameBottom{154003};
constexpr ElementId kStageTitle{154004};
constexpr ElementId kEnemyPower{154005};
constexpr ElementId kOwnPower{154006};
constexpr ElementId kFinished{154013};
constexpr std::array kEnemyPlaces{ElementId{154007}, ElementId{154013}, ElementId{154014}};
constexpr std::array kOwnPlaces{ElementId{154015}, ElementId{154016}, ElementId{154017}};
constexpr ElementId kRules{154018};
constexpr ElementId kChallenge{154019};
constexpr ElementId kReset{154020};
constexpr ElementId kBack{201020};
constexpr ElementId kCard{154021};

constexpr int kEndlessRules = 3;
constexpr int kVipThatMayReset = 7;

// Dereferenced without a check, so a player has to exist before this screen is made.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

/// A card sized to its place and centred on it, over the place's box.
void addPlace(engine::Node& panel, ElementId place, const ZHero* hero, bool leader, ZSenderCallback onClick,
              const std::string& name)
{
    // The button is made first, even for a place without a hero, so that a tap works there as
    // well.
    auto* button = activity::addPictureButton(panel, place, "ecBoxImg.png", {}, std::move(onClick), name);
    static_cast<void>(button);
    if (!hero) {
        ui::addSprite(panel, place, "ecAddImg.png", ui::Fit::Natural, 2);
        return;
    }
    // An enemy record without a hero code names no hero: its place stays an empty box.
    if (hero->heroCode == 0)
        return;
    auto* card = ZHeroItemData::create(leader, hero->heroCode, hero->grade, hero->star, hero->level);
    // One scale serves both axes: a place of 90 by 120 and a card of 100 by 150 give 0.9 and 0.8,
    // and the smaller, 0.8, keeps the card inside its place without distorting it.
    card->setPosition(ui::point(place));
    // Fitted inside its box, stars included.
    card->setScale(
        std::min(ui::size(place).width / ui::size(kCard).width, ui::size(place).height / ui::size(kCard).height));
    panel.addChild(card, 2);
}

void addPower(engine::Node& panel, ElementId element, int64_t power)
{
    // The cast makes the argument match %lld whichever type int64_t is on the platform.
    auto* number = ZNumberManager::createNumber(ZNumberManager::ENMNBType::CombatPower,
                                                ui::format("m%lld", static_cast<long long>(power)), 26,
                                                ZNumberManager::ENMNBDirection::FromLeft);
    ui::place(*number, element);
    panel.addChild(number, 2);
}

}

ZEndlessChallenge* ZEndlessChallenge::create()
{
    auto* screen = engine::make<ZEndlessChallenge>();
    screen->init();
    return screen;
}

// Defined here, where ZHero.h is included: destroying enemies_ deletes the heroes through
// unique_ptr, which needs the complete type.
ZEndlessChallenge::~ZEndlessChallenge() = default;

void ZEndlessChallenge::init()
{
    for (const char* sheet : {"pic/endlessChallange.plist", "pic/number.plist"})
        ZSpriteManager::instance()->addPlistFile(sheet, false);
    ui::addSprite(*this, kBackground, "ecBigBg.png", ui::Fit::Stretch);
    // Holds what initViewUI replaces; the buttons below are children of the screen itself and
    // survive a refill.
    panel_ = ui::addPanel(*this, kBackground, {}, 1);
    ui::addSprite(*panel_, kFrameTop, "piBianHuaImg.png", ui::Fit::Stretch);
    if (auto* bottom = ui::addSprite(*panel_, kFrameBottom, "piBianHuaImg.png", ui::Fit::Stretch))
        bottom->setFlipY(true);
    activity::addBackButton(*this, kBack, {this, &ZEndlessChallenge::backButtonCallFunc});
    activity::addPictureButton(*this, kRules, "ecExplainImg.png", {}, {this, &ZEndlessChallenge::shuoMingBtn},
                               "endlessRules");
    activity::addStandardButton(*this, kChallenge, ButtonType::Challenge, {this, &ZEndlessChallenge::challangeBtn},
                                "endlessChallenge");
    activity::addStandardButton(*this, kReset, ButtonType::Reset, {this, &ZEndlessChallenge::resetBtn}, "endlessReset");
    initViewUI();
}

void ZEndlessChallenge::initViewUI()
{
    // The two frames stay; everything after them is the record's.
    while (panel_->children().size() > 2) {
        // The reference keeps the node alive through its own removal. Taking nodes from the back
        // leaves the first two, so the frames have to be added before anything else.
        const engine::Ref<engine::Node> last = panel_->children().back();
        last->removeFromParent();
    }
    enemies_.clear();
    stage_ = me().endlessStage;
    // Beyond the last stage the title stays at kLastStage and no enemies are built: if kLastStage
    // were 15, stage 16 would still show ecText15.png. The player's own team is shown in both
    // cases.
    if (stage_ > kLastStage) {
        ui::addSprite(*panel_, kStageTitle, ui::format("ecText%d.png", kLastStage), ui::Fit::Stretch);
        ui::addSprite(*panel_, kFinished, "ecFinishText.png");
    } else {
        ui::addSprite(*panel_, kStageTitle, ui::format("ecText%d.png", stage_), ui::Fit::Stretch);
        initEnemyInfo();
    }
    initOneselfInfo();
}

void ZEndlessChallenge::initEnemyInfo()
{
    std::array<const ZHero*, 3> shown{};
    for (size_t i = 0; i < kEnemyPlaces.size(); ++i) {
        // With fewer than three enemy records the remaining places get a default info, so
        // getCombatPower still receives three heroes and no null.
        SPHeroInfo info;
        if (i < me().endlessEnemies.size()) {
            const auto& enemy = me().endlessEnemies[i];
            info.heroCode = enemy.heroCode;
            info.level = enemy.level;
            info.values[SPHeroInfo::Grade] = enemy.values[SPHeroInfo::Grade];
            info.values[SPHeroInfo::Star] = enemy.values[SPHeroInfo::Star];
        }
        // enemies_ owns the heroes. The raw pointers in shown stay valid while the vector grows,
        // as only the unique_ptrs move, and last until the next initViewUI clears it.
        enemies_.push_back(std::make_unique<ZHero>(info));
        shown[i] = enemies_.back().get();
        addPlace(*panel_, kEnemyPlaces[i], shown[i], i == 1, {this, &ZEndlessChallenge::clickEnemyHeroBtn},
                 "endlessEnemy" + std::to_string(i));
    }
    addPower(*panel_, kEnemyPower, me().getCombatPower(shown[0], shown[1], shown[2]));
}

void ZEndlessChallenge::initOneselfInfo()
{
    const auto fighting = me().getIsFightingList();
    int64_t power = 0;
    for (size_t i = 0; i < kOwnPlaces.size(); ++i) {
        // A team of fewer than three leaves null here, shown as a place to add a hero and adding
        // nothing to the sum: 1200 and 900 with the third place empty give 2100.
        const ZHero* hero = i < fighting.size() ? fighting[i] : nullptr;
        addPlace(*panel_, kOwnPlaces[i], hero, i == 1, {this, &ZEndlessChallenge::clickOneselfHeroBtn},
                 "endlessOwn" + std::to_string(i));
        if (hero)
            power += hero->combatPower;
    }
    addPower(*panel_, kOwnPower, power);
}

void ZEndlessChallenge::challangeBtn(engine::Node* /*sender*/)
{
    if (me().getHeroIsAllDead())
        arena::toast(ui::text("nideyxyqbswbnjxtz"), true);
    if (stage_ > kLastStage)
        arena::toast(ui::text("niyitongguanchouzhihoukechxt"), false);
}

void ZEndlessChallenge::resetBtn(engine::Node* /*sender*/)
{
    if (!me().endlessCanReset) {
        arena::toast(ui::text("wjtzmtznczyc"), true);
        return;
    }
    if (me().vipLevel >= kVipThatMayReset)
        return;
    ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::VipTooLow, static_cast<int32_t>(ZUtility::EZU_BackType::EndlessChallenge));
}

void ZEndlessChallenge::clickEnemyHeroBtn(engine::Node* /*sender*/)
{
    openTeam(2);
}

void ZEndlessChallenge::clickOneselfHeroBtn(engine::Node* /*sender*/)
{
    openTeam(1);
}

// editState is 1 when coming from the player's own places and 2 from the enemy's. The back record
// is pushed only if the team screen did open, as otherwise this screen was never left.
void ZEndlessChallenge::openTeam(int editState)
{
    if (arena::openTeamScreen(0, 2, editState))
        ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::EndlessChallenge));
}

void ZEndlessChallenge::shuoMingBtn(engine::Node* /*sender*/)
{
    activity::showRules(kEndlessRules);
}

void ZEndlessChallenge::backButtonCallFunc(engine::Node* /*sender*/)
{
    // Leaving takes two steps: the darkening runs first, and backButtonEffect, its callback, does
    // the jump.
    ZScreenDarkened::show({this, &ZEndlessChallenge::backButtonEffect});
}

void ZEndlessChallenge::backButtonEffect(engine::Node* /*sender*/)
{
    ZUtility::instance()->jumpToBeforeUI();
}

// The status has to be read before the text, as both come from the same buffer; the text is read
// only when the status is not 0.
void ZEndlessChallenge::resetChallengeMsgFunc(ZByteBuffer* reply)
{
    // Done before the status is looked at, so the wait overlay goes away on a refusal too.
    ZScreenHooks::call(ZScreenHooks::hooks().closeWait);
    // Only the low half of the status counts.
    const auto status = static_cast<int16_t>(reply->readInt());
    if (status != 0) {
        arena::toast(reply->readStringFromServer(), true);
        return;
    }
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    initViewUI();
}
