/*
 * Carries the network and navigation logic common to both battle results. Retry and next check the
 * stage row and the player's stamina, then send a start request under a wait overlay; the reply
 * handler lifts the overlay and either shows the server's message or starts the battle. Leaving
 * unwinds the back-navigation stack until a dungeon list turns up and falls back to the home view.
 * A derived screen has to call addBackdrop while building, since that also registers the reply
 * handler.
 */
#include "ZBattle/result/ZBattleResultScreen.h"

#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleResults.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ZNetMsg kStartBattleMsg{4, 1};
constexpr ZNetMsg kStartBattleReplyMsg{4, 2};
constexpr int kDark = 204;

}

ZBattleResultScreen::ZBattleResultScreen()
{
    setContentSize(ui::size(battle::kScreen));
}

// The handler points at this object, so it must be gone before the object is. The network manager
// may already have been destroyed, hence existing().
ZBattleResultScreen::~ZBattleResultScreen()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kStartBattleReplyMsg.id());
}

void ZBattleResultScreen::registerNetMsgFunc()
{
    ZNetManager::instance()->addNetMsgFunc(kStartBattleReplyMsg.id(), {this, &ZBattleResultScreen::startBattleMsgFunc});
}

void ZBattleResultScreen::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
}

void ZBattleResultScreen::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZBattleResultScreen::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZBattleResultScreen::addBackdrop()
{
    ZSpriteManager::instance()->addPlistFile(battle::kCalcSheet, false);
    const ZUtility* utility = ZUtility::instance();
    auto* shade = engine::Sprite::createSolid(engine::kBlack, kDark, {utility->designWidth, utility->designHeight});
    // Drawn at -1 to stay behind the children that derived screens add at 0 and above.
    addChild(shade, -1);
    registerNetMsgFunc();
}

void ZBattleResultScreen::setStageName(const std::string& stageName, int pointType)
{
    std::string text = stageName;
    switch (pointType) {
    case Normal: text += ui::text("putong"); break;
    case Elite: text += ui::text("jingying"); break;
    case Hero: text += ui::text("yingxong"); break;
    // An unknown difficulty leaves the bare stage name.
    default: break;
    }
    if (stageNameLabel_)
        stageNameLabel_->setString(text);
}

void ZBattleResultScreen::goHome()
{
    if (ZMainScene* main = ZMainScene::getMainScene()) {
        main->removeCurShowNode();
        main->setViewVisiableState(true, true, true, true, true, true);
    }
}

// Pops entries from the back stack until one can be returned to. With StageList below some other
// entry, the first pass drops the upper one and the second stops at StageList. The loop ends
// because each pass either returns or removes an entry, and an empty stack reports None.
void ZBattleResultScreen::leaveToStageList(bool victory)
{
    auto* utility = ZUtility::instance();
    auto* manager = ZBattleManager::instance();
    using Back = ZUtility::EZU_BackType;
    if (manager->fbPointId == 0) {
        goHome();
        return;
    }
    for (;;) {
        const ZUtility::SZUBackUIInfo top = utility->getUiBackInfo();
        if (top.backType == Back::None) {
            goHome();
            return;
        }
        // Back type 1 is a valid target only after a victory; after a defeat it is popped like the
        // others.
        if (top.backType == Back::SubDungeons || (victory && static_cast<int>(top.backType) == 1) ||
            top.backType == Back::StageList) {
            // buttonNextCallBack may have changed fbMapName since this entry was pushed. An entry
            // with fewer than two parameters has no name to compare and is replaced too.
            if (victory && top.backType == Back::StageList &&
                (top.params.size() < 2 || top.params[1] != manager->fbMapName)) {
                // The battle moved on to another chapter: the list of that chapter comes back instead.
                const zbattle::SChapterTexts chapter = zbattle::chapterTexts(manager->fbMapId);
                utility->removeLastUiBackInfo();
                utility->addUiBackInfo({Back::StageList, {chapter.third, chapter.name}});
            }
            if (ZMainScene* main = ZMainScene::getMainScene())
                main->removeCurShowNode();
            // The matching entry is still on the stack at this point, because the jump goes by it.
            utility->jumpToBeforeUI();
            return;
        }
        utility->removeLastUiBackInfo();
    }
}

void ZBattleResultScreen::buttonRetryCallBack(engine::Node* /*sender*/)
{
    const int stage = ZBattleManager::instance()->fbPointId;
    const ZFbPointTable* row = ZStaticTableManager::instance()->getRecord<ZFbPointTable>(static_cast<unsigned>(stage));
    if (!row)
        return;
    // Having exactly the cost is enough: stamina 6 passes a stage that costs 6, while 5 opens the
    // purchase prompt and sends nothing.
    if (ZPlayerManager::instance()->player->stamina < row->staminaCost) {
        ZPublicBuyPrompt::show(ZPublicBuyPrompt::Stamina, {});
        return;
    }
    sendStartBattleMsg(stage);
}

void ZBattleResultScreen::buttonNextCallBack(engine::Node* /*sender*/)
{
    auto* manager = ZBattleManager::instance();
    const ZFbPointTable* row =
        ZStaticTableManager::instance()->getRecord<ZFbPointTable>(static_cast<unsigned>(manager->nextFbPointId));
    if (!row)
        return;
    if (ZPlayerManager::instance()->player->stamina < row->staminaCost) {
        ZPublicBuyPrompt::show(ZPublicBuyPrompt::Stamina, {});
        return;
    }
    // Written before the request goes out, because startBattleMsgFunc passes fbMapName to the new
    // battle.
    manager->fbMapId = row->chapterId;
    manager->fbMapName = zbattle::chapterTexts(row->chapterId).name;
    if (ZMainScene* main = ZMainScene::getMainScene())
        main->battleMusicIndex = row->musicIndex;
    sendStartBattleMsg(manager->nextFbPointId);
}

void ZBattleResultScreen::sendStartBattleMsg(int stageId)
{
    if (auto* layer = ZBattleLayer::current())
        layer->clearUnuseUIRes();
    ZSpriteManager::instance()->clearArmatureCache();
    ZWaitUI::openWait();
    auto* players = ZPlayerManager::instance();
    // Stays 0 when no friend was chosen, the list is empty or the price check fails; the request
    // is sent all the same. Only the first friend in the container is considered.
    int64_t friendId = 0;
    const auto& friends = players->player->battleFriends;
    if (players->battleFriendChosen && !friends.empty()) {
        const auto& [id, offer] = *friends.begin();
        if (offer.price < players->player->gold) {
            friendId = id;
            ZAnySdkManager::instance()->gameMoneySub(static_cast<int32_t>(offer.price), "金币邀请战斗好友 ");
        }
    }
    net::send(kStartBattleMsg, int32_t{stageId}, friendId);
}

void ZBattleResultScreen::startBattleMsgFunc(ZByteBuffer* reply)
{
    // Closes the overlay opened by sendStartBattleMsg before looking at the result, so it goes
    // away on refusal as well.
    ZWaitUI::closeWait();
    // The reads must follow the message layout: a status, then an error text if the status is not
    // 0, otherwise the stage id and the rest that readBattleStartTail consumes.
    if (reply->readInt() != 0) {
        auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkOnly);
        if (prompt)
            prompt->addString(reply->readStringFromServer(), engine::kWhite);
        return;
    }
    const int stage = reply->readInt();
    auto* manager = ZBattleManager::instance();
    manager->readBattleStartTail(reply);
    const auto type = static_cast<ZBattleManager::EBMBattleType>(battleType_);
    engine::audio::stopMusic();
    ZBattleLayer::startBattle(type, stage, manager->fbMapName, false);
}
