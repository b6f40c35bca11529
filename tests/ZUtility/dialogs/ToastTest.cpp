// The toast: its colours, where it appears, and how it waits, rises, fades and goes over the frames.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"

namespace dialogtest {
namespace {

using Toast = DialogTest;

// Each coloured piece of the toast's rich text is a label of its own, so the labels in child order
// are the pieces in reading order. Children of other kinds are skipped.
std::vector<const engine::Label*> labelsOf(const ZPromtInfo& toast)
{
    std::vector<const engine::Label*> labels;
    for (const auto& child : toast.richText()->children())
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            labels.push_back(label);
    return labels;
}

TEST_F(Toast, TheFirstTextReadsOneAsRedAndTheThirdAsAQualityColour)
{
    struct Case {
        int colour1;
        int colour3;
        engine::Color first;
        engine::Color third;
    };
    // Colour 0 is white in both places and higher numbers take the quality colour. Only 1 differs:
    // pure red in the first text, quality colour 1 in the third. The last case, 4 and 3, shows
    // that the two numbers are read separately.
    const Case cases[] = {
        {0, 0, engine::kWhite, engine::kWhite},
        {1, 1, {255, 0, 0}, ZUtility::getColorValue(1)},
        {4, 3, ZUtility::getColorValue(4), ZUtility::getColorValue(3)},
    };
    for (const Case& c : cases) {
        // The toast is not put on a scene here, so the Ref is what keeps it alive while its labels
        // are read.
        engine::Ref<ZPromtInfo> toast = ZPromtInfo::create("Gold", c.colour1, " +500 ", "today", c.colour3);
        const auto labels = labelsOf(*toast);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0]->color(), c.first) << c.colour1;
        EXPECT_EQ(labels[1]->color(), engine::kWhite);
        EXPECT_EQ(labels[2]->color(), c.third) << c.colour3;
    }
    EXPECT_NE(ZUtility::getColorValue(1), (engine::Color{255, 0, 0})) << "quality 1 is not red, so the cases differ";
    EXPECT_EQ(ZUtility::getColorValue(4), (engine::Color{255, 138, 0})) << "quality 4 is orange";
}

TEST_F(Toast, MarkedUpTextKeepsItsColours)
{
    engine::Ref<ZPromtInfo> toast = ZPromtInfo::create(7, "Got [0XFF00FF00,3 stars]!");
    // The brackets cut the text into three pieces: "Got ", "3 stars" and "!". The last six hex
    // digits, 00FF00, give the middle piece its green of 0, 255, 0.
    const auto labels = labelsOf(*toast);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1]->string(), "3 stars");
    EXPECT_EQ(labels[1]->color(), (engine::Color{0, 255, 0}));
    EXPECT_EQ(labels[2]->color(), engine::kWhite);
}

TEST_F(Toast, WaitsHalfASecondThenRisesAndFadesOverASecondAndGoes)
{
    ZPromtInfo* toast = ZPromtInfo::create("Purchase complete!", 0, "", "", 0);
    ui::queueToast(toast);
    // Where the main layer would put it: the centre, moved by the bar's element.
    const engine::Point at = engine::Point(320, 480) + engine::Point(0, ui::point(ElementId(188019)).y);
    EXPECT_EQ(toast->position(), at);
    EXPECT_EQ(toast->zOrder(), 98);
    // The toast leaves the scene by itself at the end, and this Ref lets the test still ask for
    // its parent afterwards.
    const engine::Ref<ZPromtInfo> held = toast;
    engine::Sprite* bar = toast->bar();
    ASSERT_NE(bar, nullptr);
    // The starting heights are read before the rise begins, since the later checks measure the
    // distance from them.
    const float barY = bar->position().y;
    const float textY = toast->richText()->position().y;
    // The text runs to the right from its position, so moving it left by half its widest line
    // centres it.
    EXPECT_FLOAT_EQ(toast->richText()->position().x, -toast->richText()->widestLine() / 2);
    player.wait(0.1).shoot("toast");

    // About 0.45 s have passed, just inside the half second of waiting, so nothing has moved or
    // faded.
    player.wait(0.35);
    EXPECT_FLOAT_EQ(bar->position().y, barY);
    EXPECT_EQ(bar->opacity(), 255);
    player.wait(0.55); // half-way up
    // At about 1.0 s the rise is half done: 60 of 120 points up and opacity 127 of 255. The
    // tolerances allow for whole frames.
    EXPECT_NEAR(bar->position().y, barY + 60, 4);
    EXPECT_NEAR(toast->richText()->position().y, textY + 60, 4);
    EXPECT_NEAR(bar->opacity(), 127, 10);
    EXPECT_NEAR(toast->richText()->displayedOpacity(), 127, 10);
    player.shoot("toast-rising");
    player.wait(0.6);
    EXPECT_EQ(toast->parent(), nullptr) << "gone after 1.5 s";
}

TEST_F(Toast, TheMainLayerQueuesToastsWhenTheGameHasOne)
{
    std::vector<engine::Ref<ZPromtInfo>> queued;
    ZScreenHooks::Hooks hooks;
    // Returning true says that the layer has taken the toast. queueToast then leaves it off the
    // scene, which is why its parent is null below.
    hooks.mainLayer.addPromtInfo = [&](ZPromtInfo* toast) {
        queued.emplace_back(toast);
        return true;
    };
    ZScreenHooks::setHooks(std::move(hooks));
    ui::queueToast(ZPromtInfo::create("Queued", 0, "", "", 0));
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->parent(), nullptr);
    // The hook holds a reference to the local vector, so it has to be cleared before the test
    // returns.
    ZScreenHooks::setHooks({});
}

}
}
