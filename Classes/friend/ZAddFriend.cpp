/*
 * Builds the page where a player looks up others by id and answers incoming friend requests. Two
 * lists share one place on the page, and showSearch lets one of them be seen at a time. A row's
 * button opens the wait overlay and sends a message, but the row does not handle the reply: the
 * container does, closing the overlay and then rebuilding the list concerned. The reply handlers
 * are registered only while the page is on the scene, and they read each reply's fields strictly
 * in order.
 */
#include "friend/ZAddFriend.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "friend/ZFriendList.h"
#include "friend/ZFriendView.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <memory>

namespace {

constexpr ElementId kFindBg{152001};
constexpr ElementId kRequestsPage{152002};
constexpr ElementId kRequestRow{152003};
constexpr ElementId kOwnId{152016};
constexpr ElementId kEdit{152017};
constexpr ElementId kSearch{152018};
constexpr ElementId kHeroIcon{151006};
constexpr ElementId kFirstButton{151014};
constexpr ElementId kSecondButton{151018};
constexpr ElementId kVip{151020};
constexpr ElementId kPower{151021};
constexpr ElementId kRequestedText{151024};
constexpr ElementId kRequested{151025};
constexpr ZNetMsg kRequestMsg{3, 18};
constexpr ZNetMsg kRequestReplyMsg{3, 19};
constexpr ZNetMsg kAnswerMsg{3, 20};
constexpr ZNetMsg kAnswerReplyMsg{3, 21};
constexpr ZNetMsg kSearchMsg{3, 32};
constexpr ZNetMsg kSearchReplyMsg{3, 33};
constexpr ZNetMsg kHeroMsg{6, 23};
constexpr ZNetMsg kHeroReplyMsg{6, 24};
constexpr engine::Color kGold{255, 240, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Climbs from the node itself through its parents to the nearest ZFriendView. The result is null
// when the page stands outside such a view, so callers must test it.
ZFriendView* viewOf(engine::Node* node)
{
    for (; node; node = node->parent())
        if (auto* view = dynamic_cast<ZFriendView*>(node))
            return view;
    return nullptr;
}

// The page is handed plain pointers, while the references stay in the caller's vector. Callers
// change that vector first and then pass the whole list again, even when a single row has gone.
void fill(ZScrollPage& page, const std::vector<engine::Ref<ZAddFriendItem>>& rows)
{
    std::vector<ZScrollItem*> items(rows.begin(), rows.end());
    page.addItemList(items);
}

}

// --- Rows.

ZAddFriendItem* ZAddFriendItem::create(const SFVFriendInfo& record, bool isSearchRow)
{
    auto* row = engine::make<ZAddFriendItem>();
    row->init(record, isSearchRow);
    return row;
}

// One class serves both lists. A request row gets refuse and accept buttons and the time of the
// request, then returns early; a search row puts its add button in the place accept has in the
// other kind, and shows the VIP level and power. The player id in the names tells the rows and
// buttons apart.
void ZAddFriendItem::init(const SFVFriendInfo& record, bool isSearchRow)
{
    search_ = isSearchRow;
    playerId_ = record.playerId;
    heroId_ = record.heroId;
    setName((isSearchRow ? "found" : "request") + std::to_string(playerId_));
    addPlayerParts(record, engine::Rect::around(ui::point(kHeroIcon), ui::size(kHeroIcon)));
    if (!isSearchRow) {
        ui::addButton(*this, kFirstButton, ButtonType::RefuseRequest, {this, &ZAddFriendItem::repulseCallBack})
            ->setName("refuse" + std::to_string(playerId_));
        ui::addButton(*this, kSecondButton, ButtonType::AcceptRequest, {this, &ZAddFriendItem::agreeCallBack})
            ->setName("accept" + std::to_string(playerId_));
        ui::addLabel(*this, kRequestedText, ui::text("shenqingshijian"),
                     {.size = 24, .color = kGold, .anchor = {0, 0.5f}});
        ui::addLabel(*this, kRequested, ZUtility::getOffTimeStr(record.offlineTime), {.size = 24, .anchor = {0, 0.5f}});
        return;
    }
    ui::addButton(*this, kSecondButton, ButtonType::AddFriend, {this, &ZAddFriendItem::appAddFriendCallBack})
        ->setName("add" + std::to_string(playerId_));
    auto* vip = ZNumberManager::createNumber(static_cast<ZNMNumBase::ENMNBType>(15), ui::format("v%d", record.vipLevel),
                                             24, ZNMNumBase::ENMNBDirection::Centred);
    ui::place(*vip, kVip);
    addChild(vip, 2);
    ui::addLabel(*this, kPower, ui::text("zongzhanli") + ui::format("%lld", static_cast<long long>(record.combatPower)),
                 {.size = 24, .color = kGold, .anchor = {0, 0.5f}}, 2);
}

// The row stays in place until requestMsgFunc gets a successful reply for this player id. The
// overlay opened here is closed by that handler, whatever the status.
void ZAddFriendItem::appAddFriendCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    ZWaitUI::openWait();
    net::send(kRequestMsg, int64_t{playerId_});
}

// Accept and refuse use the same message and differ in the last field, 1 here and 0 in
// repulseCallBack. Its 16-bit width is part of the message, so the explicit type must stay.
void ZAddFriendItem::agreeCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    ZWaitUI::openWait();
    net::send(kAnswerMsg, int64_t{playerId_}, int16_t{1});
}

void ZAddFriendItem::repulseCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    ZWaitUI::openWait();
    net::send(kAnswerMsg, int64_t{playerId_}, int16_t{0});
}

void ZAddFriendItem::OnClick()
{
    // A click on the row counts only when the press was on the hero; elsewhere on the row it does
    // nothing. The answer arrives in heroMsgFunc.
    if (!isCanClick() || !heroPressed_)
        return;
    ZWaitUI::openWait();
    net::send(kHeroMsg, int64_t{playerId_}, int64_t{heroId_});
}

// --- The page.

ZAddFriendContainer* ZAddFriendContainer::create()
{
    auto* page = engine::make<ZAddFriendContainer>();
    page->init();
    return page;
}

void ZAddFriendContainer::init()
{
    setName("addFriends");
    ZSpriteManager::instance()->addPlistFile("pic/friendView.plist", false);
    auto* find = ui::addPanel(*this, kFindBg, "fvAddFindBg.png");
    const engine::Size idBox = ui::size(kOwnId);
    auto* own = ZRichText::create(24, idBox, false, engine::kWhite);
    own->addString(ui::text("nindeid") + std::to_string(player().showId), {255, 255, 0});
    own->setAnchorPoint({0, 1});
    // The label is anchored at its top left corner, while the element's point is the middle of its
    // box. With a middle of (300, 200) and a box of 200 by 40, the corner lands at (200, 220).
    own->setPosition(ui::point(kOwnId).x - idBox.width / 2, ui::point(kOwnId).y + idBox.height / 2);
    find->addChild(own);
    edit_ = ZEditBox::create(ui::size(kEdit), engine::NineSlice::create("fvAddInBg.png"));
    // The box may fail to be created; the page then works without it, and searchCallBack and
    // requestMsgFunc test edit_ for that reason.
    if (edit_) {
        edit_->setPosition(ui::point(kEdit));
        edit_->setTouchPriority(ui::kScreenPriority);
        edit_->setFont(ui::kFont, 22);
        edit_->setFontColor(engine::kWhite);
        edit_->setPlaceholderFont(ui::kFont, 22);
        edit_->setPlaceholderFontColor({200, 200, 200});
        edit_->setPlaceholder(ui::text("djsrhaoyouid"));
        edit_->setInputMode(engine::InputMode::SingleLine);
        // As the delegate, this page is told through editingEnded when typing is over, which
        // switches between the lists.
        edit_->setDelegate(this);
        edit_->setName("friendIdBox");
        find->addChild(edit_);
    }
    auto* sprites = ZSpriteManager::instance();
    auto* search =
        ZButton::create(ui::point(kSearch), ui::size(kSearch), sprites->spriteFromPlistFile("pbButtonBg6.png"),
                        sprites->spriteFromPlistFile("pbButtonText7.png"), {this, &ZAddFriendContainer::searchCallBack},
                        ui::kScreenPriority);
    search->setName("search");
    find->addChild(search);
    requests_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kRequestsPage), ui::size(kRequestRow));
    ui::place(*requests_, kRequestsPage);
    addChild(requests_);
    // Has the same size and place as the request list, so it starts hidden; otherwise the two
    // would be drawn over each other.
    searches_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kRequestsPage), ui::size(kRequestRow));
    ui::place(*searches_, kRequestsPage);
    searches_->setVisible(false);
    addChild(searches_);
}

void ZAddFriendContainer::onEnter()
{
    engine::Node::onEnter();
    // Filled here and not in init, so the rows are built afresh from the player's data each time
    // the page enters the scene.
    fillRequests();
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kSearchReplyMsg.id(), this, &ZAddFriendContainer::searchMsgFunc);
    net->addNetMsgFunc(kRequestReplyMsg.id(), this, &ZAddFriendContainer::requestMsgFunc);
    net->addNetMsgFunc(kAnswerReplyMsg.id(), this, &ZAddFriendContainer::answerMsgFunc);
    net->addNetMsgFunc(kHeroReplyMsg.id(), this, &ZAddFriendContainer::heroMsgFunc);
}

void ZAddFriendContainer::onExit()
{
    auto* net = ZNetManager::instance();
    // Must name the same four replies that onEnter registers. One left out would keep its handler
    // registered for a page that is no longer on the scene.
    for (const ZNetMsg msg : {kSearchReplyMsg, kRequestReplyMsg, kAnswerReplyMsg, kHeroReplyMsg})
        net->removeNetMsgFunc(msg.id());
    engine::Node::onExit();
}

void ZAddFriendContainer::fillRequests()
{
    requestRows_.clear();
    // Two passes over the map put the records with order 1 before those with order 0 and keep the
    // map's own order within each group. For A with 0, B with 1 and C with 0, the rows are B, A,
    // C. An empty record, or one with another order value, gets no row.
    for (const int16_t order : {int16_t{1}, int16_t{0}})
        for (const auto& [id, record] : player().addFriendList)
            if (record && record->requestOrder == order)
                requestRows_.push_back(ZAddFriendItem::create(*record, false));
    fill(*requests_, requestRows_);
}

bool ZAddFriendContainer::searchShown() const
{
    return searches_ && searches_->isVisible();
}

// The sole place that switches the lists after init; setting both together keeps exactly one of
// them visible.
void ZAddFriendContainer::showSearch(bool shown)
{
    searches_->setVisible(shown);
    requests_->setVisible(!shown);
}

// The callback is either handed to the effect or, with both lists hidden, called at once, so a
// caller waiting for it can go on. playListExitEffect follows the same rule.
void ZAddFriendContainer::playListEnterEffect(engine::Callback<engine::Node*> done)
{
    if (requests_->isVisible() || searches_->isVisible())
        requests_->playOnEnterEffect(std::move(done));
    else
        done(this);
}

void ZAddFriendContainer::playListExitEffect(engine::Callback<engine::Node*> done)
{
    if (requests_->isVisible() || searches_->isVisible())
        requests_->playOnExitEffect(std::move(done));
    else
        done(this);
}

// Clearing the box brings the requests back. With text in it the search list is shown before a
// search is sent, so it may be empty or still hold the last result.
void ZAddFriendContainer::editingEnded(engine::EditBox& box)
{
    showSearch(!box.text().empty());
}

void ZAddFriendContainer::searchCallBack(engine::Node*)
{
    if (!edit_ || edit_->text().empty())
        return;
    ZWaitUI::openWait();
    // The text is parsed as an unsigned number but sent as a signed 64-bit one, the type the other
    // messages here use for player ids.
    net::send(kSearchMsg, static_cast<int64_t>(ZUtility::strToUi64(edit_->text())));
}

// The status decides what follows it in the reply: 1 brings a refusal text, 2 a text for the
// prompt, 0 the record of the player found. On another value the method stops without reading
// further, and the list shown stays as it was.
void ZAddFriendContainer::searchMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    const int16_t status = reply->readShort();
    if (status == 1) {
        net::showRefusalText(reply->readStringFromServer());
        return;
    }
    if (status == 2) {
        if (auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkOnly)) {
            prompt->addString(ui::text("gaihaoyouyijingshinidehaoyou"), engine::kWhite);
            prompt->addString(reply->readStringFromServer(), engine::kWhite);
        }
        return;
    }
    if (status != 0)
        return;
    SFVFriendInfo record;
    record.resetInfo(reply);
    found_.push_back(record);
    // Replaces the earlier rows, so the list holds one result at a time.
    searchRows_ = {ZAddFriendItem::create(record, true)};
    fill(*searches_, searchRows_);
    showSearch(true);
}

// After a request has gone through, the row of that player is dropped from the results. When none
// is left, the box is emptied and the page returns to the incoming requests.
void ZAddFriendContainer::requestMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    const int16_t status = reply->readShort();
    if (status == 1) {
        net::showRefusalText(reply->readStringFromServer());
        return;
    }
    if (status != 0)
        return;
    const int64_t id = reply->readLong();
    std::erase_if(searchRows_, [id](const auto& row) { return row->playerId() == id; });
    fill(*searches_, searchRows_);
    if (searchRows_.empty()) {
        if (edit_)
            edit_->setText("");
        showSearch(false);
    }
}

// After status 0 come the verdict and then the player id; both must be read in this order. Only an
// accepted request refreshes the friend list, but the answered row goes in either case.
void ZAddFriendContainer::answerMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    const int16_t status = reply->readShort();
    if (status == 1) {
        net::showRefusalText(reply->readStringFromServer());
        return;
    }
    if (status != 0)
        return;
    const bool accepted = reply->readShort() == 1;
    const int64_t id = reply->readLong();
    ZFriendView* view = viewOf(this);
    if (accepted && view)
        view->refreshFriendListContainer();
    std::erase_if(requestRows_, [id](const auto& row) { return row->playerId() == id; });
    fill(*requests_, requestRows_);
    // Done after the row has been removed, and for refusals as well, since either answer settles a
    // request. The main scene's marks are refreshed even when no friend view was found.
    if (view)
        view->refreshRedPoints();
    if (auto* main = ZMainScene::getMainScene())
        main->refreshRedInfo();
}

void ZAddFriendContainer::heroMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    auto hero = std::make_unique<ZHero>(reply);
    // This reply carries no status: the hero is read straight from it, and an id of 0 means there
    // is nothing to show. Otherwise ownership passes to showOtherHero, so hero must not be used
    // afterwards.
    if (hero->id != 0)
        fblinks::showOtherHero(std::move(hero));
}
