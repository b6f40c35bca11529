// The toolkit's widgets on a running scene of the real director, with the sample pack's sheets, layout and font,
// and touches through the real dispatcher. Misses of content are collected, and a test fails on any it did not
// expect. `DrawnWidgetTest` adds a hidden window with a real ES 2 context.
#pragma once

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace widgettest {

inline constexpr engine::Size kDesign{640, 960};
inline constexpr engine::Point kCentre{320, 480};

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::files::setPackagePath(CONTENT_DIR);
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            (kind == engine::LogKind::MissingContent ? missing : errors).emplace_back(line);
        });
        director().setDesignResolution(kDesign);
        director().touchDispatcher().setDesignHeight(kDesign.height);
        ZUIPositionManager::instance()->setUiType(0);
        // As the application does at launch.
        ZSpriteManager::instance()->addPlistFile("pic/pushButton.plist", true);
        ZSpriteManager::instance()->addPlistFile("pic/publicImage.plist", true);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
    }

    ~WidgetTest() override
    {
        director().purge();
        ZSpriteManager::destroy();
        ZUIPositionManager::destroy();
        ZUtility::destroy();
        engine::FrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::setLogSink({});
    }

    void TearDown() override { EXPECT_EQ(missing, std::vector<std::string>{}) << "content the test did not expect"; }

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::TouchDispatcher& touches() { return director().touchDispatcher(); }

    /// Frames without drawing, at 60 a second.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director().mainLoop(1.0f / 60, false);
    }

    /// A finger down and up at a design point.
    void tap(engine::Point at)
    {
        touches().began(1, at);
        touches().ended(1, at);
    }

    engine::Ref<engine::Scene> scene;
    std::vector<std::string> missing;
    std::vector<std::string> errors;
};

/// Draws for real: `show` runs one drawn frame and reads the window back.
class DrawnWidgetTest : public WidgetTest {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        surface = engine::GLSurface::open(static_cast<int>(kDesign.width), static_cast<int>(kDesign.height), "toolkit",
                                          false);
        ASSERT_TRUE(surface) << "no ES 2 context";
        director().setFrameSize(kDesign);
        director().setDesignResolution(kDesign);
        director().setRenderer(&renderer);
    }

    // Everything that holds a texture goes while the context still lives.
    void TearDown() override
    {
        director().purge();
        director().setRenderer(nullptr);
        scene = nullptr;
        engine::FrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        WidgetTest::TearDown();
    }

    /// Runs the scene for one drawn frame and saves it as build/shots/toolkit/NAME.png.
    void shoot(const std::string& name)
    {
        director().mainLoop(1.0f / 60);
        EXPECT_TRUE(renderer.saveScreenshot(fmt::format("{}/toolkit/{}.png", SHOTS_DIR, name)));
    }

    std::unique_ptr<engine::GLSurface> surface;
    engine::Renderer renderer;
};

}
