// Entering a battle, building the field behind the loading screen step by step, the counters, and leaving.
#include "ZBattle/ZBattleBgManager.h"
#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/ZBattleLoading.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleOver.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleWaves.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/GridNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"

namespace {

// Creates a battle, builds its field in small steps behind the loading screen, keeps the counters
// and cleans up on leaving. startBattle makes the layer and stores the stage; initResUpdate then
// does one piece of work per tick, in an order where later steps use what earlier ones made:
// labels before names, fighters before their files. The last step starts the fight, and once the
// bar is full the reply handler, the music and the field take over from the loading screen. onExit
// and the destructor undo the registrations, which is why removeNetMsgFunc may run twice.
constexpr int kLayerZ = 95;
constexpr int kLayerTag = 95;
constexpr int kHudZ = 10;
constexpr int kLoadingZ = 10000;
constexpr float kStepSeconds = 0.1f;
// Steps run from 0 to 11, one per tenth of a second, so loading takes at least about 1.2 seconds.
// The fractions below are read for steps 0 to 10; the final step fills the bar directly.
constexpr int kLastStep = 11;
constexpr float kStepFractions[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 0.9f, 0.99f, 1.0f};

struct HudPicture {
    int element;
    const char* frame;
};

constexpr HudPicture kArenaPictures[] = {
    {100103, "bRoundBg.png"}, {100104, "bRoundText.png"}, {100065, "bPvpVsBg.png"}};
constexpr HudPicture kStagePictures[] = {{100002, "bItemIcon.png"},
                                         {100004, "piMoney.png"},
                                         {100006, "piEnergy.png"},
                                         {100009, "bRoundBg.png"},
                                         {100010, "bRoundText.png"}};

// A weak reference: it lets current() find the battle without keeping it alive after it has left
// the screen.
engine::Weak<ZBattleLayer>& currentBattle()
{
    static engine::Weak<ZBattleLayer> battle;
    return battle;
}

bool fileExists(const std::string& spec)
{
    // A spec is a comma-separated list with the file in front: for "a.json,b" only "a.json" is
    // looked up. An empty list counts as missing.
    const auto parts = battle::split(spec, ',');
    return !parts.empty() && engine::files::find(parts.front()).has_value();
}

}

ZBattleLayer* ZBattleLayer::current()
{
    return currentBattle().get();
}

ZBattleLayer* ZBattleLayer::startBattle(EBMBattleType type, int stageId, const std::string& pointName, bool isAdjust)
{
    ZMainScene* main = ZMainScene::getMainScene();
    if (!main) {
        engine::logError("ZBattleLayer::startBattle: no main layer");
        return nullptr;
    }
    // The old battle, if one is on, goes before the caches are emptied under it.
    main->removeCurShowNode();
    ZSpriteManager::instance()->clearArmatureCache();
    ZSpriteManager::instance()->clearUnusedRes();
    main->setViewVisiableState(false, false, false, false, false, false);
    // The new layer sets inBattle when it is made, and an old one clears it when destroyed. That
    // is another reason to remove the old battle first: the other way round the flag would end up
    // false.
    auto* layer = engine::make<ZBattleLayer>(type, isAdjust);
    if (!layer->init()) {
        engine::logError("{} {} {}: {}", "Classes/ZBattle/ZBattleLayer", __func__, 82, "ZBattleLayer::startBattle");
        return nullptr;
    }
    // The stage has to be stored before the loading ticks reach step 3, which looks up the stage
    // row by pointId_.
    layer->battleStart(stageId, pointName);
    layer->setTag(kLayerTag);
    main->showScreen(layer, kLayerZ);
    currentBattle() = layer;
    return layer;
}

ZBattleLayer::ZBattleLayer(EBMBattleType type, bool isAdjust) : battleType_(type), isAdjust_(isAdjust)
{
    ZBattleManager::instance()->inBattle = true;
    setContentSize(ui::size(battle::kScreen));
    // Loading starts with the layer itself. The loading screen may be missing, so the later steps
    // check loadingNode_ before they use it.
    schedule(&ZBattleLayer::initResUpdate, kStepSeconds);
    loadingNode_ = ZBattleLoading::showLoading();
    if (loadingNode_)
        addChild(loadingNode_, kLoadingZ);
    const auto& player = *ZPlayerManager::instance()->player;
    // The tip is meant for levels 3 to 5, and only after guide step 71, so that it does not mix
    // with the lessons.
    angerTipPending_ = player.level >= 3 && player.level <= 5 && ZBattleScreens::guideLastStep() > 71;
}

ZBattleLayer::~ZBattleLayer()
{
    // existing() rather than instance(): a manager that is already gone is skipped here.
    if (auto* manager = ZBattleManager::existing()) {
        manager->inBattle = false;
        manager->clearAttackDefenseMap();
    }
    // A result still owed after a re-login must not call back into a battle that is gone.
    if (ZMainScene* main = ZMainScene::getMainScene(); main && main->reConnectTarget() == this)
        main->reConnectCallback = {};
    removeNetMsgFunc();
    if (auto* sprites = ZSpriteManager::existing())
        for (const char* spec : {battle::kAutoArmature, battle::kFriendGlowArmature, battle::kSlideArmature,
                                 battle::kStartArmature, battle::kFirstArmature})
            sprites->removeRoleArmatureRes(spec, true);
}

bool ZBattleLayer::init()
{
    scheduleUpdate();
    return true;
}

// Only records which stage this is; the fight itself begins with startNewBattle in the last
// loading step.
void ZBattleLayer::battleStart(int stageId, const std::string& pointName)
{
    pointName_ = pointName;
    pointId_ = stageId;
    ZBattleManager::instance()->fbPointId = stageId;
}

// Revenge battles count as arena battles throughout: no play buttons, no drops and the arena's own
// result.
bool ZBattleLayer::isArena() const
{
    return battleType_ == ZBattleManager::Arena || battleType_ == ZBattleManager::ArenaRevenge;
}

bool ZBattleLayer::isManualPlay() const
{
    // Arena battles have no play buttons and always play by themselves.
    return !isArena() && autoButton_ && autoButton_->isVisible();
}

void ZBattleLayer::onEnter()
{
    engine::Node::onEnter();
    schedule(&ZBattleLayer::normalAttackMoreAttackUpdate, 0.3f);
}

void ZBattleLayer::onExit()
{
    // The handler goes as soon as the battle leaves the screen, since the layer may live on for a
    // while if something still holds it.
    removeNetMsgFunc();
    const ZUtility* utility = ZUtility::existing();
    if (utility && utility->musicOn)
        engine::audio::playMusic("music/background_home.mp3", true);
    unschedule(&ZBattleLayer::normalAttackMoreAttackUpdate);
    setTouchEnabled(false);
    engine::Node::onExit();
}

void ZBattleLayer::setTouchEnabled(bool enabled)
{
    // After the end a request to switch touches on is treated as off. Callers can therefore ask
    // for touches without checking ended_ themselves.
    enabled = enabled && !ended_;
    // Keeps registration and removal in pairs: a repeated request for the same state does nothing.
    if (enabled == touchOn_)
        return;
    touchOn_ = enabled;
    if (enabled)
        registerTouchHandler();
    else
        unregisterTouch();
}

void ZBattleLayer::registerTouchHandler()
{
    registerTouch(0, true);
}

void ZBattleLayer::registerNetMsgFunc()
{
    ZNetManager::instance()->addNetMsgFunc(zbattle::kBattleOverReplyMsg.id(), {this, &ZBattleLayer::battleEndMsgFunc});
    registeredHandler_ = true;
}

void ZBattleLayer::removeNetMsgFunc()
{
    // Removal goes by message id alone, so the flag makes sure that a layer which never registered
    // does not take away another's handler. It also makes a second call do nothing.
    if (!registeredHandler_)
        return;
    registeredHandler_ = false;
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(zbattle::kBattleOverReplyMsg.id());
}

// --- Building.

void ZBattleLayer::initResUpdate(float /*dt*/)
{
    const int step = loadStep_;
    switch (step) {
    case 0: buildHudFirst(); break;
    case 1: buildFiguresAndCards(); break;
    case 2: buildHudSecond(); break;
    case 3:
        buildFighters();
        readAheadSceneFiles();
        break;
    case 4:
    case 5:
    case 6: {
        // Steps 4 to 6 take places 0 to 2 of the player's current team, one fighter per tick. With
        // a team of two, step 6 passes null and loads nothing.
        const auto team = ZBattleManager::units(ZBattleManager::instance()->myWaves, teamIndex_);
        const size_t place = static_cast<size_t>(step - 4);
        registerFighterFiles(place < team.size() ? team[place] : nullptr, true);
        break;
    }
    case 7:
    case 8:
    case 9: {
        // Only the first enemy wave is registered during loading, its places 0 to 2 in steps 7 to
        // 9.
        const auto wave = ZBattleManager::units(ZBattleManager::instance()->enemyWaves, 0);
        const size_t place = static_cast<size_t>(step - 7);
        registerFighterFiles(place < wave.size() ? wave[place] : nullptr, false);
        break;
    }
    case 10: registerFighterFiles(ZBattleManager::instance()->friendUnit.get(), false); break;
    default: break;
    }
    // Counted on before the fight can start; step keeps the number of the piece just done for the
    // checks below.
    ++loadStep_;
    if (step < kLastStep) {
        if (loadingNode_)
            loadingNode_->setScrollBarPer(kStepFractions[step], true);
        return;
    }
    // Reached at step 11, for which the switch has no work. From here the bar's callback leads on
    // to initResUpdateEnd, or a direct call does when there is no loading screen.
    startNewBattle();
    unschedule(&ZBattleLayer::initResUpdate);
    if (loadingNode_)
        loadingNode_->setScrollBarPer(1.0f, true, {this, &ZBattleLayer::initResUpdateEnd});
    else
        initResUpdateEnd(nullptr);
}

void ZBattleLayer::initResUpdateEnd(engine::Node* /*bar*/)
{
    // Waits one more tick, so the loading screen is not taken down inside the callback of its own
    // bar.
    schedule(&ZBattleLayer::initResUpdateEndInterval, kStepSeconds);
}

void ZBattleLayer::initResUpdateEndInterval(float /*dt*/)
{
    // Stops the repeating timer first, so that what follows happens once.
    unschedule(&ZBattleLayer::initResUpdateEndInterval);
    registerNetMsgFunc();
    playBattleMusic();
    if (loadingNode_) {
        loadingNode_->removeFromParent();
        loadingNode_ = nullptr;
    }
}

void ZBattleLayer::playBattleMusic()
{
    const ZUtility* utility = ZUtility::instance();
    const ZMainScene* main = ZMainScene::getMainScene();
    const std::string music = isArena()         ? std::string("music/battle_jjc.mp3")
                              : main != nullptr ? ZUtility::getMusicNameToIndex(main->battleMusicIndex)
                                                : std::string();
    if (music.empty())
        return;
    // With battle music switched off the track is still started and paused at once: it is then the
    // current track, and resuming the music picks up the battle's and not the one from before.
    if (!utility->battleMusicOn) {
        engine::audio::playMusic(music, true);
        engine::audio::pauseMusic();
    } else if (utility->musicOn) {
        engine::audio::playMusic(music, true);
    }
}

engine::Label* ZBattleLayer::addHudLabel(ElementId element, const std::string& text)
{
    // Anchored at the left edge and half height, so a growing number spreads to the right and
    // keeps its distance from the icon.
    return ui::addLabel(*this, element, text, {.size = 20, .anchor = {0, 0.5f}}, kHudZ);
}

void ZBattleLayer::buildHudFirst()
{
    // The sheets come first, because the pictures below are fetched from them by frame name.
    ZSpriteManager::instance()->addPlistFile(battle::kSheet, false);
    ZSpriteManager::instance()->addPlistFile("pic/publicImage.plist", true);
    ui::addSprite(*this, ElementId{100001}, "bItemBg.png", ui::Fit::Stretch, kHudZ);
    ui::addSprite(*this, ElementId{100018}, "bRoleInfoBigBg.png", ui::Fit::Stretch, kHudZ);
    if (isArena()) {
        for (const HudPicture& picture : kArenaPictures)
            ui::addSprite(*this, ElementId{picture.element}, picture.frame, ui::Fit::Stretch, kHudZ);
        // Arena battles get the round label but no drop labels; the drop counters check for null
        // for that reason.
        roundLabel_ = addHudLabel(ElementId{100105}, "1/20");
    } else {
        for (const HudPicture& picture : kStagePictures)
            ui::addSprite(*this, ElementId{picture.element}, picture.frame, ui::Fit::Stretch, kHudZ);
        dropItemLabel_ = addHudLabel(ElementId{100003}, "0");
        dropMoneyLabel_ = addHudLabel(ElementId{100005}, "0");
        dropEnergyLabel_ = addHudLabel(ElementId{100007}, "0");
        auto* menu = ui::addButton(*this, ElementId{100008}, ButtonType::BattleMenu,
                                   {this, &ZBattleLayer::menuButtonCallBack}, ui::kScreenPriority, kHudZ);
        menu->battleClick = true;
        menu->setName("battleMenuButton");
        roundLabel_ = addHudLabel(ElementId{100011}, "0/20");
    }
    ui::addSprite(*this, ElementId{100027}, "bDownBgBar.png", ui::Fit::Stretch, kHudZ);
}

void ZBattleLayer::buildFiguresAndCards()
{
    // Places 0 to 2 face the enemy from the left, 3 to 5 stand on the right. The figures start
    // without fighters, and updateDrawingOrder leaves such empty ones out.
    for (int pos = 0; pos < 6; ++pos) {
        const ElementId element = battle::figureElement(pos);
        auto* figure = ZBattleRole::create(pos < 3 ? ZBattleRole::Left : ZBattleRole::Right, ui::point(element),
                                           ui::size(element), nullptr);
        figure->setLayer(this);
        figure->setName("battleFigure" + std::to_string(pos));
        roles_[static_cast<size_t>(pos)] = figure;
        addChild(figure, 2 * pos);
    }
    const engine::Size window = engine::Director::instance().winSizeInPixels();
    const engine::Size friendSize = ui::size(battle::kFirstFigure);
    // The friend waits outside the picture, to the left and above the middle: with a window of 640
    // by 960 and a figure 200 high it stands at (-320, 680).
    auto* friendFigure = ZBattleRole::create(
        ZBattleRole::Left, {-window.width / 2, window.height / 2 + friendSize.height}, friendSize, nullptr);
    friendFigure->setLayer(this);
    friendFigure->setName("battleFigure6");
    roles_[ZBattleUnit::kFriendPos] = friendFigure;
    addChild(friendFigure, 12);
    for (int pos = 0; pos < 6; ++pos) {
        const ElementId element = battle::cardElement(pos);
        auto* card = ZBattleRoleInfo::create(pos < 3 ? ZBattleRoleInfo::Left : ZBattleRoleInfo::Right,
                                             ui::point(element), ui::size(element), nullptr);
        card->setLayer(this);
        card->setName("battleCard" + std::to_string(pos));
        // Card and figure know each other, so both must exist first; that is why the cards have a
        // loop of their own after the figures.
        card->setRole(roles_[static_cast<size_t>(pos)]);
        roles_[static_cast<size_t>(pos)]->setRoleInfo(card);
        roleInfos_[static_cast<size_t>(pos)] = card;
        addChild(card, kHudZ);
    }
    if (!isArena()) {
        friendGauge_ = ZBattleExpBarContainer::create();
        addChild(friendGauge_, kHudZ);
    }
    autoMask_ = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
    ui::place(*autoMask_, ElementId{100028});
    const engine::Size mask = ui::size(ElementId{100028});
    // The sprite is made 10 by 10 and stretched to the area: a width of 300 gives a scale of 30.
    autoMask_->setScaleX(mask.width / 10);
    autoMask_->setScaleY(mask.height / 10);
    autoMask_->setVisible(false);
    addChild(autoMask_, kHudZ);
    autoArmature_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(battle::kAutoArmature, 1, engine::kWhite);
    // The animation may fail to load. The battle then goes on without it, and other code that uses
    // the pointer checks it too.
    if (autoArmature_) {
        autoArmature_->animation().play("battle_zidong");
        ui::place(*autoArmature_, ElementId{100029});
        autoArmature_->setVisible(false);
        addChild(autoArmature_, kHudZ);
    }
}

void ZBattleLayer::buildHudSecond()
{
    auto* sprites = ZSpriteManager::instance();
    if (isArena()) {
        if (auto* banner = sprites->parseSpriteFormPlistFile("pic/arenaUI.plist,arnBattle.png")) {
            ui::place(*banner, ElementId{100106});
            const engine::Size size = ui::size(ElementId{100106});
            banner->setScaleX(size.width / banner->contentSize().width);
            banner->setScaleY(size.height / banner->contentSize().height);
            addChild(banner, kHudZ);
        }
        skipButton_ = ZButton::create(ui::point(ElementId{100020}), ui::size(ElementId{100020}),
                                      sprites->spriteFromPlistFile("bAutoButton1.png"),
                                      sprites->spriteFromPlistFile("BSkipBattle.png"),
                                      {this, &ZBattleLayer::leapfrogBattleButtonCallBack}, ui::kScreenPriority);
        skipButton_->battleClick = true;
        skipButton_->setName("battleSkipButton");
        // The skip starts switched off, like the friend button in a stage battle.
        skipButton_->setIsCanClick(false);
        addChild(skipButton_, kHudZ);
    } else {
        const ElementId friendAt{100019};
        friendButton_ = ZButtonFromSprite::create(
            ui::point(friendAt), ui::size(friendAt), sprites->spriteFromPlistFile("bYuanZhuButton1.png"), {},
            sprites->spriteFromPlistFile("bYuanZhuButton2.png"), {},
            sprites->spriteFromPlistFile("bYuanZhuButton2.png"), {}, sprites->spriteFromPlistFile("bYuanZhuText.png"),
            {}, {this, &ZBattleLayer::friendButtonCallBack});
        friendButton_->setName("battleFriendButton");
        friendButton_->setIsCanClick(false);
        addChild(friendButton_, 1001);
        friendGlow_ = sprites->parseAndAddRoleArmatureRes(battle::kFriendGlowArmature, 1, engine::kWhite);
        if (friendGlow_) {
            friendGlow_->animation().play("Yuanzhuanniu");
            ui::place(*friendGlow_, friendAt);
            friendGlow_->setVisible(false);
            addChild(friendGlow_, 10001);
        }
        const ElementId autoAt{100020};
        // The auto and manual buttons share one place and one callback, and only one is visible at
        // a time. Leaving the auto button visible here makes a stage battle start in manual play.
        autoButton_ =
            ZButton::create(ui::point(autoAt), ui::size(autoAt), sprites->spriteFromPlistFile("bAutoButton1.png"),
                            sprites->spriteFromPlistFile("bAutoBattle.png"), {this, &ZBattleLayer::autoButtonCallBack},
                            ui::kScreenPriority);
        autoButton_->battleClick = true;
        autoButton_->setName("battleAutoButton");
        addChild(autoButton_, kHudZ);
        manualButton_ =
            ZButton::create(ui::point(autoAt), ui::size(autoAt), sprites->spriteFromPlistFile("bAutoButton2.png"),
                            sprites->spriteFromPlistFile("bSelfBattle.png"), {this, &ZBattleLayer::autoButtonCallBack},
                            ui::kScreenPriority);
        manualButton_->battleClick = true;
        manualButton_->setName("battleManualButton");
        manualButton_->setVisible(false);
        addChild(manualButton_, kHudZ);
    }
    const auto& player = *ZPlayerManager::instance()->player;
    playerNameLabel_ = addHudLabel(ElementId{100031}, ZUtility::GBKToUTF8(player.name));
    // Still empty at this point: the name is known only when the fighters are built in the next
    // step, which then fills this label.
    stageNameLabel_ = addHudLabel(ElementId{100037}, stageName_);
    skillSelect_ = ZBattleSkillSelect::node();
    addChild(skillSelect_, 11);
    // The hit counters are built hidden; addLeftHitNum and addRightHitNum bring them up with the
    // first hits.
    const auto hitNumber = [this](ElementId element) {
        auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Damage, int64_t{0},
                                                    static_cast<int32_t>(ui::size(element).height),
                                                    ZNMNumBase::ENMNBDirection::FromRight);
        ui::place(*number, element);
        number->setVisible(false);
        addChild(number, kHudZ);
        return number;
    };
    const auto hitText = [this](ElementId element) {
        auto* text = ui::addSprite(*this, element, "bHitsText.png", ui::Fit::Stretch, kHudZ);
        if (text)
            text->setVisible(false);
        return text;
    };
    leftHitNumber_ = hitNumber(ElementId{100067});
    leftHitsText_ = hitText(ElementId{100068});
    rightHitNumber_ = hitNumber(ElementId{100069});
    rightHitsText_ = hitText(ElementId{100070});
    const engine::Point swipe = ui::point(battle::kSwipeArea);
    const engine::Size swipeSize = ui::size(battle::kSwipeArea);
    // The area in which a downward swipe must begin and end for onTouchEnded to start the one-key
    // attack.
    swipeRect_ = engine::Rect::around(swipe, swipeSize);
    slideArmature_ = sprites->parseAndAddRoleArmatureRes(battle::kSlideArmature, 1, engine::kWhite);
    if (slideArmature_) {
        ui::place(*slideArmature_, ElementId{100100});
        slideArmature_->animation().setMovementHandler({this, &ZBattleLayer::oneKeyAttackAnimationEvent});
        slideArmature_->setVisible(false);
        addChild(slideArmature_, 100);
    }
    aimArmature_ = sprites->parseAndAddRoleArmatureRes(battle::kAimArmature, 1, engine::kWhite);
    if (aimArmature_) {
        // The marker's animation runs from the start; clickRoleInfo only moves it to the chosen
        // enemy and shows it.
        aimArmature_->animation().play("miaozhun");
        aimArmature_->setVisible(false);
        addChild(aimArmature_, 100);
    }
}

void ZBattleLayer::buildFighters()
{
    if (isArena())
        buildArenaFighters();
    else
        buildStageFighters();
    auto* manager = ZBattleManager::instance();
    ZBattleRecord* record = manager->getBattleRecord();
    // The record is emptied before the new line-up goes in, and that needs both sides set up by
    // the calls above.
    record->clearData();
    record->initBattleUnitInfo(manager->myWaves, manager->enemyWaves, manager->friendUnit.get());
}

void ZBattleLayer::buildArenaFighters()
{
    auto* manager = ZBattleManager::instance();
    ZPlayer& player = *ZPlayerManager::instance()->player;
    if (auto background = engine::Ref<engine::Node>(ZBattleBgManager::instance()->getBattleBgDown(6003)))
        addChild(background, -1);
    if (auto upper = engine::Ref<engine::Node>(ZBattleBgManager::instance()->getBattleBgUp(6003)))
        addChild(upper, 9);
    auto teams = zbattle::buildPlayerTeams(player, battleType_);
    // A reference into the player's data, not a copy. The name and the waves must be taken from it
    // before arenaEnemyPlayerInfoClear empties the arena opponent.
    const SPArenaBattlePlayerInfo& opponent =
        battleType_ == ZBattleManager::Arena ? player.arenaEnemy : player.revengeEnemy;
    stageName_ = ZUtility::GBKToUTF8(opponent.name);
    if (stageNameLabel_)
        stageNameLabel_->setString(stageName_);
    auto waves = zbattle::buildArenaEnemyWaves(opponent);
    if (battleType_ == ZBattleManager::Arena)
        player.arenaEnemyPlayerInfoClear();
    // Both sides are prepared while they are still local; the moves below hand them to the
    // manager.
    zbattle::prepareArenaFighters(teams);
    zbattle::prepareArenaFighters(waves);
    manager->initMyBattleUnit(std::move(teams));
    manager->initEnemyBattleUnit(std::move(waves));
}

void ZBattleLayer::buildStageFighters()
{
    auto* manager = ZBattleManager::instance();
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // The player's team is set up even when the stage row is missing, so the figures on the left
    // can still be filled.
    manager->initMyBattleUnit(zbattle::buildPlayerTeams(player, battleType_));
    const ZFbPointTable* stage =
        ZStaticTableManager::instance()->getRecord<ZFbPointTable>(static_cast<unsigned>(pointId_));
    if (!stage) {
        // No stage row: no enemy wave, and the battle is won at once by the first wave's check.
        manager->initEnemyBattleUnit({});
    } else {
        stageName_ = ZUtility::GBKToUTF8(stage->name);
        if (stageNameLabel_)
            stageNameLabel_->setString(stageName_);
        stageKind_ = stage->kind;
        proficiency_ = stage->value1;
        manager->fbMapId = stage->chapterId;
        manager->nextFbPointId = stage->nextStageId;
        // readAheadSceneFiles runs later in the same loading step and reads the boss's entrance
        // only if this is above zero.
        bossWave_ = stage->bossWave;
        bossTalk_ = stage->bossTalk;
        if (auto background =
                engine::Ref<engine::Node>(ZBattleBgManager::instance()->getBattleBgDown(stage->backgroundId)))
            addChild(background, -1);
        if (auto upper = engine::Ref<engine::Node>(ZBattleBgManager::instance()->getBattleBgUp(stage->backgroundId)))
            addChild(upper, 9);
        auto enemies = zbattle::buildStageEnemyWaves(*stage);
        // Name and picture are taken out before the waves are moved away into the manager.
        bossName_ = enemies.bossName;
        bossPicture_ = enemies.bossPicture;
        manager->initEnemyBattleUnit(std::move(enemies.waves));
    }
    // Without a friend neither the button nor its glow has any use, so both are put out of play.
    if (!manager->friendUnit) {
        if (friendButton_)
            friendButton_->setIsCanClick(false);
        if (friendGlow_)
            friendGlow_->setVisible(false);
    }
}

void ZBattleLayer::registerFighterFiles(const ZBattleUnit* unit, bool /*own*/)
{
    // Places without a fighter arrive as null and are passed over.
    if (!unit || unit->armature.empty())
        return;
    auto* sprites = ZSpriteManager::instance();
    auto load = [sprites](const std::string& spec) {
        // The armature itself is not wanted, only the files that the sprite manager takes in while
        // parsing it. The reference holds the object until the frame ends and then lets it go.
        if (auto* armature = sprites->parseAndAddRoleArmatureRes(spec, 1.0f, engine::kWhite))
            engine::keepUntilFrameEnds(engine::Ref<engine::Object>(armature));
    };
    load(unit->armature);
    // The standing animation is a file of its own only for some fighters; a missing one is not a fault.
    const std::string stand = ZUtility::armaturePathToStandPath(unit->armature);
    if (fileExists(stand))
        load(stand);
    const auto special = battle::split(unit->effectArmatures, ';');
    // Only the first entry of the list is loaded, and only if it has the form of a file with a
    // name: "a,b;c,d" loads "a,b", while a lone "0" is passed over.
    if (!special.empty() && special.front().find(',') != std::string::npos && fileExists(special.front()))
        load(special.front());
    readAheadSkillFiles(*unit);
}

void ZBattleLayer::readAheadSceneFiles()
{
    // The knock-out between waves and teams, the boss's entrance and the drops: read now, registered when they play.
    std::vector<const char*> files = {"ea/battle_ko.ExportJson"};
    if (!isArena())
        files.insert(files.end(), {"ea/battle_drop.ExportJson", "ea/openbox.ExportJson"});
    if (bossWave_ > 0)
        files.push_back("ea/Find_Boss.ExportJson");
    auto& animations = engine::AnimationCache::instance();
    for (const char* file : files)
        if (!animations.isLoaded(file) && engine::files::find(file).has_value())
            animations.loadAsync(file, {this, [](bool) {}});
    // The sounds of taps, charges, the one-key attack, falls and drops are decoded now rather than on first play.
    const ZUtility* utility = ZUtility::instance();
    if (utility->soundOn && utility->battleSoundOn)
        for (const char* sound :
             {"music/zhandou_dianji.mp3", "music/battle_xuqi.mp3", "music/zhandou_yijian.mp3", "music/dead.mp3",
              "music/drop_gold.mp3", "music/drop_energy.mp3", "music/drop_item.mp3"})
            engine::audio::preloadEffect(sound);
    // Falling fighters bend their picture through a grid; two may fall at once.
    engine::GridNode::reserveSpareTargets(2);
    // The sheets of the banner between waves.
    if (ZBattleManager::instance()->enemyWaves.size() > 1)
        for (const char* sheet : {battle::kImageSheet, "pic/heroUI.plist"})
            ZSpriteManager::instance()->addPlistFile(sheet, false);
}

void ZBattleLayer::readAheadSkillFiles(const ZBattleUnit& unit)
{
    // Decoding a sound or reading an animation takes milliseconds: what a fighter's attacks and buffs will play is
    // read while the loading screen still shows, so that no frame of the fight waits for a file. The animations go
    // into the cache only; they are registered when a buff brings them onto the field.
    const ZUtility* utility = ZUtility::instance();
    const bool sounds = utility->soundOn && utility->battleSoundOn;
    auto& animations = engine::AnimationCache::instance();
    for (const ZSkill* skill :
         {unit.normalSkill.get(), unit.angerSkill.get(), unit.passiveSkill.get(), unit.leaderSkill.get()}) {
        // A fighter need not have all four kinds of skill.
        if (!skill)
            continue;
        // Both an empty name and "0" mean that the skill has no sound.
        if (sounds && !skill->sound.empty() && skill->sound != "0")
            engine::audio::preloadEffect(skill->sound);
        const ZSkillBuff* buff = skill->buff.get();
        if (!buff)
            continue;
        if (sounds && !buff->soundName.empty() && buff->soundName != "0")
            engine::audio::preloadEffect(buff->soundName);
        // The icon's sheet too: its picture is decoded when the sheet is added.
        if (const auto icon = battle::split(buff->iconName, ','); icon.size() >= 2)
            ZSpriteManager::instance()->addPlistFile(icon.front(), false);
        // Entries are split by semicolons and their fields by commas, and the file is the first
        // field of the first entry: "x,a,1;y,b,2" reads "x". An empty text leaves no fields and
        // skips the skill.
        const auto parts = battle::split(buff->armatureInfo, ';');
        const auto fields = parts.empty() ? std::vector<std::string>{} : battle::split(parts.front(), ',');
        if (fields.empty() || fields.front().empty())
            continue;
        const std::string& file = fields.front();
        if (!animations.isLoaded(file) && engine::files::find(file).has_value())
            animations.loadAsync(file, {this, [](bool) {}});
    }
}

// --- Counters.

void ZBattleLayer::addDropItem()
{
    // The count goes on even where no label was built; only the display is optional. Money and
    // energy work the same way.
    ++dropItemNum_;
    if (dropItemLabel_)
        dropItemLabel_->setString(ui::format("%d", dropItemNum_));
}

void ZBattleLayer::addDropMoney(int n)
{
    dropMoney_ += n;
    if (dropMoneyLabel_)
        dropMoneyLabel_->setString(ui::format("%d", dropMoney_));
}

void ZBattleLayer::addDropEnergy(int n)
{
    dropEnergy_ += n;
    if (dropEnergyLabel_)
        dropEnergyLabel_->setString(ui::format("%d", dropEnergy_));
}

void ZBattleLayer::addLeftHitNum(int n)
{
    // Here nothing is counted without the number on the field, unlike the drops above.
    if (!leftHitNumber_)
        return;
    // The first hit brings up the number and its text together; later hits only raise the sum, so
    // 3 and then 2 show 5.
    if (leftHitsText_ && !leftHitsText_->isVisible()) {
        leftHitsText_->setVisible(true);
        leftHitNumber_->setVisible(true);
    }
    leftHits_ += n;
    leftHitNumber_->setNumber(int64_t{leftHits_});
}

void ZBattleLayer::addRightHitNum(int n)
{
    if (!rightHitNumber_)
        return;
    if (rightHitsText_ && !rightHitsText_->isVisible()) {
        rightHitsText_->setVisible(true);
        rightHitNumber_->setVisible(true);
    }
    rightHits_ += n;
    rightHitNumber_->setNumber(int64_t{rightHits_});
}

engine::Point ZBattleLayer::getDropItemPos() const
{
    // The same element as the item icon in kStagePictures, so a drop flying here ends on its icon.
    // The two methods below do this for money and energy.
    return ui::point(ElementId{100002});
}

engine::Point ZBattleLayer::getDropMoneyPos() const
{
    return ui::point(ElementId{100004});
}

engine::Point ZBattleLayer::getDropEnergyPos() const
{
    return ui::point(ElementId{100006});
}

void ZBattleLayer::clearUnuseUIRes()
{
    auto* sprites = ZSpriteManager::instance();
    // The loop goes over the addresses of the members, so that it can empty the members themselves
    // and not copies of them. Code that runs later relies on finding null there.
    for (engine::Ref<engine::Armature>* armature : {&friendGlow_, &autoArmature_, &startArmature_, &bossArmature_})
        if (*armature) {
            (*armature)->removeFromParent();
            *armature = nullptr;
        }
    if (slideArmature_) {
        slideArmature_->removeFromParent();
        slideArmature_ = nullptr;
        // The files are given back only after the node has left the field and the reference is
        // dropped, so nothing here still draws from them.
        sprites->removeRoleArmatureRes(battle::kSlideArmature, true);
    }
    if (aimArmature_) {
        aimArmature_->removeFromParent();
        aimArmature_ = nullptr;
        sprites->removeRoleArmatureRes(battle::kAimArmature, true);
    }
    if (skillSelect_) {
        skillSelect_->removeFromParent();
        // From now on updateHold returns early, so no skill hint can appear any more.
        skillSelect_ = nullptr;
    }
}
