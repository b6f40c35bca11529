// The end of a battle: won or lost, the battle result to the server, its reply and the one-second wait, and the
// result screen or popup.
#include "ZBattle/ZBattleExits.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/result/ZBattleFailed.h"
#include "ZBattle/result/ZBattleVictory.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleOver.h"
#include "ZData/ZBattle/ZBattleTargets.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "engine/animation/Armature.h"
#include "mainscene/ZMainScene.h"

namespace {

// Ends the fight once, reports it to the server and shows the outcome. battleWin and battleLose
// switch off the field's controls and lead to sendBattleOver, which latches the result and starts
// two things that may finish in either order: the server's reply and a one-second timer.
// overWaitState_ joins them: 0 while neither has come, 1 when only the reply is awaited, 2 when
// the reply came first. The later of the two calls openBattleCalcUI, which picks the arena, space
// rift or stage result.
constexpr int kResultZ = 10002;

}

void ZBattleLayer::battleWin()
{
    if (friendGlow_)
        friendGlow_->setVisible(false);
    if (friendButton_)
        friendButton_->setIsCanClick(false);
    if (skillSelect_)
        skillSelect_->setVisible(false);
    // -1 means that no press is being timed; updateHold returns on it, so no skill hint can come
    // up after the win.
    holdTime_ = -1;
    if (winDone_)
        return;
    winDone_ = true;
    showGreyCovers(true, true, true, false);
    if (skipping_)
        return; // the skip sends the result itself
    sendBattleOver(true);
}

void ZBattleLayer::battleLose()
{
    if (friendGlow_)
        friendGlow_->setVisible(false);
    if (friendButton_)
        friendButton_->setIsCanClick(false);
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
    // Without a sender the button callback flips automatic play back to manual. During the
    // player's turn that can switch touches on again, so setTouchEnabled(false) has to come after
    // it.
    if (!isManualPlay() && !isArena())
        autoButtonCallBack(nullptr);
    setTouchEnabled(false);
    if (skipping_)
        return;
    sendBattleOver(false);
}

int ZBattleLayer::getLeftBattleUnitDeadNum() const
{
    return zbattle::leftBattleUnitDeadNum(teamIndex_, static_cast<int>(ZBattleManager::instance()->myWaves.size()),
                                          cardUnits());
}

void ZBattleLayer::sendBattleOver(bool win)
{
    // One result per battle, whether the last blow, the menu or the skip ends it.
    if (resultSent_)
        return;
    resultSent_ = true;
    latchEnded();
    isWin_ = win;
    ZUtility::instance()->fbJumpTarget = 0;
    // With isAdjust_ set the server hears nothing: the result opens at once from the outcome the
    // field reached.
    if (isAdjust_) {
        openBattleCalcUI();
        return;
    }
    if (ZMainScene* main = ZMainScene::getMainScene())
        main->reConnectCallback = {this, &ZBattleLayer::netReConnectCallBack};
    auto* net = ZNetManager::instance();
    // Returning here leaves the one-second timer unstarted. netReConnectCallBack makes up for that
    // by setting overWaitState_ to 1 itself.
    if (!net->isLinkUp()) {
        // The message goes after the re-login; for now the link's prompt comes up.
        ZWaitUI::openWait();
        net->sendMsg(std::make_unique<ZByteBuffer>());
        return;
    }
    scheduleOnce(&ZBattleLayer::battleOverIntervalCallFunc, 1.0f);
    sendBattleOverMessage();
    if (!win && battleType_ == ZBattleManager::SpaceRift && !isManualPlay())
        autoButtonCallBack(nullptr);
}

void ZBattleLayer::sendBattleOverMessage()
{
    const auto* playerManager = ZPlayerManager::instance();
    ZNetManager::instance()->sendMsg(zbattle::battleOverRequest(
        isWin_, battleType_, playerManager->addBattleFriendAsFriend, getLeftBattleUnitDeadNum()));
    // The challenge goes once per battle, also when the result is sent again after a re-login.
    if (!isWin_ && isArena() && !challengeCounted_) {
        challengeCounted_ = true;
        auto& player = *playerManager->player;
        // Only the local count is lowered here, and it stops at zero: 3 becomes 2, 0 stays 0.
        player.arenaChallengesLeft = std::max(0, player.arenaChallengesLeft - 1);
    }
}

void ZBattleLayer::netReConnectCallBack()
{
    // State 1 lets the reply open the result as soon as it arrives. A one-second timer still
    // pending from an earlier sending finds 1 and does nothing.
    overWaitState_ = 1;
    if (ZMainScene* main = ZMainScene::getMainScene())
        main->reConnectCallback = {};
    ZWaitUI::openWait();
    sendBattleOverMessage();
}

void ZBattleLayer::S_battleEndMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* layer = dynamic_cast<ZBattleLayer*>(target))
        layer->battleEndMsgFunc(reply);
}

void ZBattleLayer::battleEndMsgFunc(ZByteBuffer* reply)
{
    // The reply settles the result, so a later re-login must not send it again. The owner check
    // leaves a callback set by another object in place.
    if (ZMainScene* main = ZMainScene::getMainScene(); main && main->reConnectTarget() == this)
        main->reConnectCallback = {};
    const zbattle::SBattleOverReply answer = zbattle::SBattleOverReply::read(reply);
    // The server's verdict replaces the one from the field and decides which result is shown.
    isWin_ = answer.won;
    if (isWin_) {
        levelBefore_ = answer.levelBefore;
        levelAfter_ = answer.levelAfter;
        expBefore_ = answer.expBefore;
        expAfter_ = answer.expAfter;
        goldBefore_ = answer.goldBefore;
        goldAfter_ = answer.goldAfter;
        energyBefore_ = answer.energyBefore;
        energyAfter_ = answer.energyAfter;
        fourthBefore_ = answer.fourthBefore;
        fourthAfter_ = answer.fourthAfter;
    }
    if (overWaitState_ == 0) {
        overWaitState_ = 2;
        ZWaitUI::openWait();
    } else if (overWaitState_ == 1) {
        ZWaitUI::closeWait();
        openBattleCalcUI();
    }
}

void ZBattleLayer::battleOverIntervalCallFunc(float /*dt*/)
{
    if (overWaitState_ == 0) {
        overWaitState_ = 1;
        ZWaitUI::openWait();
    } else if (overWaitState_ == 2) {
        ZWaitUI::closeWait();
        openBattleCalcUI();
    }
}

void ZBattleLayer::battleEndMsgFuncErrorButtonCallFunc(engine::Node* /*node*/)
{
    // Goes on as a loss without waiting for a reply, whatever the field had decided.
    isWin_ = false;
    openBattleCalcUI();
}

void ZBattleLayer::openBattleCalcUI()
{
    const auto& exits = ZBattleExits::hooks();
    auto* manager = ZBattleManager::instance();
    if (isArena()) {
        if (!arenaResultNode_) {
            // Scores are held in hundredths: an arenaWinScore of 1250 shows as 12.5, an
            // arenaLossScore of 800 as -8.0. A loss also halves the value in whole numbers, so 15
            // gives 7.
            const double score = isWin_ ? manager->arenaWinScore / 100.0 : manager->arenaLossScore / -100.0;
            const int value = isWin_ ? manager->arenaResultValue : manager->arenaResultValue / 2;
            if (exits.arenaResult)
                arenaResultNode_ = exits.arenaResult(isWin_, score, value, {this, &ZBattleLayer::arenaClose});
            if (!arenaResultNode_)
                arenaClose(nullptr);
        }
    } else if (battleType_ == ZBattleManager::SpaceRift) {
        if (!riftResultNode_) {
            // Keeps the low 32 bits for a popup that takes int: 4294967301 comes out as 5, while
            // ordinary amounts pass unchanged.
            const auto low32 = [](int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); };
            const int gold = isWin_ ? low32(goldAfter_ - goldBefore_) : 0;
            if (exits.riftResult)
                riftResultNode_ = exits.riftResult(low32(manager->allHurtValue), low32(fourthAfter_ - fourthBefore_),
                                                   gold, {this, &ZBattleLayer::shiKongLieHenCallBack});
            // The hook may have placed the popup already; only one without a parent is added to
            // the battle.
            if (riftResultNode_ && !riftResultNode_->parent())
                addChild(riftResultNode_, kResultZ);
            if (!riftResultNode_) {
                // Without the space rift's popup the player would stay on a finished battle: home instead.
                if (ZMainScene* main = ZMainScene::getMainScene()) {
                    // Taking the battle off the screen can drop its last reference, so this one
                    // holds the layer until the calls below are done.
                    const engine::Ref<ZBattleLayer> keep(this);
                    main->removeCurShowNode();
                    main->setViewVisiableState(true, true, true, true, true, true);
                }
                return;
            }
        }
    } else if (!resultNode_) {
        const auto& player = *ZPlayerManager::instance()->player;
        if (isWin_) {
            auto* victory = ZBattleVictory::create();
            victory->setBattlePointInfo(stageName_, battleType_, stageKind_, player.getFBPointState(pointId_));
            victory->setGetInfo(levelBefore_, static_cast<int>(expBefore_), levelAfter_, static_cast<int>(expAfter_),
                                static_cast<int>(energyAfter_ - energyBefore_),
                                static_cast<int>(goldAfter_ - goldBefore_), proficiency_);
            resultNode_ = victory;
        } else {
            auto* failed = ZBattleFailed::create();
            failed->setBattlePointInfo(stageName_, battleType_, stageKind_);
            resultNode_ = failed;
        }
        addChild(resultNode_, kResultZ);
    }
    setTouchEnabled(false);
}

void ZBattleLayer::arenaClose(engine::Node* /*node*/)
{
    ZMainScene* main = ZMainScene::getMainScene();
    if (!main)
        return;
    const engine::Ref<ZBattleLayer> keep(this);
    const auto& exits = ZBattleExits::hooks();
    // The hall is asked for while the battle is still on screen, so that without one the player
    // can be sent home instead.
    engine::Node* hall = exits.arenaHall ? exits.arenaHall() : nullptr;
    if (!hall) {
        main->removeCurShowNode();
        main->setViewVisiableState(true, true, true, true, true, true);
        return;
    }
    main->setViewVisiableState(true, false, false, false, true, true);
    main->removeCurShowNode();
    main->showScreen(hall, 2);
}

void ZBattleLayer::shiKongLieHenCallBack(engine::Node* /*node*/)
{
    // Forgets the closed popup only; the layer stays where it is, and openBattleCalcUI could build
    // a new popup.
    riftResultNode_ = nullptr;
}
