// Where the login screen opens the other sign-in screens: the account dialog, the server list, the cut-scene.
#pragma once

#include "engine/core/Object.h"

class ZLoginUI;
namespace engine {
class Node;
}

namespace login {

engine::Ref<engine::Node> createAccountDialog(ZLoginUI& owner);
engine::Ref<engine::Node> createServerList(ZLoginUI& owner);
void openCutScene();

}
