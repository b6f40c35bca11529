/*
 * Runs an HTTP server on the loopback address whose paths come from a list that static objects in
 * other files fill. The constructor wraps each listed function in a handler, binds the port and
 * starts the listening thread; the destructor stops the server and joins the thread. A request
 * reaches its function as a LoginRequest, which holds references and so is valid only during that
 * call.
 */
#include "localserver/login/LoginServer.h"

#include <httplib.h>
#include <sodium.h>

#include <chrono>
#include <stdexcept>

namespace localserver {
namespace {

std::vector<LoginRoute::Entry>& routes()
{
    // Built on first use, because static registrations in other files may run before the statics
    // of this one.
    static std::vector<LoginRoute::Entry> entries;
    return entries;
}

}

LoginRoute::Register::Register(Method method, std::string path, Function function)
{
    routes().push_back({method, std::move(path), std::move(function)});
}

const std::vector<LoginRoute::Entry>& LoginRoute::all()
{
    return routes();
}

std::string LoginRequest::value(const std::string& key) const
{
    return http.has_param(key.c_str()) ? http.get_param_value(key.c_str()) : std::string();
}

void LoginRequest::answer(std::string text) const
{
    response.set_content(text, "text/plain; charset=utf-8");
}

// options_ is declared before major_ and minor_, so it is already filled when they read it.
LoginServer::LoginServer(Server& game, LoginOptions options)
    : game_(game), options_(std::move(options)), http_(std::make_unique<httplib::Server>()),
      major_(options_.packageMajor), minor_(options_.packageMinor)
{
    if (sodium_init() < 0)
        throw std::runtime_error("sign-in server: the random source cannot be opened");
    std::string key(32, '\0');
    randombytes_buf(key.data(), key.size());
    signingKey_ = std::move(key);

    // The list is walked once, so a route registered after this point is not served.
    for (const auto& route : LoginRoute::all()) {
        const auto handle = [this, function = route.function](const httplib::Request& http,
                                                              httplib::Response& response) {
            LoginRequest request{http, response, *this};
            try {
                function(request);
            } catch (const std::exception&) {
                // The reason may name what the request carried: the client only learns that it failed.
                response.status = 500;
                response.set_content("", "text/plain");
            }
        };
        if (route.method == LoginRoute::Method::Get)
            http_->Get(route.path, handle);
        else
            http_->Post(route.path, handle);
    }
    // An idle kept-alive connection gives up its worker after a second, which keeps the join in
    // the destructor short.
    http_->set_keep_alive_timeout(1);
    const int bound = options_.port == 0 ? http_->bind_to_any_port("127.0.0.1")
                                         : (http_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (bound <= 0)
        throw std::runtime_error("sign-in server: cannot listen on the loopback address");
    // The port is bound before the thread starts, so base() gives the real port as soon as
    // construction ends, even when a free one was taken.
    port_ = static_cast<uint16_t>(bound);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
}

LoginServer::~LoginServer()
{
    // A stop that comes before the server runs would be lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    http_->stop();
    thread_.join();
}

std::string LoginServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoginServer::setPackageVersion(int32_t major, int32_t minor)
{
    major_ = major;
    minor_ = minor;
}

int32_t LoginServer::packageMajor() const
{
    return major_;
}

int32_t LoginServer::packageMinor() const
{
    return minor_;
}

}
