// The rules popup: numbered lines laid out from the top of a list at least as tall as its view, which scrolls when
// the lines are many, its close button, and the touches it lets go of once closed; and the draw ranking.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "engine/render/Sprite.h"

namespace dialogtest {
namespace {

// The expected places below come from these layout elements through ui::point and ui::size, so the
// checks follow the layout data instead of repeating its numbers.
constexpr ElementId kPopup{199027};
constexpr ElementId kView{199030};
constexpr ElementId kLineBox{199033};
constexpr ElementId kLineStart{199034};
constexpr ElementId kNumberEnd{199037};

class Rules : public DialogTest {
protected:
    /// As a screen on the main layer, which stands on the screen's centre, shows it.
    ZArenaRaceExplain* show(ZArenaRaceExplain* popup, ElementId at = kPopup)
    {
        popup->setPosition(engine::Point(320, 480) + ui::point(at));
        scene().addChild(popup, 100);
        // A tenth of a second of frames runs before a test looks at the popup or taps it.
        player.wait(0.1);
        return popup;
    }

    // All the numbered lines stand in one row of the scroll page, so the front row is the whole
    // list. The popup must have a scroll page whose first row is a ZArenaRaceExplainItem, because
    // the result of the cast is dereferenced directly.
    static ZArenaRaceExplainItem& itemOf(const ZArenaRaceExplain& popup)
    {
        return *dynamic_cast<ZArenaRaceExplainItem*>(popup.scrollPage()->rows().front());
    }

    // Splits the children in two by comparing "is a rich text" with the flag: true gives the rule
    // texts, false gives everything else, which in these items is the number labels. Child order
    // is kept, so entry k of one list belongs to entry k of the other.
    static std::vector<const engine::Node*> childrenOf(const engine::Node& node, bool richTexts)
    {
        std::vector<const engine::Node*> found;
        for (const auto& child : node.children())
            if ((dynamic_cast<const ZRichText*>(child.get()) != nullptr) == richTexts)
                found.push_back(child.get());
        return found;
    }

    static std::vector<std::string> lines(int count)
    {
        std::vector<std::string> all;
        // Counts from 1 so that the number inside the text matches the label beside it. The
        // doubled backslash puts a backslash and an n into the string, not a line break.
        for (int k = 1; k <= count; ++k)
            all.push_back("Win a battle to climb a step;\\nlose one and you slide back. Rule " + std::to_string(k));
        return all;
    }
};

TEST_F(Rules, AFewLinesKeepTheViewsHeightAndStartAtTheTopOfTheFirstLinesBox)
{
    auto* popup = show(ZArenaRaceExplain::create({"Challenge up to five times a day.", "Rewards come at midnight."}));
    const auto& item = itemOf(*popup);
    EXPECT_EQ(item.getItemSize(), ui::size(kView));
    const auto texts = childrenOf(item, true);
    ASSERT_EQ(texts.size(), 2u);
    // The element's point is its centre, so half its height is added to reach the top edge, with y
    // growing upwards.
    const float top = ui::point(kLineBox).y + ui::size(kLineBox).height / 2;
    EXPECT_EQ(texts[0]->position(), engine::Point(ui::point(kLineStart).x, top));
    // The next line starts under the first: its height plus 16.
    const auto& first = dynamic_cast<const ZRichText&>(*texts[0]);
    // The height is 22 less the pen's y, which goes below 0 as a text wraps. With the pen at 0 the
    // second text starts 22 + 16 = 38 points lower.
    EXPECT_EQ(texts[1]->position().y, top - (22 - first.pen().y) - 16);

    const auto numbers = childrenOf(item, false);
    ASSERT_EQ(numbers.size(), 2u);
    const auto& one = dynamic_cast<const engine::Label&>(*numbers[0]);
    EXPECT_EQ(one.string(), "1.  ");
    // With the anchor in the top right corner a longer number such as "30." grows to the left, and
    // its distance from the text stays the same.
    EXPECT_EQ(one.anchorPoint(), engine::Point(1, 1));
    EXPECT_EQ(one.position(), engine::Point(ui::point(kNumberEnd).x - 22, top + 3));
    EXPECT_TRUE(player.sees("Challenge up to five times a day."));
    player.shoot("rules");
}

TEST_F(Rules, ManyLinesMakeATallerListThatStartsAtItsOwnTopAndScrolls)
{
    auto* popup = show(ZArenaRaceExplain::create(lines(30)));
    const auto& item = itemOf(*popup);
    const engine::Size view = ui::size(kView);
    ASSERT_GT(item.getItemSize().height, view.height);
    const auto texts = childrenOf(item, true);
    ASSERT_EQ(texts.size(), 30u);
    const float top = ui::point(kLineBox).y + ui::size(kLineBox).height / 2;
    // The item is centred on its place, so extra height goes half up and half down: a list 200
    // points taller than the view starts 100 points higher.
    EXPECT_EQ(texts[0]->position().y, top + (item.getItemSize().height - view.height) / 2);
    EXPECT_EQ(dynamic_cast<const engine::Label&>(*childrenOf(item, false).back()).string(), "30.  ");
    EXPECT_TRUE(player.sees("1.  "));
    EXPECT_FALSE(player.sees("30.  ")) << "below the view until scrolled";

    const engine::Point middle = engine::Point(320, 480) + ui::point(kPopup) + ui::point(kView);
    // Each drag moves the finger up 400 points, 2400 in total, to bring the end of the list into
    // view. The wait after the loop lets the scrolling come to rest.
    for (int k = 0; k < 6; ++k)
        player.drag(middle + engine::Point(0, -200), middle + engine::Point(0, 200));
    player.wait(2);
    EXPECT_TRUE(player.sees("30.  "));
    EXPECT_FALSE(player.sees("1.  "));
    player.shoot("rules-scrolled");
    EXPECT_EQ(catcher->touches, 0) << "the drags stayed in the popup";
}

TEST_F(Rules, CloseRemovesThePopupAndLetsTheScreenHaveItsTouchesAgain)
{
    show(ZArenaRaceExplain::create({"One rule."}));
    tapEmptyCorner();
    // The open popup keeps a touch that lands outside its frame, so the catcher's count is still 0
    // here and the 2 at the end comes entirely from the taps after closing.
    EXPECT_EQ(catcher->touches, 0);
    tapNamed("rulesClose");
    EXPECT_TRUE(onScene<ZArenaRaceExplain>().empty());
    tapEmptyCorner();
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 2);
}

TEST_F(Rules, TheDrawRankingListsEveryPlayerWithTheirRankAndPayment)
{
    state().welfare = std::make_unique<ZWeflare>();
    // Gives players 1000 to 1004 the payments 5000, 4300, 3600, 2900 and 2200, which the first and
    // last rows are checked against.
    for (int k = 0; k < 5; ++k)
        state().welfare->ranks.push_back({1000 + k, 5000 - 700 * k});
    // The ranking's rows come from the welfare state filled above; the list of lines passed here
    // is empty.
    auto* popup = show(ZArenaRaceExplain::create(ZArenaRaceExplain::kDrawRanking, {}), ElementId(219001));
    const auto rows = popup->scrollPage()->rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(textOf(*rows[0]), "ID:1000Paid 5000 diamonds");
    EXPECT_EQ(textOf(*rows[4]), "ID:1004Paid 2200 diamonds");
    int medals = 0;
    int digitRanks = 0;
    for (const auto* row : rows)
        for (const auto& child : row->children()) {
            // Adds 1 for a sprite that stands at the medal's place and is not a digit number. Both
            // casts are needed, since position alone would not tell a medal from a rank written in
            // digits.
            medals += child->position() == ui::point(ElementId(219006)) &&
                      dynamic_cast<ZNMNumBase*>(child.get()) == nullptr &&
                      dynamic_cast<engine::Sprite*>(child.get()) != nullptr;
            digitRanks += dynamic_cast<ZNMNumBase*>(child.get()) != nullptr;
        }
    // Ranks 1 to 3 show a medal and ranks 4 and 5 show digits, which together make the five rows.
    EXPECT_EQ(medals, 3);
    EXPECT_EQ(digitRanks, 2);
    player.shoot("rules-draw-ranking");

    // This type builds no scroll page even when it is given lines, so callers must expect a null
    // pointer from scrollPage().
    auto* frameOnly = ZArenaRaceExplain::create(3, {"unused"});
    EXPECT_EQ(frameOnly->scrollPage(), nullptr);
}

}
}
