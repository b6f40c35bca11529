// Framing of the game protocol, which differs by direction.
#pragma once

#include "localserver/MessageId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

/// A client frame: int32 length of what follows, int16 module, int16 command, body.
inline constexpr int kClientLengthBytes = 4;
inline constexpr int kIdBytes = 4;
/// The largest client payload accepted; a longer length is a broken or hostile peer.
inline constexpr int32_t kMaxClientPayload = 1 << 20;

/// The payload length of a client frame from its four length bytes, or nothing when it cannot be a frame.
std::optional<int32_t> clientPayloadLength(std::string_view lengthBytes);
/// The id at the start of a client payload.
MessageId idOf(std::string_view payload);

/// A server frame: int32 length of the whole frame, its own four bytes included, then module, command and body.
std::string serverFrame(MessageId id, std::string_view body);
/// A client frame, for the tests' client.
std::string clientFrame(MessageId id, std::string_view body);

}
