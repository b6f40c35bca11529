#include "hero/ZHeroGuide.h"

#include "mainscene/ZMainSceneHooks.h"

namespace heroguide {

int lastStep()
{
    return mainhooks::guideLastStep();
}

int openStep()
{
    return mainhooks::guideOpenStep();
}

void showStep(int step)
{
    mainhooks::guideShowStep(step);
}

void closeCurStep()
{
    mainhooks::guideCloseCurStep();
}

void closeIfOpen(int step)
{
    if (openStep() == step)
        closeCurStep();
}

}
