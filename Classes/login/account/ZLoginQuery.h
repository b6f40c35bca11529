// The query texts of the login-server requests. Each value is percent-encoded, so that "&", "#", "%", "+" or a line
// break in a name or password cannot change the request.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace login {

/// One query key with its separator, as "&name=", and its value.
using QueryField = std::pair<std::string_view, std::string>;

enum class Blanks {
    /// Blanks become "_" before encoding, as the login server expects of names and device texts.
    ToUnderscore,
    /// Blanks are kept and sent as "%20".
    Kept,
};

/// The base address followed by every key and its encoded value; empty without a base.
std::string buildAddress(std::string_view base, const std::vector<QueryField>& fields, Blanks blanks);

/// The four device keys that end most requests, filled from the device.
std::vector<QueryField> deviceFields();

}
