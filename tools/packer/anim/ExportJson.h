// Writes a figure's skeletal animation as the JSON that the game's animation player reads.
#pragma once

#include "tools/packer/anim/Rig.h"

#include <string>

namespace packer {

/// The frame name of a bone's picture: "hero_lion_head.png".
std::string frameName(const std::string& variant, const std::string& bone);

std::string exportJson(const Rig& rig, const Variant& variant);

}
