/*
 * Forwards each call to the one guide manager and keeps no copy of the steps, so a caller always
 * reads the manager's present values.
 */
#include "hero/ZHeroGuide.h"

#include "mainscene/guide/ZNewGuideManager.h"

namespace heroguide {

int lastStep()
{
    return ZNewGuideManager::instance()->lastStep;
}

int openStep()
{
    return ZNewGuideManager::instance()->openStep;
}

void showStep(int step)
{
    ZNewGuideManager::instance()->showStep(step, false);
}

void closeCurStep()
{
    ZNewGuideManager::instance()->closeCurStep();
}

void closeIfOpen(int step)
{
    if (openStep() == step)
        closeCurStep();
}

}
