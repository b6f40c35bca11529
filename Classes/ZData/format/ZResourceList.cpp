/*
 * Makes resource-list entries from a file's name and bytes, and decides which names belong in a
 * list.
 */
#include "ZData/format/ZResourceList.h"

#include <fmt/format.h>

#include <cstdint>

std::string ZResourceList::check(std::string_view bytes)
{
    // 64-bit FNV-1a: stable on every machine, and no secret is at stake.
    uint64_t hash = 0xcbf29ce484222325ULL;
    // Reading the bytes as unsigned keeps those above 0x7F from sign-extending into the upper bits
    // of the hash.
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return fmt::format("{:016x}", hash);
}

std::string ZResourceList::entry(std::string_view name, std::string_view bytes)
{
    return fmt::format("{}:{}:{},", name, check(bytes), bytes.size());
}

std::string ZResourceList::briefList(std::string_view fullList)
{
    return entry(kFullList, fullList);
}

bool ZResourceList::isListed(std::string_view name)
{
    if (name.empty() || name == kFullList || name == kBriefList)
        return false;
    size_t start = 0;
    // Looks at the first character of each part: "a/.b/c" is refused when start reaches 2.
    while (start < name.size()) {
        if (name[start] == '.')
            return false;
        const size_t slash = name.find('/', start);
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}
