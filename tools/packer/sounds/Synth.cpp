/*
 * Turns a Song into mono samples and note names into frequencies. render() adds each voice's tones
 * into a buffer of its own, filters that buffer, sums the buffers, adds the echo and scales the
 * result to the song's volume. The order matters: a filter belongs to one voice, and the echo must
 * be in the mix before its peak is measured. When looping, both tones and echoes wrap from the end
 * to the start; otherwise they are cut at the end and the edges are faded.
 */
#include "tools/packer/sounds/Synth.h"

#include <cmath>

namespace packer {

namespace {

// The phase counts whole cycles, not radians. Bell yields 0 here because addTone builds that wave
// from its own partials.
double wave(Wave kind, double phase)
{
    switch (kind) {
    case Wave::Sine: return std::sin(2 * M_PI * phase);
    case Wave::Triangle: {
        // Only the fraction of the cycle matters: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75
        // gives 0 again.
        double t = phase - std::floor(phase);
        return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    }
    case Wave::Bell: break;
    }
    return 0;
}

// The level of the envelope `t` seconds into a note held for `held` seconds.
double level(const Envelope& e, double t, double held)
{
    // The level as if the note were never let go. It is also asked for the moment of release, so a
    // note shorter than its attack fades from the level it had reached.
    auto sustained = [&](double at) {
        if (at < e.attack)
            return at / e.attack;
        double intoDecay = at - e.attack;
        // Catches a zero decay before the division below. After six decay times the remaining
        // distance is e^-18, so the jump to the sustain level cannot be heard.
        if (e.decay <= 0 || intoDecay >= e.decay * 6)
            return e.sustain;
        // The factor 3 leaves about 5% of the way to go after one decay time: with sustain 0.6 the
        // level is then 0.6 + 0.4 * 0.05 = 0.62.
        return e.sustain + (1 - e.sustain) * std::exp(-intoDecay / e.decay * 3);
    };
    if (t < held)
        return sustained(t);
    double after = t - held;
    // With a release of 0 this returns at once, which keeps the division below from dividing by
    // zero.
    if (after >= e.release)
        return 0;
    return sustained(held) * (1 - after / e.release);
}

// Adds one tone into `out` from sample `start`, wrapping round the end when looping.
void addTone(std::vector<double>& out, const Voice& voice, double frequency, std::size_t start, double held, bool loop)
{
    const Envelope& e = voice.envelope;
    // The tone sounds on through its release, so it overlaps the next note: 0.5 s held with 0.2 s
    // of release is about 30870 samples.
    auto length = static_cast<std::size_t>((held + e.release) * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double sample = 0;
        if (voice.wave == Wave::Bell) {
            // Partials that die away faster the higher they are: a soft mallet.
            sample = std::sin(2 * M_PI * frequency * t) +
                     0.4 * std::sin(2 * M_PI * frequency * 2 * t) * std::exp(-t * 8) +
                     0.2 * std::sin(2 * M_PI * frequency * 3.01 * t) * std::exp(-t * 14);
            // The partials' strengths add up to 1 + 0.4 + 0.2, so this keeps the bell within -1..1
            // like the other waves.
            sample /= 1.6;
        } else {
            sample = wave(voice.wave, frequency * t);
        }
        std::size_t at = start + i;
        if (at >= out.size()) {
            if (!loop)
                break;
            // The remainder also covers a tone longer than the whole loop, which then wraps more
            // than once.
            at %= out.size();
        }
        out[at] += sample * level(e, t, held) * voice.volume;
    }
}

// A one-pole filter run in place: each output moves the fraction `alpha` from the last output
// towards the input. A cutoff of 1000 Hz gives an alpha of about 0.125. The cutoff must be above
// 0, which render() checks.
void lowpass(std::vector<double>& samples, double cutoff)
{
    double rc = 1 / (2 * M_PI * cutoff), dt = 1.0 / kSampleRate, alpha = dt / (rc + dt);
    double last = 0;
    for (double& sample : samples)
        sample = last = last + alpha * (sample - last);
}

// Repeats of the mix, each `delay` later and `feedback` softer. A loop's echoes run on into its start, so it is
// worked out over two rounds and the second is kept.
void addEcho(std::vector<double>& mix, const Echo& echo, bool loop)
{
    auto delay = static_cast<std::size_t>(echo.delay * kSampleRate);
    std::size_t rounds = loop ? 2 : 1;
    std::size_t length = mix.size() * rounds;
    std::vector<double> wet(length, 0.0);
    // `wet` feeds on itself, while `mix` stays dry until the loop below. With feedback 0.5, a
    // single 1 at sample 0 comes back as 1, 0.5 and 0.25 after one, two and three delays.
    for (std::size_t i = delay; i < length; ++i)
        wet[i] = mix[(i - delay) % mix.size()] + wet[i - delay] * echo.feedback;
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += wet[length - mix.size() + i] * echo.mix;
}

// A given length wins even when the notes are longer. Otherwise the release is turned into beats,
// as 0.2 s at tempo 120 makes 0.4, and a loop leaves it out because its tail wraps to the start.
double lengthInBeats(const Song& song)
{
    if (song.beats > 0)
        return song.beats;
    double longest = 0;
    for (const Voice& voice : song.voices) {
        double beats = 0;
        for (const Note& note : voice.notes)
            beats += note.beats;
        double tail = song.loop ? 0 : voice.envelope.release * song.tempo / 60;
        longest = std::max(longest, beats + tail);
    }
    return longest;
}

}

std::vector<float> render(const Song& song)
{
    double secondsPerBeat = 60 / song.tempo;
    auto total = static_cast<std::size_t>(std::ceil(lengthInBeats(song) * secondsPerBeat * kSampleRate));
    // At least one sample, because addTone and addEcho take remainders by the buffer's size.
    std::vector<double> mix(std::max<std::size_t>(total, 1), 0.0);
    for (const Voice& voice : song.voices) {
        std::vector<double> part(mix.size(), 0.0);
        double beat = 0;
        for (const Note& note : voice.notes) {
            // Worked out from the running sum of beats rather than by adding up sample counts, so
            // rounding does not pile up over a long voice. Beat 3 at tempo 120 starts at sample
            // 66150.
            auto start = static_cast<std::size_t>(beat * secondsPerBeat * kSampleRate);
            for (double frequency : note.frequencies)
                addTone(part, voice, frequency, start, note.beats * secondsPerBeat, song.loop);
            beat += note.beats;
        }
        if (voice.lowpass > 0)
            lowpass(part, voice.lowpass);
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += part[i];
    }
    if (song.echo.delay > 0)
        addEcho(mix, song.echo, song.loop);
    double peak = 0;
    for (double sample : mix)
        peak = std::max(peak, std::abs(sample));
    std::vector<float> out(mix.size());
    // Scales up as well as down: a peak of 2 and a volume of 0.5 give a gain of 0.25. A song of
    // rests has a peak of 0 and stays silent instead of dividing by it.
    double gain = peak > 0 ? song.volume / peak : 0;
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<float>(mix[i] * gain);
    // A few milliseconds of fade at both ends keep a one-shot free of clicks.
    if (!song.loop) {
        // This is 88 samples, about 2 ms, or half of a very short sound so that the two fades do
        // not overlap.
        std::size_t fade = std::min<std::size_t>(out.size() / 2, kSampleRate / 500);
        for (std::size_t i = 0; i < fade; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(fade);
            out[i] *= f;
            out[out.size() - 1 - i] *= f;
        }
    }
    return out;
}

std::optional<double> noteFrequency(const std::string& name)
{
    // Indexed by letter from 'A', with semitones counted from C because octave numbers change at
    // C.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        // The result may leave 0..11, which the sum below absorbs: Cb4 gives 60 - 1 = 59, the same
        // as B3.
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // One digit must remain and be the last character. The length is tested first, so "C#" is
    // refused before name[at] is read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        return std::nullopt;
    int octave = name[at] - '0';
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and so exactly 440 Hz. C5 is 72, three semitones
    // higher, about 523.25 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}
