/*
 * Plays one streamed music track and overlapping effects through SDL_mixer, with everything kept
 * in a single shared `State`. The device opens on `init` or on the first play or preload;
 * stopping, pausing and querying never open it. Volumes are stored even while it is closed and
 * applied when it opens. Effects are decoded once and cached by file name, and each successful
 * start gives a new id for stopping or querying that one sound. `end` releases it all and lets a
 * later call open the device again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundCheck.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Small enough that a tap's effect follows the tap without a noticeable delay.
constexpr int kChunkBytes = 1024;
constexpr int kEffectChannels = 32;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// `Missing` records a failed opening, so that later sounds neither try again nor repeat the log
// line until `end` sets `Closed`.
enum class Device { Closed, Open, Missing };

struct Effect {
    std::string path;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

struct State {
    Device device = Device::Closed;
    float musicVolume = 1;
    float effectsVolume = 1;
    // The mixer streams the track from these bytes, so they come first and go last.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    // Keyed by the name asked for, with the resolved path inside the entry; `std::less<>` lets a
    // `string_view` be looked up without building a string.
    std::map<std::string, Effect, std::less<>> effects;
    // The id of the effect last started on each mixer channel.
    std::vector<int> channelIds;
    int lastId = 0;
};

State& state()
{
    static State instance;
    return instance;
}

// Maps 0..1 onto the mixer's whole-number scale, whose top is 128: 0.5 gives 64.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

float clampVolume(float volume)
{
    // Also turns a NaN into silence.
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

bool openDevice()
{
    auto& s = state();
    if (s.device != Device::Closed)
        return s.device == Device::Open;
    // Set before the first step that can fail, so that both early returns leave it in place.
    s.device = Device::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError("sound is off: {}", SDL_GetError());
        return false;
    }
    // Lacking the MP3 decoder is logged but does not stop the opening, since other formats can
    // still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logError("no MP3 decoder: {}", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        logError("sound is off: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sized by the count the mixer really allocated. An id of 0 marks a channel that has not
    // started anything yet; real ids begin at 1.
    s.channelIds.assign(static_cast<size_t>(Mix_AllocateChannels(kEffectChannels)), 0);
    Mix_VolumeMusic(mixerVolume(s.musicVolume));
    Mix_Volume(-1, mixerVolume(s.effectsVolume));
    s.device = Device::Open;
    return true;
}

// The whole bytes of a sound file, or nothing and one missing line. The decoders would play a cut or garbled file in
// part, or as noise, without a word.
std::optional<std::string> soundBytes(std::string_view file, const std::string& path)
{
    auto bytes = files::read(path);
    if (!bytes) {
        logMissing("sound", file);
        return std::nullopt;
    }
    if (const auto why = whyUnplayable(*bytes); !why.empty()) {
        logMissing("sound", fmt::format("{} ({})", file, why));
        return std::nullopt;
    }
    return bytes;
}

// The stream points into the string and copies nothing, so the string must stay alive, unmoved and
// unchanged for as long as SDL reads from it.
SDL_RWops* readFrom(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The chunk of an effect, read on first use and again when the file that `files::find` gives has changed.
Mix_Chunk* effectChunk(std::string_view file)
{
    const auto path = files::find(file);
    if (!path) {
        logMissing("sound", file);
        return nullptr;
    }
    auto& effects = state().effects;
    auto at = effects.find(file);
    if (at != effects.end() && at->second.path == *path)
        return at->second.chunk.get();
    const auto bytes = soundBytes(file, *path);
    if (!bytes)
        return nullptr;
    // The chunk holds its own decoded samples, so the file's bytes may go when this function
    // returns. The 1 makes the mixer close the stream, also on failure.
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(readFrom(*bytes), 1));
    if (!chunk) {
        logMissing("sound", fmt::format("{} ({})", file, Mix_GetError()));
        return nullptr;
    }
    if (at == effects.end())
        at = effects.emplace(std::string(file), Effect{}).first;
    // Replacing an entry frees its old chunk, which halts the channels playing it. A load that
    // failed has returned before this and leaves the old entry as it was.
    at->second = Effect{*path, std::move(chunk)};
    return at->second.chunk.get();
}

// The mixer channel that still belongs to an effect id, or -1.
int channelOf(int id)
{
    const auto& ids = state().channelIds;
    // Zero is refused because it would match an unused channel. A finished effect still matches
    // until its channel is taken again, so a match alone does not mean that it sounds.
    if (id <= 0 || state().device != Device::Open)
        return -1;
    for (size_t channel = 0; channel < ids.size(); ++channel) {
        if (ids[channel] == id)
            return static_cast<int>(channel);
    }
    return -1;
}

}

bool init()
{
    return openDevice();
}

void end()
{
    auto& s = state();
    if (s.device == Device::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // The track and the chunks are freed while the mixer is still open, the track before its
        // bytes. `lastId` keeps counting, so an id from before cannot match an effect started
        // after reopening.
        s.music.reset();
        s.musicBytes.clear();
        s.effects.clear();
        s.channelIds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.device = Device::Closed;
}

void playMusic(std::string_view file, bool loop)
{
    if (!openDevice())
        return;
    auto& s = state();
    // The old track ends here even if the new file turns out to be missing, and it is freed before
    // the bytes that it streams from.
    Mix_HaltMusic();
    s.music.reset();
    s.musicBytes.clear();
    const auto path = files::find(file);
    if (!path) {
        logMissing("sound", file);
        return;
    }
    auto bytes = soundBytes(file, *path);
    if (!bytes)
        return;
    // Moved to its final place before the stream is made: a stream over the local string could be
    // left pointing at a buffer that has gone.
    s.musicBytes = std::move(*bytes);
    s.music.reset(Mix_LoadMUS_RW(readFrom(s.musicBytes), 1));
    // For music the count is the number of plays, so 1 plays once; `Mix_PlayChannel` counts extra
    // repeats, so there 0 plays once. In both, -1 repeats without end.
    if (!s.music || Mix_PlayMusic(s.music.get(), loop ? -1 : 1) != 0) {
        logMissing("sound", fmt::format("{} ({})", file, Mix_GetError()));
        s.music.reset();
        s.musicBytes.clear();
    }
}

void stopMusic()
{
    if (state().device != Device::Open)
        return;
    Mix_HaltMusic();
    state().music.reset();
    state().musicBytes.clear();
}

void pauseMusic()
{
    if (state().device == Device::Open)
        Mix_PauseMusic();
}

void resumeMusic()
{
    if (state().device == Device::Open)
        Mix_ResumeMusic();
}

bool isMusicPlaying()
{
    // The mixer counts a paused track as playing, so the pause has to be asked for separately.
    return state().device == Device::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void setMusicVolume(float volume)
{
    state().musicVolume = clampVolume(volume);
    if (state().device == Device::Open)
        Mix_VolumeMusic(mixerVolume(state().musicVolume));
}

float musicVolume()
{
    return state().musicVolume;
}

int playEffect(std::string_view file, bool loop)
{
    if (!openDevice())
        return 0;
    Mix_Chunk* const chunk = effectChunk(file);
    if (!chunk)
        return 0;
    // Channel -1 takes the first free one. When all are busy the call fails and the caller gets 0;
    // no running effect is cut off.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    auto& s = state();
    if (channel < 0 || static_cast<size_t>(channel) >= s.channelIds.size())
        return 0;
    s.channelIds[static_cast<size_t>(channel)] = ++s.lastId;
    return s.lastId;
}

void stopEffect(int id)
{
    const int channel = channelOf(id);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool isEffectPlaying(int id)
{
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void pauseAllEffects()
{
    if (state().device == Device::Open)
        Mix_Pause(-1);
}

void resumeAllEffects()
{
    if (state().device == Device::Open)
        Mix_Resume(-1);
}

void stopAllEffects()
{
    if (state().device == Device::Open)
        Mix_HaltChannel(-1);
}

void preloadEffect(std::string_view file)
{
    // Decodes into the cache now, so that the first `playEffect` of this file need not read it.
    if (openDevice())
        effectChunk(file);
}

void unloadEffect(std::string_view file)
{
    auto& effects = state().effects;
    // Freeing a chunk halts the channels that play it.
    if (const auto at = effects.find(file); at != effects.end())
        effects.erase(at);
}

void setEffectsVolume(float volume)
{
    state().effectsVolume = clampVolume(volume);
    // Channel -1 addresses every channel, so effects already playing change too.
    if (state().device == Device::Open)
        Mix_Volume(-1, mixerVolume(state().effectsVolume));
}

float effectsVolume()
{
    return state().effectsVolume;
}

}
