// A small synthesiser for soft effects and loops: voices of sine, triangle or bell tones with envelopes, played from
// note lists and mixed to mono samples.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace packer {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Bell };

struct Envelope {
    double attack = 0.01, decay = 0.1, sustain = 0.6, release = 0.2; ///< seconds; sustain is a level 0..1
};

/// Frequencies sounding together for `beats` beats; none for a rest.
struct Note {
    std::vector<double> frequencies;
    double beats = 1;
};

struct Voice {
    Wave wave = Wave::Sine;
    double volume = 1;
    Envelope envelope;
    /// 0 for none; else a gentle low-pass at that frequency.
    double lowpass = 0;
    std::vector<Note> notes;
};

struct Echo {
    double delay = 0, feedback = 0, mix = 0;
};

struct Song {
    double tempo = 120;  ///< beats a minute
    double volume = 0.5; ///< the peak of the mix
    bool loop = false;   ///< tails that run past the end come in again at the start
    /// The length in beats; 0 for the longest voice (plus its release, when not looping).
    double beats = 0;
    Echo echo;
    std::vector<Voice> voices;
};

std::vector<float> render(const Song& song);

/// "A4" → 440; "C#5", "Bb3". Nothing for a name that is no note.
std::optional<double> noteFrequency(const std::string& name);

}
