// The battle backgrounds: a picture of the place behind the fighters and, for most places, a second one in front
// of them, both fitted to the battle field.
#pragma once

#include "ZUtility/ZSingleton.h"

namespace engine {
class Node;
}

class ZBattleBgManager : public ZSingleton<ZBattleBgManager> {
public:
    /// place x 1000 + variant; places 1 to 9, and 91 for the activity backgrounds.
    using EBBMType = int;

    /// The lower picture, or null for a code not in the table.
    engine::Node* getBattleBgDown(EBBMType code) const;
    /// The upper picture, or null for a code without one.
    engine::Node* getBattleBgUp(EBBMType code) const;
};
