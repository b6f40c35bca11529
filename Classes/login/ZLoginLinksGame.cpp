/*
 * Connects the hooks of the sign-in screens to the managers that do the work: resource update,
 * accounts, channel SDKs, dialogs and notices. installServiceLinks fills one set of hooks in
 * groups and installs it whole, then gives the login screens their own smaller set. The hooks hold
 * no manager; they look it up at each call, so they read its current state. Sign-in results travel
 * back through relay, which fits the screens' plain functions to the target-bound callbacks of the
 * account manager.
 */
#include "login/ZLoginLinksGame.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/dialogs/exit/ZExitGamePrompt.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/ZLoginLinks.h"
#include "login/ZLoginScreens.h"
#include "login/ZLoginText.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/screens/ZLoginUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZGameDevice.h"
#include "login/update/ZResUpdateManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/notice/ZNoticeView.h"

#include <utility>

namespace {

using Links = ZLoginLinks;

constexpr int kNoticeBoardZ = 98;

/// The target that keeps the services' callbacks alive: the screens hand plain functions that guard their own
/// layers, so the services need a target that lives as long as the links.
class Relay : public engine::Object {
public:
    Relay() = default;
};

// Wraps a plain function in the target and function pair that the services expect. An empty done
// is accepted and simply not called.
ZAccountManager::ResultCallback relay(Links::LoginDone done)
{
    // One target serves all requests. The static reference holds it until the program ends, so the
    // raw pointer handed out below stays valid however late an answer comes.
    static const engine::Ref<Relay> target = engine::makeRef<Relay>();
    return {target.get(), [done = std::move(done)](const std::string* failure) {
                if (done)
                    done(failure);
            }};
}

ZAccountManager& accounts()
{
    return *ZAccountManager::instance();
}

ZResUpdateManager& update()
{
    return *ZResUpdateManager::instance();
}

Links::Server toLink(const SAMServerInfo& server)
{
    // Filled by position, so the order must match the fields of Links::Server: id, name, host,
    // port, state.
    return {server.id, server.name, server.host, server.port, server.state};
}

std::vector<Links::Server> toLinks(const std::vector<SAMServerInfo>& servers)
{
    std::vector<Links::Server> result;
    result.reserve(servers.size());
    for (const auto& server : servers)
        result.push_back(toLink(server));
    return result;
}

// The fields of the update manager are read and written directly, so a state set by a screen is at
// once the manager's own.
void addUpdateHooks(Links::Hooks& hooks)
{
    hooks.versionState = [] { return update().versionState; };
    hooks.setVersionState = [](int32_t state) { update().versionState = state; };
    hooks.newPackage = [] { return update().newPackage; };
    hooks.resState = [] { return update().resState; };
    hooks.setResState = [](int32_t state) { update().resState = state; };
    hooks.checkFlag = [] { return update().checkFlag ? 1 : 0; };
    // Braces forbid a narrowing conversion, so a field type that might not fit would fail to
    // compile.
    hooks.bytesLeft = [] { return int64_t{update().bytesLeft}; };
    hooks.sendNewPackRequest = [] { update().sendNewPackRequest(); };
    hooks.startCalcDownLoadFile = [] { update().startCalcDownLoadFile(); };
    hooks.startDownLoadFile = [] { update().startDownLoadFile(); };
    hooks.clearUpdateRes = [] { update().clearUpdateRes(); };
    hooks.reloadTables = [] {
        ZStaticTableManager::instance()->readAllTableAllRecord();
        ZBattleManager::instance()->initSkillBuffOnlyData();
    };
    hooks.downloadPackage = [](const std::string& address) { ZGameDevice::getDownloadApk(address); };
    hooks.downloadFraction = [] { return ZGameDevice::getDownloadPer(); };
}

// The sign-in screens' messages are the common dialog.
void openPrompt(Links::PromptType type, const std::string& text, engine::Color colour,
                engine::Callback<engine::Node*> ok, engine::Callback<engine::Node*> cancel)
{
    // Any type other than kPromptOkCancel gives the dialog with OK alone.
    const auto kind = type == Links::kPromptOkCancel ? ZPromptUI::OkCancel : ZPromptUI::OkOnly;
    // When no dialog could be opened, the text is dropped without a message.
    if (auto* prompt = ZPromptUI::openPromptUI(kind, std::move(ok), std::move(cancel)))
        prompt->addString(login::withLineMarks(text), colour);
}

void addAccountHooks(Links::Hooks& hooks)
{
    hooks.accountName = [] { return accounts().accountName; };
    hooks.password = [] { return accounts().accountPassword; };
    hooks.firstLoginText = [] { return accounts().firstLoginText; };
    // The servers are converted into new lists at each call, so the screens hold a snapshot that
    // later changes in the manager don't reach.
    hooks.allServers = [] { return toLinks(accounts().allServers); };
    hooks.recentServers = [] { return toLinks(accounts().recentServers); };
    hooks.setThisLoginServerInfo = [](const Links::Server& server) {
        // The reverse of toLink, again filled by position.
        accounts().setThisLoginServerInfo({server.id, server.name, server.host, server.port, server.state});
    };
    hooks.setThisLoginAccountInfo = [](const std::string& name, const std::string& password) {
        accounts().setThisLoginAccountInfo({name, password});
    };
    // Changes only the two fields in memory; writing the account file is the separate
    // saveAccountFile hook.
    hooks.setCurrentAccount = [](const std::string& name, const std::string& password) {
        accounts().accountName = name;
        accounts().accountPassword = password;
    };
    hooks.saveAccountFile = [] { accounts().saveAccountFile(); };
    hooks.clearFirstLoginText = [] { accounts().clearFirstLoginToken(); };
    hooks.suggestedName = [] { return accounts().suggestedRoleName; };
    hooks.setSuggestedName = [](const std::string& name) { accounts().suggestedRoleName = name; };
    hooks.accountLogin = [](const std::string& name, const std::string& password, Links::LoginDone done) {
        // The request can outlast the screen that made it, so the callback is bound to relay's
        // lasting target and not to the screen.
        accounts().accountLogin(name, password, relay(std::move(done)));
    };
    // Plain function pointers suffice here, as neither call needs the manager's instance.
    hooks.serverStateStr = &ZAccountManager::getServerStateStr;
    hooks.serverStateColor = &ZAccountManager::getServerStateColor;
    hooks.channelId = [] { return accounts().channelId(); };
    hooks.subChannel = [] { return accounts().subChannel(); };
    // The empty last argument means that no callback is passed; this hook gives the screen no word
    // of the answer.
    hooks.refreshServerList = [](int32_t kind, int64_t date) { accounts().refreshServerList(kind, date, {}); };
    hooks.savedAccounts = [] {
        std::vector<std::pair<std::string, std::string>> saved;
        // Keeps the manager's order, which the screens take as most recent first.
        for (const auto& account : accounts().savedAccounts)
            saved.emplace_back(account.name, account.password);
        return saved;
    };
    hooks.removeAccountInfo = [](const std::string& name) { accounts().removeAccountInfo(name); };
    hooks.accountRegister = [](const std::string& name, const std::string& password, const std::string& repeated,
                               const std::string& email, Links::LoginDone done) {
        accounts().accountRegister(name, password, repeated, email, relay(std::move(done)));
    };
    hooks.accountPwdChange = [](const std::string& name, const std::string& password, const std::string& newPassword,
                                const std::string& repeated, Links::LoginDone done) {
        accounts().accountPwdChange(name, password, newPassword, repeated, relay(std::move(done)));
    };
    hooks.openMainScene = [] { ZMainScene::scene(); };
}

// Three routes sign in at the login server through an SDK and pass the answer to done. The three
// login screen routes only open a screen, and done is not used for them.
void channelLogin(ZStartRoute route, Links::LoginDone done)
{
    auto* sdk = ZAnySdkManager::instance();
    switch (route) {
    case ZStartRoute::Framework: accounts().accountLoginAnysdk(relay(std::move(done))); break;
    case ZStartRoute::UC: accounts().accountLoginUCsdk(relay(std::move(done))); break;
    case ZStartRoute::ChannelFacade: ZQuDaoSdkManager::instance()->loginLoginServer(relay(std::move(done))); break;
    case ZStartRoute::FrameworkLoginScreen: sdk->sdkLogin(); break;
    case ZStartRoute::UCLoginScreen: sdk->loginUCSDK(); break;
    case ZStartRoute::ChannelFacadeLoginScreen: ZQuDaoSdkManager::instance()->login(); break;
    case ZStartRoute::UseStoredToken:
    case ZStartRoute::OwnAccount:
        // Both routes use the name and password the manager holds now, so these must be set before
        // the call.
        accounts().accountLogin(accounts().accountName, accounts().accountPassword, relay(std::move(done)));
        break;
    }
}

// The announcements meant for the login screen: all but those of the settings menu alone. Only kind, place, tag,
// title and body travel with the copy. The board shows only when one is left.
void showLoginNotices()
{
    std::vector<SPNoteItemInfo> shown;
    for (const auto& note : accounts().notes.items) {
        // With notices at places 0, 1 and 2, those at 0 and 2 are kept.
        if (note.place != 1)
            shown.push_back({note.kind, note.tag, note.title, note.body, 0, note.place, {}});
    }
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    // Checked before the board is created, so none is built without a notice to show or a scene to
    // hold it.
    if (shown.empty() || !scene)
        return;
    auto* board = ZNoticeView::create(shown);
    board->setPosition(director.winSize().center());
    scene->addChild(board, kNoticeBoardZ);
}

bool channelLoggedIn()
{
    const auto* sdk = ZAnySdkManager::instance();
    // The order decides. A channel id other than "000000" asks the framework, whatever the
    // sub-channel is; with "000000", the sub-channel "uc" asks the UC login and any other asks the
    // facade.
    if (accounts().channelId() != "000000")
        return sdk->isLogin();
    if (accounts().subChannel() == "uc")
        return sdk->isLoginUCSDK();
    return ZQuDaoSdkManager::instance()->channelLogin;
}

// These hooks follow the same choice of SDK as channelLoggedIn only where they call it;
// openFrameworkLogin and submitRoleData go straight to one SDK.
void addChannelHooks(Links::Hooks& hooks)
{
    hooks.channelLoggedIn = &channelLoggedIn;
    hooks.channelLogin = &channelLogin;
    hooks.openFrameworkLogin = [] { ZAnySdkManager::instance()->sdkLogin(); };
    hooks.submitRoleData = [] { ZAnySdkManager::instance()->submitExtendDataUCSDK(); };
    hooks.showNotices = &showLoginNotices;
}

}

namespace login {

// Has to run before the screens make their first call, since until then each hook is empty.
// Calling it again replaces both sets.
void installServiceLinks()
{
    Links::Hooks hooks;
    addUpdateHooks(hooks);
    addAccountHooks(hooks);
    addChannelHooks(hooks);
    hooks.openPrompt = &openPrompt;
    // Installed only once all groups are filled, because setHooks replaces the whole set and does
    // not merge.
    Links::setHooks(std::move(hooks));
    // A purchase's refusal, the framework's way out of the game and its logout, which signs in again on the login
    // screen.
    ZLoginScreens::setHooks({
        .promptDialog =
            [](const std::string& text, engine::Color colour) {
                // The text goes in as it is, without the line marks that openPrompt adds, and the
                // dialog gets no callbacks.
                if (auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkOnly))
                    prompt->addString(text, colour);
            },
        .exitGamePrompt = [] { ZExitGamePrompt::create(nullptr); },
        .reopenFrameworkLogin = [] { ZLoginUI::switchUser_ = true; },
    });
}

}
