// The UI-editor loader on small files written here byte by byte: the tree, the name map, the elements' placement, the
// records it cannot build, short files, and the three-state button through the touch dispatcher.
#include "ZUtility/editor/ZUIEditorButton.h"
#include "ZUtility/editor/ZUIEditorManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <fstream>

namespace toolkittest {
namespace {

// One element of a layout file, with defaults that make a plain, visible, unscaled node. Scales
// are percentages, so 150 means 1.5, and anchors are thousandths, so 500 means 0.5. A visible
// value of 1 shows and 2 hides. Types used here are 0 for a plain node, 1 for a picture, 2 for a
// button and 4 for a text.
struct Record {
    std::string name;
    int16_t type = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t scaleX = 100, scaleY = 100;
    int16_t z = 0;
    int16_t visible = 1;
    int32_t anchorX = 0, anchorY = 0;
    std::string picture, pressed, disabled, text, fontSize;
    std::vector<Record> children;
};

// Writes the fields in the exact order in which the loader reads them. The format has no field
// names or markers, so one value added, dropped or given another width would shift everything
// after it. Children follow their parent's count directly, each with its own children.
void write(ZByteBuffer& out, const Record& r)
{
    out.writeString(r.name);
    out.writeShort(r.type);
    for (int32_t value : {r.x, r.y, r.width, r.height, r.scaleX, r.scaleY})
        out.writeInt(value);
    out.writeShort(r.z);
    out.writeShort(r.visible);
    out.writeInt(r.anchorX);
    out.writeInt(r.anchorY);
    // Ten texts are written, of which the tests use five. The address of r.name only marks the
    // places of the others, which are written as empty texts; the real name has already gone out
    // at the top.
    for (const std::string* text :
         {&r.picture, &r.pressed, &r.disabled, &r.name, &r.name, &r.text, &r.fontSize, &r.name, &r.name, &r.name})
        out.writeString(text == &r.name ? "" : *text);
    out.writeShort(static_cast<int16_t>(r.children.size()));
    for (const Record& child : r.children)
        write(out, child);
}

// A file is the number of roots followed by the roots. An empty list still gives a valid file that
// holds only the count 0.
std::string fileOf(const std::vector<Record>& roots)
{
    ZByteBuffer out;
    out.writeShort(static_cast<int16_t>(roots.size()));
    for (const Record& root : roots)
        write(out, root);
    return out.toData();
}

class UIEditorLoader : public ToolkitTest {
protected:
    UIEditorLoader()
    {
        // Records name their pictures by frame, so the sheets that hold the frames are loaded
        // before any file is.
        engine::FrameCache::instance().addSheet("pic/pushButton.plist");
        engine::FrameCache::instance().addSheet("pic/heroUI.plist");
    }

    ZUIEditorControl* load(const std::string& bytes)
    {
        const std::string path = (app.dataDir() / "layout.ui").string();
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the loader opens it. Each call overwrites the same file.
        std::ofstream(path, std::ios::binary) << bytes;
        ZUIEditorControl* control = ZUIEditorManager::instance()->loadUiEditorFile(path);
        // A null control is passed back to the test without being added to the scene.
        if (control)
            scene->addChild(control);
        return control;
    }

    // A button centred on (300, 400), so its hit area covers x 210 to 390 and y 367 to 433. The
    // touches in the tests below are chosen against these edges.
    static Record button(std::string disabled = "btnBack.png")
    {
        // The pictures and the hit area stand around the button's origin, which its anchor moves: anchored at
        // (0, 0), the button is centred on its position.
        return {.name = "ok",
                .type = 2,
                .x = 300,
                .y = 400,
                .width = 180,
                .height = 66,
                .picture = "btnOk.png",
                .pressed = "btnCancel.png",
                .disabled = std::move(disabled)};
    }
};

TEST_F(UIEditorLoader, BuildsTheTreeWithEachElementPlacedInItsParent)
{
    const Record panel{
        .name = "panel",
        .x = 10,
        .y = 20,
        .scaleX = 150,
        .scaleY = 50,
        .z = 3,
        .children = {
            {.name = "icon",
             .type = 1,
             .x = 5,
             .y = 6,
             .width = 360,
             .height = 44,
             .scaleX = 50,
             .scaleY = 100,
             .anchorX = 500,
             .anchorY = 250,
             .picture = "hpBg.png"},
            {.name = "title", .type = 4, .x = 0, .y = 30, .z = -1, .visible = 2, .text = "Hello", .fontSize = "24"},
        }};
    // The file has two roots, so the control has two children; the icon and the title count under
    // the panel.
    ZUIEditorControl* control = load(fileOf({panel, button()}));
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->childCount(), 2u);

    engine::Node* root = control->getControl("panel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), control);
    EXPECT_EQ(root->position(), engine::Point(10, 20));
    EXPECT_FLOAT_EQ(root->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(root->scaleY(), 0.5f);
    EXPECT_EQ(root->zOrder(), 3);

    auto* icon = dynamic_cast<engine::Sprite*>(control->getControl("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent(), root) << "children hang off their own element";
    EXPECT_EQ(icon->position(), engine::Point(5, 6));
    // 360 x 50 % over a picture 180 wide; 44 x 100 % over one 22 high.
    EXPECT_FLOAT_EQ(icon->scaleX(), 1);
    EXPECT_FLOAT_EQ(icon->scaleY(), 2);
    // 500 and 250 thousandths.
    EXPECT_EQ(icon->anchorPoint(), engine::Point(0.5f, 0.25f));

    auto* title = dynamic_cast<engine::Label*>(control->getControl("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "Hello");
    EXPECT_FLOAT_EQ(title->fontSize(), 24);
    EXPECT_FALSE(title->isVisible()) << "a visible field of 2 hides";
    EXPECT_EQ(title->zOrder(), -1);

    auto* ok = dynamic_cast<ZUIEditorButton*>(control->getControl("ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->contentSize(), engine::Size(180, 66));
    // A new button shows exactly one of its three pictures. The other two exist already and are
    // only hidden.
    EXPECT_TRUE(ok->normalPicture()->isVisible());
    EXPECT_FALSE(ok->pressedPicture()->isVisible());
    EXPECT_FALSE(ok->disabledPicture()->isVisible());
}

TEST_F(UIEditorLoader, TheNameMapKeepsTheLaterOfTwoNamesAndBothStayInTheTree)
{
    ZUIEditorControl* control = load(fileOf({{.name = "box", .x = 1}, {.name = "box", .x = 2}}));
    EXPECT_EQ(control->childCount(), 2u);
    // The map holds one element per name, so the first box, at x 1, can no longer be reached by
    // name although it is still drawn.
    EXPECT_EQ(control->getControl("box")->position().x, 2);
    EXPECT_EQ(control->getControl("nothing"), nullptr);
}

TEST_F(UIEditorLoader, ARecordThatBuildsNothingIsReadWithItsChildrenAndTheRestStaysAligned)
{
    // Tells the content log beforehand that this frame will be reported missing.
    app.contentLog().expect("frame", "noSuchFrame.png");
    // Nothing is built for type 9, but its record and those of its children and grandchildren
    // still have to be read. Otherwise the next record would start in the middle of this one.
    const Record ghost{
        .name = "ghost", .type = 9, .children = {{.name = "ghostChild", .children = {{.name = "deep"}}}}};
    const Record missing{.name = "missing", .type = 1, .picture = "noSuchFrame.png", .children = {{.name = "lost"}}};
    ZUIEditorControl* control = load(fileOf({ghost, missing, {.name = "after", .x = 7}}));
    ASSERT_EQ(control->childCount(), 1u);
    // Children go with a parent that was not built, even those of a plain type that would have
    // worked elsewhere.
    for (const char* gone : {"ghost", "ghostChild", "deep", "missing", "lost"})
        EXPECT_EQ(control->getControl(gone), nullptr) << gone;
    ASSERT_NE(control->getControl("after"), nullptr);
    EXPECT_EQ(control->getControl("after")->position().x, 7);
}

TEST_F(UIEditorLoader, EmptyShortAndMissingFiles)
{
    ZUIEditorControl* empty = load(fileOf({}));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->childCount(), 0u);

    // Cut inside the second record: it reads as zeros and empty texts, a node named "".
    const std::string whole = fileOf({{.name = "first", .x = 4}, {.name = "second", .x = 9}});
    // The 40 bytes cut off belong to the end of the second record. Its name and x come earlier in
    // the record, so it can still be found by name and stands at 9.
    ZUIEditorControl* cut = load(whole.substr(0, whole.size() - 40));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getControl("first")->position().x, 4);
    EXPECT_EQ(cut->getControl("second")->position().x, 9);

    // A file that is not there gives null, whereas the file with no elements above gives an empty
    // control.
    EXPECT_EQ(ZUIEditorManager::instance()->loadUiEditorFile((app.dataDir() / "none.ui").string()), nullptr);
}

TEST_F(UIEditorLoader, AButtonShowsItsPressAndCallsBackOnReleaseInside)
{
    ZUIEditorControl* control = load(fileOf({button()}));
    auto* ok = dynamic_cast<ZUIEditorButton*>(control->getControl("ok"));
    auto* clicks = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = clicks;
    // The callback takes no argument, so it records a null; the tests only count the calls.
    control->setButtonOnClickCallBack("ok", {clicks, [clicks] { clicks->record(nullptr); }});

    app.press({300, 400});
    EXPECT_FALSE(ok->normalPicture()->isVisible());
    EXPECT_TRUE(ok->pressedPicture()->isVisible());
    // The hit area ends at 400 + 33 = 433, so 440 is outside. The normal picture returns while the
    // finger is still down, and the release there does not click.
    app.moveTo({300, 440}); // outside: 66 high around 400
    EXPECT_TRUE(ok->normalPicture()->isVisible());
    EXPECT_FALSE(ok->pressedPicture()->isVisible());
    app.release();
    EXPECT_TRUE(clicks->calls.empty());

    // Near the corner but inside: 380 is below 390 and 420 is below 433.
    app.tap({380, 420});
    EXPECT_EQ(clicks->calls.size(), 1u);
    EXPECT_TRUE(ok->normalPicture()->isVisible());
    EXPECT_FALSE(ok->pressedPicture()->isVisible());
}

TEST_F(UIEditorLoader, ADisabledButtonIgnoresTouchesAndShowsOnlyItsDisabledPicture)
{
    ZUIEditorControl* control = load(fileOf({button()}));
    auto* ok = dynamic_cast<ZUIEditorButton*>(control->getControl("ok"));
    auto* clicks = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = clicks;
    control->setButtonOnClickCallBack("ok", {clicks, [clicks] { clicks->record(nullptr); }});
    // Stands in the scene to count the touches that the button lets through.
    auto* below = engine::make<Catcher>();
    below->registerTouch(0, true);
    scene->addChild(below);

    control->setButtonIsCanClick("ok", false);
    // A name that is not in the file is ignored.
    control->setButtonIsCanClick("nothing", true);
    EXPECT_FALSE(ok->normalPicture()->isVisible());
    EXPECT_FALSE(ok->pressedPicture()->isVisible());
    EXPECT_TRUE(ok->disabledPicture()->isVisible());
    app.tap({300, 400});
    // The disabled button does not take the touch, so it reaches the catcher.
    EXPECT_EQ(below->began, 1);
    EXPECT_TRUE(clicks->calls.empty());

    control->setButtonIsCanClick("ok", true);
    app.tap({300, 400});
    // The single call comes from this tap, since the one made while disabled did not count.
    EXPECT_EQ(clicks->calls.size(), 1u);
}

TEST_F(UIEditorLoader, AButtonWithoutAPictureStillWorks)
{
    app.contentLog().expect("frame", "noDisabled.png");
    ZUIEditorControl* control = load(fileOf({button("noDisabled.png")}));
    auto* ok = dynamic_cast<ZUIEditorButton*>(control->getControl("ok"));
    // The missing frame leaves a null picture, yet the button itself is built, unlike a picture
    // record whose frame is missing.
    EXPECT_EQ(ok->disabledPicture(), nullptr);
    // Goes through the disabled state and back with no disabled picture to show, then checks that
    // a press still changes the picture.
    ok->setIsCanClick(false);
    ok->setIsCanClick(true);
    app.press({300, 400});
    EXPECT_TRUE(ok->pressedPicture()->isVisible());
    app.release();
}

}
}
