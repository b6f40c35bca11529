// The new-player guide as the hero screens see it: the steps they open and close, through one door, so that the
// screens read the same whatever the guide's own interface becomes.
#pragma once

namespace heroguide {

/// The last step the player finished; 0 for a new player.
int lastStep();
/// The step that is open, 0 when none.
int openStep();
void showStep(int step);
void closeCurStep();
/// Closes the open step when it is `step`.
void closeIfOpen(int step);

}
