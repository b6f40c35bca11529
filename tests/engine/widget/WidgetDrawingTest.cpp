/*
 * Draws a scroll view, a table and an edit box, each in a scene over blue, and judges them by the
 * pixels of the rendered frame. Each test builds its widget, has the fixture show the scene, and
 * then reads single points or counts one exact colour within an area. Coordinates run upwards from
 * the bottom left, and one scene unit is one pixel here, so widget positions serve directly as
 * sample positions.
 */
#include "engine/input/TextInput.h"
#include "engine/render/NineSlice.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/text/TestFont.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;
using texttest::kFont;

using WidgetDrawing = RenderTest;

constexpr Rgb kYellow{255, 255, 0};

// The upper edges are excluded, so an area of 60 by 40 visits exactly 2400 pixels. Only exact
// matches count; a pixel blended at a glyph's edge does not.
int countIn(const Image& frame, Rect area, Rgb colour)
{
    int count = 0;
    for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y)
        for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
            count += RenderTest::at(frame, x, y) == colour ? 1 : 0;
    return count;
}

class Stripes : public Node, public TableViewDataSource {
public:
    size_t numberOfCells(TableView&) override { return 50; }
    Size cellSize(TableView&, size_t) override { return {60, 10}; }
    TableViewCell* cellAtIndex(TableView& table, size_t index) override
    {
        // A dequeued cell still carries the colour of its former row, so the colour is set below
        // for new and reused cells alike.
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            auto* stripe = Sprite::createSolid(kWhite, 255, {60, 10});
            stripe->setPosition(30, 5);
            cell->addChild(stripe, 0, 1);
        }
        cell->getChildByTag(1)->setColor(index % 2 ? Color{0, 255, 0} : Color{255, 0, 0});
        return cell;
    }
};

TEST_F(WidgetDrawing, TheScrollViewShowsItsContainerOnlyInsideTheWindow)
{
    auto* scene = sceneOverBlue();
    auto* view = ScrollView::create({60, 40});
    view->setPosition(20, 30); // the window covers x 20..80, y 30..70
    view->setContainerSize({200, 200});
    auto* red = Sprite::createSolid({255, 0, 0}, 255, {200, 200});
    red->setPosition(100, 100);
    view->container()->addChild(red);
    // The container now spans -50 to 150 in the view on both axes, which covers the whole 60 by 40
    // window.
    view->setContentOffset({-50, -50});
    scene->addChild(view);
    const Image frame = show(scene);
    EXPECT_EQ(countIn(frame, {{20, 30}, {60, 40}}, kRed), 60 * 40);
    // The same count over the whole frame proves that no red lies outside the window.
    EXPECT_EQ(countIn(frame, {{0, 0}, {160, 120}}, kRed), 60 * 40);
}

TEST_F(WidgetDrawing, TheTableDrawsTheRowsThatShow)
{
    const auto rows = makeRef<Stripes>();
    auto* scene = sceneOverBlue();
    auto* table = TableView::create(rows.get(), {60, 40});
    table->setPosition(20, 30);
    scene->addChild(table);
    table->reloadData();
    // Row n covers y 30 + 10n to 40 + 10n: y 45 falls in row 1, which is odd and so green.
    table->setContentOffset({0, 0}); // rows 0 to 3, cell 0 at the bottom
    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 50, 35), kRed);
    EXPECT_EQ(at(frame, 50, 45), kGreen);
    EXPECT_EQ(at(frame, 50, 65), kGreen);
    EXPECT_EQ(at(frame, 50, 75), kBlue) << "row 4 lies above the window";
    // A window 40 high holds four rows of 10, so only these of the 50 have cells.
    EXPECT_EQ(table->liveCellCount(), 4u);
}

TEST_F(WidgetDrawing, TheEditBoxShowsPlaceholderTextAndCaret)
{
    auto* scene = sceneOverBlue();
    const auto frameOfBox = SpriteFrame::whole(Texture::fromPixels(12, 12, std::vector<uint8_t>(12 * 12 * 4, 255)));
    auto* background = NineSlice::createWithFrame(frameOfBox, {4, 4, 4, 4});
    // The frame's pixels are all white, so the tint alone makes the background black.
    background->setColor({0, 0, 0});
    auto* box = EditBox::create({140, 40}, background);
    box->setPosition(80, 60); // x 10..150, y 40..80
    box->setFont(kFont, 30);
    box->setFontColor({255, 0, 0});
    box->setPlaceholder("Name");
    box->setPlaceholderFontColor({255, 255, 0});
    scene->addChild(box);
    const Rect inside{{10, 40}, {140, 40}};

    Image frame = show(scene);
    EXPECT_GT(countIn(frame, inside, kBlackRgb), 1000) << "the background";
    EXPECT_GT(countIn(frame, inside, kYellow), 20) << "the placeholder";
    EXPECT_EQ(countIn(frame, inside, kRed), 0);

    box->beginEditing();
    frame = show(scene);
    EXPECT_GT(countIn(frame, {{16, 45}, {4, 30}}, kRed), 20) << "the caret at the start";

    TextInput::instance().typed("Ann");
    frame = show(scene);
    EXPECT_EQ(countIn(frame, inside, kYellow), 0);
    EXPECT_GT(countIn(frame, inside, kRed), 60);
    // The text input is a single shared instance, so the box gives up editing before the test
    // ends.
    box->endEditing();
}

}
