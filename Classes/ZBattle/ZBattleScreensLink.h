// Plugs the new-player guide into the battle rules' calls out, so that the rules include no screen.
#pragma once

namespace battle {

void installScreens();

}
