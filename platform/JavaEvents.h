// What the Java wrapper class's native methods run. The game fills the table at start-up; until then, and for each
// entry it leaves empty, a native method does nothing.
#pragma once

#include <functional>

namespace platform::android {

struct JavaEvents {
    std::function<void()> initPlugins;
    std::function<void()> unloadPlugins;
    std::function<void()> login;
    std::function<void()> logout;
    std::function<void()> destroy;
    std::function<void()> pause;
    std::function<void()> startSession;
    std::function<void()> stopSession;
    /// May come on a thread of the Java side.
    std::function<void()> switchAccount;
    /// The renderer's init, each time the GL surface is made, with its size in pixels.
    std::function<void(int width, int height)> rendererInit;
};

void setJavaEvents(JavaEvents events);
const JavaEvents& javaEvents();

}
