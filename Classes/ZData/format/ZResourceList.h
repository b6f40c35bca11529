// The resource lists that the package carries and the login server serves: one "name:check:size," entry a file. The
// client only compares checks for equality, so whoever makes a list must make the same check for the same bytes:
// the packer and the local server both make theirs here, and a package then agrees with the server on every file
// that did not change.
#pragma once

#include <string>
#include <string_view>

struct ZResourceList {
    /// The full list of every resource file, and the brief list, which names only the full list.
    static constexpr const char* kFullList = "crc.txt";
    static constexpr const char* kBriefList = "crc2.txt";

    /// Sixteen hex digits that change whenever the bytes do.
    static std::string check(std::string_view bytes);
    /// "name:check:size,".
    static std::string entry(std::string_view name, std::string_view bytes);
    /// The brief list for a full list's text.
    static std::string briefList(std::string_view fullList);
    /// Whether a file belongs in the lists: the lists themselves and hidden files (a leading dot in any part of
    /// the name) are no resources.
    static bool isListed(std::string_view name);
};
