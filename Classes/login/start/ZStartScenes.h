// The scenes that the start-up flow hands over to, each replacing the running scene.
#pragma once

namespace start {

void openPackUpdate();
void openDownload();
void openLogin();

}
