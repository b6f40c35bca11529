// The widgets that no screen creates yet: click regions, the reward that flies to its counter, the rising "miss", the
// text field, the chat log and bubble, the local time snapshot and the video bridge.
#include "ZUtility/dormant/VideoPlatform.h"
#include "ZUtility/dormant/ZChatBox.h"
#include "ZUtility/dormant/ZChatNode.h"
#include "ZUtility/dormant/ZGetSysTime.h"
#include "ZUtility/dormant/ZGoodsFall.h"
#include "ZUtility/dormant/ZImageMoveLose.h"
#include "ZUtility/dormant/ZTextField.h"
#include "ZUtility/dormant/ZTouchClick.h"
#include "engine/input/TextInput.h"
#include "platform/Device.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <cstdlib>
#include <ctime>

namespace toolkittest {
namespace {

class DormantWidgets : public ToolkitTest {};

TEST_F(DormantWidgets, AClickRegionClicksOnATapButNotAfterASidewaysSlide)
{
    auto* clicks = engine::make<Recorder>();
    // The Ref keeps the recorder alive for the whole test, so its calls can be read at any point.
    const engine::Ref<Recorder> keep = clicks;
    auto* regions = ZTouchClick::create();
    scene->addChild(regions);
    auto* picture = engine::Sprite::createSolid({40, 120, 200}, 255, {50, 50});
    regions->addClickItem({200, 300}, {100, 80}, picture, {clicks, &Recorder::record});
    // The picture is stretched from 50 x 50 to the 100 x 80 asked for: 100 / 50 = 2 and 80 / 50 =
    // 1.6.
    EXPECT_FLOAT_EQ(picture->scaleX(), 2);
    EXPECT_FLOAT_EQ(picture->scaleY(), 1.6f);

    // The region is the picture's own 50 x 50 around its place.
    app.press({210, 310});
    EXPECT_TRUE(regions->highlight(0)->isVisible());
    app.release();
    EXPECT_FALSE(regions->highlight(0)->isVisible());
    ASSERT_EQ(clicks->calls.size(), 1u);
    // The callback's argument is the picture that was registered, which lets one handler tell
    // several regions apart.
    EXPECT_EQ(clicks->calls[0], picture);

    app.press({190, 300});
    // Both 190 and 201 lie inside the region, which spans 175 to 225, so it is the length of the
    // move that cancels the click and not leaving the region. Moving back to 195 does not restore
    // it.
    app.moveTo({201, 300}); // 11 points sideways in one move
    app.moveTo({195, 300});
    app.release();
    EXPECT_EQ(clicks->calls.size(), 1u) << "a slide does not click, even released inside";

    app.press({200, 300});
    // This move ends outside the region, so the highlight goes at once, before the release.
    app.moveTo({300, 300});
    EXPECT_FALSE(regions->highlight(0)->isVisible());
    app.release();
    EXPECT_EQ(clicks->calls.size(), 1u);
}

TEST_F(DormantWidgets, APickedUpRewardHopsFliesFadesCallsBackAndGoes)
{
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    ZGoodsFall* fall = ZGoodsFall::create(ZGoodsFall::Coin, 250, {100, 100}, {500, 900}, {done, &Recorder::record});
    // A weak pointer does not keep the node alive, so it turns null once the node has removed
    // itself. The plain pointer below is only compared with the callback's argument.
    const engine::Weak<ZGoodsFall> alive = fall;
    const engine::Node* sent = fall;
    scene->addChild(fall);
    EXPECT_EQ(fall->getNumber(), 250);
    ASSERT_NE(fall->picture(), nullptr);
    app.stepSeconds(0.25);
    EXPECT_NEAR(fall->position().x, 140, 0.5) << "the hop ends 40 points to the right";
    // The hop returns to its starting height, so only x has changed when the flight begins.
    EXPECT_NEAR(fall->position().y, 100, 0.5);
    app.stepSeconds(0.25);
    EXPECT_NEAR(fall->position().x, 500, 0.5);
    // The hop and the flight take 0.25 s each. This point, 0.65 s, is inside the fade and shrink
    // that follow, and the callback has come by 0.8 s.
    app.stepSeconds(0.15);
    EXPECT_LT(fall->opacity(), 255);
    EXPECT_LT(fall->scale(), 1);
    app.stepSeconds(0.15);
    ASSERT_EQ(done->calls.size(), 1u);
    EXPECT_EQ(done->calls[0], sent) << "the callback receives the flying node";
    // The node goes only after the callback has run, so one more frame is stepped before it is
    // checked.
    app.step();
    EXPECT_EQ(alive.get(), nullptr) << "it removes itself";
}

TEST_F(DormantWidgets, AMissRisesWhileItFadesAndOtherTypesAreEmpty)
{
    ZImageMoveLose* miss = ZImageMoveLose::create(ZImageMoveLose::Miss);
    const engine::Weak<ZImageMoveLose> alive = miss;
    scene->addChild(miss);
    ASSERT_NE(miss->picture(), nullptr);
    app.stepSeconds(0.5);
    // The whole rise is 960 / 8 = 120 points in one second, so half a second gives 60 points and
    // about half of the opacity.
    EXPECT_NEAR(miss->picture()->position().y, 60, 2) << "half of an eighth of 960";
    EXPECT_NEAR(miss->picture()->opacity(), 128, 5);
    app.stepSeconds(0.55);
    EXPECT_EQ(alive.get(), nullptr);

    // A type other than Miss still gives a node, but an empty one, so picture() can be null.
    ZImageMoveLose* other = ZImageMoveLose::create(1);
    EXPECT_EQ(other->childCount(), 0u);
    EXPECT_EQ(other->picture(), nullptr);
}

TEST_F(DormantWidgets, ATextFieldOpensTheKeyboardOnATapInsideAndTakesTyping)
{
    ZTextField* field = ZTextField::create("Name", "FZDHTJW.TTF", 24);
    field->setPosition(100, 500);
    scene->addChild(field);
    EXPECT_EQ(field->string(), "Name");
    EXPECT_EQ(field->anchorPoint(), engine::Point(0, 0.5f));
    // The anchor is at the middle of the left edge: from (100, 500) a field of 200 x 30 covers x
    // 100 to 300 and y 485 to 515.
    EXPECT_EQ(field->getRect(), (engine::Rect{{100, 485}, {200, 30}}));

    app.tap({150, 500});
    EXPECT_TRUE(engine::TextInput::instance().isFocused(field));
    app.type("Ana");
    // This letter takes two bytes in UTF-8, so a backspace that removed a single byte would leave
    // a broken character behind.
    app.type("ï");
    EXPECT_EQ(field->text(), "Anaï");
    app.backspace();
    EXPECT_EQ(field->text(), "Ana") << "backspace takes a whole character";
    app.backspace(3);
    EXPECT_EQ(field->string(), "Name") << "an empty field shows its placeholder";

    // A drag of 40 points is not a tap. It ends above the field, at 540, yet the focus stays; only
    // the tap outside that follows takes it away.
    app.drag({150, 500}, {150, 540}, 2);
    EXPECT_TRUE(engine::TextInput::instance().isFocused(field)) << "a longer movement does nothing";
    app.tap({500, 800});
    EXPECT_FALSE(engine::TextInput::instance().isFocused(field));
}

TEST_F(DormantWidgets, TheChatLogStacksMessagesAndScrollsToTheNewest)
{
    ZChatNode* log = ZChatNode::create({300, 200});
    log->setPosition(320, 480);
    scene->addChild(log);
    EXPECT_EQ(ZChatNode::current(), log);
    for (int i = 0; i < 3; ++i) {
        auto* header = engine::Sprite::createSolid({200, 200, 200}, 255, {80, 20});
        ZChatBox* bubble = ZChatBox::create(i % 2, {100, 30});
        log->setChatNode(header, bubble, i % 2);
    }
    // Each message is a 20-point header over a bubble of 30 plus its 10-point margins.
    EXPECT_FLOAT_EQ(log->chatContentSize().height, 210);
    ASSERT_NE(log->scrollBar(), nullptr);
    EXPECT_FLOAT_EQ(log->content()->position().y, 10) << "the newest message shows at the bottom";
    const auto& parts = log->content()->children();
    // Every message adds its header and then its bubble, so even indices are headers and odd ones
    // bubbles. Index 3 is the bubble of the second message, which stands on the right.
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0]->position(), engine::Point(0, 90)) << "the first header under the top edge";
    // The log is 300 wide around its centre, from -150 to 150, so 50 points in from either side
    // gives -100 and 100.
    EXPECT_EQ(parts[1]->boundingBox().minX(), -100) << "a left bubble stands 50 points in";
    EXPECT_EQ(parts[3]->boundingBox().maxX(), 100) << "a right one too";

    // The finger moves 180 points down, but there are only 10 points to scroll, so the content
    // stops at 0.
    app.drag({320, 480}, {320, 300}, 3);
    EXPECT_FLOAT_EQ(log->content()->position().y, 0) << "the drag stops at the start";
    EXPECT_FALSE(log->scrollBar()->isVisible());
}

TEST_F(DormantWidgets, TheTimeSnapshotReadsTheLocalClock)
{
    // The snapshot is in local time, so the zone is fixed to give the same result on every
    // machine; tzset makes the C library read the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    // Moves the clock on by 9 h 5 min and 30 days, in milliseconds. The LL matters: 30 days are
    // 2,592,000,000 ms, more than a 32-bit int holds.
    app.advanceWallClock((9 * 60 + 5) * 60 * 1000 + 30 * 24 * 3600 * 1000LL);
    const auto now = ZGetSysTime::create();
    EXPECT_EQ(now->getHourAndMinTime(), "09:05");
    // Months and days are written without a leading zero, unlike the hours and minutes.
    EXPECT_EQ(now->getYearAndMonthTime(), "2026-1-31");
    EXPECT_EQ(now->second, 0);
}

TEST_F(DormantWidgets, TheVideoBridgeAsksTheDeviceToPlayItsOneVideo)
{
    struct VideoDevice : platform::Device {
        std::string subChannel() const override { return "uc"; }
        std::string deviceType() const override { return {}; }
        std::string deviceUID() const override { return {}; }
        std::string deviceName() const override { return {}; }
        std::string systemInfo() const override { return {}; }
        void openURL(const std::string& /*address*/) override {}
        void playCgVideo() override { ++*plays; }
        // The count lives in the test and the device only points to it, since the device itself is
        // handed over to setDevice and cannot be read through the local pointer afterwards.
        int* plays = nullptr;
    };
    int plays = 0;
    auto device = std::make_unique<VideoDevice>();
    device->plays = &plays;
    platform::setDevice(std::move(device));
    const size_t children = scene->children().size();
    VideoPlatform::playVideo("cg/opening.mp4", scene);
    // The device is global, so it is taken out before the checks and does not carry over to
    // another test.
    platform::setDevice(nullptr);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(scene->children().size(), children) << "nothing is put on the layer";
}

}
}
