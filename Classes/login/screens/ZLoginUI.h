// The login scene: the client version, the own account where the channel has one, the chosen game server with its
// state, and the start button that signs in, connects to the game server and sends the game login.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "login/ZLoginLinks.h"

#include <string>

class ZButton;
namespace engine {
class Label;
class Sprite;
}

/// `loggedIn` is what the framework, the UC channel or the facade reports, whichever the channel uses.
ZStartRoute startRoute(const std::string& channelId, const std::string& subChannel, size_t firstTextBytes,
                       bool loggedIn);
/// Channels whose players sign in with an own account on the login server see the account button.
bool usesOwnAccounts(const std::string& channelId, const std::string& subChannel);

class ZLoginUI : public engine::Layer {
public:
    static constexpr int kZ = 96;
    static constexpr int kTag = 96;

    static engine::Scene* scene();
    static ZLoginUI* create();

    /// Set by the framework's account switch, to open its login when the scene is next entered.
    static inline bool switchUser_ = false;

    void startGameCallBack(engine::Node* sender);
    void accountLoginCallBack(const std::string* failure);
    void sendLoginGameServer();
    void loginGameServerMsgFunc(ZByteBuffer* reply);
    void createPlayerMsgFunc(ZByteBuffer* reply);
    /// The receivers that the network manager calls, with the layer that registered them.
    static void S_loginGameServerMsgFunc(ZLoginUI* target, ZByteBuffer* reply);
    static void S_createPlayerMsgFunc(ZLoginUI* target, ZByteBuffer* push);
    void accountCallBack(engine::Node* sender);
    void refreshShowAccountName();
    void serverCallBack(engine::Node* sender);
    void setGameServerInfo(engine::Node* sender, const ZLoginLinks::Server* server);
    void requestServerListInfoUpdate(float dt);
    void requestScheduleCallBack(float dt);
    void refreshUserLoginServerRecentUI();
    void playFireAnimate(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

    const ZLoginLinks::Server& chosenServer() const { return server_; }
    ZButton* startButton() const { return startButton_; }
    void removeServerList();
    void removeAccountDialog();

protected:
    void onEnter() override;
    void onExit() override;
    ~ZLoginUI() override;

private:
    bool init();
    void addAccountButton();
    void addServerButton();
    void addLogoAnimation();
    /// The channel's own login screen, where the channel settings ask for one on entering.
    void openChannelOnEnter();
    void signIn();
    void showText(const std::string& text, engine::Color colour = engine::kWhite);
    void rememberLogin();

    engine::Ref<engine::Node> accountDialog_;
    engine::Label* accountLabel_ = nullptr;
    ZLoginLinks::Server server_;
    engine::Label* serverNameLabel_ = nullptr;
    engine::Label* serverStateLabel_ = nullptr;
    ZButton* startButton_ = nullptr;
    engine::Ref<engine::Node> serverList_;
    engine::Node* serverLine_ = nullptr;
    bool logoAdded_ = false;
    bool fireAdded_ = false;
};
