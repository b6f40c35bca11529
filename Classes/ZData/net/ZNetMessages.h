// The messages that the link itself sends, and how a message id is made from a module and a command.
#pragma once

#include "ZData/format/ZByteBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

/// A message is named by its module and command, the two int16 that open it; a reply has the request's command + 1.
struct ZNetMsg {
    int16_t module = 0;
    int16_t command = 0;

    /// (module << 16) + command, both as signed values.
    constexpr int32_t id() const { return static_cast<int32_t>(module * 65536 + command); }
    /// A request buffer that already holds the module and the command.
    std::unique_ptr<ZByteBuffer> request() const;
};

inline constexpr ZNetMsg kHeartbeatMsg{1, 0};
inline constexpr ZNetMsg kGameLoginMsg{2, 1};
inline constexpr ZNetMsg kGameLoginReplyMsg{2, 2};

/// The heartbeat's whole body.
inline constexpr int32_t kHeartbeatBody = 65542;

/// What the game login carries: the login server's answer and the client version.
struct ZGameLogin {
    int64_t accountId = 0;
    int32_t zoneId = 0;
    std::array<std::string, 3> tokens;
    std::array<int16_t, 3> clientVersion{1, 0, 0};

    /// The whole request. The login screen sends the same one as the re-login.
    std::unique_ptr<ZByteBuffer> request() const;
};
