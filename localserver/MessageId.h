// Message ids of the game protocol: a module and a command.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace localserver {

struct MessageId {
    int16_t module = 0;
    int16_t command = 0;

    /// The 32-bit id that the client dispatches on.
    constexpr int32_t value() const { return (int32_t{module} << 16) + command; }
    /// A reply carries its request's module and the next command.
    constexpr MessageId reply() const { return {module, static_cast<int16_t>(command + 1)}; }
    std::string text() const { return std::to_string(module) + "." + std::to_string(command); }

    // The defaulted comparison compares with a literal 0 of its own, which the null-pointer check misreads.
    constexpr auto operator<=>(const MessageId&) const = default; // NOLINT(modernize-use-nullptr)
};

}
