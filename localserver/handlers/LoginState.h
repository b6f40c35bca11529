// The whole player state that a login sends, also after a role is made: every list, empty ones too, before the
// reply, since the client's reply handlers build the main layer from it.
#pragma once

namespace localserver {

class Request;

void pushLoginState(Request& request);

}
