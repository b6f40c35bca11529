// Stopping on SIGINT and SIGTERM: the handler only sets a flag, and the frame loop ends and shuts down cleanly.
#pragma once

namespace desktop {

/// Replaces the default handlers of SIGINT and SIGTERM.
void catchStopSignals();

/// True once either signal arrived.
bool stopRequested();

}
