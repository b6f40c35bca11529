// Asynchronous HTTP requests: they run on a thread of their own, and each reply comes back on the main thread.
#pragma once

#include "engine/core/Callback.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole header lines, such as "Content-Type: application/octet-stream".
    std::vector<std::string> headers;
    /// Sent with a POST, byte for byte.
    std::string body;
    /// Handed back in the reply, so that one handler can tell its requests apart.
    std::string tag;
};

struct HttpResponse {
    /// True only for a complete transfer with a 2xx status.
    bool succeeded = false;
    /// The HTTP status; 0 when no reply arrived.
    int status = 0;
    /// The body as received, also for a failed status.
    std::string body;
    /// Why the request failed; empty when it succeeded.
    std::string error;
    std::string tag;
};

struct HttpSettings {
    /// A transfer that moves fewer than `stallBytesPerSecond` for this long fails.
    std::chrono::seconds stallTimeout{20};
    long stallBytesPerSecond = 1;
    /// Finding the host and connecting, including the TLS handshake.
    std::chrono::seconds connectTimeout{15};
    /// The cap on a whole transfer, however steadily it moves.
    std::chrono::seconds totalTimeout{120};
};

namespace http {

/// Applies to requests sent from then on. Main thread only.
void setSettings(const HttpSettings& settings);
HttpSettings settings();

/// Starts a request. `onReply` is called exactly once on the main thread, in a later frame and never inside `send`,
/// unless its target has died by then or `shutdown` comes first. Only http and https addresses are fetched; other
/// schemes and an empty address fail. Main thread only.
void send(HttpRequest request, Callback<const HttpResponse&> onReply);

/// Requests sent and not yet answered or dropped.
size_t pending();

/// Abandons every request in flight, stops the thread and drops replies not yet delivered. The application calls it
/// at exit; it returns promptly even while a server stalls. A later `send` starts afresh. Main thread only.
void shutdown();

}

}
