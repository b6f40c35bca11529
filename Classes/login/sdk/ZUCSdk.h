// The UC channel's state, shared by the channel front and the UC callbacks, and the callbacks themselves.
#pragma once

#include <string>

/// The UC settings and the state of the UC login. Main thread only: the UC SDK's own threads reach it through the
/// callbacks, which hand over to the main thread first.
struct UCSdk {
    static inline int s_loglevel = 2;
    static inline int s_orientation = 0;
    static inline int s_loginUISwitch = 0;
    static inline bool s_debugMode = false;
    /// Issued by the channel; a setting with no built-in value.
    static inline int s_cpid = 0;
    static inline int s_gameid = 0;
    static inline int s_serverid = 0;
    static inline std::string s_servername = "测试服";
    static inline bool s_enablePayHistory = true;
    /// Also decides whether a UC logout returns to the login scene.
    static inline bool s_enableLogout = true;
    static inline bool s_inited = false;
    static inline int s_initRetryTimes = 0;
    static inline bool s_logined = false;
    static inline std::string s_sid;

    static constexpr int kMaxInitRetries = 9;

    /// Back to the values at start.
    static void reset();
};

/// What the UC SDK reports. Each runs on the main thread.
class UCSdkCallback {
public:
    static constexpr int kLoginUiExit = -600;
    static constexpr int kFloatMenuOpened = -700;
    static constexpr int kFloatMenuClosed = -701;
    static constexpr int kExitConfirmed = -702;
    static constexpr int kExitCancelled = -703;

    static void init_callback(int code, const std::string& message);
    static void login_callback(int code, const std::string& message);
    static void logout_callback(int code, const std::string& message);
    static void exit_callback(int code, const std::string& message);
    static void floatMenu_callback(int code, const std::string& message);
    static void pay_callback(int code, const std::string& message, float amount, int payType, const std::string& order);

    // Present, registered by nothing.
    /// A sample of a login with the game's own account: a fixed name gets a fixed session text.
    static void gameUserLogin_callback(const std::string& userName, std::string& sid);
    static void userCenter_callback(int code, const std::string& message);
    static void uPointCharge_callback(int code, const std::string& message);
    static void enterUI_callback(int code, const std::string& message);
    static void isUCVip_callback(int code, bool isVip);
    /// Reads the VIP reply and only logs it.
    static void getUCVipInfo_callback(int code, const std::string& json);

    static inline bool s_isUCVip = false;

    /// The SDK's callback forms: each hands its call over to the main thread.
    static void initSdk();
};
