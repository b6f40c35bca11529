// What a person sees of the running scene: the controls they could tap and the text they could read.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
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
/// The last node in drawing order, at or below `root`, that is running and has that name, shown or not; null when
/// there is none.
const engine::Node* findRunningBelow(const engine::Node& root, std::string_view name);
engine::Node* findByTag(int tag);
engine::Node* findByText(std::string_view text);

/// A kind of node whose box, in its own points, is not its content rectangle from its origin, such as a control
/// centred on its position; null for every other node.
using LocalBox = std::function<std::optional<engine::Rect>(const engine::Node&)>;
/// The game's controls register theirs, as the engine does not know them.
void setLocalBox(LocalBox box);

/// Where the node stands (its position) in world points.
engine::Point worldOf(const engine::Node& node);

/// The node's box on screen, in design points: its own box carried through its world transform.
engine::Rect screenBox(const engine::Node& node);

/// Where a tap on the node lands: the centre of its box on screen, in design points.
engine::Point screenCentre(const engine::Node& node);

/// The text of every shown label, in drawing order; empty labels are left out.
std::vector<std::string> textOnScreen();

/// True when some shown label reads exactly `text`.
bool showsText(std::string_view text);

}
