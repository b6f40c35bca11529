#include "engine/http/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/http/CurlWorker.h"

#include <unordered_map>

namespace engine::http {
namespace {

// Main thread only. The callbacks never leave it: the worker knows a request by its id alone, so no target is
// touched, copied or destroyed on another thread.
struct Client {
    HttpSettings settings;
    uint64_t lastId = 0;
    std::unordered_map<uint64_t, Callback<const HttpResponse&>> waiting;
    // Declared last, so that at exit the thread stops before the rest goes.
    std::unique_ptr<CurlWorker> worker;
};

Client& client()
{
    static Client instance;
    return instance;
}

void deliver(uint64_t id, const HttpResponse& reply)
{
    auto& waiting = client().waiting;
    const auto at = waiting.find(id);
    // Gone when `shutdown` came first; ids are never reused, so a later client's requests are safe.
    if (at == waiting.end())
        return;
    const auto onReply = std::move(at->second);
    waiting.erase(at);
    onReply(reply);
}

void post(uint64_t id, HttpResponse reply)
{
    postToMainThread([id, reply = std::move(reply)] { deliver(id, reply); });
}

CurlWorker& worker()
{
    auto& worker = client().worker;
    if (!worker)
        worker = std::make_unique<CurlWorker>(post);
    return *worker;
}

}

void setSettings(const HttpSettings& settings)
{
    client().settings = settings;
}

HttpSettings settings()
{
    return client().settings;
}

void send(HttpRequest request, Callback<const HttpResponse&> onReply)
{
    const uint64_t id = ++client().lastId;
    client().waiting.emplace(id, std::move(onReply));
    if (request.url.empty()) {
        HttpResponse reply;
        reply.error = "no address to send to";
        reply.tag = std::move(request.tag);
        post(id, std::move(reply));
        return;
    }
    worker().add(id, std::move(request), client().settings);
}

size_t pending()
{
    return client().waiting.size();
}

void shutdown()
{
    client().worker.reset();
    client().waiting.clear();
}

}
