/*
 * Holds the current account, its login tokens and the recent servers, and hands them to the server
 * link through the ZLinkAccount methods. A login reply fills the fields, gameLogin packs them for
 * the link, clearFirstLoginToken drops the first token, and loginAgain starts a new login whose
 * reply fills them again. The front entry of savedAccounts and of recentServers is the latest one
 * used, so the two setters reorder these lists instead of appending to them.
 */
#include "login/account/ZAccountManager.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZGameDevice.h"

#include <algorithm>
#include <array>

namespace {

struct StateLook {
    const char* key;
    engine::Color colour;
};

constexpr engine::Color kGreen{0, 255, 18};

// The row order must follow EAMServerState, because stateLook takes the state minus one as the
// index: state 6 reads row 5, "yongji" in yellow. States 4 and 5 look the same, yet each needs its
// own row.
constexpr std::array<StateLook, 7> kStateLooks{{
    {"weihu", {183, 183, 183}},
    {"tuijian", kGreen},
    {"xinqu", kGreen},
    {"liuchang", kGreen},
    {"liuchang", kGreen},
    {"yongji", {255, 240, 0}},
    {"baoman", {255, 0, 0}},
}};

const StateLook* stateLook(int32_t state)
{
    // A state outside 1 to 7 gives null, which the two callers turn into an empty text and green.
    if (state < kServerMaintenance || state > kServerFull)
        return nullptr;
    return &kStateLooks[static_cast<size_t>(state - 1)];
}

}

ZAccountManager::ZAccountManager()
{
    // Loading comes before registering, so that the link gets an account that already has its
    // saved name, password and server ids.
    loadAccountFile();
    ZNetManager::instance()->setAccount(this);
}

ZAccountManager::~ZAccountManager()
{
    saveAccountFile();
    // Deregisters only while the link still points at this object, so that an account set there
    // later stays in place.
    if (auto* net = ZNetManager::existing(); net && net->account() == this)
        net->setAccount(nullptr);
}

std::string ZAccountManager::getServerStateStr(int32_t state)
{
    const auto* look = stateLook(state);
    return look ? ZStringManager::instance()->getStr(look->key) : std::string();
}

engine::Color ZAccountManager::getServerStateColor(int32_t state)
{
    const auto* look = stateLook(state);
    return look ? look->colour : kGreen;
}

const ZAccountManager::Addresses& ZAccountManager::addresses() const
{
    // Made anew whenever the base changes, so a test or a host may set the base after the manager exists.
    static Addresses made;
    static std::string madeFor = "\n";
    const std::string& base = ZUtility::instance()->loginBase();
    if (base != madeFor) {
        madeFor = base;
        made.testLogin = base.empty() ? std::string() : base + "ZLoginServer/SuperLogin?";
        made.signing = base.empty() ? std::string() : base + "ZLoginServer1/xianzai/Sign.jsp";
    }
    return made;
}

void ZAccountManager::setThisLoginAccountInfo(const SAMAccountInfo& account)
{
    const auto same = std::find_if(savedAccounts.begin(), savedAccounts.end(),
                                   [&](const SAMAccountInfo& saved) { return saved.name == account.name; });
    // The name is the key, so the old entry goes before the new one is put in front: [A, B, C]
    // with a login by C becomes [C, A, B], holding C's latest password.
    if (same != savedAccounts.end())
        savedAccounts.erase(same);
    savedAccounts.insert(savedAccounts.begin(), account);
    accountName = account.name;
    accountPassword = account.password;
}

void ZAccountManager::removeAccountInfo(const std::string& name)
{
    const auto same = std::find_if(savedAccounts.begin(), savedAccounts.end(),
                                   [&](const SAMAccountInfo& saved) { return saved.name == name; });
    if (same == savedAccounts.end())
        return;
    savedAccounts.erase(same);
    // Removing some other saved account must not disturb the current login.
    if (name != accountName)
        return;
    accountId = 0;
    accountName.clear();
    accountPassword.clear();
    firstLoginText.clear();
    secondLoginText.clear();
}

void ZAccountManager::setThisLoginServerInfo(const SAMServerInfo& server)
{
    if (recentServers.empty()) {
        recentServers.push_back(server);
        return;
    }
    if (recentServers.front().id == server.id)
        return;
    const SAMServerInfo previous = recentServers.front();
    // Grows a single entry to two and keeps the list at two: [5, 9] with server 7 becomes [7, 5],
    // and with server 9 it becomes [9, 5].
    recentServers.resize(2);
    recentServers[1] = previous;
    recentServers[0] = server;
}

ZGameLogin ZAccountManager::gameLogin() const
{
    const auto* utility = ZUtility::instance();
    ZGameLogin login;
    login.accountId = accountId;
    login.zoneId = loginNumber;
    login.tokens = {firstLoginText, secondLoginText, thirdLoginText};
    // Each version part must fit in 16 bits, or the cast changes its value.
    login.clientVersion = {static_cast<int16_t>(utility->versionMajor), static_cast<int16_t>(utility->versionMinor),
                           static_cast<int16_t>(utility->versionPatch)};
    return login;
}

std::optional<ZServerAddress> ZAccountManager::currentServer() const
{
    // A server read from the account file has no address until a server list names it.
    if (recentServers.empty() || recentServers.front().host.empty())
        return std::nullopt;
    return ZServerAddress{recentServers.front().host, recentServers.front().port};
}

void ZAccountManager::clearFirstLoginToken()
{
    firstLoginText.clear();
}

std::string ZAccountManager::channelId() const
{
    return ZAnySdkManager::instance()->getChannelId();
}

std::string ZAccountManager::subChannel() const
{
    return ZGameDevice::getSubChannel();
}

void ZAccountManager::loginAgain(ZLoginRoute route, LoginDone done)
{
    switch (route) {
    case ZLoginRoute::Framework: accountLoginAnysdk(std::move(done)); break;
    case ZLoginRoute::UC: accountLoginUCsdk(std::move(done)); break;
    case ZLoginRoute::ChannelFacade: ZQuDaoSdkManager::instance()->loginLoginServer(std::move(done)); break;
    // Needs no typing by the player: the name and password are those of the last login reply, or
    // of the saved account put in front.
    case ZLoginRoute::OwnAccount: accountLogin(accountName, accountPassword, std::move(done)); break;
    }
}
