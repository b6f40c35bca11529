/*
 * Turns the JSON text of a skeletal animation into checked data and computes bone poses from it.
 * `parseAnimation` parses the text and passes it to `readAnimation`, which reads the bones first
 * and then the movements, because tracks are matched to bones by name and stored by bone index.
 * The small readers throw `Malformed` with the place of the mistake, and `parseAnimation` turns
 * that into an error text and a null result, so a caller gets a whole animation or none. `poseAt`
 * relies on the key order that `readTrack` enforces.
 */
#include "engine/animation/AnimationData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// Upper limit for a movement's length and for key frame numbers; it fits easily in an `int`.
constexpr int kMaxFrames = 1'000'000;

/// A mistake in the file; its text names the place.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a pointer into `object`, valid only as long as that JSON lives. Null means that the key
// is absent; a key holding a JSON null gives a non-null pointer, so the type checks of the callers
// reject it.
const Json* member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The fallback covers only a missing key; a value of the wrong type is an error.
float number(const Json& object, const char* key, float fallback, const std::string& where)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    if (!value->is_number())
        throw Malformed(fmt::format("{}: \"{}\" is not a number", where, key));
    // Checked as a double before narrowing to float. The limit itself passes: 10000000 is accepted
    // and 10000001 throws.
    const double read = value->get<double>();
    if (!std::isfinite(read) || std::abs(read) > 1e7)
        throw Malformed(fmt::format("{}: \"{}\" is out of range", where, key));
    return static_cast<float>(read);
}

// Unlike `number`, it has no fallback: a missing key throws.
int integer(const Json& object, const char* key, int low, int high, const std::string& where)
{
    const Json* value = member(object, key);
    if (!value || !value->is_number())
        throw Malformed(fmt::format("{}: \"{}\" is missing or not a number", where, key));
    // Going through double accepts 5.0 as 5 and rejects 5.5. The range test must come before the
    // cast, since converting a double that does not fit an `int` is undefined.
    const double read = value->get<double>();
    if (read != std::floor(read) || read < low || read > high)
        throw Malformed(fmt::format("{}: \"{}\" must be a whole number from {} to {}", where, key, low, high));
    return static_cast<int>(read);
}

// `required` asks only that the key be present; an empty text still passes, so `readBone` tests
// the name for that itself.
std::string text(const Json& object, const char* key, const std::string& where, bool required = false)
{
    const Json* value = member(object, key);
    if (!value) {
        if (required)
            throw Malformed(fmt::format("{}: \"{}\" is missing", where, key));
        return {};
    }
    if (!value->is_string())
        throw Malformed(fmt::format("{}: \"{}\" is not a text", where, key));
    return value->get<std::string>();
}

const Json& list(const Json& object, const char* key, const std::string& where)
{
    // Static because a reference to it is returned. A missing list thus reads as an empty one.
    static const Json empty = Json::array();
    const Json* value = member(object, key);
    if (!value)
        return empty;
    if (!value->is_array())
        throw Malformed(fmt::format("{}: \"{}\" is not a list", where, key));
    return *value;
}

void requireObject(const Json& value, const std::string& where)
{
    if (!value.is_object())
        throw Malformed(fmt::format("{}: not an object", where));
}

BoneData readBone(const Json& json, const std::vector<BoneData>& earlier, const std::string& where)
{
    requireObject(json, where);
    BoneData bone;
    bone.name = text(json, "name", where, true);
    if (bone.name.empty())
        throw Malformed(where + ": the name is empty");
    // Names must be unique because parents and tracks refer to bones by name.
    for (const auto& other : earlier)
        if (other.name == bone.name)
            throw Malformed(fmt::format("{}: a second bone \"{}\"", where, bone.name));
    if (const std::string parent = text(json, "parent", where); !parent.empty()) {
        // Only bones already read are searched, so a parent's index is always lower than its
        // child's. This rules out cycles and lets a walk from front to back meet each parent
        // before its children.
        const auto found =
            std::find_if(earlier.begin(), earlier.end(), [&](const BoneData& b) { return b.name == parent; });
        if (found == earlier.end())
            throw Malformed(fmt::format("{}: the parent \"{}\" does not come before it", where, parent));
        bone.parent = static_cast<int>(found - earlier.begin());
    }
    bone.picture = text(json, "picture", where);
    bone.position = {number(json, "x", 0, where), number(json, "y", 0, where)};
    bone.rotation = number(json, "rotation", 0, where);
    bone.scaleX = number(json, "scaleX", 1, where);
    bone.scaleY = number(json, "scaleY", 1, where);
    // The cast drops any fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    bone.z = static_cast<int>(number(json, "z", 0, where));
    bone.anchor = {number(json, "anchorX", 0.5f, where), number(json, "anchorY", 0.5f, where)};
    return bone;
}

// Each key starts as a copy of the pose before it, and the first as a default `BonePose`, so a key
// needs to name only what changes. With x 10 at frame 0 and only y 3 at frame 5, the second key
// holds x 10 and y 3.
std::vector<KeyFrame> readTrack(const Json& json, const std::string& where)
{
    if (!json.is_array())
        throw Malformed(where + ": not a list of key frames");
    std::vector<KeyFrame> keys;
    BonePose previous;
    for (size_t i = 0; i < json.size(); ++i) {
        const std::string at = fmt::format("{} key {}", where, i);
        const Json& key = json[i];
        requireObject(key, at);
        KeyFrame frame{integer(key, "frame", 0, kMaxFrames, at), previous};
        // Strictly ascending frames let `poseAt` use a binary search and keep its division from
        // meeting a zero gap.
        if (!keys.empty() && frame.frame <= keys.back().frame)
            throw Malformed(at + ": key frames must ascend");
        BonePose& pose = frame.pose;
        pose.x = number(key, "x", pose.x, at);
        pose.y = number(key, "y", pose.y, at);
        pose.rotation = number(key, "rotation", pose.rotation, at);
        pose.scaleX = number(key, "scaleX", pose.scaleX, at);
        pose.scaleY = number(key, "scaleY", pose.scaleY, at);
        // Opacity outside 0 to 255 is clamped rather than refused, so 300 becomes 255, and later
        // keys inherit the clamped value.
        pose.opacity = std::clamp(number(key, "opacity", pose.opacity, at), 0.0f, 255.0f);
        previous = pose;
        keys.push_back(frame);
    }
    return keys;
}

MovementData readMovement(const Json& json, const AnimationData& data, const std::string& where)
{
    requireObject(json, where);
    MovementData movement;
    movement.name = text(json, "name", where, true);
    const std::string at = fmt::format("{} \"{}\"", where, movement.name);
    movement.frames = integer(json, "frames", 1, kMaxFrames, at);
    if (const Json* loop = member(json, "loop")) {
        if (!loop->is_boolean())
            throw Malformed(at + ": \"loop\" is not true or false");
        movement.loop = loop->get<bool>();
    }
    // One track per bone, in bone order. A bone that the file gives no track keeps an empty one,
    // for which `poseAt` returns the default pose.
    movement.tracks.resize(data.bones.size());
    if (const Json* tracks = member(json, "tracks")) {
        requireObject(*tracks, at + " tracks");
        for (const auto& [bone, keys] : tracks->items()) {
            const int index = data.findBone(bone);
            if (index < 0)
                throw Malformed(fmt::format("{}: a track for the unknown bone \"{}\"", at, bone));
            movement.tracks[static_cast<size_t>(index)] = readTrack(keys, fmt::format("{} track \"{}\"", at, bone));
        }
    }
    const Json& events = list(json, "events", at);
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string place = fmt::format("{} event {}", at, i);
        requireObject(events[i], place);
        // An event may sit on any frame from 0 up to and including the movement's length. Its bone
        // name is optional and is not looked up among the bones.
        movement.events.push_back({integer(events[i], "frame", 0, movement.frames, place),
                                   text(events[i], "bone", place), text(events[i], "name", place, true)});
    }
    // The stable sort keeps events on the same frame in their file order.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    return movement;
}

AnimationData readAnimation(const Json& json)
{
    requireObject(json, "the file");
    AnimationData data;
    data.name = text(json, "name", "the file");
    // The fallback of 0 fails the next check, which makes "fps" required.
    data.fps = number(json, "fps", 0, "the file");
    if (!(data.fps > 0 && data.fps <= 1000))
        throw Malformed("the file: \"fps\" must be above 0 and at most 1000");
    for (const auto& sheet : list(json, "sheets", "the file")) {
        if (!sheet.is_string())
            throw Malformed("the file: a sheet is not a text");
        data.sheets.push_back(sheet.get<std::string>());
    }
    const Json& bones = list(json, "bones", "the file");
    for (size_t i = 0; i < bones.size(); ++i)
        data.bones.push_back(readBone(bones[i], data.bones, fmt::format("bone {}", i)));
    const Json& movements = list(json, "movements", "the file");
    for (size_t i = 0; i < movements.size(); ++i) {
        MovementData movement = readMovement(movements[i], data, fmt::format("movement {}", i));
        // Refusing duplicates here means that the first match in `findMovement` is the only one.
        if (data.findMovement(movement.name))
            throw Malformed(fmt::format("movement {}: a second movement \"{}\"", i, movement.name));
        data.movements.push_back(std::move(movement));
    }
    return data;
}

}

// `bone` must be a valid index into `tracks`. Positions before the first key hold its pose, and
// those at or after the last key hold the last pose; between keys each value is mixed linearly.
BonePose MovementData::poseAt(size_t bone, double position) const
{
    const auto& keys = tracks[bone];
    if (keys.empty())
        return {};
    // Finds the first key after `position`, so a position exactly on a key makes that key `from`
    // with `t` 0.
    const auto next = std::upper_bound(keys.begin(), keys.end(), position,
                                       [](double p, const KeyFrame& key) { return p < key.frame; });
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;
    const KeyFrame& from = *(next - 1);
    // With keys at frames 0 and 10, position 2.5 gives `t` 0.25, and x going from 0 to 20 becomes
    // 5. Rotation is mixed as a plain number too, so 350 to 10 turns back through 180.
    const auto t = static_cast<float>((position - from.frame) / (next->frame - from.frame));
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    const BonePose& a = from.pose;
    const BonePose& b = next->pose;
    return {mix(a.x, b.x),           mix(a.y, b.y),           mix(a.rotation, b.rotation),
            mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity)};
}

const MovementData* AnimationData::findMovement(std::string_view name) const
{
    for (const auto& movement : movements)
        if (movement.name == name)
            return &movement;
    return nullptr;
}

// Gives -1 for an unknown name, so test the result before converting it to `size_t`.
int AnimationData::findBone(std::string_view name) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// `error` is written only on failure. Syntax errors from the JSON library and mistakes found by
// the readers both end in null; other exceptions, such as running out of memory, pass through to
// the caller.
std::shared_ptr<const AnimationData> parseAnimation(std::string_view json, std::string& error)
{
    try {
        return std::make_shared<const AnimationData>(readAnimation(Json::parse(json)));
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const Malformed& e) {
        error = e.what();
    }
    return nullptr;
}

}
