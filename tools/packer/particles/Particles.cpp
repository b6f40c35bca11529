// Particles: content/particles/NAME.yaml is the emitter particle/NAME.plist, and content/particles/ea/NAME.yaml the
// emitter ea/NAME.plist, beside the animations of the screen that plays it. Its picture is a frame of a sheet
// (texture: NAME.png) or a recipe of its own (picture: "spark 32x32 ..."), packed as particle/NAME.png.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/plist/Plist.h"

#include <optional>
#include <set>

namespace packer {

namespace fs = std::filesystem;

namespace {

// One numeric key. `fallback` is a double even for integer keys and is cast when it is written
// out.
struct Setting {
    const char* key;
    double fallback;
    bool integer;
};

// Every emitter key with the value taken when a source leaves it out.
constexpr Setting kSettings[] = {
    {"maxParticles", 50, true},      {"duration", -1, false},
    {"emissionRate", 20, false},     {"life", 1, false},
    {"lifeVariance", 0.3, false},    {"angle", 90, false},
    {"angleVariance", 30, false},    {"speed", 60, false},
    {"speedVariance", 20, false},    {"gravityX", 0, false},
    {"gravityY", 0, false},          {"startSize", 24, false},
    {"startSizeVariance", 8, false}, {"endSize", 4, false},
    {"positionVarianceX", 0, false}, {"positionVarianceY", 0, false},
};

// What one source gives: `texture` is filled in either way, while `picture` is set only when the
// emitter paints its own.
struct Emitter {
    std::string name;
    /// Where the emitter is packed: "particle/", or "ea/" for the sources below content/particles/ea/.
    std::string folder = "particle/";
    std::string texture;
    std::optional<Recipe> picture;
    PlistValue plist;
};

// Gives the colour as one string, so [255, 128, 0, 255] becomes "255,128,0,255". The length is
// checked before the four entries are indexed.
std::string readColour(const YamlFile& source, const YAML::Node& node)
{
    if (!node.IsSequence() || node.size() != 4)
        source.fail(node, "a colour is [r, g, b, a], each 0..255");
    return fmt::format("{},{},{},{}", source.integer(node[0], 0, 255), source.integer(node[1], 0, 255),
                       source.integer(node[2], 0, 255), source.integer(node[3], 0, 255));
}

// Turns one YAML source into a complete property list. Keys that the source leaves out are written
// with their fallbacks, so each emitter plist holds the same set of keys in the same order.
Emitter readEmitter(const YamlFile& source, const Catalogue& catalogue)
{
    // A const node: looking up an absent key with [] gives an invalid node and does not add the
    // key to the map.
    const YAML::Node& root = source.root();
    source.needMap(root, "an emitter");
    // Unknown keys are looked for before anything is read, since a misspelt optional key would
    // otherwise just take its fallback unnoticed. A new key must be added to this test or to
    // kSettings.
    for (const auto& pair : root) {
        const std::string& key = pair.first.Scalar();
        bool known =
            key == "texture" || key == "picture" || key == "startColor" || key == "endColor" || key == "additive" ||
            std::any_of(std::begin(kSettings), std::end(kSettings), [&](const Setting& s) { return key == s.key; });
        if (!known)
            source.fail(pair.first, fmt::format("unknown key '{}'", key));
    }
    Emitter emitter;
    emitter.name = source.path().stem().string();
    if (!isPlainName(emitter.name))
        source.fail(root, "an emitter file is named with letters, digits, '_' and '-'");
    if (root["texture"] && root["picture"])
        source.fail(root["picture"], "give texture or picture, not both");
    if (YAML::Node texture = root["texture"]) {
        emitter.texture = source.text(texture);
        if (!catalogue.frames.contains(emitter.texture))
            source.fail(texture, fmt::format("no frame '{}' in any sheet", emitter.texture));
    } else {
        // Without `texture`, a picture is required. The recipe is checked here, while its line is
        // at hand, but painted only when the job runs. The name starts with "particle/" even for
        // an emitter that is packed in ea/.
        YAML::Node picture = source.need(root, "picture");
        emitter.picture = Recipe::parse(source.text(picture), source.path(), YamlFile::lineOf(picture));
        checkRecipe(*emitter.picture);
        emitter.texture = "particle/" + emitter.name + ".png";
    }
    emitter.plist.set("texture", PlistValue::string(emitter.texture));
    // The range 1 to 100000 applies to integer values from the source; fallbacks are written as
    // they stand. Since set() appends, the table's order is the order of the keys in the plist.
    for (const Setting& setting : kSettings) {
        YAML::Node value = root[setting.key];
        if (setting.integer)
            emitter.plist.set(setting.key, PlistValue::integer(value ? source.integer(value, 1, 100000)
                                                                     : static_cast<std::int64_t>(setting.fallback)));
        else
            emitter.plist.set(setting.key, PlistValue::real(value ? source.number(value) : setting.fallback));
    }
    emitter.plist.set("startColor", PlistValue::string(root["startColor"] ? readColour(source, root["startColor"])
                                                                          : "255,255,255,255"));
    // By default a particle goes from opaque white to clear white, so it fades out.
    emitter.plist.set("endColor",
                      PlistValue::string(root["endColor"] ? readColour(source, root["endColor"]) : "255,255,255,0"));
    emitter.plist.set("additive", PlistValue::boolean(root["additive"] && source.flag(root["additive"])));
    return emitter;
}

}

// `readEmitter` looks textures up in catalogue.frames, so the sheets must have claimed their
// frames before this runs.
void addParticles(const fs::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    // An emitter's own picture is named after the emitter alone, wherever the emitter is packed.
    std::set<std::string> names;
    for (const fs::path& file : sourcesIn(folder)) {
        problems.guard([&] {
            // The job's lambda shares ownership, which keeps the emitter alive after this pass of
            // the loop has ended.
            auto emitter = std::make_shared<Emitter>(readEmitter(YamlFile::load(file), catalogue));
            // Only files directly in ea/ match, as the parent path is compared whole.
            if (file.parent_path() == folder / "ea")
                emitter->folder = "ea/";
            // One set serves both folders: NAME.yaml and ea/NAME.yaml would give different plists,
            // but the same job name and the same particle/NAME.png.
            if (!names.insert(emitter->name).second)
                throw SourceError(file, 1, fmt::format("another emitter is already named {}", emitter->name));
            jobs.push_back({"particle/" + emitter->name, {file}, "", [emitter] {
                                std::vector<Output> outputs{
                                    {emitter->folder + emitter->name + ".plist", emitter->plist.document()}};
                                // A texture taken from a sheet is already packed with that sheet,
                                // so only an own picture adds a second output, under the very name
                                // that the plist gives as its texture.
                                if (emitter->picture)
                                    outputs.push_back({emitter->texture, paintRecipe(*emitter->picture).png()});
                                return outputs;
                            }});
        });
    }
}

}
