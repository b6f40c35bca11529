/*
 * Reads rigs and the variants made from them, and checks them on the way. readRig builds the bones
 * first and then the movements, whose tracks may name only those bones. readVariant copies the
 * bones and movements of its rig, applies its own tracks and poses to the copies, and then fills
 * each picture template with parameters and parses it as a recipe. Picture templates stay plain
 * text in a Rig, since they can be parsed only once a variant has supplied its values. Mistakes
 * found here go through the source's fail with the node at fault.
 */
#include "tools/packer/anim/Rig.h"

#include "tools/packer/core/Catalogue.h"
#include "tools/packer/paint/Painter.h"

namespace packer {

namespace {

// readKey both checks keys against this list and reads values by it. The JSON writer's movement
// function has its own list of the same six names, so a name added only here would be read but not
// written out.
constexpr std::initializer_list<std::string_view> kKeyValues = {"x", "y", "rotation", "scaleX", "scaleY", "opacity"};

// Changes only the fields that the node names. That lets it serve both readBone, over the defaults
// of a new Bone, and readVariant, over the rig's pose: with x 10 and y 20 in the rig, a variant's
// "x: 5" gives 5 and 20.
void readPose(const YamlFile& source, const YAML::Node& node, Bone& bone)
{
    if (node["x"])
        bone.x = source.number(node["x"]);
    if (node["y"])
        bone.y = source.number(node["y"]);
    if (node["rotation"])
        bone.rotation = source.number(node["rotation"]);
    if (node["scaleX"])
        bone.scaleX = source.number(node["scaleX"]);
    if (node["scaleY"])
        bone.scaleY = source.number(node["scaleY"]);
    if (node["z"])
        bone.z = static_cast<int>(source.integer(node["z"], -1000, 1000));
    // The two coordinates come as a pair, so changing one means repeating the other.
    if (YAML::Node anchor = node["anchor"]) {
        if (!anchor.IsSequence() || anchor.size() != 2)
            source.fail(anchor, "an anchor is [x, y], each 0..1 across the picture, y up");
        bone.anchorX = source.number(anchor[0]);
        bone.anchorY = source.number(anchor[1]);
    }
}

// `earlier` holds the bones already read from the same rig. As a parent must be among them, the
// list runs from parents to children, cannot contain a cycle and has a single root, its first
// bone.
Bone readBone(const YamlFile& source, const YAML::Node& node, const std::vector<Bone>& earlier)
{
    source.needMap(node, "a bone");
    source.onlyKeys(node, {"name", "parent", "picture", "x", "y", "rotation", "scaleX", "scaleY", "z", "anchor"});
    Bone bone;
    // Kept so that readVariant can point at this bone when its recipe is wrong and no parameter of
    // the variant went into it.
    bone.line = YamlFile::lineOf(node);
    bone.name = source.text(source.need(node, "name"));
    if (!isPlainName(bone.name))
        source.fail(node, "a bone name is made of letters, digits and '_'");
    for (const Bone& other : earlier) {
        if (other.name == bone.name)
            source.fail(node, fmt::format("the bone '{}' is declared twice", bone.name));
    }
    if (node["parent"]) {
        bone.parent = source.text(node["parent"]);
        // The bone itself is not in `earlier` yet, so naming itself as its parent fails here too.
        if (std::none_of(earlier.begin(), earlier.end(), [&](const Bone& b) { return b.name == bone.parent; }))
            source.fail(node["parent"],
                        fmt::format("the parent '{}' must be declared before its children", bone.parent));
    } else if (!earlier.empty()) {
        source.fail(node, "only the first bone has no parent");
    }
    if (node["picture"])
        bone.picture = source.text(node["picture"]);
    readPose(source, node, bone);
    return bone;
}

Key readKey(const YamlFile& source, const YAML::Node& node, int frames)
{
    source.needMap(node, "a key frame");
    for (const auto& pair : node) {
        const std::string& key = pair.first.Scalar();
        if (key != "frame" && std::find(kKeyValues.begin(), kKeyValues.end(), key) == kKeyValues.end())
            source.fail(pair.first, fmt::format("unknown key '{}'; a key frame has frame, x, y, rotation, scaleX, "
                                                "scaleY and opacity",
                                                key));
    }
    Key key;
    // A key may sit at `frames`, just after the last frame, so that a loop's end leads back into its start.
    key.frame = static_cast<int>(source.integer(source.need(node, "frame"), 0, frames));
    // Only values that are present enter the map. A missing one must stay missing and not become
    // 0, because it means that the previous key frame's value holds.
    for (std::string_view name : kKeyValues) {
        YAML::Node value = node[std::string(name)];
        if (!value)
            continue;
        double number = source.number(value);
        if (name == "opacity" && (number < 0 || number > 255))
            source.fail(value, "opacity is 0..255");
        key.values[std::string(name)] = number;
    }
    return key;
}

// Returns the keys in strictly rising order: frames 0, 5, 5 fail at the third item. An empty list
// is accepted and gives a track without keys.
std::vector<Key> readKeys(const YamlFile& source, const YAML::Node& list, int frames)
{
    std::vector<Key> keys;
    for (const YAML::Node& item : list) {
        keys.push_back(readKey(source, item, frames));
        if (keys.size() > 1 && keys.back().frame <= keys[keys.size() - 2].frame)
            source.fail(item, "key frames must come in rising frame order");
    }
    return keys;
}

Movement readMovement(const YamlFile& source, const YAML::Node& node, const std::vector<Bone>& bones)
{
    source.needMap(node, "a movement");
    source.onlyKeys(node, {"name", "frames", "loop", "tracks", "events"});
    Movement movement;
    movement.name = source.text(source.need(node, "name"));
    // At least one frame, so that the range for events below is never empty. With 20 frames,
    // events may sit at 0 to 19 and keys at 0 to 20.
    movement.frames = static_cast<int>(source.integer(source.need(node, "frames"), 1, 100000));
    // A missing "loop" means false; the first test keeps flag from being called on an absent node.
    movement.loop = node["loop"] && source.flag(node["loop"]);
    if (YAML::Node tracks = node["tracks"]) {
        source.needMap(tracks, "tracks");
        for (const auto& pair : tracks) {
            std::string bone = source.text(pair.first);
            if (std::none_of(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == bone; }))
                source.fail(pair.first, fmt::format("no bone '{}'", bone));
            source.needList(pair.second, "a track");
            // Keys are checked against movement.frames, so the frame count has to be read before
            // the tracks.
            movement.tracks.emplace_back(bone, readKeys(source, pair.second, movement.frames));
        }
    }
    if (YAML::Node events = node["events"]) {
        source.needList(events, "events");
        for (const YAML::Node& item : events) {
            source.onlyKeys(item, {"frame", "name"});
            int frame = static_cast<int>(source.integer(source.need(item, "frame"), 0, movement.frames - 1));
            std::string name = source.text(source.need(item, "name"));
            movement.events.emplace_back(frame, name);
        }
    }
    return movement;
}

// Replaces each $name with its value; `blame` learns the variant's line of the first parameter it took.
std::string fill(const YamlFile& source, const YAML::Node& at, const std::string& picture,
                 const std::map<std::string, std::pair<std::string, int>>& params, int& blame)
{
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        if (picture[i] != '$') {
            out += picture[i++];
            continue;
        }
        std::size_t end = i + 1;
        // The name runs as far as letters, digits and '_' go: "$head.png" asks for "head", but
        // "$head_big" asks for "head_big". The cast is needed because isalnum is undefined for
        // negative char values.
        while (end < picture.size() && (std::isalnum(static_cast<unsigned char>(picture[end])) || picture[end] == '_'))
            ++end;
        std::string name = picture.substr(i + 1, end - i - 1);
        auto it = params.find(name);
        if (it == params.end())
            source.fail(at, fmt::format("no parameter '{}' for '{}'", name, picture));
        if (blame == 0)
            blame = it->second.second;
        // The value goes straight to the output and is not scanned again, so a '$' inside a value
        // stays as it is.
        out += it->second.first;
        i = end;
    }
    return out;
}

// movements: { NAME: { BONE: [key frames], ... } }: each listed track replaces the rig's track of that bone.
void replaceTracks(const YamlFile& source, const YAML::Node& movements, Variant& variant)
{
    source.needMap(movements, "movements");
    for (const auto& pair : movements) {
        // Searches the variant's own copy of the movements, so replacing a track leaves the rig
        // and the other figures made from it unchanged.
        auto movement = std::find_if(variant.movements.begin(), variant.movements.end(),
                                     [&](const Movement& m) { return m.name == pair.first.Scalar(); });
        if (movement == variant.movements.end())
            source.fail(pair.first, fmt::format("the rig {} has no movement '{}'", variant.rig, pair.first.Scalar()));
        source.needMap(pair.second, "the tracks of a movement");
        for (const auto& track : pair.second) {
            std::string bone = source.text(track.first);
            if (std::none_of(variant.bones.begin(), variant.bones.end(), [&](const Bone& b) { return b.name == bone; }))
                source.fail(track.first, fmt::format("no bone '{}'", bone));
            source.needList(track.second, "a track");
            // The new keys must fit the rig's frame count, which a variant has no way to change.
            std::vector<Key> keys = readKeys(source, track.second, movement->frames);
            auto own = std::find_if(movement->tracks.begin(), movement->tracks.end(),
                                    [&](const auto& t) { return t.first == bone; });
            // A replaced track loses all its old keys; nothing is merged. A bone that the rig
            // leaves still in this movement gets a new track at the end.
            if (own != movement->tracks.end())
                own->second = std::move(keys);
            else
                movement->tracks.emplace_back(bone, std::move(keys));
        }
    }
}

}

Rig readRig(const YamlFile& source)
{
    const YAML::Node& root = source.root();
    source.needMap(root, "a rig");
    source.onlyKeys(root, {"fps", "params", "bones", "movements"});
    Rig rig;
    // The file's stem is the name by which variants ask for the rig: lion.yaml is the rig "lion".
    rig.name = source.path().stem().string();
    rig.file = source.path();
    if (root["fps"])
        rig.fps = static_cast<int>(source.integer(root["fps"], 1, 240));
    if (YAML::Node params = root["params"]) {
        source.needMap(params, "params");
        for (const auto& pair : params)
            rig.params[source.text(pair.first)] = source.text(pair.second);
    }
    YAML::Node bones = source.need(root, "bones");
    source.needList(bones, "bones");
    // Each call returns before its bone is appended, so readBone sees exactly the bones declared
    // above the current one.
    for (const YAML::Node& node : bones)
        rig.bones.push_back(readBone(source, node, rig.bones));
    YAML::Node movements = source.need(root, "movements");
    source.needList(movements, "movements");
    for (const YAML::Node& node : movements) {
        rig.movements.push_back(readMovement(source, node, rig.bones));
        // The new movement is already in the list, so the loop stops one short of the end to avoid
        // comparing it with itself. Names must differ because replaceTracks finds a movement by
        // name and takes the first match.
        for (std::size_t i = 0; i + 1 < rig.movements.size(); ++i) {
            if (rig.movements[i].name == rig.movements.back().name)
                source.fail(node, fmt::format("the movement '{}' is declared twice", rig.movements.back().name));
        }
    }
    return rig;
}

Variant readVariant(const YamlFile& source, const std::map<std::string, Rig>& rigs)
{
    const YAML::Node& root = source.root();
    source.needMap(root, "an animation");
    source.onlyKeys(root, {"rig", "params", "bones", "movements"});
    Variant variant;
    variant.name = source.path().stem().string();
    variant.file = source.path();
    if (!isPlainName(variant.name))
        source.fail(root, "an animation file is named with letters, digits, '_' and '-'");
    YAML::Node rigName = source.need(root, "rig");
    auto rig = rigs.find(source.text(rigName));
    if (rig == rigs.end())
        source.fail(rigName, fmt::format("no rig '{}' in animations/rigs/", rigName.Scalar()));
    variant.rig = rig->first;
    // Copies, since the changes below must not reach the rig that other variants share.
    variant.bones = rig->second.bones;
    variant.movements = rig->second.movements;
    if (YAML::Node movements = root["movements"])
        replaceTracks(source, movements, variant);

    // The rig's defaults, blamed on the rig (line 0 here); the variant's own, blamed on their lines.
    std::map<std::string, std::pair<std::string, int>> params;
    for (const auto& [name, value] : rig->second.params)
        params[name] = {value, 0};
    if (YAML::Node own = root["params"]) {
        source.needMap(own, "params");
        for (const auto& pair : own)
            params[source.text(pair.first)] = {source.text(pair.second), YamlFile::lineOf(pair.second)};
    }
    if (YAML::Node changes = root["bones"]) {
        source.needMap(changes, "bones");
        for (const auto& pair : changes) {
            auto bone = std::find_if(variant.bones.begin(), variant.bones.end(),
                                     [&](const Bone& b) { return b.name == pair.first.Scalar(); });
            if (bone == variant.bones.end())
                source.fail(pair.first, fmt::format("the rig {} has no bone '{}'", variant.rig, pair.first.Scalar()));
            // Name, parent and picture are not allowed here: a variant may move a bone, but it
            // keeps the rig's tree and templates.
            source.onlyKeys(pair.second, {"x", "y", "rotation", "scaleX", "scaleY", "z", "anchor"});
            readPose(source, pair.second, *bone);
        }
    }
    for (const Bone& bone : variant.bones) {
        if (bone.picture.empty())
            continue;
        // Starts afresh for each bone, so a parameter used in one picture does not draw the blame
        // for another.
        int blame = 0;
        std::string text = fill(source, root, bone.picture, params, blame);
        // A mistake in a filled-in recipe is the variant's when one of its parameters went in, else the rig's.
        Recipe recipe =
            blame != 0 ? Recipe::parse(text, source.path(), blame) : Recipe::parse(text, rig->second.file, bone.line);
        checkRecipe(recipe);
        // Bones without a picture get no entry, so this list can be shorter than variant.bones and
        // is matched to it by name, not by index.
        variant.pictures.push_back({bone.name, std::move(recipe)});
    }
    return variant;
}

}
