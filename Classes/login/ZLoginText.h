// Small text helpers that the sign-in services share: numbers read as the login server writes them, fields cut at a
// separator, and log lines that keep queries, tokens and errors that repeat an address out of the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login {

/// Reads a decimal number the C way: leading blanks, an optional sign, digits up to the first other character, 0
/// when there are none. Values beyond 32 bits are cut to the nearest end of the range.
int32_t atoi(std::string_view text);
/// The same for 64 bits, unsigned: a leading minus gives the two's complement.
uint64_t atou64(std::string_view text);

/// Field `n` (counted from 1) of a text with `separator` between fields: the text between the (n-1)-th and the n-th
/// separator, the last field running to the end. Empty when there are fewer fields.
std::string_view field(std::string_view text, int n, char separator = ';');
/// Everything after the n-th separator; empty when there are fewer.
std::string_view afterField(std::string_view text, int n, char separator = ';');
/// Pieces that each end in `terminator`; what follows the last one is not a piece.
std::vector<std::string_view> terminatedPieces(std::string_view text, char terminator);

/// An address fit for the log: scheme, host and path, with the query and any fragment cut off.
std::string redactUrl(std::string_view url);
/// An error text fit for the log: any copy of the address, or of its query, is cut out.
std::string redactError(std::string_view error, std::string_view url);

/// Percent-encodes every byte outside the unreserved set A-Z a-z 0-9 - . _ ~, so that a value cannot end its
/// field, start another or change the address.
std::string percentEncode(std::string_view value);

/// The whole file at a path, read directly and never through the search paths; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// A message in the rich text's own mark-up, which breaks lines at a backslash and an n and would lay a line break
/// byte of the texts or of a server out as a character.
std::string withLineMarks(std::string_view text);

/// The longest start of a UTF-8 text of at most `bytes` bytes that ends between two characters.
std::string cutAtCharacter(std::string_view text, size_t bytes);

}
