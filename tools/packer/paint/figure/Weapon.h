// The weapons that figures hold. Each is drawn upright in its box with the grip at three quarters of the height,
// except the bow, which is held at its middle.
#pragma once

#include "tools/packer/paint/Canvas.h"
#include "tools/packer/paint/Colour.h"

#include <string>

namespace packer {

void drawSword(Canvas& canvas, Colour metal, Colour trim);
void drawBow(Canvas& canvas, Colour wood, Colour trim);
void drawStaff(Canvas& canvas, Colour wood, Colour gem);

}
