#include "localserver/net/Frames.h"

#include "ZData/format/ZByteBuffer.h"

namespace localserver {

namespace {

std::string frame(MessageId id, std::string_view body, int32_t length)
{
    ZByteBuffer out(static_cast<int>(body.size()) + 16);
    out.writeInt(length);
    out.writeShort(id.module);
    out.writeShort(id.command);
    out.writeData(body.data(), static_cast<int>(body.size()));
    return out.toData();
}

}

std::optional<int32_t> clientPayloadLength(std::string_view lengthBytes)
{
    ZByteBuffer in(lengthBytes);
    const int32_t length = in.readInt();
    if (lengthBytes.size() != kClientLengthBytes || length < kIdBytes || length > kMaxClientPayload)
        return std::nullopt;
    return length;
}

MessageId idOf(std::string_view payload)
{
    ZByteBuffer in(payload.substr(0, kIdBytes));
    const int16_t module = in.readShort();
    return {module, in.readShort()};
}

std::string serverFrame(MessageId id, std::string_view body)
{
    return frame(id, body, static_cast<int32_t>(kClientLengthBytes + kIdBytes + body.size()));
}

std::string clientFrame(MessageId id, std::string_view body)
{
    return frame(id, body, static_cast<int32_t>(kIdBytes + body.size()));
}

}
