// Draws labels in English and Chinese, an edit box and a clipped list together, and leaves a screenshot of them.
#include "engine/input/TextInput.h"
#include "engine/render/GLSurface.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "tests/engine/text/TestFont.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace engine;
using texttest::kFont;

// The surface is this size times the density: 480 by 720, then 960 by 1440.
constexpr Size kDesign{480, 720};

// A rounded white box with a darker rim, to stretch as a nine-slice.
Ref<SpriteFrame> roundedFrame()
{
    constexpr int side = 24;
    constexpr float radius = 8;
    std::vector<uint8_t> pixels(side * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // How far the pixel's centre lies outside the inner square that begins one radius in
            // from each side; 0 between those bounds. For x = 0 it is 8 - 0.5 = 7.5, and for x =
            // 23 it is 23.5 - 16 = 7.5, so both sides match.
            const float dx = std::max({radius - x - 0.5f, x + 0.5f - (side - radius), 0.0f});
            const float dy = std::max({radius - y - 0.5f, y + 0.5f - (side - radius), 0.0f});
            const float distance = std::hypot(dx, dy);
            // Coverage falls from 1 to 0 over the last pixel, which smooths the edge. Halfway up
            // the left side the distance is 7.5, giving alpha 127; in the corner it is about 10.6,
            // giving 0.
            const auto alpha = static_cast<uint8_t>(std::clamp(radius - distance, 0.0f, 1.0f) * 255);
            // The rim is two pixels wide on a straight side: distances 7.5 and 6.5 are above 6,
            // while 5.5 is already white.
            const uint8_t shade = distance > radius - 2 ? 170 : 255;
            uint8_t* p = &pixels[static_cast<size_t>(y * side + x) * 4];
            p[0] = p[1] = p[2] = shade;
            p[3] = alpha;
        }
    return SpriteFrame::whole(Texture::fromPixels(side, side, std::move(pixels)));
}

Node* panel(SpriteFrame* frame, Size size, Color color, Point at)
{
    // Insets of 9 take in the whole corner radius of 8, so stretching leaves the curves alone and
    // only the 6 pixels between the insets grow.
    auto* slice = NineSlice::createWithFrame(frame, {9, 9, 9, 9});
    slice->setContentSize(size);
    slice->setColor(color);
    slice->setPosition(at);
    return slice;
}

// Supplies 100 rows and reuses cells that scrolled away. What is the same for every row is built
// once per cell; colour and text are set on each request.
class Roster : public Node, public TableViewDataSource {
public:
    explicit Roster(Ref<SpriteFrame> frame) : frame_(std::move(frame)) {}
    size_t numberOfCells(TableView&) override { return 100; }
    Size cellSize(TableView&, size_t) override { return {400, 56}; }
    TableViewCell* cellAtIndex(TableView& table, size_t index) override
    {
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            // Centred in the 400 by 56 cell, which leaves a gap of 4 at each side and 3 above and
            // below. Tags 1 and 2 are how a reused cell finds its panel and label again.
            cell->addChild(panel(frame_, {392, 50}, {}, {200, 28}), 0, 1);
            auto* name = Label::create("", kFont, 22);
            // Anchored at its left middle, so names of any length start at x 20.
            name->setAnchorPoint({0, 0.5f});
            name->setPosition(20, 28);
            cell->addChild(name, 1, 2);
        }
        cell->getChildByTag(1)->setColor(index % 2 ? Color{62, 86, 140} : Color{48, 66, 112});
        static const char* const kHeroes[] = {"Azure Knight 蓝骑士", "Ember Mage 火法师", "Jade Archer 玉弓手"};
        auto* name = static_cast<Label*>(cell->getChildByTag(2));
        // Index 4 gives "004" and the second hero, as 4 % 3 is 1.
        name->setString(fmt::format("{:03}  {}", index, kHeroes[index % 3]));
        return cell;
    }

private:
    // Held for as long as the roster lives, because new cells may be needed at any later scroll.
    Ref<SpriteFrame> frame_;
};

// The test finds two widgets again by how they are placed here: the account box by tag 1 and the
// list as the scene's last child. Add nothing after the list.
Scene* showcase(SpriteFrame* frame, Roster* roster)
{
    auto* scene = Scene::create();
    scene->addChild(Sprite::createSolid({24, 30, 52}, 255, kDesign), -1);
    scene->children().back()->setPosition(kDesign.center());

    auto* title = Label::create("Heroes of the Realm", kFont, 34);
    title->enableShadow({2, -2}, kBlack, 180);
    title->setColor({255, 226, 140});
    title->setPosition(240, 680);
    scene->addChild(title);
    auto* chinese = Label::create("英雄集结 · 冒险开始", kFont, 28);
    chinese->enableOutline(2, {120, 40, 10});
    chinese->setColor({255, 250, 235});
    chinese->setPosition(240, 636);
    scene->addChild(chinese);
    auto* rules = Label::create("Tap a hero to see the details. 点击英雄查看详情，拖动列表浏览全部英雄。", kFont, 18,
                                {420, 0}, TextAlign::Left);
    rules->setColor({200, 210, 230});
    rules->setPosition(240, 586);
    scene->addChild(rules);

    auto* account = EditBox::create({400, 48}, panel(frame, {400, 48}, {235, 238, 245}, {}));
    account->setFont(kFont, 22);
    account->setFontColor({30, 34, 48});
    account->setPlaceholder("Account");
    account->setPlaceholderFontColor({140, 146, 160});
    account->setPosition(240, 520);
    scene->addChild(account);
    auto* password = EditBox::create({400, 48}, panel(frame, {400, 48}, {235, 238, 245}, {}));
    password->setFont(kFont, 22);
    password->setFontColor({30, 34, 48});
    password->setInputFlag(InputFlag::Password);
    password->setPlaceholder("Password 密码");
    password->setPlaceholderFontColor({140, 146, 160});
    password->setPosition(240, 462);
    password->setText("secret");
    scene->addChild(password);
    account->setTag(1);

    // Covers x 32 to 448 and y 22 to 418, a margin of 8 around the list on every side.
    scene->addChild(panel(frame, {416, 396}, {14, 18, 32}, {240, 220}));
    auto* list = TableView::create(roster, {400, 380});
    list->setPosition(40, 30);
    scene->addChild(list);
    list->reloadData();
    return scene;
}

TEST(WidgetShowcase, DrawsTextAnEditBoxAndAClippedList)
{
    // SDL reads this when its video starts, so it must be set before the surface opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const float density : {1.0f, 2.0f}) {
        const int width = static_cast<int>(kDesign.width * density);
        const int height = static_cast<int>(kDesign.height * density);
        auto surface = GLSurface::open(width, height, "widgets", false);
        ASSERT_TRUE(surface);
        // Declared after the surface, so it is destroyed first, while the surface still exists.
        Renderer renderer;
        auto& director = Director::instance();
        director.setFrameSize({width, height});
        director.setDesignResolution(kDesign);
        director.setRenderer(&renderer);
        const auto frame = roundedFrame();
        const auto roster = makeRef<Roster>(frame);
        director.runWithScene(showcase(frame, roster));
        // This first frame makes the showcase the running scene, which the lookups below depend
        // on.
        director.mainLoop(1 / 60.f);
        // The scene switch took any focus away; typing starts on the running scene.
        auto* account = dynamic_cast<EditBox*>(director.runningScene()->getChildByTag(1));
        ASSERT_NE(account, nullptr);
        account->beginEditing();
        TextInput::instance().typed("hero_player 英雄");
        // Halfway down the list, so that rows are cut at both edges.
        auto* list = dynamic_cast<TableView*>(director.runningScene()->children().back().get());
        ASSERT_NE(list, nullptr);
        // The window shows heights 2010 to 2390 of the 5600 that 100 rows take. Divided by 56 that
        // is 35.9 to 42.7, so eight rows show, the outer two only in part.
        list->setContentOffset({0, -2010});
        director.mainLoop(1 / 60.f);
        const Image shot = renderer.readFramebuffer();
        EXPECT_EQ(shot.width, width);
        EXPECT_TRUE(savePng(shot, fmt::format("{}/engine/text-widgets-{}x.png", SHOTS_DIR, density)));
        EXPECT_LE(list->liveCellCount(), 9u);
        EXPECT_TRUE(account->isCaretShown());
        TextInput::instance().release();
        // The scene goes while the renderer is still set; then the director drops its pointer, as
        // the renderer is a local that ends with this pass.
        director.purge();
        director.setRenderer(nullptr);
    }
}

}
