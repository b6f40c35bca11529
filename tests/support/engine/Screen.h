// What a person sees of the running scene: the controls they could tap and the text they could read.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace support {

/// True while the node is in the running scene, it and all its parents are visible, it is not wholly transparent,
/// and its box overlaps the screen and the clipping rectangle it lies in. Whether something covers it is for a tap
/// to find out.
bool isShown(const engine::Node& node);

/// The topmost shown node, in drawing order, with that name, tag or exact label text; null when there is none.
engine::Node* findByName(std::string_view name);
engine::Node* findByTag(int tag);
engine::Node* findByText(std::string_view text);

/// Where a tap on the node lands: the centre of its box on screen, in design points.
engine::Point screenCentre(const engine::Node& node);

/// The text of every shown label, in drawing order; empty labels are left out.
std::vector<std::string> textOnScreen();

/// True when some shown label reads exactly `text`.
bool showsText(std::string_view text);

}
