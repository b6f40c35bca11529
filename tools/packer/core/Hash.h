// A 64-bit FNV-1a hash: stable across runs and machines, which is all the manifest needs of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

class Hash {
public:
    Hash& add(std::string_view bytes)
    {
        for (unsigned char byte : bytes) {
            value_ ^= byte;
            value_ *= 0x100000001b3ULL;
        }
        // A separator, so that "ab" + "c" and "a" + "bc" differ.
        value_ ^= 0xff;
        value_ *= 0x100000001b3ULL;
        return *this;
    }
    Hash& add(std::uint64_t number) { return add(std::to_string(number)); }

    std::uint64_t value() const { return value_; }
    std::string hex() const;

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}
