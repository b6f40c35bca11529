/*
 * Builds the soul-stone panel from table rows found through one recruit key. The factory stores
 * the key alone, so a caller has to run createInitAll before anything shows. That pass looks up
 * the recruit, stone and hero rows, lays out the parts whose rows exist and collects the drop
 * rows. The collected rows reach the scroll page later, in onEnter. Touches are registered during
 * the build and released in onExit.
 */
#include "hero/iteminfo/ZItemInfo.h"

#include "ZData/objects/ZItem.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/iteminfo/ZDropSources.h"

namespace {

constexpr ElementId kBackdrop{180000};
constexpr ElementId kBg{180001};
constexpr ElementId kIcon{180002};
constexpr ElementId kName{180003};
constexpr ElementId kStoneBg{180004};
constexpr ElementId kFrame{180005};
constexpr ElementId kOwnedText{180006};
constexpr ElementId kOwned{180008};
constexpr ElementId kIntro{180010};
constexpr ElementId kDescription{180011};
constexpr ElementId kRule{180012};
constexpr ElementId kList{180013};
constexpr ElementId kRow{180014};
constexpr ElementId kClose{180018};
constexpr ElementId kBlack{180019};
constexpr ElementId kSourceText{180020};
constexpr ElementId kSourceTitle{180021};
constexpr engine::Color kYellow{255, 255, 0};

// The sprite is made 10 by 10 and scaled to the wanted size, so the 640 by 960 backdrop gets
// scales of 64 and 96.
engine::Sprite* block(engine::Node& parent, ElementId element, uint8_t alpha, engine::Size size)
{
    auto* sprite = ZUtility::createSprite(0, 0, 0, alpha, 10, 10);
    ui::place(*sprite, element);
    sprite->setScaleX(size.width / 10);
    sprite->setScaleY(size.height / 10);
    parent.addChild(sprite);
    return sprite;
}

// The element's point is the middle of the box, while the text is positioned half a width to the
// left and half a height up from it, at the box's top left corner.
ZRichText* textBox(engine::Node& parent, ElementId element, std::string_view text)
{
    const engine::Size box = ui::size(element);
    auto* rich = ZRichText::create(24, box, false, engine::Color{0, 0, 0});
    rich->setPosition(ui::point(element).x - box.width / 2, ui::point(element).y + box.height / 2);
    rich->addStringWithColor(heroscreens::withRichBreaks(text));
    parent.addChild(rich);
    return rich;
}

}

ZItemInfo* ZItemInfo::create(int recruitKey)
{
    auto* panel = engine::make<ZItemInfo>();
    panel->recruitKey_ = recruitKey;
    return panel;
}

void ZItemInfo::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZItemInfo::createInit1()
{
    // A second call returns here, so the touch registration, the sprites and the drop rows are not
    // added twice.
    if (built_)
        return;
    built_ = true;
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/heroDebris.plist", false);
    // The recruit row leads to the other two: its codes name the stone and the hero. Without it
    // both stay null, and the checks below leave their parts out.
    const auto* recruit = zstate::findRow<ZHeroRecruitTable>(static_cast<unsigned>(recruitKey_));
    const auto* stone = recruit ? zstate::findRow<ZItemTable>(static_cast<unsigned>(recruit->soulStoneCode)) : nullptr;
    const auto* hero = recruit ? zstate::findRow<ZHeroTable>(static_cast<unsigned>(recruit->heroCode)) : nullptr;
    block(*this, kBackdrop, 200, {640, 960});
    ui::addSprite(*this, kBg, "hdBigBg.png", ui::Fit::Stretch);
    block(*this, kBlack, 255, ui::size(kBlack));
    ui::addSprite(*this, kStoneBg, "hdDebrisBg.png", ui::Fit::Stretch);
    // A missing row leaves its part out; the close button is always there.
    if (hero && !hero->names.empty())
        ui::addLabel(*this, kName, hero->names.front(), {.size = 24, .color = kYellow});
    if (stone) {
        ui::addSprite(*this, kFrame, ZUtility::itemBoxPicture(stone->quality), ui::Fit::Stretch);
        ui::addSprite(*this, kIcon, stone->icon, ui::Fit::Stretch);
    }
    ui::addLabel(*this, kOwnedText, ui::text("yongyoushuliang"), {.size = 24});
    // With stacks of 5 and then 3 and a need of 10 the label reads (3/10). With no matching stack
    // owned_ stays 0.
    if (recruit) {
        // As the panel always has: the last stack met, not the sum the hero list shows.
        for (const auto& [id, item] : ZPlayerManager::instance()->player->items)
            if (item->itemCode == recruit->soulStoneCode)
                owned_ = item->count;
        auto* owned = ui::addLabel(*this, kOwned, ui::format("(%d/%d)", owned_, recruit->stoneNeed),
                                   {.size = 24, .color = kYellow, .anchor = {0, 0.5f}});
        // The label is anchored at its left edge, so moving it back by half the element's width
        // starts the text at the element's left border, however long the numbers are.
        owned->setPositionX(owned->position().x - ui::size(kOwned).width / 2);
    }
    ui::addSprite(*this, kIntro, "hdIntroSpr.png", ui::Fit::Stretch);
    if (hero)
        textBox(*this, kDescription, hero->rowText);
    ui::addSprite(*this, kRule, "hdFengGe.png", ui::Fit::Stretch);
    ui::addSprite(*this, kSourceTitle, "hdHuoDeSpr.png", ui::Fit::Stretch);
    // The flag decides how promptText is read: non-zero means a list of sources that become rows,
    // zero means plain text shown as it is. The page exists in the first case alone.
    if (stone && stone->promptListFlag != 0) {
        for (const auto& source : dropSourcesOf(stone->promptText))
            rows_.emplace_back(ZGoList::create(source, this));
        page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kList), ui::size(kRow));
        ui::place(*page_, kList);
        addChild(page_);
    } else if (stone) {
        textBox(*this, kSourceText, stone->promptText);
    }
    auto* close = ZButtonManager::createButton(ButtonType::ClosePopup, ui::point(kClose), ui::size(kClose),
                                               {this, &ZItemInfo::confirmBtnCallFunc}, ui::kScreenPriority);
    close->setName("itemInfoClose");
    addChild(close);
}

void ZItemInfo::onEnter()
{
    Node::onEnter();
    // page_ is null when the stone has plain text or no row. The page is handed raw pointers,
    // while rows_ keeps its own references to the rows.
    if (page_) {
        std::vector<ZScrollItem*> rows(rows_.begin(), rows_.end());
        page_->addItemList(rows);
    }
}

void ZItemInfo::onExit()
{
    unregisterTouch();
    Node::onExit();
}

// Claims the touch wherever it lands, not just on the panel's picture.
bool ZItemInfo::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZItemInfo::confirmBtnCallFunc(engine::Node* /*sender*/)
{
    removeThisNode();
}

void ZItemInfo::removeThisNode()
{
    removeFromParent(true);
}
