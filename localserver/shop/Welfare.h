// The welfare centre's offer of a new role: every page open, with the local server's own rows.
#pragma once

#include "localserver/state/Role.h"

namespace localserver::shop {

/// Page ids as the client knows them.
inline constexpr int32_t kWelfarePageIds[8] = {10, 23, 15, 14, 11, 13, 12, 16};

/// Opens the eight pages with their rows; the timed ones end some days after `nowMs`.
void startWelfare(Role& role, int64_t nowMs);

}
