/*
 * Reads the index of a table's data file and builds such files. The reader keeps just the entries
 * whose offset and length fit the file's size, and reports trouble as text in its result instead
 * of throwing. The writers work the other way: one packs columns into a row block, the other
 * collects blocks and works out their offsets when the file is written. Byte order is settled by
 * readAt and append alone, so the two must change together.
 */
#include "ZData/format/ZDataFile.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int kHeaderBytes = ZDataFileWriter::kHeaderBytes;
constexpr int kEntryBytes = ZDataFileWriter::kEntryBytes;
// The most a signed 16-bit count can say; a larger size would turn negative in the casts to
// int16_t below.
constexpr size_t kMaxCount = 32767;

// Does no bounds check, so the caller must know that the bytes exist. Building the value byte by
// byte frees it from the host's byte order and alignment: 2C 01 read as int16_t gives 0x2C + (0x01
// << 8) = 300.
template <class Integer>
Integer readAt(std::string_view bytes, size_t at)
{
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Integer); ++i)
        value |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return static_cast<Integer>(value);
}

template <class Integer>
void append(std::string& bytes, Integer value)
{
    for (size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<char>(static_cast<uint64_t>(value) >> (8 * i)));
}

std::string faultOf(int64_t badEntries, int64_t missingEntries)
{
    std::string fault;
    if (missingEntries > 0)
        fault = fmt::format("the index ends {} entries early", missingEntries);
    if (badEntries > 0)
        fault += fmt::format("{}{} rows lie outside the file", fault.empty() ? "" : "; ", badEntries);
    return fault;
}

}

ZDataFileIndex readDataFileIndex(std::string_view file)
{
    ZDataFileIndex index;
    if (file.size() < kHeaderBytes) {
        index.fault = fmt::format("the file has {} bytes, less than a header", file.size());
        return index;
    }
    index.declaredRows = readAt<int32_t>(file, 0);
    const int64_t indexOffset = readAt<int32_t>(file, 4);
    if (index.declaredRows < 0) {
        index.fault = fmt::format("the row count {} is negative", index.declaredRows);
        return index;
    }
    // An empty table is sound whatever its index offset says, so the offset is not checked.
    if (index.declaredRows == 0)
        return index;
    if (indexOffset < 0 || indexOffset > static_cast<int64_t>(file.size())) {
        index.fault = fmt::format("the index at {} lies outside the file of {} bytes", indexOffset, file.size());
        return index;
    }
    // Bounded by the bytes there are, so that a huge count costs nothing.
    const int64_t whole =
        std::min<int64_t>(index.declaredRows, (static_cast<int64_t>(file.size()) - indexOffset) / kEntryBytes);
    // With 45 bytes, an index at 10 and 5 declared rows, (45 - 10) / 10 leaves 3 whole entries,
    // and the other 2 are reported as missing.
    index.entries.reserve(static_cast<size_t>(whole));
    int64_t bad = 0;
    for (int64_t i = 0; i < whole; ++i) {
        const size_t at = static_cast<size_t>(indexOffset + i * kEntryBytes);
        const ZDataFileEntry entry{readAt<uint32_t>(file, at), readAt<int32_t>(file, at + 4),
                                   readAt<int16_t>(file, at + 8)};
        // The sum is taken in 64 bits, since an offset near the int32_t limit plus a length would
        // overflow. A block that ends exactly at the end of the file passes.
        if (entry.offset < 0 || entry.length < 0 ||
            int64_t{entry.offset} + entry.length > static_cast<int64_t>(file.size())) {
            ++bad;
            continue;
        }
        index.entries.push_back(entry);
    }
    index.fault = faultOf(bad, index.declaredRows - whole);
    return index;
}

ZRowWriter& ZRowWriter::int32(int32_t value)
{
    append(bytes_, value);
    return *this;
}

ZRowWriter& ZRowWriter::int64(int64_t value)
{
    append(bytes_, value);
    return *this;
}

ZRowWriter& ZRowWriter::text(std::string_view value)
{
    if (value.size() > kMaxCount)
        throw std::length_error(fmt::format("a text of {} bytes is longer than {}", value.size(), kMaxCount));
    append(bytes_, static_cast<int16_t>(value.size()));
    bytes_ += value;
    return *this;
}

ZRowWriter& ZRowWriter::intList(std::span<const int32_t> values)
{
    count(values.size());
    for (int32_t value : values)
        int32(value);
    return *this;
}

// A text that is too long throws after the count and the texts before it are in, so the row is
// then half written.
ZRowWriter& ZRowWriter::textList(std::span<const std::string> values)
{
    count(values.size());
    for (const std::string& value : values)
        text(value);
    return *this;
}

ZRowWriter& ZRowWriter::textList(std::initializer_list<std::string_view> values)
{
    count(values.size());
    for (std::string_view value : values)
        text(value);
    return *this;
}

ZRowWriter& ZRowWriter::intLists(std::span<const std::vector<int32_t>> lists)
{
    count(lists.size());
    for (const auto& list : lists)
        intList(list);
    return *this;
}

ZRowWriter& ZRowWriter::triples(std::span<const std::array<int32_t, 3>> groups)
{
    count(groups.size());
    for (const auto& group : groups) {
        for (int32_t value : group)
            int32(value);
    }
    return *this;
}

ZRowWriter& ZRowWriter::raw(std::string_view bytes)
{
    bytes_ += bytes;
    return *this;
}

void ZRowWriter::count(size_t size)
{
    if (size > kMaxCount)
        throw std::length_error(fmt::format("a list of {} items is longer than {}", size, kMaxCount));
    append(bytes_, static_cast<int16_t>(size));
}

ZDataFileWriter& ZDataFileWriter::addRow(uint32_t key, std::string_view bytes)
{
    if (bytes.size() > kMaxRowBytes)
        throw std::length_error(fmt::format("the row {} has {} bytes, more than {}", key, bytes.size(), kMaxRowBytes));
    rows_.emplace_back(key, std::string(bytes));
    return *this;
}

std::string ZDataFileWriter::write() const
{
    std::string file;
    append(file, static_cast<int32_t>(rows_.size()));
    append(file, int32_t{kHeaderBytes});
    append(file, int16_t{0});
    // Blocks begin right after the index: rows of 4 and 6 bytes get the offsets 10 + 2 * 10 = 30
    // and 34, and the file ends at 40. This holds only while both loops visit the rows in the same
    // order.
    auto offset = static_cast<int32_t>(kHeaderBytes + kEntryBytes * rows_.size());
    for (const auto& [key, bytes] : rows_) {
        append(file, key);
        append(file, offset);
        append(file, static_cast<int16_t>(bytes.size()));
        offset += static_cast<int32_t>(bytes.size());
    }
    for (const auto& row : rows_)
        file += row.second;
    return file;
}
