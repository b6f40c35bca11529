/*
 * Runs the real Host with a small one-colour game on SDL's offscreen driver and checks the exit
 * status, the number of frames and the pixels of the saved picture. The helper run() takes the
 * steps of a start in order: flags, settings, configuration, window, then the host with a factory
 * for the game. A run ends either through --frames or when the game itself ends the director.
 */
#include "platform/desktop/Host.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/TempDir.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

using namespace desktop;

namespace {

// A blue design area that ends the game after a few frames when asked to.
class BlueGame : public platform::Application {
public:
    explicit BlueGame(int endAfter = 0) : endAfter_(endAfter) {}

    bool launched() override
    {
        auto& director = engine::Director::instance();
        director.setDesignResolution({640, 960});
        auto* scene = engine::Scene::create();
        auto* backdrop = engine::Sprite::createSolid({0, 0, 255}, 255, {640, 960});
        // A sprite is placed by its centre, so half of 640x960 makes it cover the whole design
        // area.
        backdrop->setPosition(320, 480);
        scene->addChild(backdrop);
        // With zero no timer is set, and the run then needs --frames to stop.
        if (endAfter_ > 0)
            scene->scheduleTimer("end", [this](float) {
                if (++frames == endAfter_)
                    engine::Director::instance().end();
            });
        director.runWithScene(scene);
        return true;
    }
    void enteredBackground() override {}
    void enteredForeground() override {}

    int frames = 0;

private:
    int endAfter_;
};

class Hosting : public testing::Test {
protected:
    // SDL reads this variable when its video part starts, so it is set before any window opens;
    // the 1 replaces a value already there.
    Hosting() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    int run(std::vector<std::string_view> flags, BlueGame*& game, int endAfter = 0)
    {
        const auto parsed = parseFlags(flags);
        EXPECT_EQ(parsed.error, "");
        auto settings = Settings::load(folder.path() / "settings.txt");
        const Config config = resolveConfig(parsed.options, settings, folder.path());
        std::string error;
        auto window = Window::open("test", config.window, config.rememberedWindow, config.headless, error);
        EXPECT_TRUE(window) << error;
        // A failed EXPECT does not stop the function, and ASSERT cannot be used in one that
        // returns a value, so this leaves before the null window is used.
        if (!window)
            return -1;
        Host host(config, std::move(window), [&] {
            auto made = std::make_unique<BlueGame>(endAfter);
            game = made.get();
            return made;
        });
        // The director is shared by all tests in the process and its count runs on, so only the
        // difference belongs to this run.
        const unsigned long before = engine::Director::instance().frameCount();
        const int status = host.run();
        frames = engine::Director::instance().frameCount() - before;
        return status;
    }

    support::TempDir folder;
    unsigned long frames = 0;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb pixelAt(SDL_Surface* picture, int x, int y)
{
    // RGBA32 puts red, green, blue and alpha in that byte order on any machine, so a pixel starts
    // at x * 4. Rows are stepped by pitch, which may be larger than four times the width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    const Rgb color{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    SDL_FreeSurface(rgba);
    return color;
}

TEST_F(Hosting, AWiderWindowShowsTheGameBetweenBars)
{
    const auto shot = (folder.path() / "wide.png").string();
    BlueGame* game = nullptr;
    ASSERT_EQ(run({"--headless", "--window", "1000x960", "--frames", "3", "--screenshot", shot}, game), 0);
    EXPECT_EQ(frames, 3u);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 1000);
    EXPECT_EQ(picture->h, 960);
    const Rgb black{0, 0, 0};
    const Rgb blue{0, 0, 255};
    // The game covers x from 180 up to 820, so 170 and 830 lie ten pixels outside it and 190 and
    // 810 ten inside. The blue points sit near the top and bottom, which shows that there are no
    // bars there.
    EXPECT_EQ(pixelAt(picture, 170, 480), black);
    EXPECT_EQ(pixelAt(picture, 190, 10), blue);
    EXPECT_EQ(pixelAt(picture, 810, 950), blue);
    EXPECT_EQ(pixelAt(picture, 830, 480), black);
    SDL_FreeSurface(picture);
}

TEST_F(Hosting, TheRunEndsWhenTheGameEndsIt)
{
    BlueGame* game = nullptr;
    EXPECT_EQ(run({"--headless"}, game, 5), 0);
    // Five firings, in frames two to six, make six frames.
    EXPECT_EQ(frames, 6u) << "the scene enters in the first frame and its timer fires from the second on";
}

}
