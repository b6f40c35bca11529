// The new-player guide as the hero screens see it: the steps they open and close, through one door, so that the
// screens read the same whatever the guide's own interface becomes.
#pragma once

namespace heroguide {

/// The last step the player finished; below 0 while the game runs without a guide.
int lastStep();
/// The step that is open, 0 when none.
int openStep();
void showStep(int step);
void closeCurStep();
/// Closes the open step when it is `step`.
void closeIfOpen(int step);

}
