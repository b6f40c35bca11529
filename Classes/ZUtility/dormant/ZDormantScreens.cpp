/*
 * Keeps the hooks in a function-local static, made on first use; setHooks replaces the whole set
 * at once.
 */
#include "ZUtility/dormant/ZDormantScreens.h"

ZDormantScreens::Hooks& ZDormantScreens::hooks()
{
    static Hooks installed;
    return installed;
}

void ZDormantScreens::setHooks(Hooks hooks)
{
    ZDormantScreens::hooks() = std::move(hooks);
}

void ZDormantScreens::showInfoBarStamina(const std::string& text)
{
    if (hooks().showInfoBarStamina)
        hooks().showInfoBarStamina(text);
}
