// Expected message bytes, spelled field by field with their widths, apart from the server's own writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_server {

class Bytes {
public:
    Bytes& i16(int64_t v) { return put(v, 2); }
    Bytes& i32(int64_t v) { return put(v, 4); }
    Bytes& i64(int64_t v) { return put(v, 8); }
    /// A text: int16 byte count, then the bytes.
    Bytes& text(std::string_view s)
    {
        i16(static_cast<int64_t>(s.size()));
        bytes_ += s;
        return *this;
    }
    Bytes& raw(std::string_view s)
    {
        bytes_ += s;
        return *this;
    }
    const std::string& str() const { return bytes_; }
    operator std::string_view() const { return bytes_; }

private:
    Bytes& put(int64_t v, int width)
    {
        const auto u = static_cast<uint64_t>(v);
        for (int k = 0; k < width; ++k)
            bytes_ += static_cast<char>((u >> (8 * k)) & 0xFF);
        return *this;
    }

    std::string bytes_;
};

/// Bytes written as hex pairs, spaces ignored: "0C 00 00 00".
std::string hex(std::string_view pairs);
/// The other way, for failure messages.
std::string toHex(std::string_view bytes);

}
