/*
 * Drives the audio module through its public functions with sounds that are synthesised, encoded
 * and written to temporary folders for each test. A sine tone becomes a WAV or an MP3, the fixture
 * places such files in a package folder, and SDL's dummy driver takes the place of a sound card.
 * Playback advances on its own, so tests that depend on time poll until a sound ends instead of
 * sleeping for a fixed time. The audio device, the search paths and the log sink are global to the
 * process, so destructors put them back.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>
#include <lame/lame.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

namespace {

namespace audio = engine::audio;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

// Samples per second for the tone, the WAV header and the MP3 encoder alike; if they differed, a
// file would play for longer or shorter than the length asked for.
constexpr int kRate = 22050;

std::vector<int16_t> tone(std::chrono::milliseconds length)
{
    // Multiplying before dividing keeps lengths below a second: 300 ms gives 22050 * 300 / 1000 =
    // 6615 samples.
    std::vector<int16_t> samples(static_cast<size_t>(kRate * length.count() / 1000));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * 440 * static_cast<double>(i) / kRate;
        // An amplitude of 3000 stays well inside the 16-bit range, so the cast cannot overflow.
        samples[i] = static_cast<int16_t>(3000 * std::sin(phase));
    }
    return samples;
}

// Writes the lowest byte first whatever the host's byte order: 22050 is 0x5622 and comes out as 22
// 56 with a size of 2. The size may be 4 at most, the width of the value.
void appendLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit WAV file.
std::string wav(std::chrono::milliseconds length)
{
    const auto samples = tone(length);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // RIFF counts what follows its first 8 bytes: 36 bytes of header and the samples. For 300 ms
    // that is 36 + 13230 = 13266.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2); // PCM
    appendLittleEndian(bytes, 1, 2); // mono
    appendLittleEndian(bytes, kRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit data.
    appendLittleEndian(bytes, kRate * 2, 4);
    appendLittleEndian(bytes, 2, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (const int16_t sample : samples)
        appendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

// A mono MP3 file, the format that the game's sounds come in.
std::string mp3(std::chrono::milliseconds length)
{
    auto samples = tone(length);
    // The deleter closes the encoder on the throwing paths too.
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_mode(lame.get(), MONO);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");
    // LAME's worst case for one call, 1.25 bytes a sample plus 7200: 2 s are 44100 samples and get
    // 62325 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200);
    const int count = static_cast<int>(samples.size());
    const int encoded =
        lame_encode_buffer(lame.get(), samples.data(), samples.data(), count, out.data(), static_cast<int>(out.size()));
    // The encoder holds back samples that do not yet fill a frame. The flush writes them behind
    // the bytes already in the buffer; without it the end of the tone would be lost.
    const int flushed = lame_encode_flush(lame.get(), out.data() + encoded, static_cast<int>(out.size()) - encoded);
    if (encoded < 0 || flushed < 0)
        throw std::runtime_error("cannot encode MP3");
    return {out.begin(), out.begin() + encoded + flushed};
}

// Keeps only the lines about missing content. The sink holds a pointer to this object, so the
// destructor has to replace it before `missing` goes.
class LogRecorder {
public:
    LogRecorder()
    {
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            if (kind == engine::LogKind::MissingContent)
                missing.emplace_back(line);
        });
    }
    ~LogRecorder() { engine::setLogSink({}); }

    std::vector<std::string> missing;
};

/// Waits until `done` holds; false after 10 s.
bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = Clock::now() + 10s;
    while (!done()) {
        // Checked after `done`, so a condition that holds at last still counts when the deadline
        // has just passed.
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class AudioTest : public testing::Test {
protected:
    AudioTest()
    {
        // Has to come before the first audio call, as SDL reads the variable when it opens its
        // audio. The last argument replaces a value that the environment already has.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        package.write("sfx/short.wav", wav(300ms));
        package.write("sfx/medium.wav", wav(700ms));
        package.write("sfx/long.wav", wav(20000ms));
        package.write("sfx/long.mp3", mp3(20000ms));
        package.write("sfx/corrupt.mp3", std::string(4000, '\x5A'));
        package.write("sfx/empty.mp3", "");
        // The cut file loses its second half. The garbled one keeps both halves around 1000
        // foreign bytes, so its beginning is valid and only reading further shows the damage.
        const std::string whole = mp3(2000ms);
        package.write("sfx/cut.mp3", whole.substr(0, whole.size() / 2 + 7));
        package.write("sfx/garbled.mp3",
                      whole.substr(0, whole.size() / 2) + std::string(1000, 'Z') + whole.substr(whole.size() / 2));
        // The whole file has 88244 bytes and the cut one 44123. Its header still announces 88200
        // bytes of samples, but 44079 follow, an odd number that ends inside a sample.
        const std::string wave = wav(2000ms);
        package.write("sfx/cut.wav", wave.substr(0, wave.size() / 2 + 1));
        engine::files::setPackagePath(package.path());
        engine::files::setSearchPaths({update.path()});
    }

    ~AudioTest() override
    {
        // Runs before the two folders are deleted, so no sound is still playing from a file that
        // vanishes.
        audio::end();
        engine::files::setSearchPaths({});
        engine::files::setPackagePath("");
    }

    // The mixer advances all sounds together, so a sound that outlasts `medium.wav` has played for at least as long.
    void playThroughMedium()
    {
        const int timer = audio::playEffect("sfx/medium.wav");
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(timer, 0);
        ASSERT_TRUE(waitUntil([timer] { return !audio::isEffectPlaying(timer); }));
    }

    support::TempDir package;
    support::TempDir update;
};

TEST_F(AudioTest, MusicPlaysPausesResumesAndStops)
{
    ASSERT_TRUE(audio::init());
    // The files last 20 s, so a state that changes between two checks comes from the call and not
    // from the sound's end.
    for (const auto* file : {"sfx/long.mp3", "sfx/long.wav"}) {
        SCOPED_TRACE(file);
        audio::playMusic(file, true);
        EXPECT_TRUE(audio::isMusicPlaying());
        audio::pauseMusic();
        EXPECT_FALSE(audio::isMusicPlaying());
        audio::resumeMusic();
        EXPECT_TRUE(audio::isMusicPlaying());
        audio::stopMusic();
        EXPECT_FALSE(audio::isMusicPlaying());
        // Stopping, unlike pausing, leaves nothing that a resume could bring back.
        audio::resumeMusic();
        EXPECT_FALSE(audio::isMusicPlaying());
    }
}

TEST_F(AudioTest, TheLoopFlagKeepsASoundGoing)
{
    // No `init` comes first: a play has to open the device by itself.
    audio::playMusic("sfx/short.wav", true);
    const int looped = audio::playEffect("sfx/short.wav", true);
    const int once = audio::playEffect("sfx/short.wav", false);
    ASSERT_NE(looped, 0);
    ASSERT_NE(once, 0);
    // After at least 700 ms the 300 ms sound is over unless it loops.
    playThroughMedium();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_TRUE(audio::isEffectPlaying(looped));
    EXPECT_FALSE(audio::isEffectPlaying(once));

    // Takes the place of the looping music; if the old flag stuck, the wait below would run into
    // its deadline.
    audio::playMusic("sfx/short.wav", false);
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_TRUE(waitUntil([] { return !audio::isMusicPlaying(); }));
}

TEST_F(AudioTest, EffectsOverlapAndAreControlledAloneOrTogether)
{
    const int first = audio::playEffect("sfx/long.mp3");
    const int second = audio::playEffect("sfx/long.wav", true);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isEffectPlaying(second));

    audio::pauseAllEffects();
    // A paused effect reports the same as a stopped one, but its id stays valid for the resume.
    EXPECT_FALSE(audio::isEffectPlaying(first));
    EXPECT_FALSE(audio::isEffectPlaying(second));
    audio::resumeAllEffects();
    EXPECT_TRUE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isEffectPlaying(second));

    audio::stopEffect(first);
    EXPECT_FALSE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isEffectPlaying(second));
    audio::stopAllEffects();
    EXPECT_FALSE(audio::isEffectPlaying(second));
}

TEST_F(AudioTest, AnEndedIdLeavesTheNextEffectOnItsChannelAlone)
{
    const int ended = audio::playEffect("sfx/short.wav");
    ASSERT_TRUE(waitUntil([ended] { return !audio::isEffectPlaying(ended); }));
    const int next = audio::playEffect("sfx/long.wav");
    // The ended effect's id is stale by now. If ids merely named channels, this stop could silence
    // the new effect.
    audio::stopEffect(ended);
    EXPECT_TRUE(audio::isEffectPlaying(next));
}

TEST_F(AudioTest, UnloadingStopsTheEffectAndAPlayReadsItAgain)
{
    audio::preloadEffect("sfx/long.wav");
    const int playing = audio::playEffect("sfx/long.wav", true);
    ASSERT_TRUE(audio::isEffectPlaying(playing));
    audio::unloadEffect("sfx/long.wav");
    EXPECT_FALSE(audio::isEffectPlaying(playing));
    // The unload must not block later plays: this one reads the file again and gets a playing id.
    EXPECT_TRUE(audio::isEffectPlaying(audio::playEffect("sfx/long.wav")));
}

TEST_F(AudioTest, TheUpdateFolderComesFirstAlsoForALoadedEffect)
{
    package.write("sfx/theme.wav", wav(100ms));
    // The length tells which copy was played: the package's 100 ms are over once `medium.wav` has
    // ended, the update's 20 s are not.
    update.write("sfx/theme.wav", wav(20000ms));
    package.write("sfx/hit.wav", wav(100ms));
    audio::preloadEffect("sfx/hit.wav");
    // The package's copy is already loaded here, so the play below must notice the newer file
    // instead of using what is in memory.
    update.write("sfx/hit.wav", wav(20000ms));

    audio::playMusic("sfx/theme.wav", false);
    const int hit = audio::playEffect("sfx/hit.wav");
    playThroughMedium();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_TRUE(audio::isEffectPlaying(hit));
}

TEST_F(AudioTest, AMissingCutOrCorruptFileIsSilentWithOneMissingLine)
{
    for (const auto* file :
         {"sfx/none.mp3", "sfx/corrupt.mp3", "sfx/empty.mp3", "sfx/cut.mp3", "sfx/garbled.mp3", "sfx/cut.wav"}) {
        SCOPED_TRACE(file);
        // A new recorder for each file, so the three lines expected below are one for each of the
        // three calls.
        LogRecorder log;
        audio::playMusic(file, true);
        EXPECT_FALSE(audio::isMusicPlaying());
        EXPECT_EQ(audio::playEffect(file, true), 0);
        audio::preloadEffect(file);
        ASSERT_EQ(log.missing.size(), 3u);
        for (const auto& line : log.missing)
            EXPECT_THAT(line, HasSubstr(file));
    }
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio::init());
    // The volume must be remembered without a device; 0.25 is exact in a float, so the check below
    // can compare for equality.
    audio::setMusicVolume(0.25f);
    audio::playMusic("sfx/long.wav", true);
    EXPECT_FALSE(audio::isMusicPlaying());
    const int effect = audio::playEffect("sfx/long.wav");
    EXPECT_EQ(effect, 0);
    audio::pauseMusic();
    audio::resumeMusic();
    audio::pauseAllEffects();
    audio::resumeAllEffects();
    // The id is 0 here, the value of a failed play, and stopping it must do nothing.
    audio::stopEffect(effect);
    audio::preloadEffect("sfx/short.wav");
    audio::unloadEffect("sfx/short.wav");
    audio::stopAllEffects();
    audio::stopMusic();
    EXPECT_EQ(audio::musicVolume(), 0.25f);

    // After `end` the device is tried again.
    audio::end();
    // Must precede `init`, which would otherwise ask for the unknown driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(audio::init());
    audio::playMusic("sfx/long.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::setMusicVolume(1);
}

}
