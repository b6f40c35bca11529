// Plugs the new-player guide into the battle rules' calls out, so that the rules include no screen, and the screens
// of other areas into the ends of a battle.
#pragma once

namespace battle {

void installScreens();
/// Opens the screens of other areas that the end of a battle leads to.
void installExits();

}
