// The client of the login server and the keeper of the account file: own-account, channel and framework logins,
// registration, password change, the server list with the announcements and the payment signing, and between runs
// the saved accounts, the two recent servers and the seven settings. It is also the account that the server link
// signs in with again after a lost connection.
#pragma once

#include "ZData/net/ZLinkAccount.h"
#include "ZUtility/ZSingleton.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/http/HttpClient.h"
#include "login/account/ZAccountRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Main thread only. Each reply reaches its callback on the main thread, and never a target that has died.
class ZAccountManager : public ZSingleton<ZAccountManager>, public ZLinkAccount {
public:
    /// Gets null on success, or the text to show.
    using ResultCallback = engine::Callback<const std::string*>;
    using ServerListCallback = engine::Callback<>;

    /// Addresses that the utility settings do not hold. All follow from the login server's base address.
    struct Addresses {
        /// The developer login by player id; nothing in the game turns it on.
        std::string testLogin;
        /// The now-pay signing POST.
        std::string signing;
    };

    static constexpr const char* kRequestTag = "OrvServer";

    /// Reads the account file and registers with the server link.
    ZAccountManager();
    /// Writes the account file.
    ~ZAccountManager() override;

    // --- Login results, overwritten by each login.
    int64_t accountId = 0;
    std::string accountName;
    std::string accountPassword;
    /// The login token: used once by the game login, and cleared after it.
    std::string firstLoginText;
    std::string secondLoginText;
    int32_t loginNumber = 0;
    std::string thirdLoginText;

    // --- Lists.
    /// Most recent first, each with its password in memory.
    std::vector<SAMAccountInfo> savedAccounts;
    /// At most two, most recent first.
    std::vector<SAMServerInfo> recentServers;
    std::unordered_map<int32_t, SAMServerInfo> serverMap;
    /// The last server list in reply order.
    std::vector<SAMServerInfo> allServers;
    SPNoteInfo notes;
    std::string suggestedRoleName;

    // --- Login-server requests. Each stores its callback, replacing the one before.
    void accountLogin(const std::string& name, const std::string& password, ResultCallback callback);
    void accountLoginUCsdk(ResultCallback callback);
    void accountLoginAnysdk(ResultCallback callback);
    void accountLoginKuaiYongsdk(ResultCallback callback);
    void accountLoginToId(int64_t playerId, const std::string& password, ResultCallback callback);
    void accountRegister(const std::string& name, const std::string& password, const std::string& repeated,
                         const std::string& email, ResultCallback callback);
    void accountPwdChange(const std::string& name, const std::string& password, const std::string& newPassword,
                          const std::string& repeated, ResultCallback callback);
    /// Kind 1 servers and announcements, 0 servers, 2 announcements from `date` on.
    void refreshServerList(int32_t kind, int64_t date, ServerListCallback callback);
    /// Tells the pre-download notice address of a channel login; the reply is dropped.
    void preDownloadLoginHttp();
    /// Asks the login server to sign the now-pay order and hands the signed text to the payment.
    void postHttpNowSDK();

    static std::string getServerStateStr(int32_t state);
    static engine::Color getServerStateColor(int32_t state);

    // --- The account file.
    void loadAccountFile();
    void saveAccountFile();
    /// Empties the update folder, the account file included.
    void deleteAllDownResFiles();
    void setThisLoginAccountInfo(const SAMAccountInfo& account);
    void removeAccountInfo(const std::string& name);
    void setThisLoginServerInfo(const SAMServerInfo& server);

    const Addresses& addresses() const;
    /// Where the account file is; empty without an update folder.
    static std::string accountFilePath();

    // --- ZLinkAccount.
    ZGameLogin gameLogin() const override;
    std::optional<ZServerAddress> currentServer() const override;
    void clearFirstLoginToken() override;
    std::string channelId() const override;
    std::string subChannel() const override;
    void loginAgain(ZLoginRoute route, LoginDone done) override;

    // Replies.
    void onLoginReply(const engine::HttpResponse& reply);
    void onRegisterReply(const engine::HttpResponse& reply);
    void onPasswordChangeReply(const engine::HttpResponse& reply);
    void onServerInfoReply(const engine::HttpResponse& reply);
    void onSigningReply(const engine::HttpResponse& reply);

private:
    void sendLogin(const std::string& url, ResultCallback callback);
    void send(engine::HttpRequest request, void (ZAccountManager::*handler)(const engine::HttpResponse&));
    /// The failure text of a reply that never reached its body, by the failure table; empty when the body is valid.
    static std::string transportFailure(const engine::HttpResponse& reply, const char* noReply, const char* failedKey);
    void useServerList(std::vector<SAMServerInfo> servers);
    void useAnnouncements(std::string_view text);
    static void report(const ResultCallback& callback, const std::string* failure);

    ResultCallback loginCallback_;
    ResultCallback registerCallback_;
    ResultCallback passwordCallback_;
    ServerListCallback serverListCallback_;
    /// Whether the account file was there but could not be read: then the start does not write over it.
    bool fileUnreadable_ = false;
};
