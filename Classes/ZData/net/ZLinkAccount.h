// What the server link needs from the account side: the game login's data, the server to reconnect to, a new sign-in.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

/// How the client signed in at the login server, and so how a reconnect signs in again.
enum class ZLoginRoute { Framework, UC, ChannelFacade, OwnAccount };

/// The channel id is "000000" while the channel framework is off; otherwise the sub channel decides.
ZLoginRoute reloginRoute(std::string_view channelId, std::string_view subChannel);

struct ZServerAddress {
    std::string host;
    int32_t port = 0;
};

/// Implemented by the account manager, which registers itself with `ZNetManager::setAccount` and withdraws before it
/// dies. Everything runs on the main thread.
class ZLinkAccount {
public:
    /// Called with the failure text, or null after a successful sign-in.
    using LoginDone = engine::Callback<const std::string*>;

    virtual ~ZLinkAccount() = default;

    /// Account id, zone and tokens as the login server's last reply gave them, with the client version.
    virtual ZGameLogin gameLogin() const = 0;
    /// The first recent server, which is the one of the current login; none while the recent list is empty.
    virtual std::optional<ZServerAddress> currentServer() const = 0;
    virtual void clearFirstLoginToken() = 0;
    virtual std::string channelId() const = 0;
    virtual std::string subChannel() const = 0;
    /// Signs in at the login server again, the own-account route with the stored name and password. `done` may come
    /// later or at once, before this returns.
    virtual void loginAgain(ZLoginRoute route, LoginDone done) = 0;
};
