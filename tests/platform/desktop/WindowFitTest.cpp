/*
 * Checks the arithmetic that sizes the desktop window and places the picture in it. fitWindow
 * derives a 2:3 window from the screen, chooseWindow decides between an asked, a remembered and a
 * fitted size, and letterbox centres the design shape in the drawable. The tables give sizes in
 * whole pixels, so rounding is part of what is checked.
 */
#include "platform/desktop/WindowFit.h"

#include <gmock/gmock.h>

using namespace desktop;

namespace {

TEST(WindowFit, TheWindowKeepsTheGamesShapeAndFitsTheScreen)
{
    const struct {
        WindowSize screen;
        WindowSize window;
    } cases[] = {
        {{1920, 1040}, {624, 936}},                               // 0.9 x 1040 = 936 high
        {{3840, 2160}, {1296, 1944}}, {{800, 2000}, {720, 1080}}, // narrow: the width decides
        {{100, 100}, {60, 90}},       {{0, 0}, {640, 960}},       // unknown screen
        {{-1, 900}, {640, 960}},
    };
    for (const auto& each : cases) {
        const WindowSize window = fitWindow(each.screen);
        EXPECT_EQ(window, each.window) << each.screen.width << "x" << each.screen.height;
        // Cross-multiplied, so the 2:3 shape is compared exactly in integers: 624 * 3 = 936 * 2 =
        // 1872.
        EXPECT_EQ(window.width * 3, window.height * 2);
        // An unknown screen has no bounds to keep; its window is the plain 640x960.
        if (each.screen.width > 0 && each.screen.height > 0) {
            EXPECT_LE(window.width, each.screen.width);
            EXPECT_LE(window.height, each.screen.height);
        }
    }
}

TEST(WindowFit, AnAskedSizeWinsAndARememberedOneMustFit)
{
    const WindowSize screen{1920, 1040};
    // The asked size is taken as it is, although it is square and not 2:3.
    EXPECT_EQ(chooseWindow(WindowSize{300, 300}, WindowSize{500, 750}, screen), (WindowSize{300, 300}));
    EXPECT_EQ(chooseWindow(std::nullopt, WindowSize{500, 750}, screen), (WindowSize{500, 750}));
    EXPECT_EQ(chooseWindow(std::nullopt, WindowSize{800, 1200}, screen), (WindowSize{624, 936}))
        << "remembered from a larger screen";
    EXPECT_EQ(chooseWindow(std::nullopt, std::nullopt, screen), (WindowSize{624, 936}));
    EXPECT_EQ(chooseWindow(std::nullopt, WindowSize{800, 1200}, {}), (WindowSize{800, 1200}));
    // The height of 700 decides: 233 steps of 2x3 pixels are the most that fit, which makes
    // 466x699.
    EXPECT_EQ(chooseWindow(std::nullopt, WindowSize{900, 700}, screen), (WindowSize{466, 699}))
        << "a window left in another shape opens in the game's";
}

TEST(WindowFit, TheLetterboxIsTheLargestCentredRectangleOfTheDesignShape)
{
    using engine::Rect;
    const struct {
        engine::Size drawable;
        engine::Size design;
        Rect viewport;
    } cases[] = {
        {{640, 960}, {640, 960}, {{0, 0}, {640, 960}}},
        {{1280, 1920}, {640, 960}, {{0, 0}, {1280, 1920}}},
        {{1000, 960}, {640, 960}, {{180, 0}, {640, 960}}}, // bars left and right
        {{640, 1200}, {640, 960}, {{0, 120}, {640, 960}}}, // bars above and below
        {{641, 960}, {640, 960}, {{0, 0}, {640, 960}}},    // whole pixels
        {{960, 640}, {640, 1100}, {{294, 0}, {372, 640}}}, // a fitted design size keeps its own shape
        {{0, 0}, {640, 960}, {{0, 0}, {0, 0}}},
    };
    for (const auto& each : cases) {
        // In the 960x640 case the height decides: 640 * 640 / 1100 is 372 whole pixels, and (960 -
        // 372) / 2 = 294 stays free on each side.
        const Rect viewport = letterbox(each.drawable, each.design);
        EXPECT_EQ(viewport, each.viewport) << each.drawable.width << "x" << each.drawable.height;
    }
}

}
