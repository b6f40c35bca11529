// The tables of the server's database, gathered from the files that use them.
#pragma once

#include "localserver/db/Database.h"

#include <string>
#include <utility>
#include <vector>

namespace localserver {

/// A file that keeps something in the database registers its statements with a static `Schema::Part`.
class Schema {
public:
    struct Part {
        explicit Part(std::string statements);
    };

    /// The columns that a table of the role's state must have. A database from an older build gets the ones it
    /// lacks added, with their defaults, so that a player's folder keeps working when the state grows.
    static void expectColumns(std::string table, std::vector<std::pair<std::string, std::string>> namesAndTypes);

    /// Creates whatever is missing. Every statement is of the form CREATE ... IF NOT EXISTS.
    static void apply(Database& db);
};

/// The next number of a named sequence: ids of players, heroes, items, mail and records, never reused.
int64_t nextId(Database& db, std::string_view sequence, int64_t first = 1);

}
