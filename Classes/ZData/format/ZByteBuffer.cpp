/*
 * Holds the copying, text and growth parts of the buffer. Writing appends at writePos and reading
 * moves readPos behind it, both over the same array, and a text is a 16-bit byte count followed by
 * its bytes.
 */
#include "ZData/format/ZByteBuffer.h"

#include "ZData/format/ZCodePage.h"
#include "engine/core/Utf8.h"

#include <algorithm>

ZByteBuffer::ZByteBuffer(int capacity) : capacity(std::max(capacity, 0))
{
    // Uses the member because the parameter of the same name may still be negative.
    buffer = std::make_unique<char[]>(this->capacity);
}

ZByteBuffer::ZByteBuffer(const char* src, int offset, int size) : ZByteBuffer(size)
{
    // Marks the copied bytes as written; otherwise remaining() would be 0 and nothing could be
    // read.
    writePos = capacity;
    if (writePos > 0)
        std::copy_n(src + offset, writePos, buffer.get());
}

ZByteBuffer::ZByteBuffer(std::string_view bytes) : ZByteBuffer(bytes.data(), 0, static_cast<int>(bytes.size())) {}

void ZByteBuffer::setReadPos(int pos)
{
    readPos = std::clamp(pos, 0, writePos);
}

std::string ZByteBuffer::readString()
{
    return readData(readShort()).value_or("");
}

std::string ZByteBuffer::readStringFromServer()
{
    return ZCodePage::UTF8ToGBK(readString());
}

std::string ZByteBuffer::readStringFromDat()
{
    return ZCodePage::UTF8ToGBK(readString());
}

std::optional<std::string> ZByteBuffer::readData(int size)
{
    if (!fits(size))
        return std::nullopt;
    readPos += size;
    return copyOf(readPos - size, size);
}

std::string ZByteBuffer::getString() const
{
    constexpr int kCountBytes = sizeof(int16_t);
    const int size = getShort();
    // The count is still unread here, so it has to fit together with the text: "abc" needs 5
    // remaining bytes.
    return size >= 0 && fits(kCountBytes + size) ? copyOf(readPos + kCountBytes, size) : "";
}

std::optional<std::string> ZByteBuffer::getData(int size) const
{
    if (size < 0 || size >= remaining())
        return std::nullopt;
    return copyOf(readPos, size);
}

void ZByteBuffer::writeString(std::string_view text)
{
    // Cutting comes before the count is written, so that count and bytes agree and the cast to 16
    // bits cannot turn negative.
    text = engine::utf8::firstBytes(text, kMaxStringBytes);
    writeShort(static_cast<int16_t>(text.size()));
    writeData(text.data(), static_cast<int>(text.size()));
}

void ZByteBuffer::writeData(const char* src, int size)
{
    if (size <= 0)
        return;
    ensureCapacity(size);
    std::copy_n(src, size, buffer.get() + writePos);
    writePos += size;
}

void ZByteBuffer::ensureCapacity(int size)
{
    // An exact fit grows too: at capacity 256 with 252 bytes written, 4 more give a new capacity
    // of 260. Growing replaces the array, so earlier results of getDataPtr() and bytes() become
    // invalid.
    if (writePos + size < capacity)
        return;
    capacity = writePos + 2 * size;
    auto grown = std::make_unique<char[]>(capacity);
    std::copy_n(buffer.get(), writePos, grown.get());
    buffer = std::move(grown);
}
