// Small helpers the welfare pages share.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "engine/core/Geometry.h"

#include <string_view>

class ZButton;
namespace engine {
class Node;
class Sprite;
}

namespace welfarelook {

/// A picture at `at` stretched to `size`; null when the frame is missing.
engine::Sprite* addAt(engine::Node& parent, std::string_view picture, engine::Point at, engine::Size size, int z = 0);
/// The "not enough diamonds" dialog that leads to the recharge tab, with a back-navigation type (0: none).
void diamondsShort(int backType);
/// A red toast with the server's text, as every refused welfare request shows.
void refusalToast(const std::string& text);

}
