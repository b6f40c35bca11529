// Every call from the start-up and sign-in screens into the resource update, the accounts and the dialogs, kept in
// one place so that the screens include none of those services.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// How the start button signs in, by the channel settings.
enum class ZStartRoute {
    UseStoredToken, ///< an own-account login whose token is still unused: straight to the game server
    OwnAccount,
    Framework,
    FrameworkLoginScreen,
    UC,
    UCLoginScreen,
    ChannelFacade,
    ChannelFacadeLoginScreen,
};

/// The services plug themselves in through `setHooks`; a call whose hook is not set does nothing and reads 0.
class ZLoginLinks {
public:
    /// The states that the version and resource checks report.
    enum VersionState : int32_t { kVersionIdle = 0, kVersionSent = 1, kVersionValid = 2, kVersionFailed = 3 };
    enum ResState : int32_t {
        kResIdle = 0,
        kResBriefList = 1,
        kResFullList = 2,
        kResFilesToFetch = 3,
        kResFetching = 4,
        kResUpToDate = 5,
        kResListFailed = 6,
        kResFailureShown = 7,
    };
    /// A message dialog: OK only, or OK and cancel.
    enum PromptType : int32_t { kPromptOk = 0, kPromptOkCancel = 1 };

    /// One game server of the login server's list.
    struct Server {
        int32_t id = 0;
        std::string name;
        std::string host;
        int32_t port = 0;
        /// 1 maintenance, 2 recommended, 3 new, 4 and 5 smooth, 6 crowded, 7 full.
        int32_t state = 2;
        bool operator==(const Server&) const = default;
    };
    /// Called with the failure text, or null after a successful sign-in.
    using LoginDone = std::function<void(const std::string*)>;

    struct Hooks {
        std::function<int32_t()> versionState;
        std::function<void(int32_t)> setVersionState;
        std::function<bool()> newPackage;
        std::function<int32_t()> resState;
        std::function<void(int32_t)> setResState;
        /// 0 once a check or a file request has failed.
        std::function<int32_t()> checkFlag;
        /// The bytes still to fetch.
        std::function<int64_t()> bytesLeft;
        std::function<void()> sendNewPackRequest;
        std::function<void()> startCalcDownLoadFile;
        std::function<void()> startDownLoadFile;
        std::function<void()> clearUpdateRes;
        /// Asks the login server for the server list and the notices: kind, announcement date.
        std::function<void(int32_t, int64_t)> refreshServerList;
        /// Opens a message dialog on the running scene with one white or coloured text.
        std::function<void(PromptType, const std::string&, engine::Color, engine::Callback<engine::Node*>,
                           engine::Callback<engine::Node*>)>
            openPrompt;
        /// Re-reads every data table and the buff types after a download.
        std::function<void()> reloadTables;

        // The accounts.
        std::function<std::string()> accountName;
        std::function<std::string()> password;
        /// The first login text: the token of the last login, empty once used.
        std::function<std::string()> firstLoginText;
        std::function<std::vector<Server>()> allServers;
        /// Most recent first.
        std::function<std::vector<Server>()> recentServers;
        std::function<void(const Server&)> setThisLoginServerInfo;
        std::function<void(const std::string&, const std::string&)> setThisLoginAccountInfo;
        std::function<void()> saveAccountFile;
        std::function<void()> clearFirstLoginText;
        std::function<std::string()> suggestedName;
        std::function<void(const std::string&)> setSuggestedName;
        std::function<void(const std::string&, const std::string&, LoginDone)> accountLogin;
        std::function<std::string(int32_t)> serverStateStr;
        std::function<engine::Color(int32_t)> serverStateColor;
        std::function<std::string()> channelId;
        std::function<std::string()> subChannel;
        /// Puts the main layer into the running scene in place of the sign-in layer.
        std::function<void()> openMainScene;

        // The channel SDKs and the notice board.
        /// Whether the framework, the UC channel or the channel facade, as the channel settings choose, has a login.
        std::function<bool()> channelLoggedIn;
        /// Signs in through a channel, or opens its login screen; `done` gets the login server's answer.
        std::function<void(ZStartRoute, LoginDone)> channelLogin;
        std::function<void()> openFrameworkLogin;
        /// Hands the role to the UC channel after a game login.
        std::function<void()> submitRoleData;
        /// Shows the login server's notices whose place is not 1.
        std::function<void()> showNotices;
        /// Hands the new package's address to the phone, which downloads it (and never runs it here).
        std::function<void(const std::string&)> downloadPackage;
        /// How far that download is, 0 to 1, as decimal text.
        std::function<std::string()> downloadFraction;

        // The account dialogs' requests and the saved accounts, name and password each, most recent first.
        std::function<std::vector<std::pair<std::string, std::string>>()> savedAccounts;
        std::function<void(const std::string&)> removeAccountInfo;
        std::function<void(const std::string&, const std::string&)> setCurrentAccount;
        /// Name, password, confirmation, e-mail.
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, LoginDone)>
            accountRegister;
        /// Name, old password, new password, confirmation.
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, LoginDone)>
            accountPwdChange;
    };

    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

    static int32_t versionState();
    static void setVersionState(int32_t state);
    static bool newPackage();
    static int32_t resState();
    static void setResState(int32_t state);
    static int32_t checkFlag();
    static int64_t bytesLeft();
    static void sendNewPackRequest();
    static void startCalcDownLoadFile();
    static void startDownLoadFile();
    static void clearUpdateRes();
    static void refreshServerList(int32_t kind, int64_t date);
    static void openPrompt(PromptType type, const std::string& text, engine::Color colour,
                           engine::Callback<engine::Node*> ok = {}, engine::Callback<engine::Node*> cancel = {});
    static void reloadTables();

    static std::string accountName();
    static std::string password();
    static std::string firstLoginText();
    static std::vector<Server> allServers();
    static std::vector<Server> recentServers();
    static void setThisLoginServerInfo(const Server& server);
    static void setThisLoginAccountInfo(const std::string& name, const std::string& password);
    static void saveAccountFile();
    static void clearFirstLoginText();
    static std::string suggestedName();
    static void setSuggestedName(const std::string& name);
    /// Without an account service the login fails at once with the connection error.
    static void accountLogin(const std::string& name, const std::string& password, LoginDone done);
    static std::string serverStateStr(int32_t state);
    static engine::Color serverStateColor(int32_t state);
    /// "000000" while the channel framework is off.
    static std::string channelId();
    /// The built-in default is "uc".
    static std::string subChannel();
    static void openMainScene();
    static bool channelLoggedIn();
    static void channelLogin(ZStartRoute route, LoginDone done);
    static void openFrameworkLogin();
    static void submitRoleData();
    static void showNotices();
    static void downloadPackage(const std::string& url);
    static std::string downloadFraction();
    static std::vector<std::pair<std::string, std::string>> savedAccounts();
    static void removeAccountInfo(const std::string& name);
    static void setCurrentAccount(const std::string& name, const std::string& password);
    static void accountRegister(const std::string& name, const std::string& password, const std::string& confirmation,
                                const std::string& email, LoginDone done);
    static void accountPwdChange(const std::string& name, const std::string& oldPassword,
                                 const std::string& newPassword, const std::string& confirmation, LoginDone done);
};
