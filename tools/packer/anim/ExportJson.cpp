/*
 * Turns a figure into the text of its ExportJson file. exportJson builds the root object and hands
 * the bones to bone and the movements to movement, which pass their fractional values through
 * number. Bones and movements are taken from the variant, which already holds the rig's with its
 * own changes applied; the rig itself gives only the frame rate. Keys appear in the order they are
 * assigned, because the JSON type is the ordered one.
 */
#include "tools/packer/anim/ExportJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace packer {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers are written without a fraction, so that the file reads as it was written.
Json number(double value)
{
    // For example 2.9999999999 is written as 3, while 0.5 stays 0.5. The limit of 1e9 keeps the
    // cast well inside the range of long long.
    double whole = std::round(value);
    if (std::abs(value - whole) < 1e-9 && std::abs(whole) < 1e9)
        return static_cast<long long>(whole);
    return value;
}

Json bone(const Bone& bone, const std::string& variant)
{
    Json out;
    out["name"] = bone.name;
    out["parent"] = bone.parent;
    if (!bone.picture.empty())
        out["picture"] = frameName(variant, bone.name);
    out["x"] = number(bone.x);
    out["y"] = number(bone.y);
    out["rotation"] = number(bone.rotation);
    out["scaleX"] = number(bone.scaleX);
    out["scaleY"] = number(bone.scaleY);
    out["z"] = bone.z;
    out["anchorX"] = number(bone.anchorX);
    out["anchorY"] = number(bone.anchorY);
    return out;
}

Json movement(const Movement& movement)
{
    Json out;
    out["name"] = movement.name;
    out["frames"] = movement.frames;
    out["loop"] = movement.loop;
    // Starts as an object so that a movement without tracks gives {} and not null.
    Json tracks = Json::object();
    for (const auto& [boneName, keys] : movement.tracks) {
        Json list = Json::array();
        for (const Key& key : keys) {
            Json entry;
            entry["frame"] = key.frame;
            // A value the key leaves out stays out of the JSON; writing a default would override
            // what carries over from the previous key frame.
            for (const char* name : {"x", "y", "rotation", "scaleX", "scaleY", "opacity"}) {
                auto value = key.values.find(name);
                if (value != key.values.end())
                    entry[name] = number(value->second);
            }
            list.push_back(std::move(entry));
        }
        tracks[boneName] = std::move(list);
    }
    out["tracks"] = std::move(tracks);
    Json events = Json::array();
    for (const auto& [frame, name] : movement.events)
        events.push_back(Json{{"frame", frame}, {"name", name}});
    out["events"] = std::move(events);
    return out;
}

}

std::string frameName(const std::string& variant, const std::string& bone)
{
    return variant + "_" + bone + ".png";
}

std::string exportJson(const Rig& rig, const Variant& variant)
{
    Json root;
    root["name"] = variant.name;
    root["sheets"] = Json::array({variant.folder + variant.name + ".plist"});
    root["fps"] = rig.fps;
    Json bones = Json::array();
    for (const Bone& b : variant.bones)
        bones.push_back(bone(b, variant.name));
    root["bones"] = std::move(bones);
    Json movements = Json::array();
    for (const Movement& m : variant.movements)
        movements.push_back(movement(m));
    root["movements"] = std::move(movements);
    return root.dump(1) + "\n";
}

}
