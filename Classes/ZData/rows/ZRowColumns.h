// Reads the list encodings of the data files' columns; plain numbers and texts are read with the buffer's own calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A list is an int16 count and its items. A negative count gives an empty list. A count whose items are cut off by
/// the end of the row still gives that many items, each 0 or empty: row blocks are at most 32767 bytes and counts
/// are 16-bit, so this padding stays small.
struct ZRowColumns {
    template <class Buffer>
    static std::vector<int32_t> intList(Buffer* buf)
    {
        const int count = buf->readShort();
        std::vector<int32_t> list;
        list.reserve(count > 0 ? count : 0);
        for (int i = 0; i < count; ++i)
            list.push_back(buf->readInt());
        return list;
    }

    template <class Buffer>
    static std::vector<std::string> textList(Buffer* buf)
    {
        const int count = buf->readShort();
        std::vector<std::string> list;
        list.reserve(count > 0 ? count : 0);
        for (int i = 0; i < count; ++i)
            list.push_back(buf->readStringFromDat());
        return list;
    }

    template <class Buffer>
    static std::vector<std::vector<int32_t>> intLists(Buffer* buf)
    {
        const int count = buf->readShort();
        std::vector<std::vector<int32_t>> lists;
        lists.reserve(count > 0 ? count : 0);
        for (int i = 0; i < count; ++i)
            lists.push_back(intList(buf));
        return lists;
    }

    /// Groups of three numbers, dealt out to three parallel lists.
    template <class Buffer>
    static void triples(Buffer* buf, std::vector<int32_t>& first, std::vector<int32_t>& second,
                        std::vector<int32_t>& third)
    {
        const int count = buf->readShort();
        first.clear();
        second.clear();
        third.clear();
        for (int i = 0; i < count; ++i) {
            first.push_back(buf->readInt());
            second.push_back(buf->readInt());
            third.push_back(buf->readInt());
        }
    }
};
