// The tab bar: its layouts, switching on touch-down with a click, and tab pictures whose corners are transparent.
#include "WidgetFixture.h"

#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;
using widgettest::kCentre;
using widgettest::WidgetTest;

// Drives the tab bar with touches and direct calls, and checks which tab is selected, which
// callbacks ran and which touches got past the bar. Pages keeps a history of the callbacks, and
// Below counts the touches that the bar leaves alone. The fixture puts both on the scene before a
// test builds its bar, and touches are aimed through a helper that turns a tab's index into a
// point on the screen. The last tests compare the layouts and probe the tab pictures without any
// touches.
class Pages : public Node {
public:
    void first(Node*) { opened.push_back(0); }
    void second(Node*) { opened.push_back(1); }
    // Records 3, the index of its tab, because tab 2 has no callback and so leaves no entry.
    void fourth(Node*) { opened.push_back(3); }
    // Holds the calls in order, so a callback that ran twice would show as a repeated entry.
    std::vector<int> opened;
};

class Below : public Node {
public:
    bool onTouchBegan(Touch&) override
    {
        ++reached;
        return true;
    }
    int reached = 0;
};

class TabBars : public WidgetTest {
protected:
    TabBars()
    {
        pages = make<Pages>();
        scene->addChild(pages);
        below = make<Below>();
        scene->addChild(below);
        // The bar has to be offered a touch before this listener, or touches on the tabs would be
        // counted here as well.
        below->registerTouch(0, true);
    }

    static Sprite* caption(ButtonType type)
    {
        return Sprite::createWithFrameName(ZButtonManager::standardButton(type)->captionFrame());
    }

    /// The shop's bar: four tabs, the third without a page of its own.
    ZTagList* shopBar()
    {
        ZTagList* bar = ZTagList::create(ZTagList::ETLType::Standard);
        // The empty third entry lets the tests tell selecting a tab from calling its page.
        const ZSenderCallback callbacks[] = {
            {pages.get(), &Pages::first}, {pages.get(), &Pages::second}, {}, {pages.get(), &Pages::fourth}};
        const ButtonType texts[] = {ButtonType::Ok, ButtonType::Sweep, ButtonType::Go, ButtonType::Sell};
        for (int i = 0; i < 4; ++i)
            bar->addTagItem(Sprite::createWithFrameName("piGreyBg3.png"), Sprite::createWithFrameName("piLightBg3.png"),
                            caption(texts[i]), callbacks[i]);
        bar->setPosition(kCentre + ZUIPositionManager::instance()->getLocalPoint(167013));
        scene->addChild(bar);
        return bar;
    }

    Point tabCentre(const ZTagList& bar, int index) const
    {
        // Tabs lie in a row, one step apart, in the bar's own coordinates. With a step of 150, tab
        // 2 is 300 to the right of the first. The result is converted because touches are given in
        // screen points.
        return bar.convertToWorldSpace(bar.firstTabPlace() + Point(bar.step() * static_cast<float>(index), 0));
    }

    Ref<Pages> pages;
    Ref<Below> below;
};

TEST_F(TabBars, TheShopsFourTabsFitTheScreenAndTheFirstStartsSelected)
{
    ZTagList* bar = shopBar();
    EXPECT_EQ(bar->tagCount(), 4u);
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(bar->textSprite(1)->color(), kPressedGrey);
    const float left = tabCentre(*bar, 0).x - bar->tabSize().width / 2;
    const float right = tabCentre(*bar, 3).x + bar->tabSize().width / 2;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 640);
    // A step wider than a tab leaves a gap between neighbours.
    EXPECT_GT(bar->step(), bar->tabSize().width);
    // Below the info bar at the top of the screen.
    EXPECT_GT(tabCentre(*bar, 0).y, 700);
    EXPECT_LT(tabCentre(*bar, 0).y + bar->tabSize().height / 2, 800);
    // The first tab is selected from the start, yet its callback has not run.
    EXPECT_TRUE(pages->opened.empty());
}

TEST_F(TabBars, ATabSwitchesOnTouchDownAndTheSelectedOneSwallowsWithoutCallingAgain)
{
    ZTagList* bar = shopBar();
    touches().began(1, tabCentre(*bar, 1));
    // The finger is still down here, so the callback ran on the touch itself.
    EXPECT_EQ(pages->opened, std::vector<int>{1});
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(bar->textSprite(1)->color(), kWhite);
    EXPECT_EQ(bar->textSprite(0)->color(), kPressedGrey);
    // Sliding to another tab and lifting there changes nothing, since the choice was made on
    // touch-down.
    touches().moved(1, tabCentre(*bar, 3));
    touches().ended(1, tabCentre(*bar, 3));
    EXPECT_EQ(bar->selectedIndex(), 1);

    tap(tabCentre(*bar, 1));
    EXPECT_EQ(pages->opened, std::vector<int>{1});
    tap(tabCentre(*bar, 2));
    EXPECT_EQ(bar->selectedIndex(), 2);
    // On the very edge of the last tab.
    tap(tabCentre(*bar, 3) + Point(bar->tabSize().width / 2, bar->tabSize().height / 2));
    // The tap on tab 2 moved the selection but added no entry, and the corner of tab 3 still
    // counts as part of it.
    EXPECT_EQ(pages->opened, (std::vector<int>{1, 3}));
    // Four touches have gone down on tabs so far, among them one on the tab already selected and
    // one on the tab without a callback, and the bar kept them all.
    EXPECT_EQ(below->reached, 0);

    // A full tab height above the centre is half a height beyond the top edge, so this touch
    // passes the bar by.
    tap(tabCentre(*bar, 3) + Point(0, bar->tabSize().height));
    EXPECT_EQ(below->reached, 1);
    bar->setVisible(false);
    tap(tabCentre(*bar, 0));
    EXPECT_EQ(below->reached, 2);
    EXPECT_EQ(bar->selectedIndex(), 3);
}

TEST_F(TabBars, ShowingATabCallsNothingAndAnIndexOutsideTheTabsChangesNothing)
{
    ZTagList* bar = shopBar();
    bar->showTagIndex(3);
    EXPECT_EQ(bar->selectedIndex(), 3);
    // With four tabs the valid indices are 0 to 3, so 4 is the first one past the end.
    bar->showTagIndex(4);
    bar->showTagIndex(-1);
    EXPECT_EQ(bar->selectedIndex(), 3);
    EXPECT_TRUE(pages->opened.empty());
    // Unlike showing a tab, this runs its callback as a touch would.
    bar->onClickTagIndex(0);
    bar->onClickTagIndex(2);
    EXPECT_EQ(pages->opened, std::vector<int>{0});
    EXPECT_EQ(bar->selectedIndex(), 2);
}

TEST_F(TabBars, LayoutTypesOneAndZeroAgreeAndFiveIsRefused)
{
    ZTagList* zero = ZTagList::create(ZTagList::ETLType::Wide);
    ZTagList* one = ZTagList::create(ZTagList::ETLType::WideToo);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(zero->firstTabPlace(), one->firstTabPlace());
    EXPECT_EQ(zero->tabSize(), one->tabSize());
    EXPECT_EQ(zero->step(), one->step());
    EXPECT_EQ(zero->contentSize(), one->contentSize());
    // The braces make a value that matches no layout, and creation answers it with null.
    EXPECT_EQ(ZTagList::create(ZTagList::ETLType{5}), nullptr);
    for (auto type : {ZTagList::ETLType::Narrow, ZTagList::ETLType::Halves, ZTagList::ETLType::Standard}) {
        ZTagList* bar = ZTagList::create(type);
        EXPECT_GT(bar->tabSize().width, 0);
        EXPECT_GT(bar->step(), 0);
        // No tab has been added yet, so the divider is the only child.
        EXPECT_EQ(bar->childCount(), 1u) << "the divider";
    }
}

TEST_F(TabBars, TabPicturesAreOpaqueInsideAndTransparentInTheirRoundedCorners)
{
    for (const char* frame : {"piGreyBg3.png", "piLightBg3.png"}) {
        // The sprite is never given a parent, so this reference keeps it alive through the checks.
        Ref<Sprite> tab = Sprite::createWithFrameName(frame);
        const Size size = tab->contentSize();
        EXPECT_TRUE(tab->hitsOpaquePixel(size.center(), 4)) << frame;
        // One unit in from the corner is still within the picture, so the answer comes from
        // transparent pixels and not from missing the picture.
        EXPECT_FALSE(tab->hitsOpaquePixel({1, 1}, 4)) << frame;
        EXPECT_FALSE(tab->hitsOpaquePixel({size.width - 1, size.height - 1}, 4)) << frame;
    }
}

}
