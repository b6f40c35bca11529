// The sign-in server: the login server's HTTP interface on the loopback address, beside the game server. It signs
// players in (own accounts and the channel stand-ins), lists the game servers and the announcements, announces the
// package version, serves the resource pack, signs now-pay orders and takes the payment notices.
#pragma once

#include "localserver/Server.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
struct Request;
struct Response;
class Server;
}

namespace localserver {

struct LoginOptions {
    /// The HTTP port on the loopback address; 0 takes a free one.
    uint16_t port = 0;
    /// Where the resource files are served from; nothing outside it is ever served.
    std::filesystem::path resourceRoot;
    /// The newest package's version, and the file that its address serves.
    int32_t packageMajor = 1;
    int32_t packageMinor = 0;
    std::filesystem::path packageFile;
};

class LoginServer;

/// One HTTP request while it is handled.
struct LoginRequest {
    const httplib::Request& http;
    httplib::Response& response;
    LoginServer& login;

    /// A query or form value, empty when absent.
    std::string value(const std::string& key) const;
    /// The plain-text answer.
    void answer(std::string text) const;
};

/// A file of the sign-in server registers each of its paths with a static `LoginRoute::Register`.
class LoginRoute {
public:
    using Function = std::function<void(LoginRequest&)>;
    enum class Method { Get, Post };

    struct Register {
        Register(Method method, std::string path, Function function);
    };

    struct Entry {
        Method method;
        std::string path;
        Function function;
    };
    static const std::vector<Entry>& all();
};

/// Listens from construction until destruction, on threads of its own; every request reaches the game server's
/// state through `Server::transact`. Nothing of a request is logged.
class LoginServer {
public:
    LoginServer(Server& game, LoginOptions options);
    ~LoginServer();
    LoginServer(const LoginServer&) = delete;
    LoginServer& operator=(const LoginServer&) = delete;

    uint16_t port() const { return port_; }
    /// "http://127.0.0.1:PORT/".
    std::string base() const;
    Server& game() { return game_; }
    uint16_t gamePort() const { return game_.gamePort(); }
    const LoginOptions& options() const { return options_; }
    /// Changes the announced package version, as a new release would.
    void setPackageVersion(int32_t major, int32_t minor);
    int32_t packageMajor() const;
    int32_t packageMinor() const;

    /// The key of this run that signs now-pay orders; it never leaves the server.
    const std::string& signingKey() const { return signingKey_; }

private:
    Server& game_;
    LoginOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    uint16_t port_ = 0;
    std::string signingKey_;
    std::atomic<int32_t> major_;
    std::atomic<int32_t> minor_;
};

}
