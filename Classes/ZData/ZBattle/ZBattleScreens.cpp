#include "ZData/ZBattle/ZBattleScreens.h"

#include "ZUtility/ZUtility.h"
#include "engine/audio/Audio.h"

#include <string>
#include <utility>

ZBattleScreens::Hooks& ZBattleScreens::hooks()
{
    static Hooks installed;
    return installed;
}

void ZBattleScreens::setHooks(Hooks replacement)
{
    hooks() = std::move(replacement);
}

int ZBattleScreens::guideOpenStep()
{
    return hooks().guideOpenStep ? hooks().guideOpenStep() : 0;
}

int ZBattleScreens::guideLastStep()
{
    return hooks().guideLastStep ? hooks().guideLastStep() : 0;
}

void ZBattleScreens::setGuideLastStep(int step)
{
    if (hooks().setGuideLastStep)
        hooks().setGuideLastStep(step);
}

void ZBattleScreens::showGuideStep(int step, bool enterAgain)
{
    if (hooks().showGuideStep)
        hooks().showGuideStep(step, enterAgain);
}

void ZBattleScreens::closeGuideStep()
{
    if (hooks().closeGuideStep)
        hooks().closeGuideStep();
}

void ZBattleScreens::showAngerTip(int place)
{
    if (hooks().showAngerTip)
        hooks().showAngerTip(place);
}

void ZBattleScreens::playBattleEffect(std::string_view file)
{
    if (hooks().playBattleEffect) {
        hooks().playBattleEffect(file);
        return;
    }
    const ZUtility* utility = ZUtility::existing();
    if (utility && utility->soundOn && utility->battleSoundOn)
        engine::audio::playEffect(file);
}
