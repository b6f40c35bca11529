#include "mainscene/guide/ZGuideLinks.h"

#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/lists/ZListScreens.h"
#include "engine/audio/Audio.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/tips/ZNGBattleAngerTip.h"

#include <limits>
#include <string>

namespace guide {

namespace {

int lastStep()
{
    auto* guide = ZNewGuideManager::existing();
    return guide ? guide->lastStep : 0;
}

}

void installLinks()
{
    ZListScreens::setHooks({
        // Before login the guide's step is still 0: the lock holds only while the main layer exists, so that the
        // server list and the saved accounts scroll.
        .lastFinishedGuideStep =
            [] { return ZMainScene::getMainScene() ? lastStep() : std::numeric_limits<int>::max(); },
        .rememberListFraction =
            [](float fraction) {
                if (auto* main = ZMainScene::getMainScene())
                    main->scrollPosPercent = fraction;
            },
    });
    ZBattleScreens::setHooks({
        .guideOpenStep =
            [] {
                auto* guide = ZNewGuideManager::existing();
                return guide ? guide->openStep : 0;
            },
        .guideLastStep = &lastStep,
        .setGuideLastStep =
            [](int step) {
                if (auto* guide = ZNewGuideManager::existing())
                    guide->lastStep = step;
            },
        .playBattleEffect =
            [](std::string_view file) {
                const auto* utility = ZUtility::instance();
                if (utility->soundOn && utility->battleSoundOn)
                    engine::audio::playEffect(file);
            },
        // The battle opens and closes its scripted steps, and shows the anger tip after the guide.
        .showGuideStep =
            [](int step, bool enterAgain) {
                if (auto* guide = ZNewGuideManager::existing())
                    guide->showStep(step, enterAgain);
            },
        .closeGuideStep =
            [] {
                if (auto* guide = ZNewGuideManager::existing())
                    guide->closeCurStep();
            },
        .showAngerTip = [](int place) { ZNGBattleAngerTip::show(place); },
    });
}

void removeLinks()
{
    ZListScreens::setHooks({});
    ZBattleScreens::setHooks({});
}

}
