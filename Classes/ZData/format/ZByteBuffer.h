// The little-endian byte container behind every message and binary file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A read that does not fit yields zero or an empty text and does not advance, so a short message reads as zeros.
class ZByteBuffer {
public:
    static constexpr int kDefaultCapacity = 256;
    static constexpr int kMaxStringBytes = 32767;

    explicit ZByteBuffer(int capacity = kDefaultCapacity);
    /// A copy of the bytes, ready for reading.
    ZByteBuffer(const char* src, int offset, int size);
    explicit ZByteBuffer(std::string_view bytes);

    const char* getDataPtr() const { return buffer.get(); }
    /// The written bytes.
    std::string_view bytes() const { return {buffer.get(), static_cast<size_t>(writePos)}; }
    std::string toData() const { return std::string(bytes()); }

    void setReadPos(int pos);
    int remaining() const { return writePos - readPos; }

    /// Whether a list of `count` entries has an entry `index`: `for (int i = 0; in.hasEntry(i, count); ++i)`.
    /// A list ends early when the bytes are used up, since a wrong count must not run for billions of empty entries.
    /// A few stray bytes at the end are never consumed, so the index is bounded by the length as well.
    bool hasEntry(int64_t index, int64_t count) const { return index < count && index < writePos && remaining() > 0; }

    uint8_t readChar() { return read<uint8_t>(); }
    int16_t readShort() { return read<int16_t>(); }
    int32_t readInt() { return read<int32_t>(); }
    int64_t readLong() { return read<int64_t>(); }
    /// A text whose count is negative or too large is empty, and only the count is consumed.
    std::string readString();
    std::string readStringFromServer();
    std::string readStringFromDat();
    std::optional<std::string> readData(int size);

    uint8_t getChar() const { return peek<uint8_t>(); }
    int16_t getShort() const { return peek<int16_t>(); }
    int32_t getInt() const { return peek<int32_t>(); }
    int64_t getLong() const { return peek<int64_t>(); }
    std::string getString() const;
    /// Nothing unless more than `size` bytes remain.
    std::optional<std::string> getData(int size) const;

    void writeChar(char value) { write(value); }
    void writeShort(int16_t value) { write(value); }
    void writeInt(int32_t value) { write(value); }
    void writeLong(int64_t value) { write(value); }
    /// A text too long for its 16-bit count is cut between two characters.
    void writeString(std::string_view text);
    void writeData(const char* src, int size);
    void ensureCapacity(int size);

    template <class Integer>
    Integer read()
    {
        const auto value = peek<Integer>();
        if (fits(sizeof value))
            readPos += sizeof value;
        return value;
    }

    std::unique_ptr<char[]> buffer;
    int32_t capacity = 0;
    int32_t readPos = 0;
    int32_t writePos = 0;

private:
    bool fits(int size) const { return size >= 0 && size <= remaining(); }
    std::string copyOf(int offset, int size) const { return std::string(bytes().substr(offset, size)); }

    template <class Integer>
    Integer peek() const
    {
        uint64_t value = 0;
        if (fits(sizeof(Integer))) {
            for (size_t i = 0; i < sizeof(Integer); ++i)
                value |= uint64_t{static_cast<uint8_t>(buffer[readPos + i])} << (8 * i);
        }
        return static_cast<Integer>(value);
    }

    template <class Integer>
    void write(Integer value)
    {
        ensureCapacity(sizeof value);
        for (size_t i = 0; i < sizeof value; ++i)
            buffer[writePos++] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    }
};
