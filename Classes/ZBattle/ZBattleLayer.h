// The battle scene: builds the field behind a loading screen, runs the enemy waves and the player's teams, the rounds
// and turns, the player's gestures and the skip, and ends the battle with the battle result and the result screen.
// Its work is split over files by loading, waves, turns, input, skip and end.
#pragma once

#include "ZData/ZBattle/ZBattleLinks.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZUtility/ui/ZElementId.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZBattleLoading;
class ZBattleRole;
class ZBattleRoleInfo;
class ZBattleSkillSelect;
class ZBattleExpBarContainer;
class ZButton;
class ZButtonFromSprite;
class ZByteBuffer;
class ZNMNumBase;
struct ZBattleField;

namespace engine {
class Armature;
class Label;
class Sprite;
}

class ZBattleLayer : public engine::Node, public ZBattleUnitScene {
public:
    using EBMBattleType = ZBattleManager::EBMBattleType;

    /// The only way into a battle, after the battle manager has read the battle-start reply: frees the caches,
    /// hides the home widgets and replaces the main layer's current screen with the battle. `isAdjust` marks an
    /// arena battle that sends no result.
    static ZBattleLayer* startBattle(EBMBattleType type, int stageId, const std::string& pointName, bool isAdjust);
    /// The battle on the main layer, or null.
    static ZBattleLayer* current();

    ZBattleLayer(EBMBattleType type, bool isAdjust);
    ~ZBattleLayer() override;
    bool init();
    void battleStart(int stageId, const std::string& pointName);
    /// Drops the layer's own animations; the result screens call it before they start another battle.
    void clearUnuseUIRes();

    // --- Building (loading).
    void initResUpdate(float dt);
    void initResUpdateEnd(engine::Node* bar);
    void initResUpdateEndInterval(float dt);
    void registerNetMsgFunc();
    void removeNetMsgFunc();

    // --- Counters.
    void addDropItem();
    void addDropMoney(int n);
    void addDropEnergy(int n);
    void addLeftHitNum(int n) override;
    void addRightHitNum(int n) override;
    engine::Point getDropItemPos() const;
    engine::Point getDropMoneyPos() const;
    engine::Point getDropEnergyPos() const;

    // --- Waves, entries and binding.
    void startNewBattle();
    void battleNumCompleteInterval(float dt);
    void battleChangePlayerCallBack(engine::Node* node);
    void battleChangePlayerCallBack2(engine::Node* node, int* phase);
    void playBossTalk();
    void playBossTalkEndCallBack();
    void playHeroEnterArmatureMiddle();
    void playHeroEnterArmatureUp();
    void playHeroEnterArmatureDown();
    void startBattleAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                   const std::string& movement);
    void bossArmaturePlay();
    void bossAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void playFirstAnimation();
    void firstAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void resetLeftNextBattleUnit();
    void resetLeftNextBattleUnitCallBack(engine::Node* node);
    void resetBattleUnitShowInfo(bool withSkills);
    // Loading the next wave ahead: each takes the progress the loader reports and registers its place's file once
    // the load is complete. 1, 2, 3: the fighter's animation of place 0, 1, 2; 11, 22, 33: its standing animation;
    // the BiSha ones: its special-attack animation.
    void asyncAddArmatureResUpdate1(float progress);
    void asyncAddArmatureResUpdate2(float progress);
    void asyncAddArmatureResUpdate3(float progress);
    void asyncAddArmatureResUpdate11(float progress);
    void asyncAddArmatureResUpdate22(float progress);
    void asyncAddArmatureResUpdate33(float progress);
    void asyncAddBiShaArmatureResUpdate1(float progress);
    void asyncAddBiShaArmatureResUpdate2(float progress);
    void asyncAddBiShaArmatureResUpdate3(float progress);

    // --- Rounds and turns.
    void startNewRound();
    void leftAttackRight(float dt);
    void rightAttackLeft();
    void rightAttackLeftTimer(float dt);
    void attackOver(ZBattleRole* figure);
    void rightAllAttackOver();
    int playerBuffCdSubOne();
    void normalAttackMoreAttackUpdate(float dt);
    bool isNoNormalAttackMoreAttack() const;
    ZBattleRoleInfo* getLeftCanByAttack() const;
    ZBattleRoleInfo* getLeftCanAttack() const;
    ZBattleRoleInfo* getRightCanAttack() const;
    ZBattleRoleInfo* getRightCanByAttack() const;
    ZBattleRoleInfo* getRightSelectedUnit() const;
    std::vector<ZBattleUnit*> getLeftAttackList(ZBattleUnit* attacker, ZSkill* skill);
    std::vector<ZBattleUnit*> getRightAttackList(ZBattleUnit* attacker, ZSkill* skill);

    // --- End.
    void battleWin();
    void battleLose();
    void sendBattleOver(bool win);
    void battleEndMsgFunc(ZByteBuffer* reply);
    static void S_battleEndMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void battleOverIntervalCallFunc(float dt);
    void openBattleCalcUI();
    void arenaClose(engine::Node* node);
    void shiKongLieHenCallBack(engine::Node* node);
    void netReConnectCallBack();
    void battleEndMsgFuncErrorButtonCallFunc(engine::Node* node);
    int getLeftBattleUnitDeadNum() const;

    // --- Input.
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void clickRoleInfo(engine::Touch& touch, bool fire);
    ZBattleRoleInfo* getLeftSelectingRoleInfo() const;
    std::vector<ZBattleRole*> getBattleRoleList(const std::vector<ZBattleUnit*>& units) const;
    void update(float dt) override;
    void onKeyAttack();
    void onKeyAttackScheduleUpdate(float dt);
    void autoButtonCallBack(engine::Node* sender);
    void friendButtonCallBack(engine::Node* sender);
    void menuButtonCallBack(engine::Node* sender);
    void oneKeyAttackAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                    const std::string& movement);
    /// Switches the layer's own touches on or off; a finished battle takes none.
    void setTouchEnabled(bool enabled);
    /// Targeted touches at priority 0, swallowing.
    void registerTouchHandler();
    bool isTouchEnabled() const { return touchOn_; }

    // --- Skip.
    void leapfrogBattleButtonCallBack(engine::Node* sender);
    void leapfrogBattle();

    // --- What the fighters ask of the scene.
    int battleType() const override { return battleType_; }
    int waveNum() const override { return waveNum_; }
    int teamIndex() const override { return teamIndex_; }
    bool leftFirst() const override { return leftFirst_; }
    bool oneKeyRunning() const override { return oneKeyRunning_; }
    std::vector<ZBattleUnit*> getByAttackUnitList(ZBattleUnit* attacker, ZSkill* skill) override;
    std::array<ZBattleUnit*, 6> cardUnits() const override;
    void attackOver(ZBattleUnit* attacker) override;

    // --- What the views, the overlays and the result screens read.
    ZBattleRole* role(int pos) const;
    ZBattleRoleInfo* roleInfo(int pos) const;
    bool isArena() const;
    bool isManualPlay() const;
    bool leftTurn() const { return leftTurn_; }
    bool ended() const { return ended_; }
    int roundCounter() const { return roundCounter_; }
    int stageKind() const { return stageKind_; }
    const std::string& stageName() const { return stageName_; }
    int dropItemNum() const { return dropItemNum_; }
    int dropMoney() const { return dropMoney_; }
    int dropEnergy() const { return dropEnergy_; }
    ZButton* skipButton() const { return skipButton_; }
    ZButton* autoButton() const { return autoButton_; }
    ZButtonFromSprite* friendButton() const { return friendButton_; }
    engine::Node* resultNode() const { return resultNode_; }
    engine::Node* riftResultNode() const { return riftResultNode_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Loading.
    void buildHudFirst();
    void buildFiguresAndCards();
    void buildHudSecond();
    void buildFighters();
    void buildArenaFighters();
    void buildStageFighters();
    void registerFighterFiles(const ZBattleUnit* unit, bool own);
    void readAheadSkillFiles(const ZBattleUnit& unit);
    void readAheadSceneFiles();
    engine::Label* addHudLabel(ElementId element, const std::string& text);
    void playBattleMusic();
    // Waves.
    void preloadNextWave();
    void loadAhead(const std::string& file, void (ZBattleLayer::*update)(float));
    void registerAhead(const std::vector<std::string>& specs, size_t place, float progress, bool stand);
    void bindFighter(ZBattleUnit* unit, int pos);
    void playEntryJumps();
    // Turns.
    void resetHits();
    void showGreyCovers(bool players, bool enemies, bool shown, bool livingOnly);
    void refreshFriendAtRoundStart();
    void beginPlayerTurn();
    void roundOver();
    /// 1: the player's side has fallen, 2: the enemy wave has.
    void sideFallen(int fallen);
    /// The wave's last enemy has fallen and nothing is playing: the wave's money and energy, then the next wave.
    void waveCleared();
    void attackWithKind(ZBattleRoleInfo* card, int kind);
    void friendAttack();
    bool anyEnemyLiving() const;
    bool anyPlayerLiving() const;
    bool noAttackPlaying() const;
    ZBattleField field() const;
    /// Stops the turn timers, the one-key timer and input: the battle has ended.
    void latchEnded();
    // Input.
    void tapped(engine::Touch& touch);
    void heldRelease();
    void releaseSelection();
    void swipeRight();
    void swipeLeft();
    void updateHold(float dt);
    void updateDrawingOrder();
    void updateAim();
    bool guideOpenIn(std::initializer_list<int> steps) const;
    // End.
    void sendBattleOverMessage();

    int loadStep_ = 0;
    std::vector<std::string> nextWaveArmatures_;
    std::vector<std::string> nextWaveSpecials_;
    EBMBattleType battleType_;
    bool isAdjust_ = false;
    int dropItemNum_ = 0;
    int dropMoney_ = 0;
    int dropEnergy_ = 0;
    engine::Ref<engine::Label> dropItemLabel_;
    engine::Ref<engine::Label> dropMoneyLabel_;
    engine::Ref<engine::Label> dropEnergyLabel_;
    int roundCounter_ = 0;
    engine::Ref<engine::Label> roundLabel_;
    std::array<engine::Ref<ZBattleRole>, 7> roles_;
    std::array<engine::Ref<ZBattleRoleInfo>, 6> roleInfos_;
    engine::Ref<ZButtonFromSprite> friendButton_;
    engine::Ref<engine::Armature> friendGlow_;
    engine::Ref<ZBattleExpBarContainer> friendGauge_;
    int friendCountdown_ = 3;
    engine::Ref<ZButton> autoButton_;
    engine::Ref<ZButton> manualButton_;
    engine::Ref<engine::Sprite> autoMask_;
    engine::Ref<engine::Armature> autoArmature_;
    engine::Ref<engine::Label> playerNameLabel_;
    engine::Ref<engine::Label> stageNameLabel_;
    engine::Ref<ZBattleSkillSelect> skillSelect_;
    float holdTime_ = -1;
    bool swipeDone_ = false;
    int waveNum_ = 0;
    int teamIndex_ = 0;
    bool leftFirst_ = true;
    bool leftTurn_ = false;
    engine::Ref<engine::Sprite> leftHitsText_;
    engine::Ref<ZNMNumBase> leftHitNumber_;
    int leftHits_ = 0;
    engine::Ref<engine::Sprite> rightHitsText_;
    engine::Ref<ZNMNumBase> rightHitNumber_;
    int rightHits_ = 0;
    std::string pointName_;
    int pointId_ = 0;
    std::string stageName_;
    int stageKind_ = 0;
    int proficiency_ = 0;
    int bossWave_ = 0;
    std::string bossTalk_;
    std::string bossPicture_;
    std::string bossName_;
    bool winDone_ = false;
    engine::Ref<engine::Armature> startArmature_;
    engine::Ref<engine::Armature> bossArmature_;
    engine::Ref<engine::Armature> firstArmature_;
    engine::Rect swipeRect_;
    engine::Ref<engine::Armature> slideArmature_;
    engine::Ref<ZBattleLoading> loadingNode_;
    engine::Ref<engine::Armature> aimArmature_;
    int aimedIndex_ = 0;
    bool angerTipPending_ = false;
    bool oneKeyRunning_ = false;
    bool isWin_ = false;
    int overWaitState_ = 0;
    int32_t levelBefore_ = 1;
    int32_t levelAfter_ = 1;
    int64_t expBefore_ = 0;
    int64_t expAfter_ = 0;
    int64_t goldBefore_ = 0;
    int64_t goldAfter_ = 0;
    int64_t energyBefore_ = 0;
    int64_t energyAfter_ = 0;
    int64_t fourthBefore_ = 0;
    int64_t fourthAfter_ = 0;
    engine::Ref<ZButton> skipButton_;
    int roundStarts_ = 0;
    engine::Ref<engine::Node> arenaResultNode_;
    engine::Ref<engine::Node> riftResultNode_;
    engine::Ref<engine::Node> resultNode_;

    bool touchOn_ = false;
    /// Set once the battle is decided: timers, gestures, the skip and the menu stop, and the result goes once.
    bool ended_ = false;
    bool resultSent_ = false;
    bool skipping_ = false;
    /// A lost arena battle lowers the challenges once, also when the result is sent again.
    bool challengeCounted_ = false;
    bool registeredHandler_ = false;
};
