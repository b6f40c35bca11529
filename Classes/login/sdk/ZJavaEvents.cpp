// What the Java wrapper's native methods run in the game. With the framework switch off all but the account switch
// end without effect, since each framework operation tests the switch first.
#include "login/sdk/ZAnySdkManager.h"

platform::android::JavaEvents ZAnySdkManager::javaEvents()
{
    const auto run = [](void (ZAnySdkManager::*operation)()) {
        return [operation] { (ZAnySdkManager::instance()->*operation)(); };
    };
    return {
        run(&ZAnySdkManager::initAnySDK),
        run(&ZAnySdkManager::unloadPlugins),
        run(&ZAnySdkManager::sdkLogin),
        run(&ZAnySdkManager::sdkLogout),
        run(&ZAnySdkManager::destroy),
        run(&ZAnySdkManager::pause),
        run(&ZAnySdkManager::startSession),
        run(&ZAnySdkManager::stopSession),
        // The Java side may switch from any thread; the return to login hands itself to the main thread.
        [] {
            if (auto* sdk = ZAnySdkManager::existing())
                sdk->returnLogin();
        },
    };
}
