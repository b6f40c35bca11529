// The rows of the rules popup: all rule lines in one item, and one player of the draw ranking.
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kRulesView{199030};
constexpr ElementId kLineBox{199033};
constexpr ElementId kLineStart{199034};
constexpr ElementId kNumberEnd{199037};
constexpr engine::Color kRuleColour{255, 238, 180};
constexpr int kRuleFontSize = 22;
constexpr float kLineSpacing = 16;

constexpr ElementId kRowBackground{219005};
constexpr ElementId kRowRank{219006};
constexpr ElementId kRowPlayer{219007};
constexpr ElementId kRowPaid{219008};
constexpr ElementId kPaidBox{131025};
constexpr int kTopRanksWithPictures = 3;

/// The height that the lines of a rich text take.
float blockHeight(const ZRichText& text)
{
    // The pen moves down from 0 as lines are added, so its y is subtracted. At font size 22, a pen
    // at 0 gives 22 and a pen at -22 gives 44.
    return static_cast<float>(text.fontSize()) - text.pen().y;
}

}

ZArenaRaceExplainItem* ZArenaRaceExplainItem::create(const std::vector<std::string>& lines)
{
    auto* item = engine::make<ZArenaRaceExplainItem>();
    item->layOut(lines);
    return item;
}

// The item is at least as tall as the view; a taller one starts its first line at its own top.
void ZArenaRaceExplainItem::layOut(const std::vector<std::string>& lines)
{
    const engine::Size box = ui::size(kLineBox);
    const engine::Size view = ui::size(kRulesView);
    // The upper edge of the line box, measured from the view's centre.
    const float top = ui::point(kLineBox).y + box.height / 2;
    std::vector<ZRichText*> texts;
    y_ = top;
    for (const std::string& line : lines) {
        auto* text = ZRichText::create(kRuleFontSize, box, false, engine::kBlack);
        text->addString(ZUtility::GBKToUTF8(line), kRuleColour);
        // The same step is used in the second pass; if the two differ, the lines no longer fit the
        // computed height.
        y_ -= blockHeight(*text) + kLineSpacing;
        texts.push_back(text);
    }
    // Distance from the view's upper edge down to the end of the last line, including its spacing.
    // With a view 400 high, top at 180 and ten lines taking 60 each, y_ ends at -420 and the
    // height is 620.
    const float height = view.height / 2 - y_;
    size_ = {view.width, height > view.height ? height : view.height};
    setContentSize(size_);

    // The item's origin is its centre, so extra height moves its upper edge up by half the excess.
    // In the example above that is 110: the first line starts at 290, still 20 below the edge at
    // 310, just as 180 is 20 below 200.
    y_ = top + (size_.height > view.height ? (size_.height - view.height) / 2 : 0);
    const float textX = ui::point(kLineStart).x;
    const float numberX = ui::point(kNumberEnd).x - kRuleFontSize;
    int number = 0;
    for (ZRichText* text : texts) {
        text->setAnchorPoint({0, 1});
        text->setPosition(textX, y_);
        addChild(text);
        auto* label = engine::Label::create(ui::format("%d.  ", ++number), ui::kFont, kRuleFontSize);
        label->setColor(kRuleColour);
        label->enableShadow(ui::kShadowOffset);
        // Anchored at the right, so numbers of one and two digits end at the same x beside their
        // text.
        label->setAnchorPoint({1, 1});
        label->setPosition(numberX, y_ + 3);
        addChild(label);
        y_ -= blockHeight(*text) + kLineSpacing;
    }
}

ZArenaRaceExplainItem2* ZArenaRaceExplainItem2::create(int rank, int playerId, int paid)
{
    auto* row = engine::make<ZArenaRaceExplainItem2>();
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroDebris.plist", false);
    ui::addSprite(*row, kRowBackground, "hdListBg.png", ui::Fit::Stretch);
    sprites->addPlistFile("pic/arenaUI.plist", false);
    // Rank 0 has a picture of its own. Ranks 1 to 3 build a frame name from the number, such as
    // arnNum2st.png for 2, so these names must match the sheet. From 4 on the rank is drawn with
    // digits.
    if (rank == 0) {
        ui::addSprite(*row, kRowRank, "arnWU.png");
    } else if (rank <= kTopRanksWithPictures) {
        ui::addSprite(*row, kRowRank, ui::format("arnNum%dst.png", rank));
    } else {
        auto* digits = ZNumberManager::createNumber(ZNumberManager::ENMNBType::Rank, int64_t{rank}, 36,
                                                    ZNumberManager::ENMNBDirection::FromRight);
        ui::place(*digits, kRowRank);
        row->addChild(digits);
    }
    ui::addLabel(*row, kRowPlayer, ui::format("ID:%d", playerId), {.size = 24, .anchor = {0, 0.5f}});
    auto* text = ZRichText::create(24, ui::size(kPaidBox), false, engine::kBlack);
    text->addStringWithColor(ui::textf("timedrawrankpay", paid));
    const engine::Point at = ui::point(kRowPaid);
    // Raised by half the element's height, so the text starts at the element's upper edge and not
    // at its middle.
    text->setPosition(at.x, at.y + ui::size(kRowPaid).height / 2);
    row->addChild(text);
    return row;
}
