#include "localserver/db/Schema.h"

#include <vector>

namespace localserver {

namespace {

std::vector<std::string>& parts()
{
    static std::vector<std::string> all;
    return all;
}

const Schema::Part kSequences{"CREATE TABLE IF NOT EXISTS sequences (name TEXT PRIMARY KEY, next INTEGER NOT NULL);"};

}

Schema::Part::Part(std::string statements)
{
    parts().push_back(std::move(statements));
}

void Schema::apply(Database& db)
{
    Transaction transaction(db);
    for (const auto& statements : parts())
        db.execute(statements);
    transaction.commit();
}

int64_t nextId(Database& db, std::string_view sequence, int64_t first)
{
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
