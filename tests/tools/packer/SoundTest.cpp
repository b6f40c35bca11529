// Sounds: the notes named in sources, and MP3 frames that a decoder can read.
#include "tools/packer/sounds/Mp3.h"
#include "tools/packer/sounds/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace packer::testing {
namespace {

TEST(Sound, NoteNamesGiveEqualTemperedFrequencies)
{
    struct Case {
        const char* name;
        double hertz;
    };
    for (Case c : {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.626}, Case{"C#4", 277.183}, Case{"Bb3", 233.082},
                   Case{"E2", 82.407}}) {
        auto frequency = noteFrequency(c.name);
        ASSERT_TRUE(frequency) << c.name;
        EXPECT_NEAR(*frequency, c.hertz, 0.01) << c.name;
    }
    for (const char* bad : {"H4", "A", "A9", "A#", "a4", "C44"})
        EXPECT_FALSE(noteFrequency(bad)) << bad;
}

TEST(Sound, RenderingPeaksAtTheVolumeAndLastsTheNotesAndTheRelease)
{
    Song song;
    song.tempo = 60;
    song.volume = 0.5;
    Voice voice;
    voice.envelope = {0.01, 0.1, 0.5, 0.1};
    voice.notes = {{{440}, 0.5}, {{}, 0.25}, {{660, 880}, 0.25}};
    song.voices.push_back(voice);
    std::vector<float> samples = render(song);
    // One second of notes, then the release of the last.
    EXPECT_NEAR(static_cast<double>(samples.size()) / kSampleRate, 1.1, 0.001);
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(peak, 0.5, 1e-4);
    // The rest between the notes is silent once the first note's release is over.
    EXPECT_NEAR(samples[static_cast<std::size_t>(0.7 * kSampleRate)], 0, 1e-6);
}

TEST(Sound, EncodesMonoMpegOneLayerThreeFramesAt44100)
{
    Song song;
    Voice voice;
    voice.notes = {{{440}, 1}};
    song.voices.push_back(voice);
    std::vector<float> samples = render(song);
    std::string mp3 = encodeMp3(samples);
    ASSERT_GT(mp3.size(), 4u);
    // Frame header: 11 sync bits, MPEG-1, layer III; sample rate index 0 (44100 Hz); channel mode 3 (mono).
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(mp3[i]); };
    EXPECT_EQ(byte(0), 0xff);
    EXPECT_EQ(byte(1) & 0xfe, 0xfa);
    EXPECT_EQ((byte(2) >> 2) & 0x3, 0);
    EXPECT_EQ(byte(3) >> 6, 3);
    // 96 kbit/s: at least half a second of sound for half a second of samples.
    EXPECT_GE(mp3.size(), 96000 / 8 / 2 - 1000);
}

}
}
