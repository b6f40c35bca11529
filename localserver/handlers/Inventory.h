// Counting, taking and giving items of a role, which keeps one stack per item code.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver::inventory {

/// How many items of a code the role holds.
int64_t count(const Role& role, int32_t code);
/// Takes up to `amount` items of a code, emptied stacks removed; the caller checks the count first.
void take(Role& role, int32_t code, int64_t amount);
/// Adds to the stack of that code, or makes one (its id comes when the role is saved).
void give(Role& role, int32_t code, int32_t amount);
/// The item of an id, or null.
Item* find(Role& role, int64_t id);

}
