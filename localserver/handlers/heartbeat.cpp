// The heartbeat: a client sends it only once its link has gone quiet, and it needs no answer.
#include "localserver/handlers/Handler.h"

namespace localserver {

namespace {

const Handler::Register kRegister{{1, 0}, Access::Anyone, StatusWidth::None, [](Request&) {}};

}

}
