/*
 * Plugs a test's own object in as the services behind ZLoginLinks. The hooks work on the
 * StandInLogin fields through the captured this, so a test steers the screens by setting fields
 * and reads what they asked for from the counters and lists. Registration, password change and
 * login answer inside the call, with no waiting. The constructor installs the hooks and the
 * destructor takes them out, so the object must outlive their use.
 */
#include "tests/login/support/StandInLogin.h"

#include "tests/support/game/Player.h"

namespace login_test {

StandInLogin::StandInLogin()
{
    ZLoginLinks::Hooks hooks;
    hooks.versionState = [this] { return versionState; };
    hooks.setVersionState = [this](int32_t state) { versionState = state; };
    hooks.newPackage = [this] { return newPackage; };
    hooks.resState = [this] { return resState; };
    hooks.setResState = [this](int32_t state) { resState = state; };
    hooks.checkFlag = [this] { return checkFlag; };
    hooks.sendNewPackRequest = [this] {
        ++versionRequests;
        versionState = ZLoginLinks::kVersionSent;
    };
    // Counts each call, but only an idle state moves on to the brief list; another state that the
    // test has set stays.
    hooks.startCalcDownLoadFile = [this] {
        ++resourceChecks;
        if (resState == ZLoginLinks::kResIdle)
            resState = ZLoginLinks::kResBriefList;
    };
    hooks.bytesLeft = [this] { return bytesLeft; };
    hooks.startDownLoadFile = [this] {
        ++downloads;
        resState = ZLoginLinks::kResFetching;
    };
    hooks.reloadTables = [this] { ++tableReloads; };
    hooks.downloadPackage = [this](const std::string& url) { packageDownloads.push_back(url); };
    hooks.downloadFraction = [this] { return downloadFraction; };
    hooks.savedAccounts = [this] { return saved; };
    // Drops each saved entry with this name; accountName and password stay as they are.
    hooks.removeAccountInfo = [this](const std::string& name) {
        std::erase_if(saved, [&](const auto& account) { return account.first == name; });
    };
    hooks.setCurrentAccount = [this](const std::string& name, const std::string& word) {
        accountName = name;
        password = word;
    };
    // The name is recorded even when the answer is a refusal. The callback gets null when the
    // refusal field is empty, and otherwise a pointer to that field.
    hooks.accountRegister = [this](const std::string& name, const std::string&, const std::string&, const std::string&,
                                   ZLoginLinks::LoginDone done) {
        registered.push_back(name);
        done(refusal.empty() ? nullptr : &refusal);
    };
    hooks.accountPwdChange = [this](const std::string&, const std::string&, const std::string&, const std::string&,
                                    ZLoginLinks::LoginDone done) {
        ++passwordChanges;
        done(refusal.empty() ? nullptr : &refusal);
    };
    hooks.refreshServerList = [this](int32_t kind, int64_t date) { serverListRequests.emplace_back(kind, date); };
    // Texts and ok callbacks are stored in step, so promptOks[i] belongs to prompts[i] and a test
    // can press ok later. The second callback is dropped.
    hooks.openPrompt = [this](ZLoginLinks::PromptType, const std::string& text, engine::Color,
                              engine::Callback<engine::Node*> ok, engine::Callback<engine::Node*>) {
        prompts.push_back(text);
        promptOks.push_back(std::move(ok));
    };
    hooks.accountName = [this] { return accountName; };
    hooks.password = [this] { return password; };
    hooks.firstLoginText = [this] { return firstLoginText; };
    hooks.allServers = [this] { return servers; };
    hooks.recentServers = [this] { return recent; };
    hooks.setThisLoginServerInfo = [this](const ZLoginLinks::Server& server) { recorded.push_back(server); };
    hooks.suggestedName = [this] { return suggestedName; };
    hooks.setSuggestedName = [this](const std::string& name) { suggestedName = name; };
    // Refuses each login, whatever the refusal field holds. The text is a local, so a callback
    // that needs it later must copy it.
    hooks.accountLogin = [this](const std::string&, const std::string&, ZLoginLinks::LoginDone done) {
        ++logins;
        const std::string refused = "Wrong password";
        done(&refused);
    };
    hooks.serverStateStr = [](int32_t state) { return state == 1 ? std::string("Closed") : std::string("Smooth"); };
    hooks.channelId = [this] { return channelId; };
    hooks.subChannel = [this] { return subChannel; };
    hooks.openMainScene = [this] { ++mainScenes; };
    hooks.channelLoggedIn = [this] { return channelLoggedIn; };
    // Records the route and never calls the done callback.
    hooks.channelLogin = [this](ZStartRoute route, ZLoginLinks::LoginDone) { channelLogins.push_back(route); };
    ZLoginLinks::setHooks(hooks);
    // The game plugs its own services in when it launches; a player launched after this stand-in gets it back.
    support::Player::afterLaunch([hooks] { ZLoginLinks::setHooks(hooks); });
}

StandInLogin::~StandInLogin()
{
    // The launch step is cleared as well as the hooks: its copy captures this, and a later launch
    // would put it back after the object is gone.
    support::Player::afterLaunch({});
    ZLoginLinks::setHooks({});
}

}
