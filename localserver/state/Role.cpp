/*
 * Finds a role's hero by id with a linear search, giving null when none matches.
 */
#include "localserver/state/Role.h"

#include <algorithm>

namespace localserver {

const Hero* Role::hero(int64_t id) const
{
    const auto found = std::find_if(heroes.begin(), heroes.end(), [id](const Hero& h) { return h.id == id; });
    return found == heroes.end() ? nullptr : &*found;
}

}
