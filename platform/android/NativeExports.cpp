// The library's load hook and the native methods of the Java wrapper class. Each native method runs the entry of
// the event table that the game installed.
#include "platform/JavaEvents.h"
#include "platform/android/JniEnvironment.h"

#include <jni.h>

#include <atomic>
#include <mutex>

namespace platform::android {
namespace {

std::atomic<JavaVM*> loadedVm{nullptr};

std::mutex& eventsMutex()
{
    static std::mutex mutex;
    return mutex;
}

JavaEvents& installed()
{
    static JavaEvents events;
    return events;
}

/// Runs one entry, copied out first so that a handler may install new events.
void run(std::function<void()> JavaEvents::*entry)
{
    std::function<void()> handler;
    {
        const std::lock_guard lock(eventsMutex());
        handler = installed().*entry;
    }
    if (handler)
        handler();
}

}

JNIEnv* currentEnv()
{
    JavaVM* vm = loadedVm.load();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    return vm->AttachCurrentThread(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

void setJavaEvents(JavaEvents events)
{
    const std::lock_guard lock(eventsMutex());
    installed() = std::move(events);
}

const JavaEvents& javaEvents()
{
    return installed();
}

}

using platform::android::JavaEvents;
using platform::android::run;

extern "C" {

// The library-load hook: the VM is kept for the game's Java calls. No channel framework of ours needs it as well.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    platform::android::loadedVm.store(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_orv_client_OrvRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    std::function<void(int, int)> handler;
    {
        const std::lock_guard lock(platform::android::eventsMutex());
        handler = platform::android::installed().rendererInit;
    }
    if (handler)
        handler(width, height);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeInitPlugins(JNIEnv*, jclass)
{
    run(&JavaEvents::initPlugins);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeUnLoadPlugins(JNIEnv*, jclass)
{
    run(&JavaEvents::unloadPlugins);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeLogin(JNIEnv*, jclass)
{
    run(&JavaEvents::login);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeLogout(JNIEnv*, jclass)
{
    run(&JavaEvents::logout);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeDestroy(JNIEnv*, jclass)
{
    run(&JavaEvents::destroy);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativePause(JNIEnv*, jclass)
{
    run(&JavaEvents::pause);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeStartSession(JNIEnv*, jclass)
{
    run(&JavaEvents::startSession);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeStopSession(JNIEnv*, jclass)
{
    run(&JavaEvents::stopSession);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeswitchAccount(JNIEnv*, jclass)
{
    run(&JavaEvents::switchAccount);
}

JNIEXPORT void JNICALL Java_org_orv_client_wrapper_nativeExit(JNIEnv*, jclass) {}
}
