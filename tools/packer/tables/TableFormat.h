// The binary data file of one table: a header, an index of rows by key, and one block of bytes per row.
#pragma once

#include "tools/packer/core/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace packer {

/// How a column is stored. Counts and text lengths are 16-bit, so each list holds at most 32767 items.
enum class Encoding { Int32, Int64, Text, IntList, TextList, IntLists, Triples };

/// The names that sources use for the encodings ("int32", "text", "int_list", ...); nothing for an unknown name.
std::optional<Encoding> encodingNamed(std::string_view name);
std::string_view nameOf(Encoding encoding);

/// A cell's value: a number for Int32 and Int64, a text, a list of numbers, a list of texts, or a list of number
/// lists (IntLists, and Triples whose inner lists have three numbers each).
using Cell = std::variant<std::int64_t, std::string, std::vector<std::int64_t>, std::vector<std::string>,
                          std::vector<std::vector<std::int64_t>>>;

constexpr std::size_t kMaxCount = 32767;
constexpr std::size_t kMaxRowBytes = 32767;

/// Appends the cell. Throws std::length_error with the reason when a text or list is too long for its count.
void encodeCell(Bytes& out, Encoding encoding, const Cell& cell);

struct TableRow {
    std::int32_t key = 0;
    std::string bytes;
};

/// The whole file, rows indexed in the order given; the index follows the header. Throws std::length_error when a
/// row is longer than a 16-bit length can say.
std::string writeDataFile(const std::vector<TableRow>& rows);

}
