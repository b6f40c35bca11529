/*
 * Shows the arena formation screen and leads from it to a battle, a new opponent, the team screens
 * or back to the arena. The outer node holds the back button and the container, which does the
 * rest and talks to the server. A request opens the wait overlay; the handler of its reply closes
 * it first, then shows a refusal or goes on. The enemy id decides the mode: which challenge is
 * sent, whether the opponent can be refreshed and which tab the player returns to.
 */
#include "ZArena/ZArenaBattleFormation.h"

#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaLinks.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"

namespace {

/// The room between a caption and the number after it.
constexpr float kTextGap = 6;

constexpr ZNetMsg kRefreshMsg{3, 53};
constexpr ZNetMsg kRefreshReply{3, 54};
constexpr ZNetMsg kChallengeMsg{4, 7};
constexpr ZNetMsg kChallengeReply{4, 8};
constexpr ZNetMsg kRevengeMsg{4, 9};
constexpr ZNetMsg kRevengeReply{4, 10};

constexpr ElementId kBackground{201001};
constexpr ElementId kChallenge{201002};
constexpr ElementId kAdjust{201003};
constexpr ElementId kRefresh{201017};
constexpr ElementId kRefreshText{201018};
constexpr ElementId kRefreshCount{201019};
constexpr ElementId kBack{201020};
constexpr ElementId kGoldText{201021};
constexpr ElementId kGold{201022};
constexpr ElementId kFrameTop{201023};
constexpr ElementId kFrameBottom{201024};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

// Both pictures are looked up by name, so their sheet has to be added before the call. A null
// overlay gives a button with the background alone.
ZButton* pictureButton(engine::Node& parent, ElementId element, const char* background, const char* overlay,
                       engine::Callback<engine::Node*> onClick, const char* name)
{
    auto* sprites = ZSpriteManager::instance();
    auto* button = ZButton::create(ui::point(element), ui::size(element), sprites->spriteFromPlistFile(background),
                                   overlay ? sprites->spriteFromPlistFile(overlay) : nullptr, std::move(onClick),
                                   ui::kScreenPriority);
    button->setName(name);
    parent.addChild(button);
    return button;
}

}

ZArenaBattelFormation* ZArenaBattelFormation::create(int64_t enemyId)
{
    auto* screen = engine::make<ZArenaBattelFormation>();
    screen->init(enemyId);
    return screen;
}

void ZArenaBattelFormation::init(int64_t enemyId)
{
    enemyId_ = enemyId;
    ZSpriteManager::instance()->addPlistFile("pic/arenaUI.plist", false);
    container_ = ZArenaBattelFormationContainer::create(enemyId);
    addChild(container_);
    // The back button's picture lives in the hero centre's sheet.
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    auto* back = pictureButton(*this, kBack, "piBackBtn.png", nullptr,
                               {this, &ZArenaBattelFormation::backButtonCallFunc}, "arenaFormationBack");
    back->clickSoundKind = 1;
}

void ZArenaBattelFormation::backButtonCallFunc(engine::Node* /*sender*/)
{
    // The way back runs as the callback of the darkening overlay, not directly from the click.
    ZScreenDarkened::show({this, &ZArenaBattelFormation::buttonReturnCallBack});
}

void ZArenaBattelFormation::buttonReturnCallBack(engine::Node* /*sender*/)
{
    // Id -1 leads back to the race tab, any other id to the defence tab. The number is copied into
    // the lambda, so making the arena screen needs nothing from this object.
    const int tab = enemyId_ == kMatchedOpponent ? ZArenaContainer::kRaceTab : ZArenaContainer::kDefenceTab;
    arena::openScreen([tab] { return ZArenaContainer::create(tab); });
}

ZArenaBattelFormationContainer* ZArenaBattelFormationContainer::create(int64_t enemyId)
{
    auto* container = engine::make<ZArenaBattelFormationContainer>();
    container->init(enemyId);
    return container;
}

// The handlers registered in init capture this, so they have to go before the object does; one
// left behind would run on a destroyed container.
ZArenaBattelFormationContainer::~ZArenaBattelFormationContainer()
{
    for (const ZNetMsg reply : {kChallengeReply, kRefreshReply, kRevengeReply})
        arena::removeOwnHandler(reply.id(), this);
}

bool ZArenaBattelFormationContainer::revengeMode() const
{
    return enemyId_ != ZArenaBattelFormation::kMatchedOpponent;
}

void ZArenaBattelFormationContainer::init(int64_t enemyId)
{
    // Stored before anything is built, because revengeMode reads it for the refresh button below.
    enemyId_ = enemyId;
    for (const char* sheet : {"pic/arenaUI.plist", "pic/number.plist"})
        ZSpriteManager::instance()->addPlistFile(sheet, false);
    ui::addSprite(*this, kBackground, "arnBattelBk.png", ui::Fit::Stretch);
    pictureButton(*this, kChallenge, "pbButtonBg38.png", "arnChallenge.png",
                  {this, &ZArenaBattelFormationContainer::challengeCallBack}, "arenaChallenge");
    pictureButton(*this, kAdjust, "pbButtonBg44.png", "arnAdjust.png",
                  {this, &ZArenaBattelFormationContainer::adjustCallBack}, "arenaPractice");
    auto* refresh = pictureButton(*this, kRefresh, "pbButtonBg10.png", "arnRefresh.png",
                                  {this, &ZArenaBattelFormationContainer::refreshCallBack}, "arenaRefresh");
    // In revenge mode the button stays on the screen but takes no clicks.
    refresh->setIsCanClick(!revengeMode());
    refreshOwnIfo();
    ui::addLabel(*this, kGoldText, ui::text("jinbi"), {.size = 24, .anchor = {0, 0.5f}});
    ui::addLabel(*this, kGold, "x1000", {.size = 26, .anchor = {0, 0.5f}});
    refreshEnemyIfo();
    refreshRefreshTimes();
    ui::addSprite(*this, kFrameTop, "arnFrame.png", ui::Fit::Stretch);
    if (auto* bottom = ui::addSprite(*this, kFrameBottom, "arnFrame.png", ui::Fit::Stretch))
        bottom->setRotation(-180);
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kChallengeReply.id(), {this, [this](ZByteBuffer* reply) { S_battleStartMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRefreshReply.id(), {this, [this](ZByteBuffer* reply) { S_refreshServerMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRevengeReply.id(), {this, [this](ZByteBuffer* reply) { S_revengeMsgFunc(this, reply); }});
}

// Switches the refresh line between two states: the free text with the number left, or the diamond
// with the price. Text and diamond share one layout element, so the one not wanted is removed
// before the other is added, and its pointer is cleared so that the next call sees what is there.
// The count label is made once and reused, which lets this run again after each refresh.
void ZArenaBattelFormationContainer::refreshRefreshTimes()
{
    freeRefreshes_ = me().arenaFreeRefreshes;
    if (!refreshCount_) {
        refreshCount_ = ui::addLabel(*this, kRefreshCount, "", {.size = 26, .anchor = {0, 0.5f}});
        refreshCount_->setName("arenaRefreshCount");
    }
    if (freeRefreshes_ > 0) {
        if (diamond_) {
            diamond_->removeFromParent();
            diamond_ = nullptr;
        }
        if (!freeText_)
            freeText_ = ui::addLabel(*this, kRefreshText, ui::text("mianfei"), {.size = 24, .anchor = {0, 0.5f}});
        refreshCount_->setString(ui::format("x%d", freeRefreshes_));
        // Placed by the measured width, as that varies with the wording: a text at x 100 and 48
        // wide puts the count at 154.
        refreshCount_->setPosition(freeText_->position().x + freeText_->contentSize().width + kTextGap,
                                   freeText_->position().y);
        return;
    }
    if (freeText_) {
        freeText_->removeFromParent();
        freeText_ = nullptr;
    }
    if (!diamond_)
        diamond_ = ui::addSprite(*this, kRefreshText, "piDiamond.png");
    refreshPrice_ = me().arenaRefreshPrice;
    refreshCount_->setString(ui::format("x%d", refreshPrice_));
    if (diamond_)
        refreshCount_->setPosition(diamond_->position().x + diamond_->contentSize().width - 16, diamond_->position().y);
}

// A paid refresh first shows its price in a prompt that has buttonCallBack as its callback; a free
// one goes there at once.
void ZArenaBattelFormationContainer::refreshCallBack(engine::Node* sender)
{
    if (me().arenaFreeRefreshes <= 0) {
        ZPromptUI::showPromptUI(me().arenaRefreshPrice, {this, &ZArenaBattelFormationContainer::buttonCallBack});
        return;
    }
    buttonCallBack(sender);
}

void ZArenaBattelFormationContainer::buttonCallBack(engine::Node* /*sender*/)
{
    // Tested again when the request is about to go out, after the prompt. With no free refresh
    // left, a price of 50 passes with 50 diamonds and stops with 49.
    if (me().arenaFreeRefreshes <= 0 && me().arenaRefreshPrice > me().diamonds) {
        auto* prompt = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
        // The return data name this screen and its opponent, so the way back can build the same
        // formation again.
        prompt->backType = static_cast<int32_t>(ZUtility::EZU_BackType::ArenaFormation);
        prompt->backParams = {std::to_string(enemyId_)};
        // The parent is the formation node, so the prompt is added to whatever holds the whole
        // screen.
        if (auto* main = parent() ? parent()->parent() : nullptr)
            main->addChild(prompt, 2);
        return;
    }
    net::send(kRefreshMsg);
    ZWaitUI::openWait();
}

void ZArenaBattelFormationContainer::refreshServerMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    freeRefreshes_ = reply->readShort();
    // The player's count has to be written before refreshRefreshTimes, which reads it from there
    // and not from the member.
    me().arenaFreeRefreshes = freeRefreshes_;
    refreshEnemyIfo();
    refreshRefreshTimes();
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->diamondSub("000007 ", 1, refreshPrice_, "no reason");
}

// Each button sends its own flag: a practice start that the server refused must not turn the next plain challenge
// into a practice that is never reported.
void ZArenaBattelFormationContainer::challengeCallBack(engine::Node* /*sender*/)
{
    sendChallenge(false);
}

void ZArenaBattelFormationContainer::adjustCallBack(engine::Node* /*sender*/)
{
    sendChallenge(true);
}

// A revenge names its enemy in the request. A plain challenge sends the flag alone and needs a
// matched opponent, where player id 0 stands for none. Nothing is sent or stored here.
std::unique_ptr<ZByteBuffer> ZArenaBattelFormationContainer::challengeRequest(bool practice) const
{
    const int32_t flag = practice ? 1 : 0;
    if (revengeMode())
        return net::request(kRevengeMsg, enemyId_, flag);
    if (me().arenaEnemy.playerId == 0)
        return nullptr;
    return net::request(kChallengeMsg, flag);
}

void ZArenaBattelFormationContainer::sendChallenge(bool practice)
{
    auto request = challengeRequest(practice);
    if (!request)
        return;
    // Set once a request exists and before it is sent: battleStartMsgFunc reads it when the reply
    // arrives. A click that sends nothing leaves the former value.
    isAdjust_ = practice;
    net::send(std::move(request));
    ZWaitUI::openWait();
}

void ZArenaBattelFormationContainer::battleStartMsgFunc(ZByteBuffer* reply)
{
    startFromReply(reply, ZBattleManager::Arena, isAdjust_);
}

void ZArenaBattelFormationContainer::revengeMsgFunc(ZByteBuffer* reply)
{
    startFromReply(reply, ZBattleManager::ArenaRevenge, false);
}

// The common end of both battle replies. The battle id is read first, then the four manager calls
// work on the same buffer, so their order has to follow the layout of the reply. The battle starts
// last, when the manager has been given all of it.
void ZArenaBattelFormationContainer::startFromReply(ZByteBuffer* reply, int battleType, bool replay)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    const int32_t battleId = reply->readInt();
    auto* battle = ZBattleManager::instance();
    battle->refreshFBDropInfo(reply);
    battle->refreshBattleRandomValueList(reply);
    battle->setFriendBattleUnit(reply);
    battle->refreshBattleDropItemInfo(reply);
    arena::startBattle(battleType, battleId, "", replay);
}

void ZArenaBattelFormationContainer::headTickMyCallBack(engine::Node* /*sender*/)
{
    openTeam(1);
}

void ZArenaBattelFormationContainer::headTickEnergyCallBack(engine::Node* /*sender*/)
{
    // The opponent's side opens with state 3 in a revenge and 2 otherwise; the player's own team
    // uses 1.
    openTeam(revengeMode() ? 3 : 2);
}

void ZArenaBattelFormationContainer::openTeam(int state)
{
    // Made before the team screen opens, so no member is read after that call. It is added only if
    // the screen did open; otherwise the back list would hold an entry for a screen that was not
    // left.
    const auto record = back::record(ZUtility::EZU_BackType::ArenaFormation, std::to_string(enemyId_));
    if (arena::openTeamScreen(0, 1, state))
        ZUtility::instance()->addUiBackInfo(record);
}

// A target of another type makes the cast give null, and the reply is then dropped unread.
void ZArenaBattelFormationContainer::S_battleStartMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaBattelFormationContainer*>(target))
        self->battleStartMsgFunc(reply);
}

void ZArenaBattelFormationContainer::S_refreshServerMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaBattelFormationContainer*>(target))
        self->refreshServerMsgFunc(reply);
}

void ZArenaBattelFormationContainer::S_revengeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaBattelFormationContainer*>(target))
        self->revengeMsgFunc(reply);
}
