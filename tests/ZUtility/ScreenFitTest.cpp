/*
 * Sets a frame size, lets the toolkit fit its 640 x 960 design to it, and checks the resulting
 * design size and the bars that fill what is left over. The fit leaves its results in the shared
 * ZUtility instance and in the director's window size, and the border sprites are then placed from
 * them. A layer therefore gets its bars only after a fit has run.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using engine::Point;
using engine::Size;

// A frame size and what the fit must make of it. The bar positions are measured from the middle of
// the screen, so 480 and 320 are half the design's height and width.
struct FitCase {
    Size frame;
    int fitType;
    Size design;
    Size side;
    Point firstBar;
    Point secondBar;
};

class ScreenFit : public ToolkitTest {
protected:
    // The frame size must be set first, because initScreenConfig() works from it. The returned
    // object is the shared instance, so the next call overwrites the values seen through an
    // earlier reference.
    ZUtility& fit(Size frame)
    {
        engine::Director::instance().setFrameSize(frame);
        ZUtility::instance()->initScreenConfig();
        return *ZUtility::instance();
    }
};

TEST_F(ScreenFit, FitsTheDesignToTheScreenInSinglePrecision)
{
    // For 720 x 1280 the scale is 720 / 640 = 1.125 and the height 1280 / 1.125 = 1137.78, which
    // is cut to 1137. The bars share the uncut rest: (1137.78 - 960) / 2 = 88.89.
    const FitCase cases[] = {
        // Taller than 2:3: the width fits, bars above and below.
        {{720, 1280}, 1, {640, 1137}, {640, 88.89f}, {0, 480}, {0, -480}},
        // Exactly 2:3: still a width fit, with bars of no height.
        {{1080, 1620}, 1, {640, 960}, {640, 0}, {0, 480}, {0, -480}},
        {{640, 960}, 1, {640, 960}, {640, 0}, {0, 480}, {0, -480}},
        // Wider: the height fits, bars at the sides. Single precision leaves 1536 x 2048 a point short both ways.
        {{1536, 2048}, 2, {719, 959}, {40, 960}, {-320, 0}, {320, 0}},
        {{1280, 720}, 2, {1706, 960}, {533.33f, 960}, {-320, 0}, {320, 0}},
    };
    for (const auto& c : cases) {
        // Names the frame in a failure message, since all cases run through the same checks.
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        const ZUtility& utility = fit(c.frame);
        EXPECT_EQ(utility.screenFitType, c.fitType);
        EXPECT_EQ(utility.frameWidth, c.frame.width);
        EXPECT_EQ(utility.designWidth, c.design.width);
        // Design sizes are compared exactly, because the cut to whole numbers is part of the
        // result. The bars keep their fractions and get a tolerance.
        EXPECT_EQ(utility.designHeight, c.design.height);
        EXPECT_EQ(engine::Director::instance().winSize(), c.design);
        EXPECT_NEAR(utility.sideSpriteSize.width, c.side.width, 0.01);
        EXPECT_NEAR(utility.sideSpriteSize.height, c.side.height, 0.01);
        EXPECT_NEAR(utility.sideSpritePos1.x, c.firstBar.x, 0.01);
        EXPECT_NEAR(utility.sideSpritePos1.y, c.firstBar.y, 0.01);
        EXPECT_NEAR(utility.sideSpritePos2.x, c.secondBar.x, 0.01);
        EXPECT_NEAR(utility.sideSpritePos2.y, c.secondBar.y, 0.01);
    }
}

TEST_F(ScreenFit, LoadsTheLayoutAndKeepsTheBorderSheet)
{
    fit({720, 1280});
    EXPECT_GT(ZUIPositionManager::instance()->fileCount(), 0u);
    EXPECT_EQ(ZUIPositionManager::instance()->getSize(102000), Size(640, 960));
    EXPECT_TRUE(ZSpriteManager::instance()->permanentSheets().contains("pic/utility.plist"));
    EXPECT_EQ(ZUtility::instance()->getScreenMinScale(), 1);
}

/// The bars of a layer: frame, anchor, position and rotation.
struct Bar {
    const engine::SpriteFrame* frame;
    Point anchor;
    Point position;
    float rotation;
    int z;
    int tag;
    bool operator==(const Bar&) const = default;
};

// Takes the children in their stored order. A child that is not a sprite gives a null frame.
std::vector<Bar> barsOf(const engine::Node& layer)
{
    std::vector<Bar> bars;
    for (const auto& child : layer.children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        bars.push_back({sprite ? sprite->displayFrame() : nullptr, child->anchorPoint(), child->position(),
                        child->rotation(), child->zOrder(), child->tag()});
    }
    return bars;
}

TEST_F(ScreenFit, BordersGoAboveAndBelowOrAtTheSides)
{
    auto& frames = engine::FrameCache::instance();
    const engine::Ref<engine::Node> notFitted = engine::Scene::create();
    // No fit has been made for this test yet, so the layer must stay empty.
    ZUtility::instance()->addScreenSideSprite(notFitted, 5, 7);
    EXPECT_TRUE(notFitted->children().empty());

    fit({720, 1280});
    const engine::Ref<engine::Node> tall = engine::Scene::create();
    ZUtility::instance()->addScreenSideSprite(tall, 5, 7);
    const auto* horizontal = frames.peek("uScreenSideHorizontal.png");
    // Without this check a missing frame would be null on both sides of the comparison below and
    // could pass unnoticed.
    ASSERT_NE(horizontal, nullptr);
    // Both bars are anchored at the middle of their lower edge. The first grows upward from 480,
    // and the half turn about the anchor makes the second grow downward from -480.
    EXPECT_THAT(barsOf(*tall), testing::ElementsAre(Bar{horizontal, {0.5f, 0}, {0, 480}, 0, 5, 7},
                                                    Bar{horizontal, {0.5f, 0}, {0, -480}, 180, 5, 7}));

    fit({1536, 2048});
    const engine::Ref<engine::Node> wide = engine::Scene::create();
    ZUtility::instance()->addScreenSideSprite(wide, 1, 2);
    const auto bars = barsOf(*wide);
    // Stops the test here if a bar is missing, as the lines below index both.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].frame, frames.peek("uScreenSideVertical.png"));
    // Anchored at its right edge, the bar reaches outward to the left from -320. Its turned twin
    // does the same to the right from 320.
    EXPECT_EQ(bars[0].anchor, Point(1, 0.5f));
    EXPECT_NEAR(bars[0].position.x, -320, 0.01);
    EXPECT_EQ(bars[1].rotation, 180);
    EXPECT_NEAR(bars[1].position.x, 320, 0.01);
}

}
}
