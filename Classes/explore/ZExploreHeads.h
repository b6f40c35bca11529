// What the exploration popups draw alike: a hero's head in its quality frames with its level, and the labels that
// stand right of another.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
}

namespace explore {

struct HeadPlaces {
    ElementId place;
    ElementId head;
    ElementId levelBadge;
};

/// A node of the place's size at the place holding the inner frame of the grade, the head picture (a frame or
/// "sheet,frame"; left out when empty), the outer frame, the level badge and the level.
engine::Node* addHeroHead(engine::Node& parent, const HeadPlaces& places, int grade, std::string_view head, int level,
                          int z = 0);

/// The head picture of a hero code at an evolution grade; empty when the hero or its picture for the grade is
/// unknown (the grade comes from the server).
std::string headOfGrade(int heroCode, int grade);

/// A label right of another, a gap's width after it.
engine::Label* addLabelAfter(engine::Node& parent, const engine::Label& before, ElementId gap, std::string_view text,
                             engine::Color color, float size = 22);

}
