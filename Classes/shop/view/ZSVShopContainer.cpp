/*
 * Fills a vertical scroll page with one row per quick-buy good and opens the matching buy prompt
 * from a row's button. The constructor reads the table and keeps the rows in rows_; onEnter hands
 * them to the page, which also plays the enter and exit effects that ZShopView asks for. Each row
 * remembers the id and kind of its good, and the kind decides both the double-event mark and the
 * prompt that opens.
 */
#include "shop/view/ZSVShopContainer.h"

#include "ZData/rows/ZShopRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopTables.h"

namespace {

constexpr ElementId kView{175001};
constexpr ElementId kItem{175002};
constexpr ElementId kBackground{175003};
constexpr ElementId kFrame{175004};
constexpr ElementId kIcon{175005};
constexpr ElementId kName{175006};
constexpr ElementId kDoubleText{175007};
constexpr ElementId kHotMark{175008};
constexpr ElementId kBuy{175010};

/// The quick-buy back record: the shop on its quick-buy tab.
constexpr int kBackToShopList = 29;

/// The double event of each kind of good.
int doubleEventOf(int32_t kind)
{
    // Kinds without a double event give -1, which resetShowInfo tests for before it asks the
    // player about the event.
    switch (kind) {
    case 1: return ZPlayer::StaminaPurchase;
    case 2: return ZPlayer::GoldPurchase;
    case 3: return ZPlayer::EnergyPurchase;
    default: return -1;
    }
}

}

ZSVShopItem* ZSVShopItem::create()
{
    auto* row = engine::make<ZSVShopItem>();
    row->setContentSize(ui::size(kItem));
    return row;
}

void ZSVShopItem::resetShowInfo(const ZShopTable* row)
{
    // Clearing the children first lets the same row be filled again without doubling its pictures.
    // A null table row leaves it empty, with the id and kind it had before.
    removeAllChildren(true);
    if (!row)
        return;
    id_ = row->id;
    kind_ = row->goodKind;
    // The row's elements hang off its own element, whose centre is the row's origin.
    ui::addSprite(*this, kBackground, "pic/rewardUI.plist,piYellowBg.png", ui::Fit::Stretch);
    if (auto* frame = ZUtility::getItemBox(row->quality)) {
        ui::place(*frame, kFrame);
        shoplook::fitTo(*frame, ui::size(kFrame));
        addChild(frame);
    }
    ui::addSprite(*this, kIcon, row->icon, ui::Fit::Stretch);
    ui::addLabel(*this, kName, row->name, {.size = 24, .anchor = {0, 0.5f}});
    const int event = doubleEventOf(kind_);
    // The mark is decided when the row is filled, so an event that starts or ends later shows only
    // after the next resetShowInfo.
    if (event >= 0 && ZPlayerManager::instance()->player->getActiveIsDouble(event)) {
        ui::addSprite(*this, kHotMark, "pic/shopView.plist,pihotIcon.png");
        ui::addLabel(*this, kDoubleText, ui::text("huodongqijiangoumaishuangbei"),
                     {.size = 22, .color = {255, 230, 0}, .anchor = {0, 0.5f}});
    }
    auto* buy = ui::addButton(*this, kBuy, ButtonType::BuyGoods, {this, &ZSVShopItem::buyCallback});
    if (buy)
        buy->setName("shopBuy" + std::to_string(id_));
}

void ZSVShopItem::buyCallback(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // Energy is the starting value and stays for kind 3; the branches below change it only for
    // kinds 1 and 2.
    ZPublicBuyPrompt::EZPBPType kind = ZPublicBuyPrompt::Energy;
    if (kind_ == 1) {
        // Full stamina is refused with a message before any prompt opens: 120 of 120 is refused,
        // 119 of 120 is not. Gold and energy have no such limit here.
        if (player.stamina >= player.maxStamina) {
            shoplook::toast(ui::text("nidetilizhiyimam"), 0);
            return;
        }
        kind = ZPublicBuyPrompt::Stamina;
    } else if (kind_ == 2) {
        kind = ZPublicBuyPrompt::Gold;
    }
    if (auto* prompt = ZPublicBuyPrompt::show(kind, {})) {
        // The back record can only be set on a prompt that was really opened, hence the null
        // check.
        prompt->backType = kBackToShopList;
        prompt->backParams.clear();
    }
}

ZSVShopContainer* ZSVShopContainer::create()
{
    return engine::make<ZSVShopContainer>();
}

ZSVShopContainer::ZSVShopContainer()
{
    setName("shopList");
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kItem));
    ui::place(*page_, kView);
    addChild(page_);
    // Keys 1, 2, ... up to the row count; a missing key is asked again until the guard ends the walk, so the list
    // stops at the first gap.
    const size_t count = shoptables::rowCount<ZShopTable>();
    unsigned key = 1;
    // If five rows have the keys 1, 2, 3, 5 and 6, three are listed and the other 97 look-ups all
    // ask for key 4. The same guard limits a list without gaps to 100 rows.
    for (int lookUps = 0; lookUps < kMaxLookUps && key <= count; ++lookUps) {
        const auto* row = zstate::findRow<ZShopTable>(key);
        if (!row)
            continue;
        auto* item = ZSVShopItem::create();
        item->resetShowInfo(row);
        rows_.emplace_back(item);
        ++key;
    }
}

ZSVShopContainer::~ZSVShopContainer() = default;

void ZSVShopContainer::onEnter()
{
    Node::onEnter();
    // rows_ keeps the owning references; the page is given a list of plain base-class pointers
    // made from them.
    std::vector<ZScrollItem*> rows(rows_.begin(), rows_.end());
    page_->addItemList(rows);
}

void ZSVShopContainer::playListEnterEffect(ZSenderCallback done)
{
    page_->playOnEnterEffect(std::move(done));
}

void ZSVShopContainer::playListExitEffect(ZSenderCallback done)
{
    page_->playOnExitEffect(std::move(done));
}

void ZSVShopContainer::stopListEffects()
{
    page_->stopEnterAndExitEffect();
}
