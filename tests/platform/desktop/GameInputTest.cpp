/*
 * Sends SDL events through EventTranslator and GameInput into a live scene, and checks what the
 * nodes and the application hear. On the way, window pixels become design points, Escape goes to
 * the back key handlers, and minimising reaches both the touch and the application. Everything
 * heard lands in one list for the whole file, which the fixture empties before each test.
 */
#include "platform/desktop/GameInput.h"
#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "platform/desktop/EventTranslator.h"
#include "platform/desktop/WindowFit.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using namespace desktop;
using testing::ElementsAre;

namespace {

std::vector<std::string> heard;

class Pad : public engine::Node {
public:
    bool onTouchBegan(engine::Touch& touch) override
    {
        heard.push_back(fmt::format("began {},{}", touch.location.x, touch.location.y));
        return true;
    }
    void onTouchMoved(engine::Touch& touch) override
    {
        // Writes the step and not the position, so moves merged into one frame show up as a single
        // larger step.
        heard.push_back(fmt::format("moved by {},{}", touch.delta().x, touch.delta().y));
    }
    void onTouchEnded(engine::Touch& touch) override
    {
        heard.push_back(fmt::format("ended {},{}", touch.location.x, touch.location.y));
    }
    void onTouchCancelled(engine::Touch&) override { heard.push_back("cancelled"); }
    void onBack() { heard.push_back(fmt::format("back to {}", name())); }
};

class Game : public platform::Application {
public:
    bool launched() override { return true; }
    void enteredBackground() override { heard.push_back("game hidden"); }
    void enteredForeground() override { heard.push_back("game back"); }
};

SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    // Motion and button data are different members of SDL_Event's union, so the type decides which
    // one to fill.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event escape()
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    return event;
}

SDL_Event window(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

// The window is wider than the game, so the game sits between two bars 180 pixels wide.
class WindowInput : public enginetest::SceneTest {
protected:
    WindowInput()
    {
        heard.clear();
        auto& director = engine::Director::instance();
        director.setFrameSize({1000, 960});
        // At full height the game keeps its size and is centred: (1000 - 640) / 2 gives the 180
        // pixels on each side.
        director.setViewport(letterbox({1000, 960}, director.winSize()));
        input.setApplication(&game);
        pad->registerTouch(0, true);
        scene->addChild(pad);
    }
    // The handler list is shared by the whole process and names pads of this scene, so it must not
    // reach the next test.
    ~WindowInput() override { engine::BackKey::instance().clear(); }

    void feed(std::initializer_list<SDL_Event> events)
    {
        for (const auto& event : events)
            translator.handle(event);
    }

    Game game;
    int cameBack = 0;
    // Only the third callback matters here; it counts returns from the background.
    GameInput input{{nullptr, nullptr, [this] { ++cameBack; }}};
    EventTranslator translator{input};
    Pad* pad = engine::make<Pad>();
};

TEST_F(WindowInput, TheMouseTouchesTheGameInDesignPointsWithOneMoveAFrame)
{
    // SDL counts y downwards and the game upwards, so 280,760 is 280 - 180 = 100 across and 960 -
    // 760 = 200 up. The move to 290,750 is overtaken by 300,740, which is 120,220, hence one step
    // of 20,20.
    feed({mouse(SDL_MOUSEBUTTONDOWN, 180 + 100, 960 - 200), mouse(SDL_MOUSEMOTION, 290, 750),
          mouse(SDL_MOUSEMOTION, 300, 740)});
    translator.endFrame();
    step();
    // The release sends the last move first: 310 is 130 in the game, a step of 10,0, and the touch
    // ends there.
    feed({mouse(SDL_MOUSEMOTION, 310, 740), mouse(SDL_MOUSEBUTTONUP, 310, 740)});
    translator.endFrame();
    EXPECT_THAT(heard, ElementsAre("began 100,200", "moved by 20,20", "moved by 10,0", "ended 130,220"));
}

TEST_F(WindowInput, EscapeGoesToTheLatestLiveHandler)
{
    auto* below = engine::make<Pad>();
    below->setName("below");
    pad->setName("top");
    scene->addChild(below);
    engine::BackKey::instance().add({below, &Pad::onBack});
    // Added last, so asked first. Once the pad has left the scene its entry is passed over,
    // although nobody removed it from the list, and the next Escape reaches `below`.
    engine::BackKey::instance().add({pad, &Pad::onBack});
    feed({escape()});
    pad->removeFromParent();
    step();
    feed({escape()});
    EXPECT_THAT(heard, ElementsAre("back to top", "back to below"));
}

TEST_F(WindowInput, MinimisingSendsTheGameToTheBackgroundAndCancelsTheTouch)
{
    feed({mouse(SDL_MOUSEBUTTONDOWN, 280, 760), window(SDL_WINDOWEVENT_MINIMIZED)});
    // The touch was already cancelled by the minimise, so this release is not heard.
    feed({window(SDL_WINDOWEVENT_RESTORED), mouse(SDL_MOUSEBUTTONUP, 280, 760)});
    EXPECT_THAT(heard, ElementsAre("began 100,200", "cancelled", "game hidden", "game back"));
    EXPECT_EQ(cameBack, 1) << "the host restarts its frame clock";
}

}
