// A SQLite database file with cached statements and transactions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// Thrown when SQLite refuses something; the message carries SQLite's reason and never the statement or its values.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One prepared statement. Values are always bound, never spliced into the text. Bind indices start at 1 and
/// column indices at 0, as in SQLite.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);

    /// Runs to the next row: true while there is one.
    bool step();
    /// Runs a statement that returns no rows.
    void run();

    int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    void check(int result) const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

class Database {
public:
    /// Opens or creates the file. `":memory:"` gives a database that lives as long as the object.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// A statement of this text, reset and with its bindings cleared. It stays valid until the next call with the
    /// same text.
    Statement prepare(std::string_view sql);
    /// Runs fixed statements without values, such as the schema.
    void execute(std::string_view sql);

    int64_t lastInsertId() const;
    bool inTransaction() const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>, std::less<>> statements_;
};

/// Commits when `commit` is called and rolls back when it goes out of scope without.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    bool open_ = true;
};

}
