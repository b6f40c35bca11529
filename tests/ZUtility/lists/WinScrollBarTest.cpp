// The thin scroll bar: the thumb's length, its travel, and how it squashes when the content is pulled past an end.
#include "ZUtility/lists/ZWinScrollBar.h"
#include "tests/ZUtility/ToolkitFixture.h"

namespace toolkittest {
namespace {

struct Thumb {
    float fraction;
    float along; ///< The thumb's y (vertical) or x (horizontal).
    float scale;
};

class ScrollBars : public ToolkitTest {};

TEST_F(ScrollBars, TheThumbTravelsTheFreeLengthAndSquashesInTheOverscrollBands)
{
    // A 200-point bar over a view a quarter of its content: a 50-point thumb with 150 points of travel.
    ZWinScrollBar* bar = ZWinScrollBar::create(BarType::Vertical, {0, 0}, {10, 200}, {100, 200}, {100, 800});
    scene->addChild(bar);
    ASSERT_FLOAT_EQ(bar->thumbLength(), 50);
    EXPECT_FLOAT_EQ(bar->thumb()->position().y, 75) << "the thumb starts at the top";
    const Thumb steps[] = {
        {0.5f, 0, 1},         {0.25f, 37.5f, 1}, {1, -75, 1},
        {1.4f, -85, 0.6f},    {1.8f, -85, 0.6f}, // 1.8 lies beyond the band: nothing changes
        {2.5f, -85, 0.6f},    {0, 75, 1},        {-0.5f, 87.5f, 0.5f},
        {-0.8f, 87.5f, 0.5f}, {0.1f, 60, 0.5f}, // the scale changes only in the bands
        {0, 75, 1},
    };
    for (const auto& [fraction, along, scale] : steps) {
        bar->setPosPercent(fraction);
        EXPECT_FLOAT_EQ(bar->thumb()->position().y, along) << fraction;
        EXPECT_FLOAT_EQ(bar->thumb()->scaleY(), scale) << fraction;
        EXPECT_FLOAT_EQ(bar->posPercent(), fraction);
    }
}

TEST_F(ScrollBars, AHorizontalBarRunsFromTheLeft)
{
    ZWinScrollBar* bar = ZWinScrollBar::create(BarType::Horizontal, {0, -50}, {300, 8}, {300, 100}, {900, 100});
    scene->addChild(bar);
    EXPECT_FLOAT_EQ(bar->thumbLength(), 100);
    EXPECT_FLOAT_EQ(bar->thumb()->position().x, -100);
    bar->setPosPercent(0.75f);
    EXPECT_FLOAT_EQ(bar->thumb()->position().x, 50);
    bar->setPosPercent(1.5f);
    EXPECT_FLOAT_EQ(bar->thumb()->position().x, 125);
    EXPECT_FLOAT_EQ(bar->thumb()->scaleX(), 0.5f);
}

TEST_F(ScrollBars, ContentThatFitsHidesBothPictures)
{
    ZWinScrollBar* bar = ZWinScrollBar::create(BarType::Vertical, {0, 0}, {10, 200}, {100, 200}, {100, 150});
    scene->addChild(bar);
    EXPECT_FALSE(bar->thumb()->isVisible());
    EXPECT_FALSE(bar->thumb()->parent()->isVisible());
}

}
}
