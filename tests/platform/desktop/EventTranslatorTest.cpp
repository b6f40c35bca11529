/*
 * Feeds hand-made SDL events to EventTranslator and checks what it calls on HostInput. Recorder
 * writes each call down as text in the order it came, so a test checks order as well as content.
 * Presses, releases and keys go on at once, while a move is held back until endFrame(), a release
 * or a cancel uses it up. The translator also remembers between events whether the finger is down
 * and whether the window is in the background.
 */
#include "platform/desktop/EventTranslator.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

using namespace desktop;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Recorder final : public HostInput {
public:
    std::vector<std::string> heard;

    void touchBegan(engine::Point p) override { heard.push_back(fmt::format("began {},{}", p.x, p.y)); }
    void touchMoved(engine::Point p) override { heard.push_back(fmt::format("moved {},{}", p.x, p.y)); }
    void touchEnded(engine::Point p) override { heard.push_back(fmt::format("ended {},{}", p.x, p.y)); }
    void touchCancelled(engine::Point p) override { heard.push_back(fmt::format("cancelled {},{}", p.x, p.y)); }
    void typed(std::string_view text) override { heard.push_back(fmt::format("typed {}", text)); }
    void pasted(std::string_view text) override { heard.push_back(fmt::format("pasted {}", text)); }
    // The key is written as its number; the keyboard test builds its expected lines the same way.
    void editKey(engine::TextKey key) override { heard.push_back(fmt::format("key {}", static_cast<int>(key))); }
    void backKey() override { heard.push_back("back"); }
    void enteredBackground() override { heard.push_back("background"); }
    void enteredForeground() override { heard.push_back("foreground"); }
    void resized() override { heard.push_back("resized"); }
    void quitAsked() override { heard.push_back("quit"); }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
{
    // The braces zero the event, so fields that a builder does not set are zero and not leftover
    // memory.
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event down(int x, int y)
{
    return button(SDL_MOUSEBUTTONDOWN, x, y);
}

SDL_Event up(int x, int y)
{
    return button(SDL_MOUSEBUTTONUP, x, y);
}

SDL_Event motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(SDL_Keycode code, bool repeat = false, Uint16 mod = KMOD_NONE)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event window(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // SDL keeps the window event's kind in a field of one byte, hence the cast.
    event.window.event = static_cast<Uint8>(what);
    return event;
}

SDL_Event text(const char* typed)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // At most size minus one bytes are copied into a zeroed array, so long text is cut but still
    // ends in a zero.
    std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
    return event;
}

class Translation : public testing::Test {
protected:
    void feed(std::initializer_list<SDL_Event> events)
    {
        for (const auto& event : events)
            translator.handle(event);
    }

    // Declared before the translator, which is built with a reference to it.
    Recorder input;
    EventTranslator translator{input};
};

TEST_F(Translation, TheMouseButtonIsTheFingerAndItsMovesAreMergedIntoOneAFrame)
{
    feed({down(10, 20), motion(11, 21), motion(15, 25), motion(30, 40)});
    EXPECT_THAT(input.heard, ElementsAre("began 10,20")) << "moves wait for the end of the frame";
    translator.endFrame();
    // The second call has no new move to report and adds nothing.
    translator.endFrame();
    feed({motion(31, 41)});
    translator.endFrame();
    feed({up(31, 41)});
    translator.endFrame();
    EXPECT_THAT(input.heard, ElementsAre("began 10,20", "moved 30,40", "moved 31,41", "ended 31,41"));
}

TEST_F(Translation, TheLastMoveOfAFrameComesBeforeTheRelease)
{
    // The release sends the waiting move first: 50,60 is reported before the end at 52,62, without
    // waiting for endFrame().
    feed({down(10, 20), motion(50, 60), up(52, 62)});
    translator.endFrame();
    EXPECT_THAT(input.heard, ElementsAre("began 10,20", "moved 50,60", "ended 52,62"));
}

TEST_F(Translation, OnlyTheLeftButtonTouchesAndOnlyWhilePressed)
{
    feed({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), motion(6, 6)});
    translator.endFrame();
    feed({button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT), up(3, 3)});
    EXPECT_THAT(input.heard, IsEmpty());
    // A second press while the finger is down starts nothing new, and the right button's release
    // does not end the left button's touch.
    feed({down(1, 1), down(2, 2), button(SDL_MOUSEBUTTONUP, 2, 2, SDL_BUTTON_RIGHT), up(3, 3)});
    EXPECT_THAT(input.heard, ElementsAre("began 1,1", "ended 3,3"));
}

TEST_F(Translation, PointsAreInDrawablePixels)
{
    // SDL gives window coordinates; the ratio turns them into drawable pixels, so 10,20 becomes
    // 20,40 and 11,22 becomes 22,44.
    translator.setPixelRatio(2, 2);
    feed({down(10, 20), motion(11, 22)});
    translator.endFrame();
    EXPECT_THAT(input.heard, ElementsAre("began 20,40", "moved 22,44"));
}

TEST_F(Translation, EscapeIsTheBackKeyAndTheKeyboardTypes)
{
    // The repeated Escape is dropped, so the second "back" comes from SDLK_AC_BACK. Both Enter
    // keys give Return. The accented letter is two bytes of UTF-8 and must arrive unchanged.
    feed({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_AC_BACK), text("h\xC3\xA9"), key(SDLK_BACKSPACE),
          key(SDLK_BACKSPACE, true), key(SDLK_RETURN), key(SDLK_KP_ENTER), key(SDLK_a)});
    const auto code = [](engine::TextKey key) { return fmt::format("key {}", static_cast<int>(key)); };
    EXPECT_THAT(input.heard, ElementsAre("back", "back", "typed h\xC3\xA9", code(engine::TextKey::Backspace),
                                         code(engine::TextKey::Backspace), code(engine::TextKey::Return),
                                         code(engine::TextKey::Return)))
        << "a held Escape is one press; a held Backspace repeats; plain letters come as text";
}

TEST_F(Translation, MinimisingGoesToTheBackgroundAndCancelsTheTouch)
{
    // The waiting move to 30,40 is not sent as a move but gives the cancel its position. The
    // second minimise finds the translator already in the background and is ignored.
    feed({down(10, 20), motion(30, 40), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED)});
    translator.endFrame();
    EXPECT_TRUE(translator.inBackground());
    EXPECT_FALSE(translator.fingerDown());
    feed({down(1, 1), up(1, 1), key(SDLK_ESCAPE), text("x")});
    // Restored already brings the window back, so shown has nothing left to report.
    feed({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)});
    // This release belongs to the touch that was cancelled and must not end anything; the press
    // after it starts a new touch.
    feed({up(5, 5), down(7, 7)});
    EXPECT_THAT(input.heard, ElementsAre("began 10,20", "cancelled 30,40", "background", "foreground", "began 7,7"))
        << "once each way, nothing in between, and the old touch stays over";
    EXPECT_FALSE(translator.inBackground());
}

TEST_F(Translation, ClosingAndResizingReachTheHost)
{
    // Closing the window and SDL's own quit event each ask to quit; they are not merged, so a host
    // can hear it twice.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed({window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_CLOSE), quit});
    EXPECT_THAT(input.heard, ElementsAre("resized", "quit", "quit"));
}

}
