// Work handed from other threads to the main thread, which runs it once a frame.
#pragma once

#include <functional>

namespace engine {

/// Queues `task` to run on the main thread during the next frame. Usable from any thread.
void postToMainThread(std::function<void()> task);

/// Runs every task queued so far, in order. The director calls it once a frame, also while paused.
void runMainThreadTasks();

/// Drops queued tasks unrun. Called at shutdown, so that nothing is delivered after it.
void discardMainThreadTasks();

}
