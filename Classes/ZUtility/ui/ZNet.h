// Requests and refusals as every screen writes them: a request is a module, a command and its fields; a reply opens
// with a status, and a refused one carries the server's text for the player.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetMessages.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace net {

/// Writes one field: integers by their width, texts with their length in front.
template <class Field>
void write(ZByteBuffer& buffer, const Field& field)
{
    if constexpr (std::integral<Field> && sizeof(Field) == 1)
        buffer.writeChar(static_cast<char>(field));
    else if constexpr (std::integral<Field> && sizeof(Field) == 2)
        buffer.writeShort(static_cast<int16_t>(field));
    else if constexpr (std::integral<Field> && sizeof(Field) == 4)
        buffer.writeInt(static_cast<int32_t>(field));
    else if constexpr (std::integral<Field> && sizeof(Field) == 8)
        buffer.writeLong(static_cast<int64_t>(field));
    else
        buffer.writeString(std::string_view{field});
}

/// `net::request(kQuickBuyMsg, goodsId)`: the buffer, ready for more fields or for `send`.
template <class... Fields>
std::unique_ptr<ZByteBuffer> request(ZNetMsg msg, const Fields&... fields)
{
    auto buffer = msg.request();
    (write(*buffer, fields), ...);
    return buffer;
}

/// Hands a request to the server link.
void send(std::unique_ptr<ZByteBuffer> request);

template <class... Fields>
void send(ZNetMsg msg, const Fields&... fields)
{
    send(request(msg, fields...));
}

/// How a refusal reaches the player.
enum class Refusal {
    Prompt,    ///< an OK dialog, white text
    RedPrompt, ///< an OK dialog, red text
    RedToast,  ///< a red toast that rises and fades
};

/// Shows the server's reason for a refusal.
void showRefusalText(const std::string& text, Refusal look = Refusal::Prompt);

/// Reads a reply's status; a refusal's text is read and shown, and true tells the handler to stop:
/// `if (net::showRefusal<int16_t>(*reply)) return;`.
template <class Status>
bool showRefusal(ZByteBuffer& reply, Refusal look = Refusal::Prompt)
{
    if (reply.read<Status>() == 0)
        return false;
    showRefusalText(reply.readStringFromServer(), look);
    return true;
}

}
