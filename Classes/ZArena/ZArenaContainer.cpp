/*
 * Runs the arena hall: a tab bar over four pages that are built when first needed, then kept and
 * hidden. A tab click makes the other shown pages leave, and the add function of the wanted page
 * runs when a leave effect ends, or at once if nothing was leaving. The ranking page also waits
 * for a server reply before it is built. The reply to a purchase of attempts is handed to the race
 * page and the defence page alike.
 */
#include "ZArena/ZArenaContainer.h"

#include "ZArena/ZArenaLinks.h"
#include "ZArena/ZArenaRace.h"
#include "ZArena/ZArenaRank.h"
#include "ZArena/ZDefensiveRecord.h"
#include "ZArena/ZHonorExchange.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shop/exchange/ZPresitigeShop.h"

#include <string>

namespace {

constexpr ZNetMsg kRankMsg{3, 56};
constexpr ZNetMsg kRankReply{3, 57};
constexpr ZNetMsg kBuyMsg{11, 27};
constexpr ZNetMsg kBuyReply{11, 28};

constexpr ElementId kTabBar{167013};
constexpr ElementId kBackButton{203021};
constexpr ElementId kRedPoint{203020};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

engine::Sprite* frame(const char* name)
{
    return ZSpriteManager::instance()->spriteFromPlistFile(name);
}

/// The day's arena purchases of a VIP level; a level without a row may buy none.
int dailyPurchases(int vipLevel)
{
    // The rows are keyed by level plus one: VIP 0 reads row 1, VIP 3 reads row 4.
    const auto* row = ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(vipLevel + 1));
    return row ? row->arenaChallengeBuys : 0;
}

}

ZArenaContainer* ZArenaContainer::create(int tab)
{
    auto* hall = engine::make<ZArenaContainer>();
    hall->init(tab);
    return hall;
}

// The purchase handler stays registered after onExit and is removed here; the ranking handler is
// taken off in onExit. Both capture this.
ZArenaContainer::~ZArenaContainer()
{
    arena::removeOwnHandler(kBuyReply.id(), this);
}

void ZArenaContainer::init(int tab)
{
    startTab_ = tab;
    ZSpriteManager::instance()->addPlistFile("pic/arenaUI.plist", false);
    tabs_ = ZTagList::create(ZTagList::ETLType::Standard);
    const char* texts[] = {"arnBSText.png", "arnPHText.png", "arnDHText.png", "arnFYJLText.png"};
    // Runs parallel to texts: item k gets caption k and function k, so the two lists have to be
    // reordered together.
    void (ZArenaContainer::*calls[])(engine::Node*) = {
        &ZArenaContainer::topButtonCallFunc1, &ZArenaContainer::topButtonCallFunc2,
        &ZArenaContainer::topButtonCallFunc3, &ZArenaContainer::topButtonCallFunc4};
    for (size_t k = 0; k < 4; ++k)
        tabs_->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame(texts[k]), {this, calls[k]});
    tabs_->setName("arenaTabs");
    ui::place(*tabs_, kTabBar);
    // Order 2 keeps the bar above the pages, which are added later without an order of their own.
    addChild(tabs_, 2);
    // The back button's picture lives in the hero centre's sheet.
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    auto* back = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), frame("piBackBtn.png"), nullptr,
                                 {this, &ZArenaContainer::backButtonCallFunc}, ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("arenaBack");
    addChild(back, 2);
    refreshRedSprState();
}

void ZArenaContainer::onEnter()
{
    engine::Node::onEnter();
    // Each entry clicks the starting tab again, as the tab functions do not change startTab_.
    tabs_->onClickTagIndex(startTab_);
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kBuyReply.id(), {this, [this](ZByteBuffer* reply) { S_buyTimesServerMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRankReply.id(), {this, [this](ZByteBuffer* reply) { S_reciveRankServerMsgFunc(this, reply); }});
}

void ZArenaContainer::onExit()
{
    arena::removeOwnHandler(kRankReply.id(), this);
    engine::Node::onExit();
}

// A shown page slides out and opens the next page when its leave effect ends; the race page has no such effect.
bool ZArenaContainer::leave(engine::Node* page, const ZSenderCallback& next)
{
    // A page that is not shown starts nothing and does not call next. If all pages answer false,
    // the caller has to open the new page itself.
    if (!shown(page))
        return false;
    if (page == rank_)
        rank_->scrollLeaveEffect(next);
    else if (page == defence_)
        defence_->scrollLeaveEffect(next);
    else if (auto* shop = dynamic_cast<ZPresitigeShop*>(page))
        shop->scrollLeaveEffect(this, next);
    else {
        // Without a leave effect next runs at once, inside this call; the true below still keeps
        // the caller from opening the page a second time.
        page->setVisible(false);
        next(this);
    }
    return true;
}

void ZArenaContainer::topButtonCallFunc1(engine::Node* /*sender*/)
{
    hide(honorExchange_);
    const ZSenderCallback next{this, &ZArenaContainer::addArenaRaceInfo};
    bool leaving = leave(rank_, next);
    // The call has to stand left of the ||. With leaving in front, a ranking page on its way out
    // would skip the call, and the defence page would not start its leave effect.
    leaving = leave(defence_, next) || leaving;
    leaving = leave(exchange_, next) || leaving;
    if (!leaving)
        addArenaRaceInfo(nullptr);
}

// The wanted page is not among those asked to leave: a click on this tab while the ranking is
// shown goes straight to addArenaRankInfo, which plays the enter effect again.
void ZArenaContainer::topButtonCallFunc2(engine::Node* /*sender*/)
{
    hide(race_);
    hide(honorExchange_);
    const ZSenderCallback next{this, &ZArenaContainer::addArenaRankInfo};
    bool leaving = leave(defence_, next);
    leaving = leave(exchange_, next) || leaving;
    if (!leaving)
        addArenaRankInfo(nullptr);
}

void ZArenaContainer::topButtonCallFunc3(engine::Node* /*sender*/)
{
    hide(race_);
    const ZSenderCallback next{this, &ZArenaContainer::addArenaExchangeInfo};
    bool leaving = leave(rank_, next);
    leaving = leave(defence_, next) || leaving;
    if (!leaving)
        addArenaExchangeInfo(nullptr);
}

void ZArenaContainer::topButtonCallFunc4(engine::Node* /*sender*/)
{
    hide(race_);
    hide(honorExchange_);
    const ZSenderCallback next{this, &ZArenaContainer::addDefensiveRecord};
    bool leaving = leave(rank_, next);
    leaving = leave(exchange_, next) || leaving;
    if (!leaving)
        addDefensiveRecord(nullptr);
}

// Runs directly with null or as the callback of a leaving page. The old pages are hidden here and
// not at the click, so that their leave effect can be seen.
void ZArenaContainer::addArenaRaceInfo(engine::Node* /*ignored*/)
{
    hide(rank_);
    hide(defence_);
    hide(exchange_);
    if (race_) {
        race_->setVisible(true);
        race_->refreshHonor();
        race_->refreshLastTimes();
        return;
    }
    race_ = ZArenaRaceContainer::create();
    addChild(race_);
}

void ZArenaContainer::addArenaRankInfo(engine::Node* /*ignored*/)
{
    hide(race_);
    hide(defence_);
    hide(exchange_);
    if (rank_) {
        // Stopped first, so that a leave effect still under way does not run into the enter
        // effect.
        rank_->scrollStopEffect({});
        rank_->scrollEnterEffect({});
        rank_->setVisible(true);
        return;
    }
    // There is no page to show yet; reciveRankServerMsgFunc builds it from the reply.
    sendRankRequest();
}

void ZArenaContainer::addArenaExchangeInfo(engine::Node* /*ignored*/)
{
    hide(rank_);
    hide(defence_);
    if (exchange_) {
        exchange_->setVisible(true);
        if (auto* shop = dynamic_cast<ZPresitigeShop*>(exchange_))
            shop->scrollStopEffect(this, {});
    } else {
        // If no shop comes back, exchange_ stays null and the next click on the tab asks again.
        exchange_ = arena::prestigeShop(4);
        if (!exchange_)
            return;
        addChild(exchange_);
    }
    if (auto* shop = dynamic_cast<ZPresitigeShop*>(exchange_))
        shop->scrollEnterEffect(this, {});
}

void ZArenaContainer::addDefensiveRecord(engine::Node* /*ignored*/)
{
    hide(rank_);
    hide(exchange_);
    if (defence_) {
        defence_->scrollStopEffect({});
        defence_->scrollEnterEffect({});
        defence_->setVisible(true);
    } else {
        defence_ = ZDefensiveRecord::create();
        addChild(defence_);
        defence_->scrollEnterEffect({});
    }
    // Opening the records counts as having seen them. The flag is cleared before the refresh,
    // because the red point takes its state from it.
    me().newDefenceRecord = false;
    refreshRedSprState();
}

void ZArenaContainer::refreshArenaExchangeInfo(engine::Node* /*ignored*/)
{
    if (!honorExchange_)
        return;
    // This function is also the callback given to the exchange page, so it may be running from
    // inside that page. The reference keeps the old node alive until the function returns,
    // although it is already detached and replaced.
    const engine::Ref<engine::Node> old(honorExchange_);
    old->removeFromParent();
    honorExchange_ = ZHonorExchange::create({this, &ZArenaContainer::refreshArenaExchangeInfo});
    addChild(honorExchange_);
}

void ZArenaContainer::sendRankRequest()
{
    net::send(kRankMsg);
    ZWaitUI::openWait();
}

// The sprite is made on the first call; if that fails, the next call tries again.
void ZArenaContainer::refreshRedSprState()
{
    if (!redPoint_) {
        redPoint_ = ui::addSprite(*this, kRedPoint, "piRedInfo.png", ui::Fit::Natural, 2);
        if (!redPoint_)
            return;
        redPoint_->setName("arenaDefenceRedPoint");
        redPoint_->setVisible(false);
    }
    redPoint_->setVisible(me().newDefenceRecord);
}

void ZArenaContainer::backButtonCallFunc(engine::Node* /*sender*/)
{
    ZScreenDarkened::show({this, &ZArenaContainer::backButtonEffect});
}

void ZArenaContainer::backButtonEffect(engine::Node* /*sender*/)
{
    ZUtility::instance()->jumpToBeforeUI();
}

void ZArenaContainer::reciveRankServerMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    SPArenaRankAllInfo ranking;
    ranking.initRankInfo(reply);
    // If two requests went out before the first reply came, the second reply ends here and no
    // second ranking page is added.
    if (rank_)
        return;
    rank_ = ZArenaRankContainer::create(ranking);
    addChild(rank_);
    rank_->scrollEnterEffect({});
}

void ZArenaContainer::buyTimesServerMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // Both pages read the same bytes. If the race page reads from 4 to 8, the position goes back
    // to 4 before the defence page reads.
    const int32_t start = reply->readPos;
    if (race_) {
        race_->buyTimesServerMsgFunc(reply);
        race_->refreshLastTimes();
    }
    if (defence_) {
        reply->readPos = start;
        defence_->buyChallengeTimesCallFunc(reply);
    }
}

// Shows the price and the number already bought; the daily limit and the diamonds are tested in
// buyAttempts.
void ZArenaContainer::askToBuyAttempts(ZSenderCallback ok)
{
    ZPromptUI::showPromptUI(me().arenaChallengePrice, me().arenaChallengesBought, std::move(ok));
}

void ZArenaContainer::buyAttempts(int tab, engine::Node* parent)
{
    const auto& player = me();
    ZPBPUpPrompt* refusal = nullptr;
    // The limit is tested before the diamonds, so a player who fails both is told about the limit.
    // With a limit of 5 the fifth purchase passes and the sixth is refused; diamonds equal to the
    // price are enough.
    if (player.arenaChallengesBought >= dailyPurchases(player.vipLevel))
        refusal = ZPBPUpPrompt::create(ZPBPUpPrompt::PurchasesUsedUp, {});
    else if (player.arenaChallengePrice > player.diamonds)
        refusal = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
    if (!refusal) {
        net::send(kBuyMsg);
        ZWaitUI::openWait();
        return;
    }
    // The tab goes along as return data, so the way back can open the arena at the same page.
    refusal->backType = static_cast<int32_t>(ZUtility::EZU_BackType::Arena);
    refusal->backParams = {std::to_string(tab)};
    if (parent) {
        parent->addChild(refusal, 2);
        return;
    }
    // Without a parent the prompt is centred in the running scene and gets a high order to lie
    // above the screen.
    auto& director = engine::Director::instance();
    refusal->setPosition(director.winSizeInPixels().center());
    if (auto* scene = director.runningScene())
        scene->addChild(refusal, 100);
}

void ZArenaContainer::S_reciveRankServerMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaContainer*>(target))
        self->reciveRankServerMsgFunc(reply);
}

void ZArenaContainer::S_buyTimesServerMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZArenaContainer*>(target))
        self->buyTimesServerMsgFunc(reply);
}
