/*
 * Keeps one shared set of hooks, made on first use; an empty hook lifts the limit or drops the
 * value, and step 72 is the first that scrolls.
 */
#include "ZUtility/lists/ZListScreens.h"

ZListScreens::Hooks& ZListScreens::hooks()
{
    static Hooks installed;
    return installed;
}

void ZListScreens::setHooks(Hooks hooks)
{
    ZListScreens::hooks() = std::move(hooks);
}

bool ZListScreens::guideAllowsScrolling()
{
    const auto& step = hooks().lastFinishedGuideStep;
    return !step || step() > kLastGuideStepWithoutScrolling;
}

void ZListScreens::rememberListFraction(float fraction)
{
    if (hooks().rememberListFraction)
        hooks().rememberListFraction(fraction);
}
