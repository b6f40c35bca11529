/*
 * Gathers SQL statements and expected columns in two process-wide lists and brings a database up
 * to them in one transaction. Registering only appends to a list; the database is first touched in
 * apply, which runs the statements and then adds the columns that a table lacks. nextId draws its
 * numbers from the sequences table that is registered here as well.
 */
#include "localserver/db/Schema.h"

#include <set>
#include <vector>

namespace localserver {

namespace {

// A function-local static is built on the first call, so a static Part in another file can
// register whatever the order of initialisation.
std::vector<std::string>& parts()
{
    static std::vector<std::string> all;
    return all;
}

struct ExpectedColumns {
    std::string table;
    std::vector<std::pair<std::string, std::string>> columns;
};

std::vector<ExpectedColumns>& expected()
{
    static std::vector<ExpectedColumns> all;
    return all;
}

void addMissingColumns(Database& db, const ExpectedColumns& wanted)
{
    std::set<std::string> present;
    auto s = db.prepare("SELECT name FROM pragma_table_info(?)");
    s.bind(1, wanted.table);
    while (s.step())
        present.insert(s.text(0));
    // Table and column names come from the code, never from a request.
    for (const auto& [name, type] : wanted.columns)
        if (!present.contains(name))
            db.execute("ALTER TABLE " + wanted.table + " ADD COLUMN " + name + " " + type);
}

const Schema::Part kSequences{"CREATE TABLE IF NOT EXISTS sequences (name TEXT PRIMARY KEY, next INTEGER NOT NULL);"};

}

Schema::Part::Part(std::string statements)
{
    parts().push_back(std::move(statements));
}

void Schema::expectColumns(std::string table, std::vector<std::pair<std::string, std::string>> namesAndTypes)
{
    expected().push_back({std::move(table), std::move(namesAndTypes)});
}

void Schema::apply(Database& db)
{
    Transaction transaction(db);
    for (const auto& statements : parts())
        db.execute(statements);
    // Columns come after the statements, since ALTER TABLE fails on a table that does not exist
    // yet.
    for (const auto& wanted : expected())
        addMissingColumns(db, wanted);
    transaction.commit();
}

int64_t nextId(Database& db, std::string_view sequence, int64_t first)
{
    // A new sequence stores and returns `first`; each later call ignores it and adds one, so with
    // `first` 100 the calls give 100, 101, 102.
    auto s = db.prepare("INSERT INTO sequences (name, next) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET next = "
                        "next + 1 RETURNING next");
    s.bind(1, sequence).bind(2, first);
    if (!s.step())
        throw DatabaseError("database: no number from the sequence");
    const int64_t id = s.integer(0);
    s.run();
    return id;
}

}
