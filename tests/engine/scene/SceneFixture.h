// A running scene on the real director, stepped frame by frame without drawing.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace enginetest {

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        auto& director = engine::Director::instance();
        director.setDesignResolution({640, 960});
        scene = engine::Scene::create();
        director.runWithScene(scene);
        step();
    }
    // The director is one instance shared by all tests, so each test clears it for the next.
    ~SceneTest() override { engine::Director::instance().purge(); }

    // With the default dt, 60 frames make one second; a large dt makes one long frame instead of
    // many short ones.
    void step(int frames = 1, float dt = 1.0f / 60)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().mainLoop(dt, false);
    }

    engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

    engine::Ref<engine::Scene> scene;
};

}
