// The accounts of the channel stand-ins: a channel user signs in with the secret that the server gave it, and gets
// a session that the game's channel login then presents. Only hashes of secrets and sessions are stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

class Core;

struct ChannelSession {
    std::string user;
    std::string secret;
    std::string session;
};

class ChannelAccounts {
public:
    static constexpr int64_t kSessionLifetimeMs = 24 * 3600 * 1000;

    explicit ChannelAccounts(Core& core) : core_(core) {}

    /// A new user with an account of its own when `user` is empty; otherwise the user whose secret matches. A new
    /// session either way; nothing when the secret is wrong.
    std::optional<ChannelSession> signIn(std::string_view channel, std::string_view user, std::string_view secret);
    /// The account of a session that has not run out.
    std::optional<int64_t> accountOfSession(std::string_view channel, std::string_view session);

private:
    Core& core_;
};

}
