// Sounds: content/sounds/NAME.yaml describes the notes of music/NAME.mp3: a tempo, and voices with a wave, an
// envelope and a note list such as "C5 1, E5 1, G5+C6 2, rest 1".
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"
#include "tools/packer/sounds/Mp3.h"
#include "tools/packer/sounds/Synth.h"

#include <charconv>
#include <sstream>

namespace packer {

namespace fs = std::filesystem;

namespace {

// Parses one length strictly: from_chars must use up the whole text, so "1.5" passes while "1x",
// "0" and "-2" are refused.
double readBeats(const YamlFile& source, const YAML::Node& at, const std::string& text)
{
    double beats = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    if (error != std::errc() || end != text.data() + text.size() || beats <= 0)
        source.fail(at, fmt::format("'{}' is no length in beats", text));
    return beats;
}

// "C5 1, E5+G5 0.5, rest 2": notes (or chords joined by '+') and their lengths in beats.
std::vector<Note> readNotes(const YamlFile& source, const YAML::Node& node)
{
    // The text is cut at commas into items, each item at spaces into pitch and length, and the
    // pitch at '+' into the tones of a chord. "C5 1, E5+G5 0.5, rest 2" gives three notes with
    // one, two and no frequencies.
    std::vector<Note> notes;
    std::stringstream list(source.text(node));
    std::string item;
    while (std::getline(list, item, ',')) {
        std::istringstream words(item);
        std::string pitch, length, extra;
        // The third word exists only to catch a forgotten comma: "C5 1 E5 1" puts "E5" into
        // `extra` and is refused instead of losing its second note.
        words >> pitch >> length >> extra;
        if (pitch.empty() || length.empty() || !extra.empty())
            source.fail(node, fmt::format("'{}' is not a note and its length, as in 'C5 1'", item));
        // The note starts without frequencies and a rest stays that way, but it is still stored,
        // because its beats push back the notes after it.
        Note note{{}, readBeats(source, node, length)};
        if (pitch != "rest") {
            std::stringstream chord(pitch);
            std::string name;
            while (std::getline(chord, name, '+')) {
                auto frequency = noteFrequency(name);
                // The line after this check dereferences `frequency`, so it relies on fail() not
                // returning.
                if (!frequency)
                    source.fail(node, fmt::format("'{}' is no note; write C4, F#5, Bb3 or rest", name));
                note.frequencies.push_back(*frequency);
            }
        }
        notes.push_back(std::move(note));
    }
    if (notes.empty())
        source.fail(node, "a voice needs notes");
    return notes;
}

// Keys that are left out keep the defaults of Voice and Envelope; only "notes" is required.
Voice readVoice(const YamlFile& source, const YAML::Node& node)
{
    source.needMap(node, "a voice");
    source.onlyKeys(node, {"wave", "volume", "envelope", "lowpass", "notes"});
    Voice voice;
    if (YAML::Node wave = node["wave"]) {
        std::string name = source.text(wave);
        if (name != "sine" && name != "triangle" && name != "bell")
            source.fail(wave, "a wave is sine, triangle or bell");
        // The name was checked just above, so whatever is neither sine nor triangle can only be
        // bell here. A new wave needs both the check and this choice extended.
        voice.wave = name == "sine" ? Wave::Sine : name == "triangle" ? Wave::Triangle : Wave::Bell;
    }
    if (node["volume"])
        voice.volume = source.number(node["volume"]);
    if (node["lowpass"])
        voice.lowpass = source.number(node["lowpass"]);
    if (YAML::Node envelope = node["envelope"]) {
        source.needMap(envelope, "an envelope");
        source.onlyKeys(envelope, {"attack", "decay", "sustain", "release"});
        // Each time is overwritten only when its key is given, then tested against the range. The
        // defaults lie inside 0..30, so a missing key passes.
        auto seconds = [&](const char* key, double& value) {
            if (envelope[key])
                value = source.number(envelope[key]);
            if (value < 0 || value > 30)
                source.fail(envelope[key], fmt::format("{} is 0..30 seconds", key));
        };
        seconds("attack", voice.envelope.attack);
        seconds("decay", voice.envelope.decay);
        seconds("release", voice.envelope.release);
        if (envelope["sustain"])
            voice.envelope.sustain = source.number(envelope["sustain"]);
        // level() divides by the attack, so "attack: 0" is raised to one millisecond. The steep
        // but finite rise also softens the click of a sudden start.
        voice.envelope.attack = std::max(voice.envelope.attack, 0.001);
    }
    voice.notes = readNotes(source, source.need(node, "notes"));
    return voice;
}

// Reads the whole song and checks it before anything is rendered, so mistakes are reported against
// the YAML node that holds them.
Song readSong(const YamlFile& source)
{
    const YAML::Node& root = source.root();
    source.needMap(root, "a sound");
    source.onlyKeys(root, {"tempo", "volume", "loop", "beats", "echo", "voices"});
    Song song;
    if (root["tempo"])
        song.tempo = static_cast<double>(source.integer(root["tempo"], 10, 2000));
    if (root["volume"])
        song.volume = std::clamp(source.number(root["volume"]), 0.0, 1.0);
    song.loop = root["loop"] && source.flag(root["loop"]);
    if (root["beats"])
        song.beats = source.number(root["beats"]);
    if (YAML::Node echo = root["echo"]) {
        source.onlyKeys(echo, {"delay", "feedback", "mix"});
        song.echo = {source.number(source.need(echo, "delay")), source.number(source.need(echo, "feedback")),
                     source.number(source.need(echo, "mix"))};
        // Every repeat is the one before it times the feedback, so a value of 1 or more would
        // never die away and could grow without end.
        if (song.echo.feedback < 0 || song.echo.feedback >= 1)
            source.fail(echo["feedback"], "feedback is at least 0 and below 1");
    }
    YAML::Node voices = source.need(root, "voices");
    source.needList(voices, "voices");
    for (const YAML::Node& node : voices)
        song.voices.push_back(readVoice(source, node));
    // Voices play side by side, so the longest one counts, not their sum. At tempo 120, a voice of
    // 240 beats lasts 240 * 60 / 120 = 120 seconds and just passes; releases are not counted.
    double seconds = 0;
    for (const Voice& voice : song.voices) {
        double beats = 0;
        for (const Note& note : voice.notes)
            beats += note.beats;
        seconds = std::max(seconds, beats * 60 / song.tempo);
    }
    if (seconds > 120)
        source.fail(voices, "a sound lasts at most two minutes");
    return song;
}

}

// Reads and checks the songs now but leaves the costly rendering and encoding to the job. The
// catalogue parameter has no name because sounds neither add to it nor look anything up in it.
void addSounds(const fs::path& folder, Catalogue&, Problems& problems, Jobs& jobs)
{
    for (const fs::path& file : sourcesIn(folder)) {
        std::string name = file.stem().string();
        // The stem becomes part of the job name and of the output path, so it is checked before
        // either is built. A bad name skips this file only.
        if (!isPlainName(name)) {
            problems.add(file, 0, "a sound file is named with letters, digits, '_' and '-'");
            continue;
        }
        problems.guard([&] {
            // The song is complete before the job is pushed, so a file that fails to read leaves
            // no job behind. The lambda captures the shared pointer and the name by value, since
            // both locals are gone when it runs.
            auto song = std::make_shared<Song>(readSong(YamlFile::load(file)));
            jobs.push_back({"music/" + name, {file}, "", [song, name] {
                                return std::vector<Output>{{"music/" + name + ".mp3", encodeMp3(render(*song))}};
                            }});
        });
    }
}

}
