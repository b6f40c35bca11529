/*
 * Builds the battle's loading screen: a random background stretched to the screen, a progress bar
 * and a random tip. showLoading makes the node and gives null if init fails, and setScrollBarPer
 * then moves the bar as loading goes on. The background and the tip are left out when their data
 * is missing.
 */
#include "ZBattle/ZBattleLoading.h"

#include "ZData/rows/ZGuideRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"

#include <cstdlib>

namespace {

constexpr ElementId kBar{191001};
constexpr ElementId kText{191002};
constexpr ElementId kTip{191003};
constexpr int kPictures = 6;

}

ZBattleLoading* ZBattleLoading::showLoading()
{
    auto* loading = engine::make<ZBattleLoading>();
    return loading->init() ? loading : nullptr;
}

bool ZBattleLoading::init()
{
    // The platform's generator: the picture and the tip touch nothing of the battle's result.
    const long picture = lrand48() % kPictures + 1;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile(ui::format("pic/battleLoading%d.plist", static_cast<int>(picture)), false);
    sprites->addPlistFile("pic/battle.plist", false);
    if (auto* back = sprites->spriteFromPlistFile(ui::format("blBg%d.png", static_cast<int>(picture)))) {
        const engine::Size screen = ui::size(ElementId{102000});
        // Each axis is scaled on its own, so the picture fills the screen but may change its
        // proportions.
        back->setScaleX(screen.width / back->contentSize().width);
        back->setScaleY(screen.height / back->contentSize().height);
        addChild(back);
    }
    bar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::BattleLoading, 0, ui::size(kBar));
    if (bar_) {
        ui::place(*bar_, kBar);
        addChild(bar_, 1);
    }
    ui::addSprite(*this, kText, "blText.png", ui::Fit::Stretch);
    const auto& tips = ZStaticTableManager::instance()->getTable<ZTipsTable>().getRecord();
    if (tips.size() > 0) {
        const long key = lrand48() % static_cast<long>(tips.size()) + 1;
        const ZTipsTable* row = tips.find(static_cast<unsigned>(key));
        // The key assumes ids running from 1 to the table's size. If there is a gap, the first row
        // is used, which exists because the table is not empty.
        if (!row)
            row = (*tips.begin()).second;
        auto* tip = ZRichText::create(22, ui::size(kTip), false, engine::kWhite);
        // The rich text breaks lines at a backslash and an n; a tip may hold real line breaks.
        std::string text = ZUtility::GBKToUTF8(row->text);
        // One character becomes two, so the search goes on two places later, just behind the
        // inserted pair.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        tip->addString(text, engine::kWhite);
        const engine::Point at = ui::point(kTip);
        const engine::Size box = ui::size(kTip);
        // Moves from the centre of the box to its upper left corner: centre (300, 100) with a 200
        // by 40 box gives (200, 120).
        tip->setPosition(at.x - box.width / 2, at.y + box.height / 2);
        addChild(tip, 1);
    }
    return true;
}

void ZBattleLoading::setScrollBarPer(float fraction, bool animate, engine::Callback<engine::Node*> done)
{
    if (bar_)
        bar_->percentValue(fraction, animate, std::move(done));
}
