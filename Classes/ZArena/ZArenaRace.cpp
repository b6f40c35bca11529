/*
 * Shows the player's arena state and leads from the start button to a fight. The page reads nearly
 * everything from the shared player object, so a refresh is only right once that object has been
 * updated. Start takes one of three ways: it offers to buy attempts when none are left, opens the
 * formation screen when an opponent is already known, or asks the server for one and waits for the
 * reply. The reply handler is registered when the page is built and removed when it is destroyed,
 * while the countdown runs only between entering and leaving the stage.
 */
#include "ZArena/ZArenaRace.h"

#include "ZArena/ZAreanaHeroItem.h"
#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaLinks.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ZNetMsg kSeekMsg{3, 51};
constexpr ZNetMsg kSeekReply{3, 55};

constexpr ElementId kTeamPlace{199007};
constexpr ElementId kTeamPlaceNext{199008};
constexpr ElementId kTeamButton{199301};
constexpr ElementId kHeadArea{199040};
constexpr ElementId kPowerIcon{199041};
constexpr ElementId kPower{199042};
constexpr ElementId kGradeFrame{199043};
constexpr ElementId kGrade{199044};
constexpr ElementId kScoreBar{199045};
constexpr ElementId kScore{199046};
constexpr ElementId kHonourIcon{199047};
constexpr ElementId kHonour{199048};
constexpr ElementId kRulesText{199049};
constexpr ElementId kRulesButton{199050};
constexpr ElementId kAttemptsText{199051};
constexpr ElementId kAttempts{199052};
constexpr ElementId kStart{199053};
constexpr ElementId kScoreCaption{199054};
constexpr ElementId kRulesPopup{199027};

constexpr int kArenaRules = 1;
constexpr engine::Point kLeft{0, 0.5f};
// Raises the "0" of an unranked player slightly above the middle of its caption picture.
constexpr float kCaptionGap = 4;

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

// Creates a button at the place and size of its element and adds it to the parent. The overlay may
// be null for a button with a background only.
ZButton* pictureButton(engine::Node& parent, ElementId element, const char* background, const char* overlay,
                       engine::Callback<engine::Node*> onClick)
{
    auto* sprites = ZSpriteManager::instance();
    auto* button = ZButton::create(ui::point(element), ui::size(element), sprites->spriteFromPlistFile(background),
                                   overlay ? sprites->spriteFromPlistFile(overlay) : nullptr, std::move(onClick),
                                   ui::kScreenPriority);
    parent.addChild(button);
    return button;
}

}

ZArenaRaceContainer* ZArenaRaceContainer::create()
{
    auto* page = engine::make<ZArenaRaceContainer>();
    page->init();
    return page;
}

// A newer race page may have registered for the same reply before this one is destroyed, so the
// handler is removed only if it is still this page's.
ZArenaRaceContainer::~ZArenaRaceContainer()
{
    arena::removeOwnHandler(kSeekReply.id(), this);
}

void ZArenaRaceContainer::init()
{
    // The sheets come first, because the sprites below are asked for by frame name.
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/number.plist", false);
    sprites->addPlistFile("pic/arenaUI.plist", false);
    ui::addSprite(*this, kHeadArea, "arnHeadArea.png", ui::Fit::Stretch);
    addTeams();
    ui::addSprite(*this, kGradeFrame, "arnGridBk.png", ui::Fit::Stretch);
    addGrade();
    ui::addSprite(*this, kHonourIcon, "arnHonorImg.png");
    // The label starts empty and is filled by the refresh, which does nothing while the pointer is
    // null; the assignment therefore has to come before the call. The attempts label below works
    // the same way.
    honour_ = ui::addLabel(*this, kHonour, "", {.size = 28, .anchor = kLeft});
    refreshHonor();
    ui::addLabel(*this, kRulesText, ui::text("shuoming"), {.size = 28, .color = {189, 201, 244}});
    pictureButton(*this, kRulesButton, "piWenHao.png", nullptr, {this, &ZArenaRaceContainer::helpCallBack})
        ->setName("arenaRules");
    ui::addLabel(*this, kAttemptsText, ui::text("jinrishengyucishu"), {.size = 22});
    attempts_ = ui::addLabel(*this, kAttempts, "", {.size = 22, .anchor = kLeft});
    attempts_->setName("arenaAttempts");
    refreshLastTimes();
    addStartButton(me().arenaChallengesLeft > 0);
    // The page is named as the target of the handler. The destructor compares that target with
    // itself, so registering under another object would leave the handler behind.
    ZNetManager::instance()->addNetMsgFunc(
        kSeekReply.id(), {this, [this](ZByteBuffer* reply) { S_seekEnemyServerMsgFunc(this, reply); }});
}

// Lays the teams out in a row and shows the power of their middle heroes. The spacing comes from
// two layout elements: with x 100 and 250 the step is 150 and the third team stands at 400.
void ZArenaRaceContainer::addTeams()
{
    const auto teams = me().getArenaHero();
    if (teams.size() != 3)
        engine::logError("Team num must be 3");
    const float step = ui::point(kTeamPlaceNext).x - ui::point(kTeamPlace).x;
    int64_t power = 0;
    for (int i = 0; i < me().formationCount; ++i) {
        const engine::Point at{ui::point(kTeamPlace).x + static_cast<float>(i) * step, ui::point(kTeamPlace).y};
        const auto index = static_cast<size_t>(i);
        // The formation count can exceed the number of teams, and a team can be too short to have
        // a middle hero at index 1. Both cases show the arnAdd picture and add no power.
        const ZHero* middle = index < teams.size() && teams[index].size() > 1 ? teams[index][1] : nullptr;
        if (middle) {
            auto* card = ZAreanaHeroItem::create(middle, false, true);
            card->setPosition(at);
            addChild(card);
            power += middle->combatPower;
        } else if (auto* add = ZSpriteManager::instance()->spriteFromPlistFile("arnAdd.png")) {
            add->setPosition(at);
            addChild(add);
        }
        auto* button = ZButton::create(at, ui::size(kTeamButton), nullptr, nullptr,
                                       {this, &ZArenaRaceContainer::headTickCallBack}, ui::kScreenPriority);
        button->setName("arenaTeam" + std::to_string(i));
        addChild(button);
    }
    ui::addSprite(*this, kPowerIcon, "nType6_m.png");
    auto* number = ZNumberManager::createNumber(ZNumberManager::ENMNBType::CombatPower, ui::format("%lld", power), 24,
                                                ZNumberManager::ENMNBDirection::Centred);
    ui::place(*number, kPower);
    addChild(number);
}

// A rank of 0 or below means unranked: the page then shows the arnNO picture and a score of 0,
// with neither bar nor limit.
void ZArenaRaceContainer::addGrade()
{
    const auto& player = me();
    if (player.arenaRank <= 0) {
        ui::addSprite(*this, kGrade, "arnNO.png");
        auto* caption = ui::addSprite(*this, kScoreCaption, "arnScore.png");
        auto* zero = ui::addLabel(*this, kScoreCaption, "0", {.size = 30});
        // Without the caption picture the zero keeps the place of the element itself.
        if (caption)
            zero->setPosition(caption->position().x, caption->position().y + kCaptionGap);
        return;
    }
    // Two forms of the same score: for 123456 the look-ups use 1234.56, while the label shows
    // 1234, as the integer division drops the fraction.
    const float scaled = static_cast<float>(static_cast<double>(player.arenaScore) / 100.0);
    const int64_t display = player.arenaScore / 100;
    auto* sprites = ZSpriteManager::instance();
    // The background is added before the grade picture, so that the grade lies on top. An empty
    // name, for a score without a band, is skipped.
    for (const std::string& picture : {queryGridBkImgFromTable(scaled), queryGridImgFromTable(scaled)})
        if (!picture.empty())
            if (auto* sprite = picture.find(',') != std::string::npos ? sprites->parseSpriteFormPlistFile(picture)
                                                                      : sprites->spriteFromPlistFile(picture)) {
                ui::place(*sprite, kGrade);
                addChild(sprite);
            }
    if (auto* bar = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::ArenaScore, scoreFraction(scaled),
                                                                   ui::size(kScoreBar))) {
        ui::place(*bar, kScoreBar);
        addChild(bar);
    }
    ui::addLabel(*this, kScore, ui::format("%lld/%d", display, queryRightIntervalFromTable(scaled)), {.size = 30});
}

// Replaces the start button, since its overlay depends on whether attempts are left. The flag
// chooses the picture only; a click checks the player's count again.
void ZArenaRaceContainer::addStartButton(bool attemptsLeft)
{
    if (start_)
        start_->removeFromParent();
    start_ = pictureButton(*this, kStart, "pbButtonBg39.png", attemptsLeft ? "arnExplorer.png" : "arnGMCS.png",
                           {this, &ZArenaRaceContainer::startExplorerCallBack});
    start_->setName("arenaStart");
}

void ZArenaRaceContainer::onEnter()
{
    engine::Node::onEnter();
    // The interval is shorter than a frame at 60 frames a second, so the attempts and the
    // countdown follow the player object almost at once.
    schedule(&ZArenaRaceContainer::refreshAddTimesLastTime, 0.005f);
}

void ZArenaRaceContainer::onExit()
{
    unschedule(&ZArenaRaceContainer::refreshAddTimesLastTime);
    engine::Node::onExit();
}

void ZArenaRaceContainer::refreshHonor()
{
    if (honour_)
        honour_->setString(ui::format("%lld", static_cast<long long>(me().arenaHonour)));
}

void ZArenaRaceContainer::refreshLastTimes()
{
    if (attempts_)
        attempts_->setString(ui::format("%d", me().arenaChallengesLeft));
}

// Keeps the countdown label in step with the attempts: it is created when they run out and removed
// when there are some again. The pointer must be cleared with the removal, because it decides
// whether a label has to be created.
void ZArenaRaceContainer::refreshAddTimesLastTime(float /*dt*/)
{
    if (me().arenaChallengesLeft > 0) {
        if (countdown_) {
            countdown_->removeFromParent();
            countdown_ = nullptr;
        }
    } else if (attempts_) {
        // The seconds are widened to 64 bits before they become milliseconds: 3661 gives 3661000,
        // and a large value cannot overflow 32 bits.
        const std::string text =
            "(" + ui::hoursMinutesSeconds(static_cast<int64_t>(me().arenaFreeChallengeSecs) * 1000) + ")";
        if (!countdown_) {
            countdown_ = ui::addLabel(*this, kAttempts, text, {.size = 22, .anchor = kLeft});
            countdown_->setName("arenaNextFree");
        }
        countdown_->setString(text);
        // The attempts label is anchored at its left edge, so its x plus its width is where the
        // countdown begins: 300 and 12 give 312.
        countdown_->setPosition(attempts_->position().x + attempts_->contentSize().width, attempts_->position().y);
    }
    refreshLastTimes();
}

void ZArenaRaceContainer::startExplorerCallBack(engine::Node* /*sender*/)
{
    if (me().arenaChallengesLeft <= 0) {
        ZArenaContainer::askToBuyAttempts({this, &ZArenaRaceContainer::buyCallBack});
        return;
    }
    // An opponent found earlier is used again, without another request to the server.
    if (me().arenaEnemy.playerId != 0) {
        openMatchFormation();
        return;
    }
    net::send(kSeekMsg);
    ZWaitUI::openWait();
}

// The dialog goes on the page's grandparent, the node that holds the hall. If the page or the hall
// has no parent, null is passed and the running scene is used.
void ZArenaRaceContainer::buyCallBack(engine::Node* /*sender*/)
{
    auto* main = parent() ? parent()->parent() : nullptr;
    ZArenaContainer::buyAttempts(ZArenaContainer::kRaceTab, main);
}

// Does not read the reply itself: the opponent must already be in the player object when this
// runs. Id 0 there means that no match was found.
void ZArenaRaceContainer::seekEnemyServerMsgFunc(ZByteBuffer* /*reply*/)
{
    ZWaitUI::closeWait();
    if (me().arenaEnemy.playerId != 0)
        openMatchFormation();
    else
        arena::toast(ui::text("meiyoupipeiwanjia"), true);
}

// The formation screen is built inside the function handed over, after the current screen has been
// removed. That screen may be the one holding this page, so callers must not touch the page's
// members afterwards.
void ZArenaRaceContainer::openMatchFormation()
{
    arena::openScreen([] { return ZArenaBattelFormation::create(ZArenaBattelFormation::kMatchedOpponent); });
}

void ZArenaRaceContainer::headTickCallBack(engine::Node* /*sender*/)
{
    // The way back is recorded only once the team screen is open; otherwise a later back step
    // would lead to a page that was never left.
    if (arena::openTeamScreen(0, 1, 1))
        ZUtility::instance()->addUiBackInfo(
            back::record(ZUtility::EZU_BackType::Arena, static_cast<int>(ZArenaContainer::kRaceTab)));
}

void ZArenaRaceContainer::helpCallBack(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    auto* rules = ZArenaRaceExplain::create(ZUtility::getRulesStringToType(kArenaRules));
    ui::place(*rules, kRulesPopup);
    // The rules go on the main scene and not on the page, at z 100.
    main->addChild(rules, 100);
}

void ZArenaRaceContainer::buyTimesServerMsgFunc(ZByteBuffer* reply)
{
    // A refused purchase ends here with a red toast, leaving the label and the start button as
    // they were.
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    refreshLastTimes();
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->diamondSub("000008 ", 1, me().arenaChallengePrice, "no reason");
    // At least one attempt is there after a purchase, so the button gets its normal overlay.
    addStartButton(true);
}

// A target that is null or of another type is ignored.
void ZArenaRaceContainer::S_seekEnemyServerMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaRaceContainer*>(target))
        self->seekEnemyServerMsgFunc(reply);
}
