// The texts of the update scenes that come from the display-text table: the download question with the size, and
// the progress. The table can be downloaded, so its formats are checked before use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace login {

/// The longest question text, in bytes.
inline constexpr size_t kQuestionBytes = 99;

/// `format` filled with one floating value, when its only conversion takes one (f, e, g or a, with flags, width and
/// precision as numbers); any other format, "%n", "*" or a second conversion gives the bare text.
std::string formatOneFloat(std::string_view format, double value);

/// The download question: up to 1,048,576 bytes the kilobyte text with the size in kilobytes (at least 1), beyond
/// it the megabyte text with whole megabytes; at most 99 bytes, cut between two characters.
std::string downloadSizeText(std::string_view kilobyteFormat, std::string_view megabyteFormat, int64_t totalBytes);

/// The resource download's label: the caption, then "(", the percentage as "%2.0f" (1 to 100), and "%)".
std::string resourceProgressText(std::string_view caption, double fraction);
/// The package download's label: "(%2.0f%%)" of the fraction times 100.
std::string packageProgressText(double fraction);

}
