// Computer-made players: roles without an account that fill the arena and the friends list.
#pragma once

#include "localserver/state/RoleStore.h"

#include <string>

namespace localserver {

struct ComputerPlayer {
    /// Names the player across runs, so that each is made once.
    std::string key;
    Role role;
};

/// The features that need such players (the arena, the friends list) each register theirs with a static
/// `ComputerPlayers::Register` in their own file; the server stores those it does not have yet when it starts.
class ComputerPlayers {
public:
    struct Register {
        explicit Register(ComputerPlayer player);
    };

    /// Works inside the caller's transaction.
    static void seed(RoleStore& store);
};

}
