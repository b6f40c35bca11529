/*
 * Checks the toolkit's small helpers one group at a time: checked formatting, texts by key,
 * placing pictures, labels and panels on layout elements, countdown texts, request bytes, refused
 * replies and full screens. Tests that need the layout, a running scene or the text table use the
 * Helpers fixture; the purely computing ones stand alone. Missing content is part of what is
 * tested, and a test names each such miss through content.expect. Positions are counted from the
 * centre of the screen or panel, with y pointing up.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

TEST(CheckedFormat, DownloadedFormatsNeverBreakTheText)
{
    struct Case {
        std::string shown;
        std::string expected;
    };
    // The texts are made while this table is built. The argument's own type decides how much is
    // read: 5000000000 does not fit 32 bits, yet "%d" prints it whole, and "%lld" takes a plain
    // int. Flags and widths are kept, so "%02d" turns 7 into 07. When the check fails, the result
    // is the format itself, not a partly filled text.
    const Case cases[] = {
        {ui::format("%d left of %d", 3, 5), "3 left of 5"},
        // Arguments beyond what the format asks for are ignored.
        {ui::format("%d left of %d", 3, 5, 2), "3 left of 5"},
        {ui::format("%d gems", int64_t{5000000000}), "5000000000 gems"},
        {ui::format("%lld gems", 7), "7 gems"},
        {ui::format("%s, %02d", std::string("Rowan"), 7), "Rowan, 07"},
        {ui::format("100%% sure"), "100% sure"},
        // A missing argument, a wrong type or %n shows the bare text.
        {ui::format("%d left of %d", 3), "%d left of %d"},
        {ui::format("%d gems", "many"), "%d gems"},
        {ui::format("%s gems", 5), "%s gems"},
        {ui::format("%n", 5), "%n"},
        {ui::format("50%", 1), "50%"},
        {ui::format("plain", 1, 2), "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

class Helpers : public ToolkitTest {
protected:
    Helpers()
    {
        // Chooses the layout that the element ids are looked up in, so it comes before a test
        // places anything; the expected positions hold for this type.
        ZUIPositionManager::instance()->setUiType(0);
        engine::Director::instance().runWithScene(scene);
    }

    // Initialised before the constructor's body runs, so runWithScene gets a finished scene.
    engine::Ref<engine::Scene> scene = engine::Scene::create();
};

TEST_F(Helpers, TextsByKeyAndAsFormats)
{
    EXPECT_EQ(ui::text("tianonly"), " d ago");
    EXPECT_EQ(ui::textf("xuyaoxianjiangyingxingxioangjinjiezhi"), "Evolve the hero first to grade ");
    // An unknown key gives an empty text, not the key itself, with or without arguments.
    EXPECT_EQ(ui::text("noSuchKey"), "");
    EXPECT_EQ(ui::textf("noSuchKey", 1), "");
    content.expect("text", "noSuchKey");
}

TEST_F(Helpers, PicturesAndLabelsAtTheirElements)
{
    constexpr ElementId kBanner{102048};
    constexpr ElementId kBannerPicture{102049};
    const engine::Ref<engine::Node> screen = engine::Node::create();
    // The name holds a sheet and a frame, parted by a comma, and needs no sheet loaded beforehand.
    // A bare frame name, as used for the plate below, does.
    auto* page = ui::addSprite(*screen, kBanner, "pic/fbChoose.plist,fcFbBg2.png", ui::Fit::Stretch, 3);
    ASSERT_NE(page, nullptr);
    // 600 x 240 at (20, 170) of the screen: its centre is 320 - 320 across and 480 - 120 - 170 up from the middle.
    EXPECT_EQ(page->position(), engine::Point(0, 190));
    // Stretch scales each axis on its own to fill the element: the 640 x 860 picture becomes 600 x
    // 240, without keeping its proportions.
    EXPECT_FLOAT_EQ(page->scaleX(), 600.0f / 640);
    EXPECT_FLOAT_EQ(page->scaleY(), 240.0f / 860);
    EXPECT_EQ(page->zOrder(), 3);
    EXPECT_EQ(page->parent(), screen.get());

    auto* plate = ui::addSprite(*page, kBannerPicture, "pbWriteBg.png");
    EXPECT_EQ(plate, nullptr) << "a bare frame of a sheet not loaded";
    content.expect("frame", "pbWriteBg.png");
    // The same call as before succeeds once the sheet is loaded.
    ZSpriteManager::instance()->addPlistFile("pic/publicBox.plist", false);
    plate = ui::addSprite(*page, kBannerPicture, "pbWriteBg.png");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->scale(), 1) << "a picture keeps its own size unless stretched";
    EXPECT_EQ(plate->position(), engine::Point(0, 0));

    auto* title = ui::addLabel(*screen, kBanner, "Arena", {.size = 28, .color = {255, 240, 0}});
    EXPECT_EQ(title->string(), "Arena");
    EXPECT_EQ(title->fontName(), ui::kFont);
    EXPECT_EQ(title->fontSize(), 28);
    EXPECT_EQ(title->color(), (engine::Color{255, 240, 0}));
    EXPECT_TRUE(title->hasShadow());
    // A label takes its place from the element as a picture does, hence the same point as the page
    // above.
    EXPECT_EQ(title->position(), engine::Point(0, 190));
    // An anchor of {0, 0.5} puts the middle of the label's left edge on the element's point, so
    // the text grows to the right.
    auto* plain = ui::addLabel(*screen, kBanner, "x", {.shadow = false, .anchor = {0, 0.5f}});
    EXPECT_FALSE(plain->hasShadow());
    EXPECT_EQ(plain->anchorPoint(), engine::Point(0, 0.5f));
}

TEST_F(Helpers, APanelStandsOnItsElementSoThatTheElementsInsideItSitRight)
{
    constexpr ElementId kBanner{102048};
    constexpr ElementId kBannerPicture{102049};
    const engine::Ref<engine::Node> screen = engine::Node::create();
    // Unlike the stretched sprite above, a panel is not scaled itself: it takes the element's
    // size, and only the background inside it is stretched. Children therefore keep their own
    // scale.
    auto* page = ui::addPanel(*screen, kBanner, "pic/fbChoose.plist,fcFbBg1.png", 4);
    EXPECT_EQ(page->position(), engine::Point(0, 190));
    EXPECT_EQ(page->contentSize(), engine::Size(600, 240));
    EXPECT_EQ(page->zOrder(), 4);
    ASSERT_EQ(page->childCount(), 1u);
    const auto* background = page->children()[0].get();
    EXPECT_EQ(background->position(), engine::Point(0, 0));
    // Below the default order of 0, so children added later are drawn over the background without
    // giving an order.
    EXPECT_EQ(background->zOrder(), -1);
    EXPECT_FLOAT_EQ(background->scaleX(), 600.0f / 640);
    // The picture inside sits 10 points in from the page's top-left corner, 580 x 220: centred on the page.
    auto* plate = ui::addSprite(*page, kBannerPicture, "pic/publicBox.plist,pbBlueBg.png");
    // The screen node stands at the origin, so world points equal its own. The plate's centre
    // lands on the panel's position because children count from the panel's centre.
    EXPECT_EQ(plate->convertToWorldSpace(plate->contentSize().center()), engine::Point(0, 190));
    EXPECT_EQ(ui::addPanel(*screen, kBannerPicture)->childCount(), 0u) << "no background asked for";
}

TEST(Countdowns, AsTheScreensShowThem)
{
    // 3723000 ms are 3723 s, which is 3600 + 2 * 60 + 3.
    EXPECT_EQ(ui::hoursMinutesSeconds(3723000), "01:02:03");
    EXPECT_EQ(ui::hoursMinutesSeconds(0), "00:00:00");
    // Parts of a second are dropped, not rounded up.
    EXPECT_EQ(ui::hoursMinutesSeconds(999), "00:00:00");
    // Hours run on past 24 and take a third digit when they need it; there is no day field.
    EXPECT_EQ(ui::hoursMinutesSeconds(100 * 3600000 + 59000), "100:00:59");
    EXPECT_EQ(ui::hoursMinutesSeconds(-5000), "00:00:00");
    // This one takes seconds, not milliseconds, and has no hours: 3725 = 62 * 60 + 5. Negative
    // input is held at zero, as above.
    EXPECT_EQ(ui::minutesSeconds(125), "02:05");
    EXPECT_EQ(ui::minutesSeconds(3725), "62:05");
    EXPECT_EQ(ui::minutesSeconds(-1), "00:00");
    const ui::Countdown left = ui::countdownOf(3723999);
    EXPECT_EQ(left.hours, 1);
    EXPECT_EQ(left.minutes, 2);
    EXPECT_EQ(left.seconds, 3);
    EXPECT_FALSE(left.isOver());
    // Whole seconds decide: with 999 ms left the countdown shows zero and already counts as over.
    EXPECT_TRUE(ui::countdownOf(999).isOver());
}

TEST(Requests, OpenWithModuleAndCommandAndWriteFieldsByWidth)
{
    // The C++ type of an argument sets its width on the wire, so the casts are part of the
    // message: a plain 7 would take four bytes where int8_t takes one.
    const auto request =
        net::request(ZNetMsg{11, 3}, int32_t{2}, int16_t{-1}, int64_t{8589934599}, int8_t{7}, std::string("ab"));
    // Module and command take two bytes each, low byte first. 8589934599 is 2 * 2^32 + 7, so its
    // low half, 7, comes before its high half, 2. A string is led by a 16-bit length. The sum is 4
    // + 4 + 2 + 8 + 1 + 2 + 2 = 23, given explicitly because the text holds zero bytes. "ab" is a
    // literal of its own, since right after \x00 its letters would be read as hex digits.
    const std::string expected("\x0b\x00\x03\x00"
                               "\x02\x00\x00\x00"
                               "\xff\xff"
                               "\x07\x00\x00\x00\x02\x00\x00\x00"
                               "\x07"
                               "\x02\x00"
                               "ab",
                               23);
    EXPECT_EQ(request->bytes(), expected);
    EXPECT_EQ(request->capacity, 256);
}

// How the text reaches the player is the dialogs' test.
using Refusals = Helpers;

TEST_F(Refusals, AStatusOfZeroLetsTheHandlerGoOnAndAnyOtherShowsTheServersText)
{
    ZByteBuffer accepted;
    accepted.writeShort(0);
    accepted.writeInt(3);
    // The template argument is the width of the status. On zero just those bytes are consumed, so
    // the handler can read its payload next.
    EXPECT_FALSE(net::showRefusal<int16_t>(accepted));
    EXPECT_EQ(accepted.readInt(), 3) << "the payload follows the status";

    ZByteBuffer refused;
    refused.writeInt(-7);
    refused.writeString("Not enough diamonds");
    // Any value but zero refuses, negative ones too. The call then reads the server's text and
    // returns true, which tells the handler to stop.
    EXPECT_TRUE(net::showRefusal<int32_t>(refused, net::Refusal::RedPrompt));
    EXPECT_EQ(refused.remaining(), 0) << "the text is read";

    // A 16-bit status reads two bytes only.
    ZByteBuffer narrow;
    // Reading four bytes here would also swallow the first two of the text field, and the text
    // would come out wrong.
    narrow.writeShort(1);
    narrow.writeString("No");
    EXPECT_TRUE(net::showRefusal<int16_t>(narrow));
    EXPECT_EQ(narrow.remaining(), 0);

    ZByteBuffer empty;
    EXPECT_FALSE(net::showRefusal<int32_t>(empty)) << "a reply cut before its status reads as accepted";
}

TEST_F(Helpers, AFullScreenTakesThePlaceOfTheCurrentOne)
{
    // Each hook adds its name here, so the order of the calls can be checked as well as the calls
    // themselves.
    std::vector<std::string> happened;
    engine::Ref<engine::Node> main = engine::Node::create();
    ZScreenHooks::Hooks hooks;
    hooks.mainLayer.layer = [&] { return main.get(); };
    hooks.mainLayer.removeCurShowNode = [&] { happened.push_back("remove"); };
    hooks.mainLayer.setViewVisiableState = [&](HomeWidgets w) {
        happened.push_back(w == HomeWidgets::bars() ? "bars" : "other widgets");
    };
    hooks.mainLayer.showScreen = [&](engine::Node* screen, int z) {
        main->addChild(screen, z);
        happened.push_back("show");
    };
    const engine::Ref<engine::Node> screen = engine::Node::create();
    // Without hooks there is no layer to show on, so the call reports false and the screen stays
    // without a parent.
    EXPECT_FALSE(ui::openFullScreen(screen)) << "no main layer yet";
    ZScreenHooks::setHooks(hooks);
    EXPECT_TRUE(ui::openFullScreen(screen));
    // The current screen is removed first, then the home widgets are cut down to the bars, and
    // only then is the new screen added.
    EXPECT_THAT(happened, testing::ElementsAre("remove", "bars", "show"));
    EXPECT_EQ(screen->parent(), main.get());
    EXPECT_EQ(screen->zOrder(), ui::kFullScreenZ);
    EXPECT_FALSE(ui::openFullScreen(nullptr));
    // The hooks hold references to this test's locals, so they are cleared before those go out of
    // scope. The checks above are all non-fatal, which ensures that this line is reached after a
    // failed one.
    ZScreenHooks::setHooks({});
}

}
}
