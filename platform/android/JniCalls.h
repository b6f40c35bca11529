// The game's calls into the Java side: static methods of the app's client class and of the engine's bridge class,
// each looked up by name and signature. A method that cannot be found does nothing, and a text result is then the
// empty text. Main thread only, as the game makes them.
#pragma once

#include <string>

namespace platform::android {

/// The app's client class.
inline constexpr const char* kClientClass = "com/vizovuraror1/OrvClient";
/// The engine's bridge class.
inline constexpr const char* kBridgeClass = "org/orv/client/OrvBridge";
/// The engine's video class, which plays the cut-scene.
inline constexpr const char* kVideoClass = "org/orv/client/OrvClient";

std::string getDeviceTypeJNI();
std::string getDeviceUIDJNI();
std::string getDeviceNameJNI();
std::string getDeviceSystemInfoJNI();
/// Hands a package address to the Java side, which downloads the package and only stores it.
void updateGameApkJNI(const std::string& address);
std::string getDownloadnPerJNI();
/// The update folder followed by "/", or the empty text when the Java side has none.
std::string getUpdateResPathJNI();
/// Refuses anything but an http or https address; the address goes over as one text, never through a shell.
void openURLJNI(const std::string& address);
void googlePlayPurchaseJNI(const std::string& text);
std::string getSubChannelJNI();
void playCgVideoJNI();

void setPreSignJNI(const std::string& key, const std::string& value);
std::string getPreMsgJNI();
void postNowSdkJNI(const std::string& signedText);
void switchAccountJNI();
void showDialogXJNI(const std::string& second, const std::string& first);
void exitJNI();

/// The call pattern behind all of them, for any static method of these shapes.
std::string callStaticText(const char* className, const char* method);
void callStaticVoid(const char* className, const char* method);
void callStaticVoid(const char* className, const char* method, const std::string& argument);
void callStaticVoid(const char* className, const char* method, const std::string& first, const std::string& second);

}
