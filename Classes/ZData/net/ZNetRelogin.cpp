// The network prompt's retry: sign in at the login server again, reconnect to the same game server, log in there.
#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "engine/core/Log.h"

ZLoginRoute reloginRoute(std::string_view channelId, std::string_view subChannel)
{
    if (channelId != "000000")
        return ZLoginRoute::Framework;
    if (subChannel == "uc")
        return ZLoginRoute::UC;
    if (subChannel == "ky")
        return ZLoginRoute::ChannelFacade;
    return ZLoginRoute::OwnAccount;
}

void ZNetManager::connectCallBack(engine::Node* /*sender*/)
{
    ZLinkScreens::removeNetPrompt();
    ZLinkScreens::openWait();
    if (!account_) {
        engine::logError("no account to sign in again with");
        accountLoginCallBack(nullptr);
        return;
    }
    account_->clearFirstLoginToken();
    account_->loginAgain(reloginRoute(account_->channelId(), account_->subChannel()),
                         {this, &ZNetManager::accountLoginCallBack});
}

void ZNetManager::accountLoginCallBack(const std::string* failure)
{
    if (failure) {
        ZLinkScreens::closeAllWaits();
        showNetPrompt();
        return;
    }
    // The recent list is empty when the very first login timed out: there is no server to go back to.
    const auto server = account_ ? account_->currentServer() : std::nullopt;
    if (!server) {
        clearConnectOkCallBack();
        ZLinkScreens::closeAllWaits();
        ZTimerManager::changeToLoginScene();
        return;
    }
    setConnectOkCallBack({this, &ZNetManager::sendLoginGameServer});
    if (!connect(server->host, server->port)) {
        clearConnectOkCallBack();
        showNetPrompt();
        ZLinkScreens::closeWait();
    }
}

void ZNetManager::sendLoginGameServer()
{
    // The login screens wait for the reply themselves; anywhere else the game carries on where it was.
    if (!ZLinkScreens::loginScreenShown())
        ZLinkScreens::closeWait();
    clearConnectOkCallBack();
    if (account_)
        sendMsg(account_->gameLogin().request());
}
