// Background music and sound effects. Without a sound device every call is silent and harmless. Main thread only.
#pragma once

#include <string_view>

namespace engine::audio {

/// Opens the sound device, which any other call also does the first time. False when there is none; the game then
/// runs silent, and the device is not tried again until `end`.
bool init();

/// Stops every sound, frees every loaded one and closes the device. Called at exit.
void end();

/// Files are found through `files::find`. A missing or unreadable file plays nothing and logs one missing sound.
/// Playing replaces the track before; `loop` plays it until stopped, otherwise once.
void playMusic(std::string_view file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// True while a track sounds: not paused, stopped or played to its end.
bool isMusicPlaying();
/// From 0 to 1; kept while there is no device.
void setMusicVolume(float volume);
float musicVolume();

/// An id for `stopEffect`, or 0 when nothing plays. Effects overlap; each file is read once and kept until unloaded.
int playEffect(std::string_view file, bool loop = false);
/// Stops that effect if it still plays; harmless for an id that has ended.
void stopEffect(int id);
/// True while that effect sounds: not paused, stopped or played to its end.
bool isEffectPlaying(int id);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
/// Reads a file ahead of its first play.
void preloadEffect(std::string_view file);
/// Stops the effects that play it and frees it.
void unloadEffect(std::string_view file);
void setEffectsVolume(float volume);
float effectsVolume();

}
