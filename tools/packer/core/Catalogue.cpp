/*
 * Looks names up among the declared pictures and animations, and decides which names may be used
 * for outputs.
 */
#include "tools/packer/core/Catalogue.h"

namespace packer {

bool Catalogue::hasPicture(const std::string& name) const
{
    auto comma = name.find(',');
    if (comma == std::string::npos)
        return frames.contains(name);
    // For "pic/x.plist,a.png", the frame a.png must be recorded under pic/x.plist.
    auto frame = frames.find(name.substr(comma + 1));
    return frame != frames.end() && frame->second == name.substr(0, comma);
}

bool Catalogue::hasAnimation(const std::string& name) const
{
    // Without a comma, find gives npos and substr keeps the whole name.
    return animations.contains(name.substr(0, name.find(',')));
}

bool isPlainName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

}
