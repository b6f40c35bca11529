#include "SceneFixture.h"

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::SceneTest;

namespace {

std::vector<std::string> journal;

/// A scene that notes its life, whether it is the running scene as it enters, its updates and its drawing.
class Stage : public Scene {
public:
    explicit Stage(std::string name) : name_(std::move(name)) {}
    ~Stage() override { journal.push_back(name_ + " dies"); }

    void update(float) override { journal.push_back(name_ + " updates"); }
    void draw(Renderer&, const Transform&) override { journal.push_back(name_ + " draws"); }

protected:
    void onEnter() override
    {
        journal.push_back(name_ + (Director::instance().runningScene() == this ? " enters running" : " enters aside"));
        Scene::onEnter();
        scheduleUpdate();
    }
    void onExit() override
    {
        journal.push_back(name_ + " exits");
        Scene::onExit();
    }

private:
    std::string name_;
};

class Frames : public SceneTest {
protected:
    Frames()
    {
        journal.clear();
        renderer.setIssuesGL(false);
        director.setRenderer(&renderer);
        director.setNetworkHook([](float) { journal.push_back("network"); });
    }
    ~Frames() override { director.setRenderer(nullptr); }

    void frame() { director.mainLoop(1.0f / 60); }

    Director& director = Director::instance();
    Renderer renderer;
};

TEST_F(Frames, TheNetworkThenTimersThenTheSwitchThenDrawingAndThePauseHoldsOnlyTimers)
{
    director.replaceScene(make<Stage>("old"));
    frame();
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"network", "old updates", "old draws"}));

    // The old scene exits and is destroyed before the new one enters, which by then already is the running scene.
    journal.clear();
    director.replaceScene(make<Stage>("new"));
    EXPECT_EQ(journal, (std::vector<std::string>{})) << "the switch waits for the frame";
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"network", "old updates", "old exits", "old dies",
                                                 "new enters running", "new draws"}));

    journal.clear();
    director.pause();
    frame();
    director.resume();
    EXPECT_EQ(journal, (std::vector<std::string>{"network", "new draws"}));

    // Stepping without drawing.
    journal.clear();
    director.mainLoop(1.0f / 60, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"network", "new updates"}));
}

TEST_F(Frames, TheWindowSizeIsTheFittedDesignAndTheFrameIsTheDevices)
{
    // A tall phone: the design is heightened to its shape and shown in a viewport with an offset.
    director.setFrameSize({1080, 2340});
    director.setDesignResolution({640, 1386.67f});
    director.setViewport({{0, 30}, {1080, 2280}});
    EXPECT_EQ(director.winSize(), Size(640, 1386.67f));
    EXPECT_EQ(director.winSizeInPixels(), director.winSize());
    EXPECT_EQ(director.frameSize(), Size(1080, 2340));

    // Window pixels (y down) to design points (y up), with a factor per axis.
    const Point centre = director.windowToDesign({540, 30 + 1140});
    EXPECT_FLOAT_EQ(centre.x, 320);
    EXPECT_NEAR(centre.y, 1386.67f / 2, 1e-3);
    const Point topLeft = director.windowToDesign({0, 30});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_NEAR(topLeft.y, 1386.67f, 1e-3);
    director.setFrameSize({640, 960});
    director.setViewport({{0, 0}, {640, 960}});
}

}
