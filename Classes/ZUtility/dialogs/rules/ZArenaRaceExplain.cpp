/*
 * Builds a popup that shows either the given texts or a ranking read from the player's welfare
 * data. Both factories store the texts and call addFrame for the cover, panel and close button,
 * then add a scroll page, which page_ remembers. The button leads through closeCallBack and
 * closeSelf to removal from the parent. Touch handling starts in addFrame, during creation, and
 * ends in onExit.
 */
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"

#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"

namespace {

constexpr ElementId kRulesPopup{199027};
constexpr ElementId kRulesTitle{199029};
constexpr ElementId kRulesView{199030};
constexpr ElementId kRulesClose{199032};
constexpr ElementId kRankingPopup{219001};
constexpr ElementId kRankingTitle{219002};
constexpr ElementId kRankingView{219003};
constexpr ElementId kRankingRow{219004};
constexpr ElementId kRankingClose{219009};
constexpr uint8_t kCoverAlpha = 200;

}

ZArenaRaceExplain* ZArenaRaceExplain::create(const std::vector<std::string>& lines)
{
    auto* popup = engine::make<ZArenaRaceExplain>();
    popup->lines_ = lines;
    popup->addFrame(kRulesPopup.value, kRulesClose.value);
    popup->buildRules();
    return popup;
}

// The texts are kept for lines() but don't reach the ranking. A kind other than kDrawRanking adds
// no page, so scrollPage() stays null.
ZArenaRaceExplain* ZArenaRaceExplain::create(int kind, const std::vector<std::string>& lines)
{
    auto* popup = engine::make<ZArenaRaceExplain>();
    popup->lines_ = lines;
    popup->addFrame(kRankingPopup.value, kRankingClose.value);
    if (kind == kDrawRanking)
        popup->buildDrawRanking();
    return popup;
}

// The two element numbers are what sets the variants' frames apart. With the popup standing on an
// element at (100, 50), the cover goes to (-100, -50), which cancels that offset.
void ZArenaRaceExplain::addFrame(int popupElement, int closeElement)
{
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/battleImage.plist", false);
    // The popup stands on its element; the cover stands on the screen's centre.
    dialogs::addScreenCover(*this, kCoverAlpha, -ui::point(ElementId(popupElement)));
    if (auto* panel = sprites->spriteFromPlistFile("biBg.png"))
        addChild(panel);
    const ElementId close(closeElement);
    auto* button = ZButton::create(ui::point(close), ui::size(close), sprites->spriteFromPlistFile("pbButtonBg26.png"),
                                   sprites->spriteFromPlistFile("pbButtonText40.png"),
                                   {this, &ZArenaRaceExplain::closeCallBack}, ui::kScreenPriority);
    button->setName("rulesClose");
    addChild(button);
}

void ZArenaRaceExplain::buildRules()
{
    ui::addSprite(*this, kRulesTitle, "piRulesText.png");
    auto* item = ZArenaRaceExplainItem::create(lines_);
    // The page scrolls a single item, so the item's own laid-out size serves as the cell size. The
    // item must therefore be laid out before the page is made.
    auto* page = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kRulesView), item->getItemSize());
    page->addItemList({item});
    ui::place(*page, kRulesView);
    addChild(page);
    page_ = page;
}

void ZArenaRaceExplain::buildDrawRanking()
{
    ui::addSprite(*this, kRankingTitle, "pic/welfareLimitTime.plist,welLTRankText.png");
    std::vector<ZScrollItem*> rows;
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // Without welfare data the list stays empty, yet the page is still created and page_ is set.
    if (player.welfare) {
        int rank = 0;
        // Ranks follow the stored order, starting at 1; nothing is sorted here. Two entries with
        // equal values still get different ranks.
        for (const auto& entry : player.welfare->ranks)
            rows.push_back(ZArenaRaceExplainItem2::create(++rank, entry.playerId, entry.value));
    }
    auto* page = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kRankingView), ui::size(kRankingRow));
    page->addItemList(rows);
    ui::place(*page, kRankingView);
    addChild(page);
    page_ = page;
}

void ZArenaRaceExplain::closeCallBack(engine::Node* /*sender*/)
{
    closeSelf();
}

void ZArenaRaceExplain::closeSelf()
{
    removeFromParent(true);
}

// Claims every touch wherever it lands, which keeps it from the screen below.
bool ZArenaRaceExplain::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZArenaRaceExplain::onExit()
{
    // Off the scene it must not go on swallowing the screen's touches.
    unregisterTouch();
    Node::onExit();
}
