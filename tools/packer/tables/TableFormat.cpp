/*
 * Turns typed cells into the bytes of a data file and maps encodings to their names and back.
 * encodeCell appends one cell at a time to a row's bytes, with a 16-bit count ahead of each text
 * and list, and writeDataFile passes the finished rows to the shared writer. Nothing in a row's
 * bytes tells its types, so a reader needs the same columns in the same order.
 */
#include "tools/packer/tables/TableFormat.h"

#include "ZData/format/ZDataFile.h"

#include <stdexcept>

namespace packer {

namespace {

// Searched in both directions by encodingNamed and nameOf. An encoding missing here could not be
// named in a schema and would show as "?" in messages.
constexpr std::pair<Encoding, std::string_view> kNames[] = {
    {Encoding::Int32, "int32"},         {Encoding::Int64, "int64"},        {Encoding::Text, "text"},
    {Encoding::IntList, "int_list"},    {Encoding::TextList, "text_list"}, {Encoding::IntLists, "int_lists"},
    {Encoding::Triples, "triple_list"},
};

// The limit is the largest int16, so the cast cannot turn negative: 32767 passes and 32768 throws.
std::int16_t count(std::size_t size, std::string_view what)
{
    if (size > kMaxCount)
        throw std::length_error(fmt::format("{} of {} is more than {}", what, size, kMaxCount));
    return static_cast<std::int16_t>(size);
}

// The length counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts twice.
void text(Bytes& out, const std::string& value)
{
    out.int16(count(value.size(), "a text length")).raw(value);
}

// Narrows without a check and relies on readCell having kept the values within int32.
void ints(Bytes& out, const std::vector<std::int64_t>& values)
{
    out.int16(count(values.size(), "a list"));
    for (std::int64_t value : values)
        out.int32(static_cast<std::int32_t>(value));
}

}

std::optional<Encoding> encodingNamed(std::string_view name)
{
    for (const auto& [encoding, known] : kNames) {
        if (known == name)
            return encoding;
    }
    return std::nullopt;
}

std::string_view nameOf(Encoding encoding)
{
    for (const auto& [known, name] : kNames) {
        if (known == encoding)
            return name;
    }
    return "?";
}

// The cell must hold the type that belongs to the encoding, or std::get throws
// std::bad_variant_access. When a count is too large, bytes already appended stay in `out`, so the
// caller has to drop the buffer.
void encodeCell(Bytes& out, Encoding encoding, const Cell& cell)
{
    switch (encoding) {
    case Encoding::Int32: out.int32(static_cast<std::int32_t>(std::get<std::int64_t>(cell))); break;
    case Encoding::Int64: out.int64(std::get<std::int64_t>(cell)); break;
    case Encoding::Text: text(out, std::get<std::string>(cell)); break;
    case Encoding::IntList: ints(out, std::get<std::vector<std::int64_t>>(cell)); break;
    case Encoding::TextList: {
        const auto& texts = std::get<std::vector<std::string>>(cell);
        out.int16(count(texts.size(), "a list"));
        for (const std::string& value : texts)
            text(out, value);
        break;
    }
    // Each inner list carries its own count: [[1, 2], [3]] takes 2 + (2 + 8) + (2 + 4) = 18 bytes.
    case Encoding::IntLists: {
        const auto& lists = std::get<std::vector<std::vector<std::int64_t>>>(cell);
        out.int16(count(lists.size(), "a list"));
        for (const auto& list : lists)
            ints(out, list);
        break;
    }
    // Only the number of triples is written, so [[1, 2, 3]] takes 2 + 12 = 14 bytes. That each has
    // three numbers is readCell's check, not repeated here.
    case Encoding::Triples: {
        const auto& triples = std::get<std::vector<std::vector<std::int64_t>>>(cell);
        out.int16(count(triples.size(), "a list"));
        for (const auto& triple : triples) {
            for (std::int64_t value : triple)
                out.int32(static_cast<std::int32_t>(value));
        }
        break;
    }
    }
}

std::string writeDataFile(const std::vector<TableRow>& rows)
{
    // The client's own writer, so that the packer and the store's tests share one layout of the file.
    ZDataFileWriter file;
    for (const TableRow& row : rows)
        file.addRow(static_cast<std::uint32_t>(row.key), row.bytes);
    return file.write();
}

}
