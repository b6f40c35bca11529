// What the hub gives a new role: the first online reward, today's daily tasks and a welcome mail.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver {

class Database;

void startHub(Database& db, Role& role, int64_t nowMs);

}
