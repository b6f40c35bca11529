#include "platform/android/JniCalls.h"

#include "platform/android/JniEnvironment.h"

#include <jni.h>

#include <string_view>

namespace platform::android {
namespace {

/// Releases a local reference when it goes.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef()
    {
        if (object_)
            env_->DeleteLocalRef(object_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return object_; }

private:
    JNIEnv* env_;
    jobject object_;
};

/// The class and the static method, or nothing; a failed look-up leaves no pending exception behind.
struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jmethodID method = nullptr;

    StaticMethod(const char* className, const char* name, const char* signature) : env(currentEnv())
    {
        if (!env)
            return;
        type = env->FindClass(className);
        if (!type) {
            env->ExceptionClear();
            return;
        }
        method = env->GetStaticMethodID(type, name, signature);
        if (!method)
            env->ExceptionClear();
    }
    ~StaticMethod()
    {
        if (type)
            env->DeleteLocalRef(type);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return method != nullptr; }

    void finish() const
    {
        if (env->ExceptionCheck())
            env->ExceptionClear();
    }
};

std::string toText(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return copy;
}

bool isWebAddress(std::string_view address)
{
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f)
            return false;
    }
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size())
            return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            const char c = address[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}

std::string callStaticText(const char* className, const char* method)
{
    const StaticMethod call(className, method, "()Ljava/lang/String;");
    if (!call)
        return {};
    const LocalRef result(call.env, call.env->CallStaticObjectMethod(call.type, call.method));
    call.finish();
    return toText(call.env, static_cast<jstring>(result.get()));
}

void callStaticVoid(const char* className, const char* method)
{
    const StaticMethod call(className, method, "()V");
    if (!call)
        return;
    call.env->CallStaticVoidMethod(call.type, call.method);
    call.finish();
}

void callStaticVoid(const char* className, const char* method, const std::string& argument)
{
    const StaticMethod call(className, method, "(Ljava/lang/String;)V");
    if (!call)
        return;
    const LocalRef text(call.env, call.env->NewStringUTF(argument.c_str()));
    call.env->CallStaticVoidMethod(call.type, call.method, text.get());
    call.finish();
}

void callStaticVoid(const char* className, const char* method, const std::string& first, const std::string& second)
{
    const StaticMethod call(className, method, "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!call)
        return;
    const LocalRef one(call.env, call.env->NewStringUTF(first.c_str()));
    const LocalRef two(call.env, call.env->NewStringUTF(second.c_str()));
    call.env->CallStaticVoidMethod(call.type, call.method, one.get(), two.get());
    call.finish();
}

std::string getDeviceTypeJNI()
{
    return callStaticText(kBridgeClass, "getDeviceType");
}

std::string getDeviceUIDJNI()
{
    return callStaticText(kBridgeClass, "getDeviceUID");
}

std::string getDeviceNameJNI()
{
    return callStaticText(kBridgeClass, "getDeviceName");
}

std::string getDeviceSystemInfoJNI()
{
    return callStaticText(kBridgeClass, "getDeviceSystemInfo");
}

void updateGameApkJNI(const std::string& address)
{
    if (isWebAddress(address))
        callStaticVoid(kBridgeClass, "getDownloadUpdate", address);
}

std::string getDownloadnPerJNI()
{
    return callStaticText(kBridgeClass, "getDownloadnPer");
}

std::string getUpdateResPathJNI()
{
    const std::string path = callStaticText(kBridgeClass, "getUpdateResPath");
    return path.empty() ? path : path + "/";
}

void openURLJNI(const std::string& address)
{
    if (isWebAddress(address))
        callStaticVoid(kBridgeClass, "openURL", address);
}

void googlePlayPurchaseJNI(const std::string& text)
{
    callStaticVoid(kBridgeClass, "googlePlayPurchase", text);
}

std::string getSubChannelJNI()
{
    return callStaticText(kBridgeClass, "getSubChannel");
}

void playCgVideoJNI()
{
    callStaticVoid(kVideoClass, "playCgVideo");
}

void setPreSignJNI(const std::string& key, const std::string& value)
{
    callStaticVoid(kClientClass, "setPreSign", key, value);
}

std::string getPreMsgJNI()
{
    return callStaticText(kClientClass, "getPreMsg");
}

void postNowSdkJNI(const std::string& signedText)
{
    callStaticVoid(kClientClass, "postNowSdk", signedText);
}

void switchAccountJNI()
{
    callStaticVoid(kClientClass, "switchAccount");
}

void showDialogXJNI(const std::string& second, const std::string& first)
{
    callStaticVoid(kClientClass, "showDialogX", second, first);
}

void exitJNI()
{
    callStaticVoid(kClientClass, "Exit");
}

}
