/*
 * Drives edit boxes as a player would, with taps through the touch dispatcher and keys through the
 * shared TextInput, and checks the text, the caret and the events that come out. A box must gain
 * focus by a tap or beginEditing before typed text reaches it, and one recorder collects the
 * events of all boxes in a single list, so their order across boxes can be compared. Time passes
 * only when a test calls frame, which matters for the caret's blinking, the keyboard listener and
 * scene changes.
 */
#include "engine/widget/EditBox.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include "tests/engine/text/TestFont.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using texttest::kFont;

// Writes each delegate call as a line of text, so a whole session compares with one list. The
// lines do not say which box they came from.
class Recorder : public Node, public EditBoxDelegate {
public:
    void editingBegan(EditBox&) override { events.push_back("began"); }
    void textChanged(EditBox&, const std::string& text) override { events.push_back("changed " + text); }
    void editingEnded(EditBox& box) override { events.push_back("ended " + box.text()); }
    void returnPressed(EditBox& box) override
    {
        // Recorded before the removal, so the event is in the list whatever happens to the box
        // next.
        events.push_back("return");
        if (removeOnReturn)
            box.removeFromParent();
    }

    std::vector<std::string> events;
    bool removeOnReturn = false;
};

class EditBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto& director = Director::instance();
        director.setDesignResolution({640, 960});
        director.setFrameSize({640, 960});
        scene = Scene::create();
        box = addBox({320, 600});
        director.runWithScene(scene);
        frame();
    }
    void TearDown() override
    {
        // The keyboard outlives the test, so the focus is given up while the box and its delegate
        // still exist. The frame after it lets the keyboard's closing be reported before the
        // Director is purged.
        keyboard().release();
        frame();
        Director::instance().purge();
    }

    EditBox* addBox(Point at)
    {
        // The position is the box's centre: at x 320, a width of 300 spans 170 to 470.
        auto* made = EditBox::create({300, 50}, Node::create());
        made->setFont(kFont, 22);
        made->setPlaceholder("Account");
        made->setPosition(at);
        // Plain pointer to the recorder, which the fixture has to keep alive.
        made->setDelegate(recorder.get());
        scene->addChild(made);
        return made;
    }
    // Steps of a sixtieth of a second, so 30 calls make half a second.
    static void frame() { Director::instance().mainLoop(1 / 60.f, false); }
    static void tap(Point at)
    {
        // Both halves of the tap come at one point with no frame between, so it cannot count as a
        // drag.
        auto& touches = Director::instance().touchDispatcher();
        touches.began(1, at);
        touches.ended(1, at);
    }
    static TextInput& keyboard() { return TextInput::instance(); }

    // Declared before the scene and so destroyed after it, which keeps the delegate valid as long
    // as the scene's boxes live.
    Ref<Recorder> recorder = makeRef<Recorder>();
    Ref<Scene> scene;
    // Not owned here: the scene keeps the box alive.
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, TapFocusesAndTypingEditsAtTheCaret)
{
    keyboard().typed("lost");
    EXPECT_EQ(box->text(), "") << "nothing is focused yet";
    tap({320, 600});
    ASSERT_TRUE(box->isEditing());
    EXPECT_TRUE(box->isCaretShown());
    keyboard().typed("ab");
    // Steps between a and b, so the next character goes in the middle.
    keyboard().keyPressed(TextKey::Left);
    keyboard().typed("中");
    EXPECT_EQ(box->text(), "a中b");
    // The caret counts characters: a and 中 make 2, though they take four bytes in UTF-8.
    EXPECT_EQ(box->caretPosition(), 2u);
    keyboard().keyPressed(TextKey::Backspace);
    EXPECT_EQ(box->text(), "ab");
    keyboard().keyPressed(TextKey::Home);
    // At the start there is nothing before the caret, so Backspace does nothing and Delete then
    // takes the a.
    keyboard().keyPressed(TextKey::Backspace);
    keyboard().keyPressed(TextKey::Delete);
    EXPECT_EQ(box->text(), "b");
    keyboard().keyPressed(TextKey::End);
    // Delete at the end has nothing to remove either.
    keyboard().keyPressed(TextKey::Delete);
    EXPECT_EQ(box->text(), "b");
    EXPECT_EQ(box->textLabel()->string(), "b");
    EXPECT_FALSE(box->placeholderLabel()->isVisible());
    // Caret moves, keys without effect and the text typed before the focus leave no event.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began", "changed ab", "changed a中b", "changed ab", "changed b"}));
}

TEST_F(EditBoxTest, TapPutsTheCaretBetweenTheNearestCharacters)
{
    box->setText("abc中文");
    // 320 - 150 + 6 = 176, where the first character begins on screen.
    const float start = 320 - 150 + 6; // the box's left edge and its padding
    const float ab = Label::measure("ab", kFont, 22);
    // One point past the gap after b, so that gap is the nearest and the caret is 2.
    tap({start + ab + 1, 600});
    EXPECT_EQ(box->caretPosition(), 2u);
    // At 173 the tap is left of the text but still inside the box, which begins at 170.
    tap({start - 3, 600});
    EXPECT_EQ(box->caretPosition(), 0u);
    // At 456 it is right of the text and inside the box, so the caret goes behind the fifth
    // character.
    tap({start + 280, 600});
    EXPECT_EQ(box->caretPosition(), 5u);
    keyboard().keyPressed(TextKey::Backspace);
    EXPECT_EQ(box->text(), "abc中");
}

TEST_F(EditBoxTest, CaretBlinksWhileEditing)
{
    EXPECT_FALSE(box->isCaretShown());
    box->beginEditing();
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        // Half a second per round. The caret shows when editing begins, so the first round ends
        // with it hidden.
        for (int f = 0; f < 30; ++f)
            frame();
        shown.push_back(box->isCaretShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    // One more half second hides the caret again, so that typing has something to bring back.
    for (int f = 0; f < 30; ++f)
        frame();
    keyboard().typed("a");
    EXPECT_TRUE(box->isCaretShown()) << "typing shows the caret at once";
    box->endEditing();
    EXPECT_FALSE(box->isCaretShown());
}

TEST_F(EditBoxTest, LimitCountsCharactersNotBytes)
{
    box->setMaxLength(5);
    box->beginEditing();
    // Six characters arrive at once and the first five stay, 15 bytes in all.
    keyboard().typed("中文中文中文");
    EXPECT_EQ(box->text(), "中文中文中");
    keyboard().typed("x");
    // A full box ignores typing and pasting alike, without an event.
    keyboard().pasted("more");
    EXPECT_EQ(box->text(), "中文中文中");
    keyboard().keyPressed(TextKey::Backspace);
    // One place is free, so the a goes in and the b is dropped.
    keyboard().pasted("ab");
    EXPECT_EQ(box->text(), "中文中文a");
    box->setText("一二三四五六七");
    EXPECT_EQ(box->text(), "一二三四五");
    // A lower limit cuts the text already there, not just later input.
    box->setMaxLength(2);
    EXPECT_EQ(box->text(), "一二");
    // The changes made by setText and setMaxLength are not reported, only those from the keyboard.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began", "changed 中文中文中", "changed 中文中文", "changed 中文中文a"}));
}

TEST_F(EditBoxTest, PasswordShowsDotsAndKeepsTheText)
{
    box->setInputFlag(InputFlag::Password);
    box->beginEditing();
    keyboard().typed("pa中");
    EXPECT_EQ(box->text(), "pa中");
    // Three characters give three dots, although the text is five bytes long.
    EXPECT_EQ(box->shownText(), "●●●");
    EXPECT_EQ(box->textLabel()->string(), "●●●");
    // Another flag takes the place of Password and the label shows the text again, here with its
    // letters unchanged.
    box->setInputFlag(InputFlag::InitialCapsAll);
    EXPECT_EQ(box->textLabel()->string(), "pa中");
}

TEST_F(EditBoxTest, EventsComeInOrderAndPasteIsOneChange)
{
    tap({320, 600});
    keyboard().typed("a");
    keyboard().pasted("bcd");
    keyboard().keyPressed(TextKey::Left); // moves the caret, changes nothing
    // Return ends the editing first, so "ended" comes before "return" and the z typed afterwards
    // goes nowhere.
    keyboard().keyPressed(TextKey::Return);
    EXPECT_FALSE(box->isEditing());
    keyboard().typed("z");
    tap({320, 600});
    // Losing the focus to a tap elsewhere ends the editing without a "return".
    tap({320, 100}); // elsewhere
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"began", "changed a", "changed abcd", "ended abcd", "return",
                                                          "began", "ended abcd"}));
}

TEST_F(EditBoxTest, FocusMovesBetweenBoxesAndTheKeyboardFollows)
{
    std::vector<bool> keyboardStates;
    // The listener refers to a local vector, so it has to be removed before the test returns:
    // TearDown still releases the keyboard and runs a frame.
    keyboard().setKeyboardListener([&](bool open) { keyboardStates.push_back(open); });
    auto* other = addBox({320, 300});
    tap({320, 600});
    // The first box ends before the second begins, which the event list below confirms.
    tap({320, 300});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    keyboard().typed("x");
    EXPECT_EQ(other->text(), "x");
    EXPECT_EQ(box->text(), "");
    frame();
    EXPECT_EQ(keyboardStates, (std::vector<bool>{true})) << "handing over keeps the keyboard open";
    other->endEditing();
    // The closing is not reported at once but on the next frame, which gives another box the
    // chance to take over.
    EXPECT_EQ(keyboardStates, (std::vector<bool>{true}));
    frame();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"began", "ended ", "began", "changed x", "ended x"}));
    EXPECT_EQ(keyboardStates, (std::vector<bool>{true, false}));
    keyboard().setKeyboardListener({});
}

TEST_F(EditBoxTest, SceneSwitchDropsTheFocus)
{
    // This box never joins a scene, so it cannot lose its focus by leaving one. The Ref keeps it
    // alive.
    const Ref<EditBox> offScreen = EditBox::create({100, 40}, nullptr);
    offScreen->setDelegate(recorder.get());
    for (EditBox* focused : {box, offScreen.get()}) {
        recorder->events.clear();
        focused->beginEditing();
        // The fixture still holds the first scene, so the box in it can be asked after the switch.
        Director::instance().replaceScene(Scene::create());
        frame();
        EXPECT_FALSE(focused->isEditing());
        EXPECT_FALSE(keyboard().hasFocus());
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"began", "ended "}));
    }
}

TEST_F(EditBoxTest, DropsWhatTheModeRefusesAndMalformedBytes)
{
    struct Case {
        InputMode mode;
        std::string typed;
        std::string kept;
    };
    // Tabs, newlines and the delete character go in every mode tried with them, and broken UTF-8
    // goes without its valid neighbours. Numeric refuses the point that Decimal keeps, so "4a2中.5"
    // gives "425" and "4a2.5" gives "42.5". PhoneNumber keeps plus, brackets and spaces, even the
    // last one.
    const Case cases[] = {
        {InputMode::Any, "a\tb\nc\x7F", "abc"},    {InputMode::Any, "x\xE4\xB8", "x"}, // a cut character
        {InputMode::Any, "\x80y\xFFz", "yz"},                                          // stray bytes
        {InputMode::SingleLine, "1 2\r\n", "1 2"}, {InputMode::Numeric, "4a2中.5", "425"},
        {InputMode::Decimal, "4a2.5", "42.5"},     {InputMode::PhoneNumber, "+86 (10) x", "+86 (10) "},
    };
    for (const auto& c : cases) {
        // The same box serves every case, so the text kept by the last one has to go first.
        box->setText("");
        box->setInputMode(c.mode);
        box->beginEditing();
        keyboard().pasted(c.typed);
        EXPECT_EQ(box->text(), c.kept) << c.typed;
        box->endEditing();
    }
}

TEST_F(EditBoxTest, HandlersMayRemoveTheBox)
{
    recorder->removeOnReturn = true;
    tap({320, 600});
    // Watches the box without keeping it alive, unlike a Ref.
    Weak<EditBox> watched(box);
    keyboard().typed("hi");
    // The handler removes the box while the box is still handling the key, so it has to survive
    // until that call returns.
    keyboard().keyPressed(TextKey::Return);
    // The box is checked after a frame, not straight after the key. From here on the fixture's own
    // pointer must not be used.
    frame();
    EXPECT_EQ(watched.get(), nullptr);
    keyboard().typed("after");
    EXPECT_EQ(recorder->events.back(), "return");
}

TEST_F(EditBoxTest, OnlyTapsOnAShownEnabledBoxFocusIt)
{
    box->setEnabled(false);
    tap({320, 600});
    EXPECT_FALSE(box->isEditing());
    // Enabled again before it is hidden, so each refusal has one cause.
    box->setEnabled(true);
    box->setVisible(false);
    tap({320, 600});
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    // The right edge is at 320 + 150 = 470. The two taps lie 5 points on either side of it.
    tap({470 + 5, 600}); // just beyond the right edge
    EXPECT_FALSE(box->isEditing());
    tap({470 - 5, 600});
    EXPECT_TRUE(box->isEditing());
}

}
}
