// The login-server requests and their replies. No address with its query, no reply body and no signing text is
// ever logged: they carry passwords, session ids and tokens.
#include "login/account/ZAccountManager.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "login/ZLoginScreens.h"
#include "login/ZLoginText.h"
#include "login/account/ZLoginQuery.h"
#include "login/account/ZLoginReplies.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZGameDevice.h"

#include <algorithm>

namespace {

using login::Blanks;
using login::QueryField;

constexpr const char* kSigningHeader =
    "Content-Type: application/x-www-form-urlencoded; charset=utf-8;Connection:Keep-Alive;";

ZUtility& utility()
{
    return *ZUtility::instance();
}

std::string text(const char* key)
{
    return ZStringManager::instance()->getStr(key);
}

/// The channel keys that open every login request, then the request's own fields, then the device keys.
std::vector<QueryField> withChannel(std::vector<QueryField> own, std::vector<QueryField> first = {})
{
    std::vector<QueryField> fields = std::move(first);
    // The keys carry their own separators, so only the very first field of the query goes without
    // an ampersand. With no leading fields the query starts "channel=", while the password change
    // passes accountId first and gets "accountId=0" followed by "&channel=".
    fields.emplace_back(fields.empty() ? "channel=" : "&channel=", ZAnySdkManager::instance()->getChannelId());
    fields.emplace_back("&subChannel=", ZGameDevice::getSubChannel());
    fields.insert(fields.end(), own.begin(), own.end());
    const auto device = login::deviceFields();
    fields.insert(fields.end(), device.begin(), device.end());
    return fields;
}

}

// The failure pointer refers to a local of the calling reply handler and is valid only during the
// call. A callback that needs the text later must copy it.
void ZAccountManager::report(const ResultCallback& callback, const std::string* failure)
{
    if (callback)
        callback(failure);
}

// The common way out for the requests here: it sets the tag that the reply checks look for and
// wraps the handler. The wrapper gives the handler a copy of the reply whose error text has been
// through redactError, so that handlers can log it. A null handler drops the reply.
void ZAccountManager::send(engine::HttpRequest request, void (ZAccountManager::*handler)(const engine::HttpResponse&))
{
    request.tag = kRequestTag;
    // Copied before the request is moved away, because the wrapper still needs the address when
    // the reply arrives.
    const std::string url = request.url;
    engine::http::send(std::move(request), {this, [this, handler, url](const engine::HttpResponse& reply) {
                                                engine::HttpResponse safe = reply;
                                                safe.error = login::redactError(reply.error, url);
                                                if (handler)
                                                    (this->*handler)(safe);
                                            }});
}

// The login variants differ only in address and fields. They share one callback slot and one reply
// handler, so a new variant needs no more than its own address.
void ZAccountManager::sendLogin(const std::string& url, ResultCallback callback)
{
    loginCallback_ = std::move(callback);
    engine::HttpRequest request;
    request.url = url;
    send(std::move(request), &ZAccountManager::onLoginReply);
}

void ZAccountManager::accountLogin(const std::string& name, const std::string& password, ResultCallback callback)
{
    sendLogin(login::buildAddress(utility().ucLoginUrl, withChannel({{"&name=", name}, {"&password=", password}}),
                                  Blanks::ToUnderscore),
              std::move(callback));
}

void ZAccountManager::accountLoginUCsdk(ResultCallback callback)
{
    // Goes to the same address as accountLogin, with the session id in place of name and password.
    const std::string url = login::buildAddress(
        utility().ucLoginUrl, withChannel({{"&sid=", ZAnySdkManager::instance()->getUCSid()}}), Blanks::ToUnderscore);
    engine::log("uc url 11================{}", login::redactUrl(url));
    sendLogin(url, std::move(callback));
}

void ZAccountManager::accountLoginAnysdk(ResultCallback callback)
{
    sendLogin(login::buildAddress(utility().anySdkLoginUrl,
                                  withChannel({{"&uid=", ZAnySdkManager::instance()->getUserId()}}),
                                  Blanks::ToUnderscore),
              std::move(callback));
}

void ZAccountManager::accountLoginKuaiYongsdk(ResultCallback callback)
{
    // The two parameters are read from the facade at the time of the call, so they must be set
    // there before it.
    const auto* facade = ZQuDaoSdkManager::instance();
    sendLogin(login::buildAddress(utility().ucLoginUrl,
                                  withChannel({{"&sdkParam1=", facade->sdkParam1}, {"&sdkParam2=", facade->sdkParam2}}),
                                  Blanks::ToUnderscore),
              std::move(callback));
}

void ZAccountManager::accountLoginToId(int64_t playerId, const std::string& password, ResultCallback callback)
{
    // This address is derived from the login base, unlike the others, which come straight from the
    // utility settings; without a base it is empty.
    sendLogin(login::buildAddress(addresses().testLogin,
                                  withChannel({{"&playerId=", std::to_string(playerId)}, {"&password=", password}}),
                                  Blanks::ToUnderscore),
              std::move(callback));
}

void ZAccountManager::accountRegister(const std::string& name, const std::string& password, const std::string& repeated,
                                      const std::string& email, ResultCallback callback)
{
    // Registration has its own callback slot, so it does not displace the callback of a login
    // under way.
    registerCallback_ = std::move(callback);
    engine::HttpRequest request;
    // Blanks are handled as in accountLogin, so that a name registered here is sent in the same
    // form when it logs in.
    request.url = login::buildAddress(
        utility().registerUrl,
        withChannel({{"&name=", name}, {"&password=", password}, {"&repassword=", repeated}, {"&email=", email}}),
        Blanks::ToUnderscore);
    send(std::move(request), &ZAccountManager::onRegisterReply);
}

void ZAccountManager::accountPwdChange(const std::string& name, const std::string& password,
                                       const std::string& newPassword, const std::string& repeated,
                                       ResultCallback callback)
{
    passwordCallback_ = std::move(callback);
    const auto fields = withChannel(
        {{"&name=", name}, {"&password=", password}, {"&newPassword=", newPassword}, {"&newPassword2=", repeated}},
        {{"accountId=", "0"}});
    engine::HttpRequest request;
    // The password change keeps its blanks: the server takes them as typed.
    request.url = login::buildAddress(utility().passwordChangeUrl, fields, Blanks::Kept);
    send(std::move(request), &ZAccountManager::onPasswordChangeReply);
}

void ZAccountManager::refreshServerList(int32_t kind, int64_t date, ServerListCallback callback)
{
    serverListCallback_ = std::move(callback);
    engine::HttpRequest request;
    // The added part starts with an ampersand, so the setting must already hold the beginning of
    // the query. Kind 1 with date 0 adds "&announcementInfo=1&announcementDate=0&showNoteInfo=1".
    // An empty setting stays an empty address instead of becoming a query without a host.
    request.url = utility().serverListUrl.empty()
                      ? std::string()
                      : utility().serverListUrl +
                            fmt::format("&announcementInfo={}&announcementDate={}&showNoteInfo=1", kind, date);
    send(std::move(request), &ZAccountManager::onServerInfoReply);
}

void ZAccountManager::preDownloadLoginHttp()
{
    auto* sdk = ZAnySdkManager::instance();
    const std::string sub = ZGameDevice::getSubChannel();
    engine::HttpRequest request;
    // Lists its fields itself instead of using withChannel, since it sends the device type alone
    // and not the full device keys. The uid is the session id on sub-channel "uc" and the user id
    // elsewhere.
    request.url = login::buildAddress(utility().preDownloadUrl,
                                      {{"channel=", sdk->getChannelId()},
                                       {"&subChannel=", sub},
                                       {"&deviceType=", ZGameDevice::getDeviceType()},
                                       {"&uid=", sub == "uc" ? sdk->getUCSid() : sdk->getUserId()}},
                                      Blanks::ToUnderscore);
    engine::log("preDownloadLoginHttp ========= {}", login::redactUrl(request.url));
    // The notice is only told; what it answers does not matter.
    send(std::move(request), nullptr);
}

void ZAccountManager::postHttpNowSDK()
{
    const std::string order = ZAnySdkManager::instance()->prePayNowSDK();
    // An unknown product has already been reported as a failed purchase; there is nothing to sign.
    if (order.empty())
        return;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = addresses().signing;
    // This address does not pass through buildAddress, so its blanks are replaced here. The body
    // is sent exactly as the order text was made.
    std::replace(request.url.begin(), request.url.end(), ' ', '_');
    request.headers = {kSigningHeader};
    request.body = order;
    engine::log("url=================={}", login::redactUrl(request.url));
    send(std::move(request), &ZAccountManager::onSigningReply);
}

// Sorts a failed exchange into two cases. No success and status 0 means that no answer came and
// gives the noReply text; a status such as 500 without success, or a foreign tag, gives the
// failedKey text. Handlers take an empty result as leave to read the body.
std::string ZAccountManager::transportFailure(const engine::HttpResponse& reply, const char* noReply,
                                              const char* failedKey)
{
    if (!reply.succeeded && reply.status == 0)
        return text(noReply);
    if (reply.tag != kRequestTag || !reply.succeeded)
        return text(failedKey);
    return {};
}

void ZAccountManager::onLoginReply(const engine::HttpResponse& reply)
{
    if (const std::string failure = transportFailure(reply, "lianwangcuowu", "dengluyichang"); !failure.empty())
        return report(loginCallback_, &failure);
    auto parsed = login::readLoginReply(reply.body);
    // A refusal by the server carries its own message, which is shown as it came.
    if (parsed.status != 0)
        return report(loginCallback_, &parsed.message);
    // A status of 0 is not enough: id 0 stands for no account, so such a reply counts as a
    // failure. Up to this point no field has been changed, and a failed login leaves the earlier
    // account data as it was.
    if (parsed.accountId == 0) {
        const std::string failure = text("dengluyichang");
        return report(loginCallback_, &failure);
    }
    accountId = parsed.accountId;
    accountName = parsed.name;
    accountPassword = parsed.password;
    firstLoginText = parsed.texts[0];
    secondLoginText = parsed.texts[1];
    thirdLoginText = parsed.texts[2];
    loginNumber = parsed.number;
    // The server list is optional in a login reply; without one the present list stays. It is put
    // in place before the report, so that the callback can already read it.
    if (parsed.servers)
        useServerList(std::move(*parsed.servers));
    report(loginCallback_, nullptr);
}

void ZAccountManager::onRegisterReply(const engine::HttpResponse& reply)
{
    if (const std::string failure = transportFailure(reply, "dengluyichang", "dengluyichang"); !failure.empty())
        return report(registerCallback_, &failure);
    auto parsed = login::readRegistrationReply(reply.body);
    if (parsed.status != 0)
        return report(registerCallback_, &parsed.message);
    if (parsed.accountId == 0) {
        const std::string failure = text("dengluyichang");
        return report(registerCallback_, &failure);
    }
    // Fills less than a login does: the id and the first two tokens. The name, password, third
    // token and login number keep their earlier values.
    accountId = parsed.accountId;
    firstLoginText = parsed.texts[0];
    secondLoginText = parsed.texts[1];
    report(registerCallback_, nullptr);
}

void ZAccountManager::onPasswordChangeReply(const engine::HttpResponse& reply)
{
    if (const std::string failure = transportFailure(reply, "lianjiecuowu", "lianjiecuowu"); !failure.empty())
        return report(passwordCallback_, &failure);
    // The reader returns a value only for a refusal, so an empty optional means that the password
    // was changed.
    if (const auto refusal = login::readPasswordChangeRefusal(reply.body))
        return report(passwordCallback_, &*refusal);
    report(passwordCallback_, nullptr);
}

void ZAccountManager::onServerInfoReply(const engine::HttpResponse& reply)
{
    if (reply.tag != kRequestTag) {
        engine::logError("login server tag error");
        return;
    }
    // On a failed reply the old list and announcements stay, and the stored callback is not run.
    if (!reply.succeeded) {
        engine::logError("response failed");
        engine::logError("error buffer: {}", reply.error);
        return;
    }
    const auto parsed = login::readServerInfoReply(reply.body);
    // Servers go first, because useAnnouncements runs the callback, which may then read the new
    // list.
    if (parsed.servers)
        useServerList(*parsed.servers);
    if (parsed.announcements)
        useAnnouncements(*parsed.announcements);
}

// Replaces both views of the list, then refreshes the recent servers from it. Those read from the
// account file have just an id; here they gain the host and port that currentServer needs.
void ZAccountManager::useServerList(std::vector<SAMServerInfo> servers)
{
    serverMap.clear();
    allServers.clear();
    for (auto& server : servers) {
        // Copied into the map before the move empties the record. If an id comes twice, the map
        // keeps the later record while allServers keeps both.
        serverMap[server.id] = server;
        allServers.push_back(std::move(server));
    }
    for (auto& recent : recentServers) {
        const auto known = serverMap.find(recent.id);
        if (known == serverMap.end()) {
            // Id 0 marks a recent server that the new list no longer names. With recent ids 5 and
            // 9 and a list holding just 5, the first gets its full record and the second gets id
            // 0.
            recent.id = 0;
            continue;
        }
        recent = known->second;
    }
}

void ZAccountManager::useAnnouncements(std::string_view text)
{
    auto parsed = login::readAnnouncements(text);
    // Compares for a difference, not for a later date, so an earlier date also replaces the items.
    // With an equal date the items already held stay.
    if (parsed.date != notes.date) {
        notes.date = parsed.date;
        notes.items = std::move(parsed.items);
    }
    // Runs even when the date is unchanged, so the caller learns that the refresh is done.
    if (serverListCallback_)
        serverListCallback_();
}

void ZAccountManager::onSigningReply(const engine::HttpResponse& reply)
{
    if (!reply.succeeded) {
        // The payment ends here, so the wait screen must be closed, or it would stay up. After a
        // success the signed text goes on to the payment, and the screen is not closed in this
        // method.
        ZLoginScreens::closeWait();
        engine::logError("ERROR BUFFER:{}", reply.error);
        return;
    }
    ZAnySdkManager::instance()->payNowSDK(reply.body);
}
