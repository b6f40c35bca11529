// A running scene on the headless application with the packed content, its layout and the permanent sheets loaded as
// the application loads them, for the toolkit's widgets.
#pragma once

#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "ZUtility/lists/ZListScreens.h"
#include "engine/animation/AnimationCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/HeadlessApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkittest {

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest()
    {
        ZUIPositionManager::instance()->setUiType(0);
        ZSpriteManager::instance()->addPlistFile("pic/pushButton.plist", true);
        ZSpriteManager::instance()->addPlistFile("pic/publicImage.plist", true);
        scene = engine::Scene::create();
        app.director().runWithScene(scene);
        app.step();
        setGuideStep(100);
    }
    ~ToolkitTest() override
    {
        ZListScreens::setHooks({});
        app.director().purge();
        ZSpriteManager::destroy();
        ZUIPositionManager::destroy();
        ZPlayerManager::destroy();
        ZStaticTableManager::destroy();
        ZUtility::destroy();
        // The frame cache empties with the application; loaded animations must not outlive their sheets' frames.
        engine::AnimationCache::instance().purge();
    }

    /// Lists scroll only once the guide is past step 71.
    void setGuideStep(int step)
    {
        ZListScreens::setHooks({[this] { return guideStep; }, [this](float f) { listFractions.push_back(f); }});
        guideStep = step;
    }

    support::HeadlessApp app;
    engine::Ref<engine::Scene> scene;
    int guideStep = 100;
    /// What the lists told the main layer, in order.
    std::vector<float> listFractions;
};

/// Records the nodes that a callback receives.
class Recorder : public engine::Node {
public:
    void record(engine::Node* node) { calls.emplace_back(node); }
    std::vector<engine::Node*> calls;
};

}
