// Plugs the new-player guide into the parts of the game that only ask about it through hooks: the scroll pages and
// drag lists, which do not scroll while the guide runs, and the battle rules, which script the guided fights.
#pragma once

namespace guide {

void installLinks();
void removeLinks();

}
