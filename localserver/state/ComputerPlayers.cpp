/*
 * Collects the computer players that other files register and stores the ones the database does
 * not have yet. The key in `computer_players` decides that, so changing a player's key makes it
 * again as a second role.
 */
#include "localserver/state/ComputerPlayers.h"

#include "localserver/db/Schema.h"

#include <vector>

namespace localserver {

namespace {

const Schema::Part kTable{"CREATE TABLE IF NOT EXISTS computer_players (key TEXT PRIMARY KEY, "
                          "player_id INTEGER NOT NULL UNIQUE);"};

std::vector<ComputerPlayer>& registered()
{
    // Built on first use, so registering works in whatever order the files' statics are
    // initialised.
    static std::vector<ComputerPlayer> all;
    return all;
}

}

ComputerPlayers::Register::Register(ComputerPlayer player)
{
    registered().push_back(std::move(player));
}

void ComputerPlayers::seed(RoleStore& store)
{
    auto& db = store.db();
    for (const auto& player : registered()) {
        if (db.prepare("SELECT 1 FROM computer_players WHERE key = ?").bind(1, player.key).step())
            continue;
        // A copy, so the registered player stays unchanged while the role gets its ids.
        Role role = player.role;
        role.accountId = 0;
        store.assignIds(role);
        const int64_t id = store.create(std::move(role));
        db.prepare("INSERT INTO computer_players (key, player_id) VALUES (?, ?)").bind(1, player.key).bind(2, id).run();
    }
}

}
