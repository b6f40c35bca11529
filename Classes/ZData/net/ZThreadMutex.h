// The scoped lock around the receive queue that the socket's receive thread and the main thread share.
#pragma once

#include <mutex>

/// Locks the mutex for as long as it lives. Code that holds one must not call anything that takes the same mutex
/// again: such functions come in pairs, the public one locking and a `...Locked` one that expects the lock held.
class ZThreadMutex {
public:
    /// Holds no mutex.
    ZThreadMutex() = default;
    explicit ZThreadMutex(std::mutex& mutex) : lock_(mutex) {}
    ZThreadMutex(const ZThreadMutex&) = delete;
    ZThreadMutex& operator=(const ZThreadMutex&) = delete;

    /// For waiting on a condition while the lock is held.
    std::unique_lock<std::mutex>& lock() { return lock_; }

private:
    std::unique_lock<std::mutex> lock_;
};
