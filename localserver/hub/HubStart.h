// What the hub gives a new role: the first online reward and the countdown to the first daily tasks; a role of a
// seasoned run also gets the day's tasks and a welcome mail.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver {

class Database;

void startHub(Database& db, Role& role, int64_t nowMs, bool veteran);

}
