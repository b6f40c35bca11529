// Plugs the real services into the sign-in screens' links: the resource update, the accounts, the channel SDKs and
// the main layer. The application calls it once at start-up, before the first scene.
#pragma once

namespace login {

void installServiceLinks();

}
