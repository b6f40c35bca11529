// The new-player guide: the client reports each step it closes and waits for no answer. The server keeps the last
// one and tells it at the next login.
#include "localserver/handlers/Handler.h"

namespace localserver {

namespace {

void stepDone(Request& request)
{
    request.role().profile.guideStep = request.body.readInt();
}

const Handler::Register kRegister{{4, 5}, Access::Role, StatusWidth::None, stepDone};

}

}
