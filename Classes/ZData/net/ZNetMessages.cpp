/*
 * Builds the link's request buffers, each opening with its module and command.
 */
#include "ZData/net/ZNetMessages.h"

#include "ZData/format/ZCodePage.h"

std::unique_ptr<ZByteBuffer> ZNetMsg::request() const
{
    auto msg = std::make_unique<ZByteBuffer>(ZByteBuffer::kDefaultCapacity);
    msg->writeShort(module);
    msg->writeShort(command);
    return msg;
}

std::unique_ptr<ZByteBuffer> ZGameLogin::request() const
{
    auto msg = kGameLoginMsg.request();
    // No field is tagged here, so the order of these writes is the format.
    msg->writeLong(accountId);
    msg->writeInt(zoneId);
    for (const auto& token : tokens)
        msg->writeString(ZCodePage::GBKToUTF8(token));
    for (const int16_t part : clientVersion)
        msg->writeShort(part);
    return msg;
}
