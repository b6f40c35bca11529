// The shared skeleton of heroes and monsters: bones whose pictures are recipe templates, and the movements. A variant
// fills the templates' $parameters (head, colours, weapon) and may move a bone's rest pose.
#pragma once

#include "tools/packer/core/Yaml.h"
#include "tools/packer/paint/Recipe.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packer {

struct Bone {
    std::string name;
    std::string parent;
    /// A recipe template; empty for a bone that only carries children.
    std::string picture;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int z = 0;
    double anchorX = 0.5, anchorY = 0.5;
    int line = 0;
};

/// A key frame; values left out keep the previous key frame's.
struct Key {
    int frame = 0;
    std::map<std::string, double> values;
};

struct Movement {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::vector<std::pair<std::string, std::vector<Key>>> tracks;
    std::vector<std::pair<int, std::string>> events;
};

struct Rig {
    std::string name;
    std::filesystem::path file;
    int fps = 30;
    std::map<std::string, std::string> params;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

Rig readRig(const YamlFile& source);

/// A bone's picture recipe with the parameters filled in, and where to blame a mistake in it.
struct BoneRecipe {
    std::string bone;
    Recipe recipe;
};

struct Variant {
    std::string name;
    /// Where the figure is packed: "ea/", or "cg/" for the cut-scenes below content/animations/cg/.
    std::string folder = "ea/";
    std::filesystem::path file;
    std::string rig;
    std::vector<Bone> bones;
    /// The rig's movements with any tracks that the variant replaces, such as an archer's draw in place of a swing.
    std::vector<Movement> movements;
    std::vector<BoneRecipe> pictures;
};

/// Reads a variant of one of `rigs`: its parameters, its changes to bones and tracks, and its filled-in recipes.
Variant readVariant(const YamlFile& source, const std::map<std::string, Rig>& rigs);

}
