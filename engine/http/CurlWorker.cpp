/*
 * Runs HTTP transfers side by side on one thread, which sleeps in curl until there is network
 * activity or a wake-up. `add` puts a request into `incoming_` under the mutex; `run` takes the
 * batch, `start` hands each transfer to the multi handle, and `finishDone` collects the ended ones
 * and passes their replies to `onDone_`. The callback runs on the worker thread with the mutex
 * free, so it may call `add`. Destruction sets `stopping_`, wakes the thread and joins it.
 */
#include "engine/http/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

namespace engine::http {
namespace {

constexpr long kMaxRedirects = 5;
// A wake-up from `add` or the destructor ends the wait early.
constexpr int kPollMs = 1000;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// curl calls this for each piece of the body, with `body` as set by CURLOPT_WRITEDATA. Returning
// another count than the one received would abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasHeader(const std::vector<std::string>& headers, std::string_view name)
{
    return std::any_of(headers.begin(), headers.end(), [name](const std::string& line) {
        // The colon must follow the name directly: "expect: x" matches "Expect", "Expected: x"
        // does not. The size check comes first and keeps both the index and the comparison inside
        // the line.
        return line.size() > name.size() && line[name.size()] == ':' &&
               std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) { return lower(a) == lower(b); });
    });
}

}

struct CurlWorker::Multi {
    std::unique_ptr<CURLM, MultiDeleter> handle;
};

// curl keeps raw pointers to the body, the header list, `received` and `error`, so a transfer must
// stay at one address while it runs. It is therefore passed on by `unique_ptr` and not moved
// itself.
struct CurlWorker::Transfer {
    uint64_t id = 0;
    HttpRequest request;
    HttpSettings settings;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    std::string received;
    // Starts zeroed, so `reply` can tell whether curl wrote a message.
    std::array<char, CURL_ERROR_SIZE> error{};

    bool prepare();
    HttpResponse reply(CURLcode result);

    void addHeader(const char* line)
    {
        // On failure the list stays as it was.
        if (curl_slist* const longer = curl_slist_append(headers.get(), line)) {
            // Appending to a list that is not empty returns the same head. Without the release,
            // `reset` would free the very list it is about to keep.
            static_cast<void>(headers.release());
            headers.reset(longer);
        }
    }
};

bool CurlWorker::Transfer::prepare()
{
    easy.reset(curl_easy_init());
    if (!easy)
        return false;
    for (const auto& line : request.headers)
        addHeader(line.c_str());
    // Otherwise curl holds back a large body for a second, waiting for a go-ahead that few servers send.
    if (!hasHeader(request.headers, "Expect"))
        addHeader("Expect:");

    CURL* const e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // Addresses may come from a server: never let one read a local file or speak another protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals would reach the wrong thread; quick exit keeps an unfinished name look-up from holding up shutdown.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, settings.stallBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.stallTimeout.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(settings.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error.data());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy the body, and the explicit size lets it contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    return true;
}

// Moves the tag and the body out of the transfer, so it can be called once per transfer. A
// transport error takes precedence over the status; a 404 gives the error "HTTP status 404" and
// still delivers its body.
HttpResponse CurlWorker::Transfer::reply(CURLcode result)
{
    HttpResponse reply;
    reply.tag = std::move(request.tag);
    reply.body = std::move(received);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (result != CURLE_OK)
        reply.error = error[0] != '\0' ? std::string(error.data()) : std::string(curl_easy_strerror(result));
    else if (status < 200 || status > 299)
        reply.error = fmt::format("HTTP status {}", status);
    reply.succeeded = reply.error.empty();
    return reply;
}

CurlWorker::CurlWorker(Done onDone) : onDone_(std::move(onDone)), multi_(std::make_unique<Multi>())
{
    static std::once_flag initialised;
    // Several workers may be created, but curl's global set-up should run once, before any handle
    // exists.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_->handle.reset(curl_multi_init());
    // Started last, because `run` uses the multi handle at once.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker()
{
    {
        // Changing the flag under the lock keeps `run` from missing it between testing its
        // condition and falling asleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // `run` sleeps in one of two places: on `wake_` when there is no multi handle, otherwise in
    // `curl_multi_poll`. Both are woken.
    if (multi_->handle)
        curl_multi_wakeup(multi_->handle.get());
    thread_.join();
}

void CurlWorker::add(uint64_t id, HttpRequest request, const HttpSettings& settings)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->settings = settings;
    {
        const std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    wake_.notify_one();
    if (multi_->handle)
        curl_multi_wakeup(multi_->handle.get());
}

void CurlWorker::run()
{
    CURLM* const multi = multi_->handle.get();
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> fresh;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            // Taking the whole batch keeps the lock short and leaves it free while `start` runs,
            // which may call `onDone_`.
            fresh.swap(incoming_);
        }
        for (auto& transfer : fresh)
            start(std::move(transfer));
        if (!multi) {
            // Without a multi handle every request fails at once; wait for the next one.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
            continue;
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        finishDone();
        // A wake-up sent before this call is remembered and ends the wait at once, so a request
        // added since the swap is not delayed.
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Handles must leave the multi handle before they are cleaned up, and the multi handle itself
    // goes last, with the worker.
    for (const auto& transfer : running_)
        curl_multi_remove_handle(multi, transfer->easy.get());
    running_.clear();
}

void CurlWorker::start(std::unique_ptr<Transfer> transfer)
{
    // A transfer that cannot be prepared is reported as out of memory, in the same way as one that
    // curl refuses.
    const CURLMcode added = multi_->handle && transfer->prepare()
                                ? curl_multi_add_handle(multi_->handle.get(), transfer->easy.get())
                                : CURLM_OUT_OF_MEMORY;
    if (added != CURLM_OK) {
        HttpResponse reply;
        reply.tag = std::move(transfer->request.tag);
        reply.error = curl_multi_strerror(added);
        // The failure goes through the usual callback, so the caller gets a reply here too.
        onDone_(transfer->id, std::move(reply));
        return;
    }
    running_.push_back(std::move(transfer));
}

void CurlWorker::finishDone()
{
    CURLM* const multi = multi_->handle.get();
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both fields are copied now, because the message is no longer valid once its handle is
        // removed.
        CURL* const easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto at = std::find_if(running_.begin(), running_.end(),
                                     [easy](const auto& transfer) { return transfer->easy.get() == easy; });
        if (at == running_.end())
            continue;
        // Ownership moves here before the erase, so the transfer outlives its place in `running_`
        // and is freed after the callback, with its handle already detached.
        std::unique_ptr<Transfer> transfer = std::move(*at);
        running_.erase(at);
        curl_multi_remove_handle(multi, easy);
        onDone_(transfer->id, transfer->reply(result));
    }
}

}
