#include "ZUtility/ZGameApp.h"

#include "ZTest/ZTestScenes.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <filesystem>

namespace {

constexpr engine::Size kDesignSize{640, 960};
constexpr double kFrameInterval = 1.0 / 60;

}

std::unique_ptr<platform::Application> platform::createApplication(const LaunchSettings& settings)
{
    return std::make_unique<ZGameApp>(settings);
}

ZGameApp::ZGameApp(platform::LaunchSettings settings) : settings_(std::move(settings))
{
    // The update folder must exist before anything reads or writes it.
    if (const std::string folder = engine::files::updateResPath(); !folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
}

ZGameApp::~ZGameApp()
{
    engine::http::shutdown();
    engine::audio::end();
}

bool ZGameApp::launched()
{
    // Downloaded files replace packaged ones.
    engine::files::setSearchPaths({engine::files::updateResPath()});

    auto& director = engine::Director::instance();
    director.setDesignResolution(kDesignSize);
    director.setAnimationInterval(kFrameInterval);
    // A developer test scene, when the command line names one, runs instead of the game.
    engine::Scene* first = ZTestScenes::sceneNamed(settings_.testScene);
    director.runWithScene(first ? first : engine::Scene::create());
    return true;
}

void ZGameApp::enteredBackground()
{
    engine::Director::instance().stopAnimation();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
}

void ZGameApp::enteredForeground()
{
    engine::Director::instance().startAnimation();
    engine::audio::resumeMusic();
    engine::audio::resumeAllEffects();
}
