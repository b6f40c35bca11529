/*
 * Builds mail records straight from the server's buffer, in wire order. The texts use two
 * different string readers, which must stay with their fields.
 */
#include "ZData/records/ZMailRecords.h"

#include "ZData/format/ZByteBuffer.h"

#include <algorithm>

ZSystemEmailData::ZSystemEmailData(ZByteBuffer* buf)
{
    mailId = buf->readLong();
    content = buf->readString();
    read = buf->readShort() == 1;
    time = buf->readLong();
    title = buf->readStringFromServer();
    // No count is sent: four slots are read every time, and an empty one still takes up its three
    // fields.
    for (auto& attachment : attachments) {
        attachment.kind = buf->readShort();
        attachment.id = buf->readInt();
        attachment.count = buf->readInt();
    }
    hasAttachments = std::any_of(attachments.begin(), attachments.end(), [](auto& a) { return a.kind != 0; });
}

ZPlayerEmailData::ZPlayerEmailData(ZByteBuffer* buf)
{
    mailId = buf->readLong();
    name = buf->readString();
    value1 = buf->readShort();
    value2 = buf->readInt();
    read = buf->readShort() == 1;
    const int32_t count = buf->readInt();
    // Here a count is sent, and the loop also stops when the body ends.
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        SPEDInfo line;
        line.kind = buf->readShort();
        line.value = buf->readLong();
        line.text = buf->readString();
        addNewsInfo(std::move(line));
    }
}
