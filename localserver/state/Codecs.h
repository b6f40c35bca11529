// How lists inside a row of the role's state are kept: as short texts of numbers.
#pragma once

#include "localserver/db/Mapping.h"
#include "localserver/state/Role.h"

namespace localserver {

/// "kind:id:amount;kind:id:amount"
std::string encodeRewards(const Rewards& rewards);
// Both separators split alike, so the position of a number alone decides whether it is a kind, an
// id or an amount.
Rewards decodeRewards(std::string_view text);
/// "1,2,3"
std::string encodeNumbers(const std::vector<int32_t>& numbers);
// Numbers are narrowed to 32 bits after parsing.
std::vector<int32_t> decodeNumbers(std::string_view text);

namespace mapping {

// Lets a mapped `Rewards` field live in a single text column; `bind` and `read` must stay each
// other's inverse, or stored rows change their meaning.
template <>
struct Codec<Rewards> {
    static constexpr const char* kType = "TEXT NOT NULL DEFAULT ''";
    static void bind(Statement& s, int i, const Rewards& v) { s.bind(i, encodeRewards(v)); }
    static Rewards read(const Statement& s, int c) { return decodeRewards(s.text(c)); }
};

// This covers every mapped field of type `std::vector<int32_t>`, so a change of the text format
// affects all of them.
template <>
struct Codec<std::vector<int32_t>> {
    static constexpr const char* kType = "TEXT NOT NULL DEFAULT ''";
    static void bind(Statement& s, int i, const std::vector<int32_t>& v) { s.bind(i, encodeNumbers(v)); }
    static std::vector<int32_t> read(const Statement& s, int c) { return decodeNumbers(s.text(c)); }
};

}

}
