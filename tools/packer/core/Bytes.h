// Appends little-endian numbers to a byte string, the way every binary file of the pack stores them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

class Bytes {
public:
    Bytes& int16(std::int16_t value) { return little(static_cast<std::uint16_t>(value), 2); }
    Bytes& int32(std::int32_t value) { return little(static_cast<std::uint32_t>(value), 4); }
    Bytes& int64(std::int64_t value) { return little(static_cast<std::uint64_t>(value), 8); }
    Bytes& raw(std::string_view bytes)
    {
        bytes_.append(bytes);
        return *this;
    }

    /// Overwrites four bytes at `offset`, for offsets known only once what follows is written.
    void patchInt32(std::size_t offset, std::int32_t value)
    {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes_[offset + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xff);
    }

    std::size_t size() const { return bytes_.size(); }
    const std::string& str() const& { return bytes_; }
    std::string str() && { return std::move(bytes_); }

private:
    Bytes& little(std::uint64_t bits, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes_ += static_cast<char>((bits >> (8 * i)) & 0xff);
        return *this;
    }

    std::string bytes_;
};

}
