/*
 * Builds three welfare pages and handles their taps, timers and server replies: a permanent gift
 * poster, a staged gamble and a limited-time hero draw. The gamble and the draw read their state
 * from the shared record behind welfare::data(), fetched again at each use because it may be null.
 * A paid tap is first checked against the player's diamonds, then sent while a wait overlay is up;
 * the reply handler closes the overlay, stops on a refusal and otherwise updates the page. Replies
 * arrive through callbacks registered by message id, which onExit removes. During a draw, a dark
 * layer covers the page from the accepted reply until the results are closed.
 */
#include "shop/welfare/ZWelfarePosters.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopLook.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/welfare/ZWefareContainer.h"
#include "shop/welfare/ZWelfareLook.h"

#include <algorithm>

namespace {

// Permanent gift.
constexpr ElementId kPermanentTitle{125001};
constexpr ElementId kPermanentPoster{124005};
constexpr ElementId kPermanentBuy{125002};

// Gambling.
constexpr ElementId kGambleBg{124001};
constexpr ElementId kGambleStage{124002};
constexpr ElementId kGambleButton{124003};
constexpr ElementId kGambleCountdown{124004};
constexpr ZNetMsg kGambleMsg{8, 29};
constexpr ZNetMsg kGambleReply{8, 30};

// Limited-time hero draw.
constexpr ElementId kDrawCaption{218001};
constexpr ElementId kDrawRank{218002};
constexpr ElementId kDrawHelp{218003};
constexpr ElementId kDrawBg{218004};
// Sized by kCards, so the card loop in the constructor can index it with any k below kCards.
constexpr std::array<ElementId, ZWelfareTimeDrawContainer::kCards> kDrawCards{ElementId{218005}, ElementId{218006},
                                                                              ElementId{218007}};
constexpr ElementId kDrawOne{218008};
constexpr ElementId kDrawTen{218009};
constexpr ElementId kDrawStrip{218010};
constexpr ElementId kDrawHeroName{218011};
constexpr ElementId kDrawStar{218012};
constexpr ElementId kDrawStripText{218013};
constexpr ElementId kDrawOneDiamond{218014};
constexpr ElementId kDrawTenDiamond{218015};
constexpr ElementId kDrawConfirmDrop{218016};
constexpr ElementId kPopupPlace{199027};
// The draw request carries two int32 values, the second being the kind of draw; the rank request
// has no payload.
constexpr ZNetMsg kDrawMsg{11, 34};
constexpr ZNetMsg kDrawReply{11, 35};
constexpr ZNetMsg kRankMsg{8, 44};
constexpr ZNetMsg kRankReply{8, 45};
/// The home view.
constexpr int kBackToHome = 34;
constexpr int kRulesOfTheDraw = 4;
constexpr size_t kMaxResults = 10;

constexpr engine::Color kYellow{255, 255, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Does nothing when there is no main scene, so reply handlers can call it without checking.
void refreshInfoBar()
{
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
}

// Hangs the popup on the main scene rather than on the page, at z 100. With a null popup or no
// main scene it returns and adds nothing.
void showOnMain(engine::Node* popup)
{
    auto* main = ZMainScene::getMainScene();
    if (!popup || !main)
        return;
    ui::place(*popup, kPopupPlace);
    main->addChild(popup, 100);
}

}

// --- Permanent gift.

ZPermanentGift* ZPermanentGift::create()
{
    return engine::make<ZPermanentGift>();
}

ZPermanentGift::ZPermanentGift()
{
    setName("welfarePermanent");
    ui::addSprite(*this, kPermanentTitle, "pic/perementGift.plist,pgTitleBg.png", ui::Fit::Stretch, 0);
    ui::addSprite(*this, kPermanentPoster, "pic/perementGift.plist,pgBigBg.png", ui::Fit::Stretch, 0);
    // The flag is read once, while the page is built. For a player who already has the gift no
    // button is made and buy_ stays null.
    if (player().permanentGiftBought == 0) {
        buy_ = ZButton::create(ui::point(kPermanentBuy), ui::size(kPermanentBuy),
                               shoplook::sprite("pic/pushButton.plist,pbButtonBg16.png"),
                               shoplook::sprite("pic/pushButton.plist,pbButtonText49.png"),
                               {this, &ZPermanentGift::chargeBtn}, ui::kScreenPriority);
        buy_->setName("permanentBuy");
        addChild(buy_, 1);
    }
}

void ZPermanentGift::chargeBtn(engine::Node* /*sender*/)
{
    welfare::openRechargeTab();
}

void ZPermanentGift::buyIsSuccess(engine::Node* /*node*/, void* result)
{
    if (result || !buy_)
        return;
    buy_->removeFromParent(true);
    buy_ = nullptr;
}

// --- Gambling.

ZGamblingUI* ZGamblingUI::create()
{
    return engine::make<ZGamblingUI>();
}

// The order matters: loadingData may disable button_, so the button is made first, and update
// writes to countdown_ without a null check, so the label must exist before scheduleUpdate.
ZGamblingUI::ZGamblingUI()
{
    setName("welfareGambling");
    ui::addSprite(*this, kGambleBg, "pic/weflareUI.plist,wuBoCaiBg.png", ui::Fit::Stretch, 0);
    button_ = ui::addButton(*this, kGambleButton, ButtonType::Gamble, {this, &ZGamblingUI::gamblingBtn},
                            ui::kScreenPriority, 2);
    if (button_)
        button_->setName("gamble");
    dialogs::addCover(*this, 200, ui::size(kGambleCountdown), ui::point(kGambleCountdown))->setZOrder(1);
    countdown_ = ui::addLabel(*this, kGambleCountdown, "00:00:00", {.size = 28}, 2);
    loadingData();
    scheduleUpdate();
}

// Works out the stage on offer from the last one reached. With gamblingValue 2 the next is 3, so
// row 3 gives the cost and id and the picture is wuSmallBg3.png. Without such a row both become 0,
// and gamblingBtn takes id 0 to mean that no stage is left. Without welfare data the previous
// values stay.
void ZGamblingUI::loadingData()
{
    const ZWeflare* w = welfare::data();
    if (!w)
        return;
    const int32_t next = w->gamblingValue + 1;
    const auto* stage = w->gamblings.find(next);
    nextCost_ = stage ? stage->cost : 0;
    nextId_ = stage ? stage->stageId : 0;
    // Null on the first call. Later calls come after each accepted gamble, and the old picture has
    // to go or the stages would pile up at z 0.
    if (stagePicture_)
        stagePicture_->removeFromParent(true);
    stagePicture_ = ui::addSprite(*this, kGambleStage, ui::format("pic/weflareUI.plist,wuSmallBg%d.png", next),
                                  ui::Fit::Stretch, 0);
    if (w->gamblingValue > w->gamblingCount && button_)
        button_->setIsCanClick(false);
}

// Once the time has run out the button is switched off. Nothing here switches it on again.
void ZGamblingUI::update(float /*dt*/)
{
    const ZWeflare* w = welfare::data();
    if (!w)
        return;
    countdown_->setString(welfare::countdownText(w->gamblingTimeLeft));
    if (w->gamblingTimeLeft <= 0 && button_)
        button_->setIsCanClick(false);
}

// The checks run from the general to the particular: request pending, event over, too few
// diamonds, no stage left. When no stage is left nextCost_ is 0, so a balance of zero or more
// passes the diamond check and the tap ends at the last toast.
void ZGamblingUI::gamblingBtn(engine::Node* /*sender*/)
{
    const ZWeflare* w = welfare::data();
    if (!w || waiting_)
        return;
    if (w->gamblingTimeLeft <= 0) {
        shoplook::toast(ui::text("huodongyijieshu"), 0);
        return;
    }
    if (nextCost_ > player().diamonds) {
        welfarelook::diamondsShort(0);
        return;
    }
    if (nextId_ != 0) {
        // Raised before sending, so further taps return early; gamblingMsgFunc lowers it again.
        waiting_ = true;
        ZWaitUI::openWait();
        // The id is kept as int32_t but travels as int16_t, and the cast is what selects the width
        // sent.
        net::send(kGambleMsg, static_cast<int16_t>(nextId_));
        return;
    }
    shoplook::toast(ui::text("bocaizhiluyiwancheng"), 0);
}

void ZGamblingUI::onEnter()
{
    Node::onEnter();
    // The callback captures a bare this, so it must not outlive the page; onExit removes it under
    // the same id.
    ZNetManager::instance()->addNetMsgFunc(kGambleReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_gamblingMsgFunc(this, reply); }});
}

void ZGamblingUI::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kGambleReply.id());
    Node::onExit();
}

void ZGamblingUI::gamblingMsgFunc(ZByteBuffer* reply)
{
    // The overlay and the waiting flag are cleared before the refusal check, so that a refused
    // gamble also leaves the button usable.
    ZWaitUI::closeWait();
    waiting_ = false;
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    refreshInfoBar();
    // The stage just paid for becomes the current one, and loadingData then moves on by one:
    // nextId_ 3 makes gamblingValue 3 and offers stage 4. It has to happen before loadingData,
    // which overwrites nextId_.
    if (ZWeflare* w = welfare::data())
        w->gamblingValue = nextId_;
    loadingData();
}

// Passes the reply to the member function only if the target really is this page; a null or
// different target is ignored.
void ZGamblingUI::S_gamblingMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZGamblingUI*>(target))
        self->gamblingMsgFunc(reply);
}

// --- The dark layer.

ZWelfareUtilSprayLayer* ZWelfareUtilSprayLayer::create()
{
    return engine::make<ZWelfareUtilSprayLayer>();
}

ZWelfareUtilSprayLayer::ZWelfareUtilSprayLayer()
{
    setName("drawDarkLayer");
    dialogs::addScreenCover(*this, 204);
}

// The node leaves its parent here, but a holder of a Ref still has to clear it, as the draw page
// does with dark_.
void ZWelfareUtilSprayLayer::remove()
{
    removeFromParent(true);
}

void ZWelfareUtilSprayLayer::onEnter()
{
    Node::onEnter();
    // Touches are registered only while the layer is in the scene; onExit unregisters them before
    // the base class leaves.
    registerTouch(ui::kScreenPriority, true);
}

void ZWelfareUtilSprayLayer::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZWelfareUtilSprayLayer::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims the touch wherever it lands, with no test of its position.
    return true;
}

// --- A featured hero.

ZWelfareTimeDrawHero* ZWelfareTimeDrawHero::create(const ZWeflare::SWLimitThatCardData& row)
{
    return engine::make<ZWelfareTimeDrawHero>(row);
}

ZWelfareTimeDrawHero::ZWelfareTimeDrawHero(const ZWeflare::SWLimitThatCardData& row)
{
    // Takes the size of the first card place whichever place the card ends up in, so the three
    // places are treated as equal in size.
    setContentSize(ui::size(kDrawCards[0]));
    if (!row.cardBackground.empty())
        if (auto* card = shoplook::sprite(row.cardBackground))
            addChild(card, 0);
    if (auto* hero = shoplook::sprite("pic/welfareHero.plist," + row.heroPicture))
        addChild(hero, 1);
    const auto* heroRow = zstate::findRow<ZHeroTable>(static_cast<unsigned>(row.heroCode));
    // A missing hero row, or one without names, gives an empty label instead of a failed lookup.
    const std::string name = heroRow && !heroRow->names.empty() ? heroRow->names.front() : std::string();
    ui::addLabel(*this, kDrawHeroName, name, {.size = 22}, 2);
    // A negative star count is treated as none, so the loop below draws nothing.
    const int n = std::max(0, row.stars);
    const float w = ui::size(kDrawStar).width;
    const engine::Point star = ui::point(kDrawStar);
    // Neighbouring stars overlap by 8. With a star 30 wide the steps are 22, so three stars stand
    // at first, first + 22 and first + 44. The 8 given to rowLeft and the 8 in the loop have to
    // change together.
    const float first = ZStarUI::rowLeft(star.x, n, w, 8) + w / 2;
    for (int k = 0; k < n; ++k)
        welfarelook::addAt(*this, "piStar1.png", {first + static_cast<float>(k) * (w - 8), star.y}, ui::size(kDrawStar),
                           3);
}

// --- Limited-time hero draw.

ZWelfareTimeDrawContainer* ZWelfareTimeDrawContainer::create()
{
    return engine::make<ZWelfareTimeDrawContainer>();
}

ZWelfareTimeDrawContainer::ZWelfareTimeDrawContainer()
    : ZSVFTDrawStage({.armature = 6, .results = 7, .confirm = 8}, ZSVFTCHeroShowArmature::TimeDrawContainer,
                     kDrawConfirmDrop)
{
    setName("welfareHeroDraw");
    ui::addSprite(*this, kDrawBg, "pic/welfareLimitTime.plist,welLTBg.png", ui::Fit::Stretch, 0);
    auto* rank = ZButton::create(ui::point(kDrawRank), ui::size(kDrawRank),
                                 shoplook::sprite("pic/welfareLimitTime.plist,welLTRank.png"), nullptr,
                                 {this, &ZWelfareTimeDrawContainer::rankCallBack}, ui::kScreenPriority);
    rank->setName("drawRanking");
    addChild(rank, 2);
    ui::addLabel(*this, kDrawCaption, ui::text("timedrawhudongdajishi"), {.size = 22}, 2);
    countdown_ =
        ui::addLabel(*this, kDrawCaption, ui::format("%02d:%02d:%02d", 0, 0, 0), {.size = 22, .color = kYellow}, 2);
    // The countdown shares the caption's layout id, so it is moved right by the caption's width to
    // stand beside it instead of on top of it.
    countdown_->setPositionX(ui::point(kDrawCaption).x + ui::size(kDrawCaption).width);
    auto* help = ZButton::create(ui::point(kDrawHelp), ui::size(kDrawHelp),
                                 shoplook::sprite("pic/welfareLimitTime.plist,welLTHelp.png"), nullptr,
                                 {this, &ZWelfareTimeDrawContainer::helpCallBack}, ui::kScreenPriority);
    help->setName("drawRules");
    addChild(help, 2);
    const ZWeflare* w = welfare::data();
    // Both draw buttons share a background and differ in place, text picture, handler and name.
    // The text argument is a frame name, joined here to its plist.
    const auto drawButton = [&](ElementId at, const char* text, void (ZWelfareTimeDrawContainer::*call)(engine::Node*),
                                const char* name) {
        auto* button = ZButton::create(
            ui::point(at), ui::size(at), shoplook::sprite("pic/pushButton.plist,pbButtonBg27.png"),
            shoplook::sprite(std::string("pic/welfareLimitTime.plist,") + text), {this, call}, ui::kScreenPriority);
        button->setName(name);
        addChild(button, 2);
    };
    const auto price = [&](ElementId diamond, int32_t value, float size) {
        ui::addSprite(*this, diamond, "pic/publicImage.plist,piDiamond.png", ui::Fit::Stretch, 2);
        auto* label = ui::addLabel(*this, diamond, ui::format("%d", value), {.size = size, .anchor = {0, 0.5f}}, 2);
        // Sets the number off from the diamond: a diamond at x 100 and 40 wide puts the label's
        // left edge at 100 + 20 + 35 = 155.
        label->setPositionX(ui::point(diamond).x + ui::size(diamond).width / 2 + 35);
    };
    drawButton(kDrawOne, "welLTOne.png", &ZWelfareTimeDrawContainer::oneDrawCallBack, "heroDrawOne");
    // The prices shown are fixed when the page is built, with 0 standing in for missing data.
    // sendMsg reads the price again at the tap.
    price(kDrawOneDiamond, w ? w->drawValue1 : 0, 24);
    drawButton(kDrawTen, "welLTTen.png", &ZWelfareTimeDrawContainer::tenDrawCallBack, "heroDrawTen");
    price(kDrawTenDiamond, w ? w->drawValue2 : 0, 22);
    // Fills heroes_, which the loop below reads. Fewer than kCards heroes leave places empty, and
    // extra ones stay in heroes_ without a card.
    sortHero();
    for (size_t k = 0; k < heroes_.size() && k < kCards; ++k) {
        auto* card = ZWelfareTimeDrawHero::create(heroes_[k]);
        card->setName("drawHero" + std::to_string(k));
        ui::place(*card, kDrawCards[k]);
        addChild(card, 1);
    }
    dialogs::addCover(*this, 125, ui::size(kDrawStrip), ui::point(kDrawStrip))->setZOrder(0);
    ui::addLabel(*this, kDrawStripText, ui::text("timedrawshichoubichu"), {.size = 24, .anchor = {0, 0.5f}}, 1);
    // From here on update may run, and it uses countdown_ unchecked, so the label has to be made
    // before this call.
    scheduleUpdate();
    // Both callbacks capture a bare this; onExit removes them by the same ids.
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kDrawReply.id(), {this, [this](ZByteBuffer* reply) { S_receiveTDGiftFromServer(this, reply); }});
    net->addNetMsgFunc(kRankReply.id(), {this, [this](ZByteBuffer* reply) { S_receiveRankFromServer(this, reply); }});
}

void ZWelfareTimeDrawContainer::onExit()
{
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kDrawReply.id());
    net->removeNetMsgFunc(kRankReply.id());
    Node::onExit();
}

// Rebuilds the list from nothing, so repeated calls don't add duplicates. The rows are copied, and
// sorting them by id fixes which heroes get the first kCards places.
void ZWelfareTimeDrawContainer::sortHero()
{
    heroes_.clear();
    if (const ZWeflare* w = welfare::data())
        for (const auto& [id, row] : w->draws)
            heroes_.push_back(row);
    welfare::sortById(heroes_, &ZWeflare::SWLimitThatCardData::id);
}

void ZWelfareTimeDrawContainer::update(float /*dt*/)
{
    // Missing data shows as zero time, whereas the gambling page leaves its old text standing.
    const ZWeflare* w = welfare::data();
    // Whole hours, however many.
    countdown_->setString(ui::hoursMinutesSeconds(w ? w->drawTimeLeft : 0));
}

void ZWelfareTimeDrawContainer::oneDrawCallBack(engine::Node* /*sender*/)
{
    sendMsg(1);
}

void ZWelfareTimeDrawContainer::tenDrawCallBack(engine::Node* /*sender*/)
{
    // The 2 is a kind of draw, not a number of draws: it selects drawValue2 and is what the server
    // receives.
    sendMsg(2);
}

// A count of 1 uses drawValue1 and any other value drawValue2. If the second price is 900 and the
// player has 850 diamonds, the dialog opens and nothing is sent. Missing data makes the price 0,
// so the request goes out for a balance of zero or more.
void ZWelfareTimeDrawContainer::sendMsg(int count)
{
    // Stored before the price check, because confirmCount reports it and the repeat button sends
    // it again.
    count_ = count;
    const ZWeflare* w = welfare::data();
    const int32_t price = w ? (count == 1 ? w->drawValue1 : w->drawValue2) : 0;
    if (player().diamonds < price) {
        welfarelook::diamondsShort(kBackToHome);
        return;
    }
    net::send(kDrawMsg, int32_t{2}, int32_t{count});
    ZWaitUI::openWait();
}

void ZWelfareTimeDrawContainer::rankCallBack(engine::Node* /*sender*/)
{
    sendRankMsg();
}

void ZWelfareTimeDrawContainer::sendRankMsg()
{
    net::send(kRankMsg);
    ZWaitUI::openWait();
}

void ZWelfareTimeDrawContainer::helpCallBack(engine::Node* /*sender*/)
{
    showOnMain(ZArenaRaceExplain::create(ZUtility::getRulesStringToType(kRulesOfTheDraw)));
}

void ZWelfareTimeDrawContainer::receiveTDGiftFromServer(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // This reply is checked as int32_t and the gambling reply as int16_t; the type belongs to the
    // message. A refusal returns before any dark layer is made.
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    // A layer that is still there is reused, so draws in a row don't darken the page twice.
    if (!dark_) {
        dark_ = ZWelfareUtilSprayLayer::create();
        addChild(dark_, 5);
    }
    // Comes after the layer is made, since a reply that can't be read makes this call take the
    // layer away again.
    playFindTreasureArmature(reply);
    refreshInfoBar();
}

void ZWelfareTimeDrawContainer::S_receiveTDGiftFromServer(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZWelfareTimeDrawContainer*>(target))
        self->receiveTDGiftFromServer(reply);
}

void ZWelfareTimeDrawContainer::receiveRankFromServer(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // The record is refreshed before the popup is built, as the popup is handed only a kind and an
    // empty second argument. Without welfare data the popup still opens.
    if (ZWeflare* w = welfare::data())
        w->refreshWelfareRankInfo(reply);
    showOnMain(ZArenaRaceExplain::create(ZArenaRaceExplain::kDrawRanking, {}));
}

void ZWelfareTimeDrawContainer::S_receiveRankFromServer(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZWelfareTimeDrawContainer*>(target))
        self->receiveRankFromServer(reply);
}

// On success the dark layer stays up while the draw plays, and endDraw removes it later.
void ZWelfareTimeDrawContainer::playFindTreasureArmature(ZByteBuffer* reply)
{
    if (!readResults(*reply, kMaxResults)) {
        // Nothing to show and nothing to confirm: the dark layer goes, or it would swallow every touch.
        mainhooks::openPrompt(ui::text("cuowu"), engine::kWhite, {});
        if (dark_)
            dark_->remove();
        dark_ = nullptr;
        return;
    }
    playDraw();
}

// Clearing dark_ as well as removing the node makes the next accepted draw create a new layer.
void ZWelfareTimeDrawContainer::endDraw()
{
    if (dark_)
        dark_->remove();
    dark_ = nullptr;
    clearDraw();
}

void ZWelfareTimeDrawContainer::confirmDialogCallback1(engine::Node* /*sender*/)
{
    endDraw();
}

void ZWelfareTimeDrawContainer::confirmDialogCallback2(engine::Node* /*sender*/)
{
    // Keeps the page alive through both calls, because count_ and other members are still needed
    // after endDraw has cleared the draw.
    const engine::Ref<ZWelfareTimeDrawContainer> self = this;
    endDraw();
    // Repeats the last kind of draw: after a ten-draw count_ is 2. The price is checked again, so
    // the repeat may end in the diamonds dialog.
    sendMsg(count_);
}
