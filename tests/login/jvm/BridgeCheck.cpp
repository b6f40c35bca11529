// Natives of the bridge check: they record what the wrapper's native methods run, and make the game's Java calls on
// request, so that the check in the JVM sees both directions.
#include "platform/JavaEvents.h"
#include "platform/android/JniCalls.h"

#include <jni.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex recordMutex;
std::string record;
std::thread::id loadingThread;

// Builds one comma-separated list in call order, under the lock because callbacks may come from
// several threads. A login on the installing thread and then a pause on another give
// "login,pause@other".
void note(const char* name)
{
    const std::lock_guard lock(recordMutex);
    if (!record.empty())
        record += ',';
    record += name;
    if (std::this_thread::get_id() != loadingThread)
        record += "@other";
}

// Copies the characters before releasing them, since the pointer is invalid afterwards. The value
// must not be null, which JNI does not accept here.
std::string text(JNIEnv* env, jstring value)
{
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars;
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

// Looks the request up in a table of lambdas rebuilt on each call; capturing the argument by
// reference works because the chosen one runs before the return. Calls without a result use the
// comma operator to yield an empty string, and an unlisted name yields "unknown call".
std::string call(const std::string& which, const std::string& argument)
{
    using namespace platform::android;
    const std::map<std::string, std::function<std::string()>> calls{
        {"deviceType", [] { return getDeviceTypeJNI(); }},
        {"deviceUid", [] { return getDeviceUIDJNI(); }},
        {"deviceName", [] { return getDeviceNameJNI(); }},
        {"systemInfo", [] { return getDeviceSystemInfoJNI(); }},
        {"updateResPath", [] { return getUpdateResPathJNI(); }},
        {"downloadPer", [] { return getDownloadnPerJNI(); }},
        {"subChannel", [] { return getSubChannelJNI(); }},
        {"missing", [] { return callStaticText(kBridgeClass, "noSuchMethod"); }},
        {"missingClass", [] { return callStaticText("org/orv/client/NoSuchClass", "getDeviceType"); }},
        {"openURL", [&] { return openURLJNI(argument), std::string(); }},
        {"downloadApk", [&] { return updateGameApkJNI(argument), std::string(); }},
        {"purchase", [&] { return googlePlayPurchaseJNI(argument), std::string(); }},
        {"cgVideo", [] { return playCgVideoJNI(), std::string(); }},
        {"setPreSign",
         [&] {
             // Splits at the first '=', so "a=b=c" becomes key "a" and value "b=c".
             const size_t equals = argument.find('=');
             setPreSignJNI(argument.substr(0, equals), argument.substr(equals + 1));
             return std::string();
         }},
        {"preMsg", [] { return getPreMsgJNI(); }},
        {"postNowSdk", [&] { return postNowSdkJNI(argument), std::string(); }},
        {"switchAccount", [] { return switchAccountJNI(), std::string(); }},
        {"dialog", [&] { return showDialogXJNI(argument, "first"), std::string(); }},
        {"exit", [] { return exitJNI(), std::string(); }},
    };
    const auto found = calls.find(which);
    return found == calls.end() ? "unknown call" : found->second();
}

}

extern "C" {

JNIEXPORT void JNICALL Java_BridgeCheck_installRecorder(JNIEnv*, jclass)
{
    // Set before the callbacks are handed over, so that the first note() already has a thread to
    // compare with.
    loadingThread = std::this_thread::get_id();
    platform::android::setJavaEvents({
        [] { note("initPlugins"); },
        [] { note("unloadPlugins"); },
        [] { note("login"); },
        [] { note("logout"); },
        [] { note("destroy"); },
        [] { note("pause"); },
        [] { note("startSession"); },
        [] { note("stopSession"); },
        [] { note("switchAccount"); },
        [](int width, int height) {
            note(("rendererInit " + std::to_string(width) + "x" + std::to_string(height)).c_str());
        },
    });
}

JNIEXPORT jstring JNICALL Java_BridgeCheck_events(JNIEnv* env, jclass)
{
    // Reading leaves the record in place, so successive calls return a growing text.
    const std::lock_guard lock(recordMutex);
    return env->NewStringUTF(record.c_str());
}

JNIEXPORT jstring JNICALL Java_BridgeCheck_call(JNIEnv* env, jclass, jstring which, jstring argument)
{
    // Both strings are converted whatever the request, so the Java side has to pass a non-null
    // argument even to calls that ignore it.
    return env->NewStringUTF(call(text(env, which), text(env, argument)).c_str());
}
}
