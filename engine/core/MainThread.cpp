/*
 * Keeps a mutex-guarded queue that any thread fills and the main thread empties.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

}

void postToMainThread(std::function<void()> task)
{
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(task));
}

void runMainThreadTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        // Held only for the swap, so a running task can post without deadlock.
        const std::lock_guard lock(queueMutex);
        tasks.swap(queue);
    }
    // A task may queue further tasks; they run in the next frame.
    for (auto& task : tasks)
        task();
}

void discardMainThreadTasks()
{
    // Declared before the lock, so the tasks are destroyed after it is released.
    std::vector<std::function<void()>> tasks;
    const std::lock_guard lock(queueMutex);
    tasks.swap(queue);
}

}
