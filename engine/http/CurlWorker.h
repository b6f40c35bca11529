// The thread that runs every HTTP transfer at once on one curl multi handle. Internal to the HTTP client.
#pragma once

#include "engine/http/HttpClient.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::http {

class CurlWorker {
public:
    /// `onDone` is called on the worker thread with the id of a finished request and its reply.
    using Done = std::function<void(uint64_t id, HttpResponse reply)>;

    explicit CurlWorker(Done onDone);
    /// Abandons the transfers in flight and joins the thread; `onDone` is not called again.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    /// Usable from any thread.
    void add(uint64_t id, HttpRequest request, const HttpSettings& settings);

private:
    struct Transfer;
    struct Multi;

    void run();
    void start(std::unique_ptr<Transfer> transfer);
    void finishDone();

    Done onDone_;
    std::unique_ptr<Multi> multi_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    // Only the worker thread touches these.
    std::vector<std::unique_ptr<Transfer>> running_;
    std::thread thread_;
};

}
