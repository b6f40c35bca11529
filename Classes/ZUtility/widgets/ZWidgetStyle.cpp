/*
 * Plays a click effect unless the path is null or effects are off.
 */
#include "ZUtility/widgets/ZWidgetStyle.h"

#include "ZUtility/ZUtility.h"
#include "engine/audio/Audio.h"

void ZClickSound::play(const char* sound)
{
    if (sound && ZUtility::instance()->soundOn)
        engine::audio::playEffect(sound);
}
