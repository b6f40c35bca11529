// Base64 with the standard alphabet and "=" padding, as the battle record travels to the server.
#pragma once

#include <string>
#include <string_view>

struct ZBase64 {
    /// Encodes, whatever the name says: the battle record calls it to turn its bytes into text.
    static std::string base64Decode(const unsigned char* bytes, size_t length);
    static std::string base64Decode(std::string_view bytes);
    /// Decodes up to the first "=" or the first character outside the alphabet.
    static std::string base64Decrypt(std::string_view text);
};
