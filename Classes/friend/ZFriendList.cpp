/*
 * Shows the player's friends as scrolling rows and turns presses on them into requests to the
 * server. A row opens a wait overlay and sends its request; the reply goes to the list container,
 * which closes the overlay and handles the result. Rows are built from copies of the records in
 * player().friends, and refreshFriendList rebuilds them from there when the list enters the scene,
 * a gift dialog calls back or a friend is deleted. The container has to sit inside a ZFriendView
 * for the red points to follow, and it listens for replies from init until its destructor.
 */
#include "friend/ZFriendList.h"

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
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "friend/ZFriendView.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/info/ZMainHeroInf.h"

#include <algorithm>
#include <memory>

namespace {

constexpr ElementId kRow{151004};
constexpr ElementId kHeroBox{151005};
constexpr ElementId kHeroIcon{151006};
constexpr ElementId kHeroLevelBg{151007};
constexpr ElementId kHeroLevel{151008};
constexpr ElementId kStars{151009};
constexpr ElementId kStarGap{151010};
constexpr ElementId kNameBg{151011};
constexpr ElementId kLevel{151012};
constexpr ElementId kName{151013};
constexpr ElementId kFirstButton{151014};
constexpr ElementId kCountBg{151015};
constexpr ElementId kCountTitle{151016};
constexpr ElementId kCount{151017};
constexpr ElementId kSecondButton{151018};
constexpr ElementId kPage{151019};
constexpr ElementId kVip{151020};
constexpr ElementId kPower{151021};
constexpr ElementId kRowBg{151022};
constexpr ElementId kDelete{151023};
constexpr ZNetMsg kCollectMsg{3, 23};
constexpr ZNetMsg kCollectReplyMsg{3, 24};
constexpr ZNetMsg kGiveMsg{3, 25};
// Not the request's number plus one, as in the other pairs here: 25 is answered by 27.
constexpr ZNetMsg kGiveReplyMsg{3, 27};
constexpr ZNetMsg kDeleteMsg{3, 30};
constexpr ZNetMsg kDeleteReplyMsg{3, 31};
constexpr ZNetMsg kHeroMsg{6, 21};
constexpr ZNetMsg kHeroReplyMsg{6, 22};
constexpr engine::Color kGold{255, 240, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kYellow{255, 255, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

ZFriendView* viewOf(engine::Node* node)
{
    for (; node; node = node->parent())
        if (auto* view = dynamic_cast<ZFriendView*>(node))
            return view;
    return nullptr;
}

std::string friendName(int64_t playerId)
{
    // find gives a pointer to the stored entry, and the entry may itself be empty, so both are
    // tested. An id that is not among the friends gives an empty name.
    const auto* entry = player().friends.find(playerId);
    return entry && *entry ? (*entry)->name : std::string();
}

}

// --- Rows.

void ZFriendPlayerItem::addPlayerParts(const SFVFriendInfo& record, engine::Rect heroArea)
{
    engine::Node& row = *this;
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/friendView.plist", "pic/battleGroup.plist", "pic/heroCenter.plist"})
        sprites->addPlistFile(sheet, false);
    row.setContentSize(ui::size(kRow));
    fb::addFitted(row, kRowBg, "piItemBg.png");
    const auto* hero = ZStaticTableManager::instance()->getRecord<ZHeroTable>(static_cast<unsigned>(record.heroCode));
    if (hero) {
        fb::addFitted(row, kHeroBox, ZUtility::heroInSideBoxPicture(record.heroGrade), 1);
        // The grade comes from the server: one past the hero's head pictures shows the last.
        if (!hero->headIcons.empty()) {
            // Clamped at both ends: with 5 head pictures, grade 7 takes index 4 and grade -1 takes
            // index 0. The test for an empty list must come first, as size() - 1 would wrap round
            // to a huge index.
            const auto head =
                std::min<size_t>(static_cast<size_t>(std::max<int>(record.heroGrade, 0)), hero->headIcons.size() - 1);
            fb::addFitted(row, kHeroIcon, hero->headIcons[head], 2);
        }
        fb::addFitted(row, kHeroBox, ZUtility::heroOutSideBoxPicture(record.heroGrade), 3);
        fb::addFitted(row, kHeroLevelBg, "hcLvBg.png", 4);
        ui::addLabel(row, kHeroLevel, ui::format("%d", record.heroLevel), {.size = 22}, 5);
        auto* stars = ZStarUI::create(ZStarUI::ZStarUIType::Centred, std::max(0, int{record.heroStars}) + 1,
                                      ui::size(kStars), -ui::size(kStarGap).width, 0);
        ui::place(*stars, kStars);
        row.addChild(stars, 5);
        hasHero_ = true;
        heroRect_ = heroArea;
    }
    fb::addFitted(row, kNameBg, "piNameBg.png", 1);
    ui::addLabel(row, kLevel, ui::text("lvdian") + ui::format("%d", record.level),
                 {.size = 22, .color = kGold, .anchor = {0, 0.5f}}, 2);
    ui::addLabel(row, kName, record.name,
                 {.size = 24, .color = ZUtility::getColorFromVipLevel(record.vipLevel), .anchor = {0, 0.5f}}, 2);
}

void ZFriendPlayerItem::OnClickBefore(const engine::Touch& touch)
{
    const engine::Point inRow = convertToNodeSpace(touch.location);
    // Set afresh at each touch and left alone by OnClickAfter, so OnClick can still read where the
    // press began after the cover is gone. The touch is converted first because heroRect_ is in
    // the row's own coordinates.
    heroPressed_ = hasHero_ && heroRect_.contains(inRow);
    // A cover already up is kept: overwriting cover_ would lose the handle by which OnClickAfter
    // removes the old one, and the hero would stay dark.
    if (!heroPressed_ || cover_)
        return;
    cover_ = fb::blackCover(heroRect_.size, 125);
    cover_->setPosition(heroRect_.center());
    addChild(cover_, 20);
}

void ZFriendPlayerItem::OnClickAfter()
{
    if (cover_)
        cover_->removeFromParent();
    cover_ = nullptr;
}

ZFriendListItem* ZFriendListItem::create(const SFVFriendInfo& record)
{
    auto* row = engine::make<ZFriendListItem>();
    row->init(record);
    return row;
}

void ZFriendListItem::init(const SFVFriendInfo& record)
{
    playerId_ = record.playerId;
    record_ = record;
    setName("friendRow" + std::to_string(playerId_));
    addPlayerParts(record, engine::Rect::around(ui::point(kHeroBox), ui::size(kHeroBox)));
    if (record.canGive == 1) {
        give_ = ui::addButton(*this, kFirstButton, ButtonType::GiveGift, {this, &ZFriendListItem::giveButtonCallBack});
        give_->setName("give" + std::to_string(playerId_));
    }
    // The collect button takes the first place when there is no give button: canGive 0 with
    // giftToCollect 1 uses kFirstButton, both at 1 use kSecondButton. A button that is not made
    // leaves its field null, which giveButton() and collectButton() then return.
    if (record.giftToCollect == 1) {
        collect_ = ui::addButton(*this, record.canGive == 1 ? kSecondButton : kFirstButton, ButtonType::CollectGift,
                                 {this, &ZFriendListItem::getButtonCallBack});
        collect_->setName("collect" + std::to_string(playerId_));
    }
    auto* vip = ZNumberManager::createNumber(static_cast<ZNMNumBase::ENMNBType>(15), ui::format("v%d", record.vipLevel),
                                             24, ZNMNumBase::ENMNBDirection::Centred);
    ui::place(*vip, kVip);
    addChild(vip, 2);
    ui::addLabel(*this, kPower, ui::text("zongzhanli") + ui::format("%lld", static_cast<long long>(record.combatPower)),
                 {.size = 24, .color = kGold, .anchor = {0, 0.5f}}, 2);
    ui::addButton(*this, kDelete, ButtonType::Delete, {this, &ZFriendListItem::deleteButtonCallBack})
        ->setName("delete" + std::to_string(playerId_));
}

void ZFriendListItem::counterUsedUp()
{
    auto* prompt = ZPBPUpPrompt::create(ZPBPUpPrompt::VipTooLow, {});
    prompt->backType = static_cast<int32_t>(ZUtility::EZU_BackType::Friends);
    prompt->backParams = {"0"};
    // The prompt is hung on the list page, not on this row, because a refresh drops the rows and
    // builds new ones. Outside a ZFriendView there is no page and it is not shown.
    ZFriendView* view = viewOf(this);
    if (auto* page = view ? view->friendList() : nullptr)
        page->addChild(prompt, 100);
}

void ZFriendListItem::giveButtonCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    // With the allowance used up nothing is sent, and the wait overlay must not open either, since
    // it is the reply's handler that closes it.
    if (player().giftsToGive <= 0) {
        counterUsedUp();
        return;
    }
    ZWaitUI::openWait();
    net::send(kGiveMsg, int64_t{playerId_});
}

void ZFriendListItem::getButtonCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    if (player().giftsToReceive <= 0) {
        counterUsedUp();
        return;
    }
    ZWaitUI::openWait();
    net::send(kCollectMsg, int64_t{playerId_});
}

void ZFriendListItem::deleteButtonCallBack(engine::Node*)
{
    if (!isCanClick())
        return;
    if (auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkCancel, {this, &ZFriendListItem::confirmDelete}))
        prompt->addString(ui::text("shifouyaoshanchuciyingxiong"), {255, 0, 0});
}

void ZFriendListItem::confirmDelete(engine::Node*)
{
    ZWaitUI::openWait();
    net::send(kDeleteMsg, int64_t{playerId_});
}

void ZFriendListItem::OnClick()
{
    if (!heroPressed_)
        return;
    // The friend is looked up again at the click, so the hero id is the stored one rather than
    // that of the row's copy, and for a friend no longer stored nothing is sent.
    const auto* entry = player().friends.find(playerId_);
    if (!entry || !*entry)
        return;
    ZWaitUI::openWait();
    net::send(kHeroMsg, int64_t{playerId_}, int64_t{(*entry)->heroId});
}

// --- The list.

ZFriendListContainer* ZFriendListContainer::create()
{
    auto* list = engine::make<ZFriendListContainer>();
    list->init();
    return list;
}

void ZFriendListContainer::init()
{
    setName("friendList");
    ZSpriteManager::instance()->addPlistFile("pic/friendView.plist", false);
    // The cell size is kRow, the same size addPlayerParts gives each row; change them together.
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    ui::place(*page_, kPage);
    addChild(page_);
    fb::addFitted(*this, kCountBg, "piNumBg.png");
    fb::addFitted(*this, kCountTitle, "fvItemNum.png", 1);
    count_ =
        ZNumberManager::createNumber(static_cast<ZNMNumBase::ENMNBType>(11), ui::format("0/%d", player().maxFriends),
                                     22, ZNMNumBase::ENMNBDirection::Centred);
    ui::place(*count_, kCount);
    addChild(count_, 1);
    // Handlers are registered under the message id with a bare pointer to this list. The
    // destructor goes through the same four ids, so a handler added here needs its id there too,
    // or a late reply could reach a destroyed object.
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kCollectReplyMsg.id(), this, &ZFriendListContainer::getStaminaMsgFunc);
    net->addNetMsgFunc(kGiveReplyMsg.id(), this, &ZFriendListContainer::giveStaminaMsgFunc);
    net->addNetMsgFunc(kDeleteReplyMsg.id(), this, &ZFriendListContainer::deleteFriendMsgFunc);
    net->addNetMsgFunc(kHeroReplyMsg.id(), this, &ZFriendListContainer::friendHeroMsgFunc);
}

ZFriendListContainer::~ZFriendListContainer()
{
    if (auto* net = ZNetManager::existing())
        for (const ZNetMsg msg : {kCollectReplyMsg, kGiveReplyMsg, kDeleteReplyMsg, kHeroReplyMsg})
            net->removeNetMsgFunc(msg.id());
}

void ZFriendListContainer::onEnter()
{
    engine::Node::onEnter();
    // Filled here and not in init, since create() returns before the list has a parent and viewOf
    // would find no view whose red points to refresh.
    refreshFriendList();
}

bool ZFriendListContainer::giftWaiting()
{
    // Both conditions are needed: with giftsToReceive at 0, three waiting gifts still give no red
    // point. It reads only the player's data, so the view can ask without any rows.
    if (player().giftsToReceive < 1)
        return false;
    for (const auto& [id, record] : player().friends)
        if (record && record->giftToCollect == 1)
            return true;
    return false;
}

void ZFriendListContainer::refreshFriendList()
{
    rows_.clear();
    for (const auto& [id, record] : player().friends)
        if (record)
            rows_.push_back(ZFriendListItem::create(*record));
    // Rows with a gift waiting first; among equal gift marks the stronger first.
    for (size_t a = 0; a + 1 < rows_.size(); ++a)
        for (size_t b = a + 1; b < rows_.size(); ++b) {
            const SFVFriendInfo& x = rows_[a]->record();
            const SFVFriendInfo& y = rows_[b]->record();
            // Each pass brings the best remaining row to position a. For (gift, power) A(0, 900),
            // B(1, 100), C(1, 500): B passes A, C passes B, and the next pass moves B before A,
            // giving C, B, A.
            const bool giftFirst = x.giftToCollect != y.giftToCollect && y.giftToCollect == 1;
            const bool stronger = x.giftToCollect == y.giftToCollect && y.combatPower > x.combatPower;
            if (giftFirst || stronger)
                std::swap(rows_[a], rows_[b]);
        }
    std::vector<ZScrollItem*> items(rows_.begin(), rows_.end());
    page_->addItemList(items);
    // Done after addItemList, since the position applies to the new rows. Once a gift has been
    // given the list returns to the saved place; the flag holds until a gift is collected, so
    // later refreshes restore it too.
    if (lastWasGift_)
        if (auto* main = ZMainScene::getMainScene())
            page_->setPosPercent(main->scrollPosPercent);
    count_->setNumber(ui::format("%d/%d", static_cast<int>(player().friends.size()), player().maxFriends));
    if (auto* view = viewOf(this))
        view->refreshRedPoints();
}

void ZFriendListContainer::playListEnterEffect(engine::Callback<engine::Node*> done)
{
    page_->playOnEnterEffect(std::move(done));
}

void ZFriendListContainer::playListExitEffect(engine::Callback<engine::Node*> done)
{
    page_->playOnExitEffect(std::move(done));
}

void ZFriendListContainer::refreshAfterDialog(engine::Node*)
{
    refreshFriendList();
}

void ZFriendListContainer::getStaminaMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    lastWasGift_ = false;
    // The buffer is read in sequence: the friend id as a long, then the amount and what is left as
    // shorts. Reordering these lines would shift the values.
    const int64_t friendId = reply->readLong();
    const int16_t amount = reply->readShort();
    const int16_t left = reply->readShort();
    if (auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {this, &ZFriendListContainer::refreshAfterDialog})) {
        prompt->addString(ui::text("ninyijinglingqule"), engine::kWhite);
        prompt->addString(friendName(friendId), kGreen);
        prompt->addString(ui::text("zengsongde"), engine::kWhite);
        prompt->addString(ui::format("%d", amount), kYellow);
        prompt->addString(ui::text("diantili"), engine::kWhite);
        prompt->addString(ui::text("njthkyzlq"), engine::kWhite);
        prompt->addString(ui::format("%d", left), kYellow);
        prompt->addString(ui::text("citili"), engine::kWhite);
    }
    if (auto* main = ZMainScene::getMainScene())
        main->refreshRedInfo();
}

void ZFriendListContainer::giveStaminaMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    // Set before the dialog opens, because its callback runs refreshFriendList, which reads the
    // flag to decide whether to restore the scroll position.
    lastWasGift_ = true;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    const int64_t friendId = reply->readLong();
    const int16_t amount = reply->readShort();
    const int16_t left = reply->readShort();
    if (auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {this, &ZFriendListContainer::refreshAfterDialog})) {
        prompt->addString(ui::text("ninyijingwei"), engine::kWhite);
        prompt->addString(friendName(friendId), kGreen);
        prompt->addString(ui::text("zengsongle"), engine::kWhite);
        prompt->addString(ui::format("%d", amount), kYellow);
        prompt->addString(ui::text("diantili"), engine::kWhite);
        prompt->addString(ui::text("njthkyzzs"), engine::kWhite);
        prompt->addString(ui::format("%d", left), kYellow);
        prompt->addString(ui::text("citili"), engine::kWhite);
    }
}

void ZFriendListContainer::deleteFriendMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    // No dialog here, so the rows are rebuilt at once, from player().friends and not from the
    // reply.
    refreshFriendList();
}

void ZFriendListContainer::friendHeroMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // No refusal code is read first here; the hero is built straight from the buffer. An id of 0
    // is taken as no hero and the object is dropped, otherwise its ownership passes to
    // showOtherHero.
    auto hero = std::make_unique<ZHero>(reply);
    if (hero->id != 0)
        fblinks::showOtherHero(std::move(hero));
}
