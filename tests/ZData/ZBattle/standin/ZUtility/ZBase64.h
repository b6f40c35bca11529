// Base64 with the standard alphabet and "=" padding, for the battle record's tests until the utility layer's own
// encoder is part of the game; then this folder goes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ZBase64 {
    /// Encodes, whatever the name says.
    static std::string base64Decode(const unsigned char* bytes, size_t length);
    static std::string base64Decode(std::string_view bytes);
};
