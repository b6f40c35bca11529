// The design-data file of one table: a 10-byte header (row count, index offset, two unread bytes), an index of
// 10-byte entries (key, row offset, row length) and a block of little-endian columns per row.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ZDataFileEntry {
    uint32_t key = 0;
    int32_t offset = 0;
    int32_t length = 0;
};

struct ZDataFileIndex {
    /// The entries whose block lies within the file, in index order.
    std::vector<ZDataFileEntry> entries;
    /// The row count that the header gives, 0 when there is no header.
    int64_t declaredRows = 0;
    /// Empty for a sound file; otherwise what is wrong with it, for the log.
    std::string fault;
};

/// Reads the header and the index, never outside the file. A file without a whole header, a negative row count or
/// an index offset outside the file gives no entries; an index cut short gives the entries that are whole, and an
/// entry whose block does not lie within the file, or whose length is negative, is left out.
ZDataFileIndex readDataFileIndex(std::string_view file);

/// Builds one row block column by column, in the encodings of the data files. Throws std::length_error for a text
/// or a list too long for its 16-bit count.
class ZRowWriter {
public:
    ZRowWriter& int32(int32_t value);
    ZRowWriter& int64(int64_t value);
    ZRowWriter& text(std::string_view value);
    ZRowWriter& intList(std::span<const int32_t> values);
    ZRowWriter& intList(std::initializer_list<int32_t> values)
    {
        return intList(std::span(values.begin(), values.size()));
    }
    ZRowWriter& textList(std::span<const std::string> values);
    ZRowWriter& textList(std::initializer_list<std::string_view> values);
    ZRowWriter& intLists(std::span<const std::vector<int32_t>> lists);
    /// Groups of three numbers; the reader deals them out to three lists.
    ZRowWriter& triples(std::span<const std::array<int32_t, 3>> groups);
    /// Appends bytes as they are, such as a count with nothing behind it.
    ZRowWriter& raw(std::string_view bytes);

    const std::string& bytes() const { return bytes_; }

private:
    void count(size_t size);

    std::string bytes_;
};

/// Lays rows out as a data file: the header, the index in the order the rows were added, then the blocks in that
/// order. Keys are written as given, so repeated keys and keys that differ from the row's id stay possible.
class ZDataFileWriter {
public:
    static constexpr int kHeaderBytes = 10;
    static constexpr int kEntryBytes = 10;
    static constexpr size_t kMaxRowBytes = 32767;

    /// Throws std::length_error for a row longer than a 16-bit length can say.
    ZDataFileWriter& addRow(uint32_t key, std::string_view bytes);
    ZDataFileWriter& addRow(uint32_t key, const ZRowWriter& row) { return addRow(key, row.bytes()); }

    std::string write() const;

private:
    std::vector<std::pair<uint32_t, std::string>> rows_;
};
