/*
 * Forwards each static call of the sign-in screens to a std::function held in one shared set of
 * hooks. Most calls go through one helper that turns a missing hook into no action or a zero or
 * empty result. A few handle a missing hook themselves, with a log line, a default value or a
 * failure reported through the callback. setHooks has to run before the calls can reach real
 * services.
 */
#include "login/ZLoginLinks.h"

#include "ZUtility/ui/ZText.h"
#include "engine/core/Log.h"

#include <type_traits>

namespace {

// A function-local static is built on first use, so a call made before setHooks finds empty hooks
// rather than an unbuilt object.
ZLoginLinks::Hooks& installed()
{
    static ZLoginLinks::Hooks hooks;
    return hooks;
}

// Result is named by the caller and the other types are deduced. The void case needs its own
// branch because there is no void value to return when the hook is missing.
template <class Result, class Hook, class... Args>
Result call(const Hook& hook, Args&&... args)
{
    if constexpr (std::is_void_v<Result>) {
        if (hook)
            hook(std::forward<Args>(args)...);
    } else {
        if (!hook)
            return Result{};
        return hook(std::forward<Args>(args)...);
    }
}

}

// Replaces the whole set, so a hook left empty in the new one is gone even if it was set before.
void ZLoginLinks::setHooks(Hooks hooks)
{
    installed() = std::move(hooks);
}

// Returns a reference to the shared set, not a copy; a later setHooks changes what it shows.
const ZLoginLinks::Hooks& ZLoginLinks::hooks()
{
    return installed();
}

// Reads kVersionIdle without a hook, since that state is 0.
int32_t ZLoginLinks::versionState()
{
    return call<int32_t>(hooks().versionState);
}

void ZLoginLinks::setVersionState(int32_t state)
{
    call<void>(hooks().setVersionState, state);
}

bool ZLoginLinks::newPackage()
{
    return call<bool>(hooks().newPackage);
}

// Reads kResIdle without a hook.
int32_t ZLoginLinks::resState()
{
    return call<int32_t>(hooks().resState);
}

void ZLoginLinks::setResState(int32_t state)
{
    call<void>(hooks().setResState, state);
}

// Without a hook this reads 0, the same value as a failed check.
int32_t ZLoginLinks::checkFlag()
{
    return call<int32_t>(hooks().checkFlag);
}

int64_t ZLoginLinks::bytesLeft()
{
    return call<int64_t>(hooks().bytesLeft);
}

void ZLoginLinks::sendNewPackRequest()
{
    call<void>(hooks().sendNewPackRequest);
}

void ZLoginLinks::startCalcDownLoadFile()
{
    call<void>(hooks().startCalcDownLoadFile);
}

void ZLoginLinks::startDownLoadFile()
{
    call<void>(hooks().startDownLoadFile);
}

void ZLoginLinks::clearUpdateRes()
{
    call<void>(hooks().clearUpdateRes);
}

void ZLoginLinks::refreshServerList(int32_t kind, int64_t date)
{
    call<void>(hooks().refreshServerList, kind, date);
}

void ZLoginLinks::openPrompt(PromptType type, const std::string& text, engine::Color colour,
                             engine::Callback<engine::Node*> ok, engine::Callback<engine::Node*> cancel)
{
    if (!hooks().openPrompt) {
        // Without the dialogs the player would see nothing at all; the log at least says what went unshown.
        engine::logError("no message dialog to show: {}", text);
        return;
    }
    hooks().openPrompt(type, text, colour, std::move(ok), std::move(cancel));
}

void ZLoginLinks::reloadTables()
{
    call<void>(hooks().reloadTables);
}

std::string ZLoginLinks::accountName()
{
    return call<std::string>(hooks().accountName);
}

std::string ZLoginLinks::password()
{
    return call<std::string>(hooks().password);
}

std::string ZLoginLinks::firstLoginText()
{
    return call<std::string>(hooks().firstLoginText);
}

// The list comes back by value and is empty without a hook.
std::vector<ZLoginLinks::Server> ZLoginLinks::allServers()
{
    return call<std::vector<Server>>(hooks().allServers);
}

std::vector<ZLoginLinks::Server> ZLoginLinks::recentServers()
{
    return call<std::vector<Server>>(hooks().recentServers);
}

void ZLoginLinks::setThisLoginServerInfo(const Server& server)
{
    call<void>(hooks().setThisLoginServerInfo, server);
}

void ZLoginLinks::setThisLoginAccountInfo(const std::string& name, const std::string& password)
{
    call<void>(hooks().setThisLoginAccountInfo, name, password);
}

void ZLoginLinks::saveAccountFile()
{
    call<void>(hooks().saveAccountFile);
}

void ZLoginLinks::clearFirstLoginText()
{
    call<void>(hooks().clearFirstLoginText);
}

std::string ZLoginLinks::suggestedName()
{
    return call<std::string>(hooks().suggestedName);
}

void ZLoginLinks::setSuggestedName(const std::string& name)
{
    call<void>(hooks().setSuggestedName, name);
}

// Without a hook, done runs before this method returns, so the caller must be ready for an
// immediate answer. It must also be set, because calling an empty std::function throws.
void ZLoginLinks::accountLogin(const std::string& name, const std::string& password, LoginDone done)
{
    if (!hooks().accountLogin) {
        const std::string failure = ui::text("lianwangcuowu");
        // The text is a local, so its pointer is good only during the call; a receiver that needs
        // it later must copy it.
        done(&failure);
        return;
    }
    hooks().accountLogin(name, password, std::move(done));
}

std::string ZLoginLinks::serverStateStr(int32_t state)
{
    return call<std::string>(hooks().serverStateStr, state);
}

// Bypasses the helper because the fallback is white rather than a default-built colour.
engine::Color ZLoginLinks::serverStateColor(int32_t state)
{
    return hooks().serverStateColor ? hooks().serverStateColor(state) : engine::kWhite;
}

// The fallback is a real value, not an empty text, so callers can compare it as they would an
// answer from the hook.
std::string ZLoginLinks::channelId()
{
    return hooks().channelId ? hooks().channelId() : "000000";
}

std::string ZLoginLinks::subChannel()
{
    return hooks().subChannel ? hooks().subChannel() : "uc";
}

void ZLoginLinks::openMainScene()
{
    if (!hooks().openMainScene) {
        engine::logError("no main scene to open");
        return;
    }
    hooks().openMainScene();
}

// Reads false without a hook, so the player counts as not signed in.
bool ZLoginLinks::channelLoggedIn()
{
    return call<bool>(hooks().channelLoggedIn);
}

void ZLoginLinks::channelLogin(ZStartRoute route, LoginDone done)
{
    if (!hooks().channelLogin) {
        engine::logError("no channel SDK to sign in with");
        return;
    }
    hooks().channelLogin(route, std::move(done));
}

void ZLoginLinks::openFrameworkLogin()
{
    call<void>(hooks().openFrameworkLogin);
}

void ZLoginLinks::submitRoleData()
{
    call<void>(hooks().submitRoleData);
}

void ZLoginLinks::showNotices()
{
    call<void>(hooks().showNotices);
}

void ZLoginLinks::downloadPackage(const std::string& url)
{
    call<void>(hooks().downloadPackage, url);
}

// Empty without a hook, not "0", so a caller that parses the text must allow for that.
std::string ZLoginLinks::downloadFraction()
{
    return call<std::string>(hooks().downloadFraction);
}

std::vector<std::pair<std::string, std::string>> ZLoginLinks::savedAccounts()
{
    return call<std::vector<std::pair<std::string, std::string>>>(hooks().savedAccounts);
}

void ZLoginLinks::removeAccountInfo(const std::string& name)
{
    call<void>(hooks().removeAccountInfo, name);
}

void ZLoginLinks::setCurrentAccount(const std::string& name, const std::string& password)
{
    call<void>(hooks().setCurrentAccount, name, password);
}

namespace {

// Shared by the two account requests below; like accountLogin, it reports the connection error at
// once through a pointer valid only during the call.
void failWithoutService(const ZLoginLinks::LoginDone& done)
{
    const std::string failure = ui::text("lianwangcuowu");
    done(&failure);
}

}

void ZLoginLinks::accountRegister(const std::string& name, const std::string& password, const std::string& confirmation,
                                  const std::string& email, LoginDone done)
{
    // Returning the helper's void result reports the failure and leaves in one statement.
    if (!hooks().accountRegister)
        return failWithoutService(done);
    hooks().accountRegister(name, password, confirmation, email, std::move(done));
}

void ZLoginLinks::accountPwdChange(const std::string& name, const std::string& oldPassword,
                                   const std::string& newPassword, const std::string& confirmation, LoginDone done)
{
    if (!hooks().accountPwdChange)
        return failWithoutService(done);
    hooks().accountPwdChange(name, oldPassword, newPassword, confirmation, std::move(done));
}
