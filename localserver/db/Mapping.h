// Maps plain structures onto table columns, so that each part of a role's state is a list of columns.
#pragma once

#include "localserver/db/Database.h"
#include "localserver/db/Schema.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace localserver {

namespace mapping {

/// How one value type is stored; types of the role's state add their own (lists are kept as short texts).
template <class V>
struct Codec;

template <class V>
requires std::is_integral_v<V>
struct Codec<V> {
    static constexpr const char* kType = "INTEGER NOT NULL DEFAULT 0";
    static void bind(Statement& s, int i, V v) { s.bind(i, static_cast<int64_t>(v)); }
    static V read(const Statement& s, int c) { return static_cast<V>(s.integer(c)); }
};

template <>
struct Codec<std::string> {
    static constexpr const char* kType = "TEXT NOT NULL DEFAULT ''";
    static void bind(Statement& s, int i, const std::string& v) { s.bind(i, v); }
    static std::string read(const Statement& s, int c) { return s.text(c); }
};

}

/// A stored member: its column names and types, and how to bind and read it. An array takes one column per
/// element.
template <class T>
struct Column {
    std::vector<std::string> names;
    std::vector<std::string> types;
    std::function<void(Statement&, int firstIndex, const T&)> bind;
    std::function<void(const Statement&, int firstColumn, T&)> read;
};

template <class T, class V>
Column<T> column(std::string name, V T::*member)
{
    using C = mapping::Codec<V>;
    return {{std::move(name)},
            {C::kType},
            [member](Statement& s, int i, const T& row) { C::bind(s, i, row.*member); },
            [member](const Statement& s, int c, T& row) { row.*member = C::read(s, c); }};
}

/// Columns `name1` .. `nameN`.
template <class T, class V, size_t N>
Column<T> column(const std::string& name, std::array<V, N> T::*member)
{
    using C = mapping::Codec<V>;
    Column<T> result;
    for (size_t k = 1; k <= N; ++k) {
        result.names.push_back(name + std::to_string(k));
        result.types.push_back(C::kType);
    }
    result.bind = [member](Statement& s, int i, const T& row) {
        for (size_t k = 0; k < N; ++k)
            C::bind(s, i + static_cast<int>(k), (row.*member)[k]);
    };
    result.read = [member](const Statement& s, int c, T& row) {
        for (size_t k = 0; k < N; ++k)
            (row.*member)[k] = C::read(s, c + static_cast<int>(k));
    };
    return result;
}

namespace mapping {

template <class T>
std::string joinNames(const std::vector<Column<T>>& columns, const std::string& prefix = "")
{
    std::string text;
    for (const auto& c : columns)
        for (const auto& name : c.names)
            text += ", " + prefix + name;
    return text;
}

template <class T>
std::string definitions(const std::vector<Column<T>>& columns)
{
    std::string text;
    for (const auto& c : columns)
        for (size_t k = 0; k < c.names.size(); ++k)
            text += ", " + c.names[k] + " " + c.types[k];
    return text;
}

template <class T>
int bindAll(Statement& s, int index, const std::vector<Column<T>>& columns, const T& row)
{
    for (const auto& c : columns) {
        c.bind(s, index, row);
        index += static_cast<int>(c.names.size());
    }
    return index;
}

template <class T>
void readAll(const Statement& s, int column, const std::vector<Column<T>>& columns, T& row)
{
    for (const auto& c : columns) {
        c.read(s, column, row);
        column += static_cast<int>(c.names.size());
    }
}

inline std::string placeholders(size_t count)
{
    std::string text;
    for (size_t k = 0; k < count; ++k)
        text += k ? ", ?" : "?";
    return text;
}

template <class T>
std::vector<std::pair<std::string, std::string>> namesAndTypes(const std::vector<Column<T>>& columns)
{
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& c : columns)
        for (size_t k = 0; k < c.names.size(); ++k)
            all.emplace_back(c.names[k], c.types[k]);
    return all;
}

template <class T>
size_t countNames(const std::vector<Column<T>>& columns)
{
    size_t count = 0;
    for (const auto& c : columns)
        count += c.names.size();
    return count;
}

}

/// A table that holds one row per role. Table and column names are fixed by the code, never by a request.
template <class T>
class RowTable {
public:
    RowTable(std::string table, std::vector<Column<T>> columns) : table_(std::move(table)), columns_(std::move(columns))
    {
        using namespace mapping;
        const auto names = joinNames(columns_);
        select_ = "SELECT " + names.substr(2) + " FROM " + table_ + " WHERE player_id = ?";
        std::string updates;
        for (const auto& c : columns_)
            for (const auto& name : c.names)
                updates += (updates.empty() ? "" : ", ") + name + " = excluded." + name;
        upsert_ = "INSERT INTO " + table_ + " (player_id" + names + ") VALUES (" +
                  placeholders(countNames(columns_) + 1) + ") ON CONFLICT (player_id) DO UPDATE SET " + updates;
        Schema::expectColumns(table_, namesAndTypes(columns_));
    }

    std::string schema() const
    {
        return "CREATE TABLE IF NOT EXISTS " + table_ + " (player_id INTEGER PRIMARY KEY" +
               mapping::definitions(columns_) + ");\n";
    }

    /// False when the role has no row; `row` keeps its defaults then.
    bool load(Database& db, int64_t playerId, T& row) const
    {
        auto s = db.prepare(select_);
        s.bind(1, playerId);
        if (!s.step())
            return false;
        mapping::readAll(s, 0, columns_, row);
        return true;
    }

    void save(Database& db, int64_t playerId, const T& row) const
    {
        auto s = db.prepare(upsert_);
        s.bind(1, playerId);
        mapping::bindAll(s, 2, columns_, row);
        s.run();
    }

    void remove(Database& db, int64_t playerId) const
    {
        db.prepare("DELETE FROM " + table_ + " WHERE player_id = ?").bind(1, playerId).run();
    }

private:
    std::string table_;
    std::vector<Column<T>> columns_;
    std::string select_, upsert_;
};

/// A table that holds ordered lists per role, told apart by a kind where one table holds several lists.
template <class T>
class ListTable {
public:
    ListTable(std::string table, std::vector<Column<T>> columns)
        : table_(std::move(table)), columns_(std::move(columns))
    {
        using namespace mapping;
        const auto names = joinNames(columns_);
        select_ = "SELECT " + names.substr(2) + " FROM " + table_ + " WHERE player_id = ? AND kind = ? ORDER BY seq";
        remove_ = "DELETE FROM " + table_ + " WHERE player_id = ? AND kind = ?";
        insert_ = "INSERT INTO " + table_ + " (player_id, kind, seq" + names + ") VALUES (" +
                  placeholders(countNames(columns_) + 3) + ")";
        Schema::expectColumns(table_, namesAndTypes(columns_));
    }

    std::string schema() const
    {
        return "CREATE TABLE IF NOT EXISTS " + table_ + " (player_id INTEGER NOT NULL, kind INTEGER NOT NULL, " +
               "seq INTEGER NOT NULL" + mapping::definitions(columns_) + ", PRIMARY KEY (player_id, kind, seq));\n";
    }

    std::vector<T> load(Database& db, int64_t playerId, int64_t kind = 0) const
    {
        std::vector<T> rows;
        auto s = db.prepare(select_);
        s.bind(1, playerId).bind(2, kind);
        while (s.step())
            mapping::readAll(s, 0, columns_, rows.emplace_back());
        return rows;
    }

    void save(Database& db, int64_t playerId, const std::vector<T>& rows, int64_t kind = 0) const
    {
        db.prepare(remove_).bind(1, playerId).bind(2, kind).run();
        for (size_t seq = 0; seq < rows.size(); ++seq) {
            auto s = db.prepare(insert_);
            s.bind(1, playerId).bind(2, kind).bind(3, static_cast<int64_t>(seq));
            mapping::bindAll(s, 4, columns_, rows[seq]);
            s.run();
        }
    }

    void removeAll(Database& db, int64_t playerId) const
    {
        db.prepare("DELETE FROM " + table_ + " WHERE player_id = ?").bind(1, playerId).run();
    }

private:
    std::string table_;
    std::vector<Column<T>> columns_;
    std::string select_, remove_, insert_;
};

}
