/*
 * Takes the player from the start button to the main scene or the cut-scene. startGameCallBack
 * checks server_, signIn picks a route with startRoute, accountLoginCallBack connects to the
 * server, sendLoginGameServer sends the login, and one of two message receivers handles the
 * answer. The wait screen that signIn may open is closed by a failed sign-in or connection, or by
 * that answer. server_ is the shared state: the recent servers, the popup and the periodic refresh
 * write it, and the connection takes host and port from it.
 */
#include "login/screens/ZLoginUI.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "login/screens/ZLoginScreens.h"

namespace {

constexpr ElementId kBackground{146000};
constexpr ElementId kAccountButton{142001};
constexpr ElementId kServerButton{142002};
constexpr ElementId kAccountName{142003};
constexpr ElementId kServerName{142005};
constexpr ElementId kServerState{142006};
constexpr ElementId kChooseServer{142007};
constexpr ElementId kStartButton{142008};
constexpr ElementId kVersion{142011};

// The other answer to the game login besides kGameLoginReplyMsg; createPlayerMsgFunc handles it.
constexpr ZNetMsg kCreatePlayerPush{2, 5};
constexpr const char* kSheet = "pic/loginUI.plist";
constexpr const char* kLogoAnimation = "ea/logo.ExportJson,100";
constexpr const char* kFireAnimation = "ea/HYwenzi.ExportJson,100";
constexpr float kRefreshSeconds = 30.0f;
// The time that refreshServerList gets before the server line is rebuilt. It is shorter than
// kRefreshSeconds, so a rebuild runs before the next request goes out.
constexpr float kRebuildDelay = 10.0f;
constexpr engine::Color kConnectFailed{255, 0, 0};

std::string accountText()
{
    // A name of two bytes or fewer counts as no account: "ab" gives the fixed text, "abc" is shown
    // itself.
    const std::string name = ZLoginLinks::accountName();
    return name.size() > 2 ? name : ui::text("dianjidengluzhuce");
}

}

// Channel 000000 has own accounts unless its sub channel is uc or ky; other channels have them
// just for sub channel ab. So 000000 with ab gives true, and 000123 with uc gives false.
bool usesOwnAccounts(const std::string& channelId, const std::string& subChannel)
{
    if (channelId != "000000")
        return subChannel == "ab";
    return subChannel != "uc" && subChannel != "ky";
}

// Own accounts are settled first and ignore loggedIn: with firstTextBytes 2 the route is
// OwnAccount, with 3 it is UseStoredToken. The other routes ignore firstTextBytes. Channel 000123
// with uc and a login gives Framework, while 000000 with uc and no login gives UCLoginScreen.
ZStartRoute startRoute(const std::string& channelId, const std::string& subChannel, size_t firstTextBytes,
                       bool loggedIn)
{
    // A token of more than two bytes is one that the last login or a registration left unused.
    const bool ownAccount = usesOwnAccounts(channelId, subChannel);
    if (ownAccount)
        return firstTextBytes > 2 ? ZStartRoute::UseStoredToken : ZStartRoute::OwnAccount;
    if (channelId != "000000")
        return loggedIn ? ZStartRoute::Framework : ZStartRoute::FrameworkLoginScreen;
    if (subChannel == "uc")
        return loggedIn ? ZStartRoute::UC : ZStartRoute::UCLoginScreen;
    // Just channel 000000 with sub channel ky gets this far, as usesOwnAccounts and the uc test
    // have taken the rest.
    return loggedIn ? ZStartRoute::ChannelFacade : ZStartRoute::ChannelFacadeLoginScreen;
}

engine::Scene* ZLoginUI::scene()
{
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) {
        const auto* utility = ZUtility::instance();
        // The layer's origin goes to the middle of the design area, so {0, 0} in the layer, where
        // init puts the background, is the centre of the screen.
        layer->setPosition({utility->designWidth / 2, utility->designHeight / 2});
        scene->addChild(layer, kZ, kTag);
    }
    ZTouchEffectNode::addTouchEffect(scene);
    return scene;
}

// Gives null when init fails; scene then returns a scene without the login layer.
ZLoginUI* ZLoginUI::create()
{
    auto* layer = engine::make<ZLoginUI>();
    return layer->init() ? layer : nullptr;
}

ZLoginUI::~ZLoginUI()
{
    // The manager can be absent by now, and then there is nothing to give back. The two flags
    // limit the removal to the animations that this layer did add.
    auto* sprites = ZSpriteManager::existing();
    if (!sprites)
        return;
    if (logoAdded_)
        sprites->removeRoleArmatureRes(kLogoAnimation, true);
    if (fireAdded_)
        sprites->removeRoleArmatureRes(kFireAnimation, true);
}

bool ZLoginUI::init()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    // The first recent server is preselected. Without one server_ stays blank, and the refresh in
    // addServerButton may still pick a recommended server.
    const auto recent = ZLoginLinks::recentServers();
    if (!recent.empty())
        server_ = recent.front();
    ui::addSprite(*this, kBackground, "luBigBg.png", ui::Fit::Stretch)->setPosition({0, 0});
    const auto* utility = ZUtility::instance();
    ui::addLabel(*this, kVersion,
                 ui::format("Version %d.%d.%d", utility->versionMajor, utility->versionMinor, utility->versionPatch),
                 {.size = 24, .color = {255, 186, 0}, .anchor = {0, 0.5f}});
    addAccountButton();
    addServerButton();
    startButton_ = ui::addButton(*this, kStartButton, ButtonType::StartGame, {this, &ZLoginUI::startGameCallBack});
    startButton_->setName("loginStart");
    utility->addScreenSideSprite(this, 94, 94);
    return true;
}

// The button and its label are made on every channel and merely hidden where own accounts do not
// apply, so accountLabel_ is set whenever refreshShowAccountName uses it.
void ZLoginUI::addAccountButton()
{
    auto* face = engine::Sprite::create();
    accountLabel_ = ui::addLabel(*face, kAccountName, accountText(), {.size = 22});
    auto* background = ZSpriteManager::instance()->spriteFromPlistFile("luInputBg.png");
    auto* button = ZButton::create(ui::point(kAccountButton), ui::size(kAccountButton), background, face,
                                   {this, &ZLoginUI::accountCallBack}, ui::kScreenPriority);
    button->setName("loginAccount");
    addChild(button);
    // Hidden buttons take no touches, so the channels without own accounts cannot open the dialog.
    const bool visible = usesOwnAccounts(ZLoginLinks::channelId(), ZLoginLinks::subChannel());
    button->setVisible(visible);
    accountLabel_->setVisible(visible);
}

void ZLoginUI::addServerButton()
{
    // Must be set before the refresh, which returns at once while serverLine_ is null and would
    // leave the button without its labels.
    serverLine_ = engine::Sprite::create();
    refreshUserLoginServerRecentUI();
    auto* background = ZSpriteManager::instance()->spriteFromPlistFile("luInputBg.png");
    auto* button = ZButton::create(ui::point(kServerButton), ui::size(kServerButton), background, serverLine_,
                                   {this, &ZLoginUI::serverCallBack}, ui::kScreenPriority);
    button->setName("loginServer");
    addChild(button);
}

void ZLoginUI::onEnter()
{
    openChannelOnEnter();
    schedule(&ZLoginUI::requestServerListInfoUpdate, kRefreshSeconds);
    if (ZUtility::instance()->musicOn)
        engine::audio::playMusic("music/background_home.mp3", true);
    auto* net = ZNetManager::instance();
    // Both receivers last only while the layer is on stage: onExit removes them by the same ids. A
    // receiver added here needs its removal there, or it would keep pointing at a layer that has
    // left.
    net->addNetMsgFunc(kGameLoginReplyMsg.id(),
                       {this, [this](ZByteBuffer* reply) { S_loginGameServerMsgFunc(this, reply); }});
    net->addNetMsgFunc(kCreatePlayerPush.id(),
                       {this, [this](ZByteBuffer* push) { S_createPlayerMsgFunc(this, push); }});
    engine::Layer::onEnter();
    addLogoAnimation();
    ZLoginLinks::showNotices();
    // The flag is static and outlives the layer, so it is cleared here; otherwise each later entry
    // would open the framework login again.
    if (switchUser_) {
        switchUser_ = false;
        ZLoginLinks::openFrameworkLogin();
    }
}

void ZLoginUI::openChannelOnEnter()
{
    // No callback is passed below, so a sign-in made on entering does not lead on to
    // accountLoginCallBack. The player still presses start, and signIn then asks channelLoggedIn
    // afresh.
    if (ZLoginLinks::channelId() != "000000")
        return;
    // The UC channel signs in through its own screen, which opens with ours unless it already has a login. The
    // channel facade of the other sub channels is made when it is first asked.
    if (ZLoginLinks::subChannel() == "uc" && !ZLoginLinks::channelLoggedIn())
        ZLoginLinks::channelLogin(ZStartRoute::UCLoginScreen, nullptr);
}

void ZLoginUI::S_loginGameServerMsgFunc(ZLoginUI* target, ZByteBuffer* reply)
{
    if (target)
        target->loginGameServerMsgFunc(reply);
}

void ZLoginUI::S_createPlayerMsgFunc(ZLoginUI* target, ZByteBuffer* push)
{
    if (target)
        target->createPlayerMsgFunc(push);
}

void ZLoginUI::onExit()
{
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kGameLoginReplyMsg.id());
    net->removeNetMsgFunc(kCreatePlayerPush.id());
    unschedule(&ZLoginUI::requestServerListInfoUpdate);
    engine::Layer::onExit();
}

// A layer can enter the stage more than once, and logoAdded_ keeps it from getting a second logo.
// If the animation cannot be made the flag stays false, and the next entry tries again.
void ZLoginUI::addLogoAnimation()
{
    if (logoAdded_)
        return;
    auto* logo = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kLogoAnimation, 1.0f, engine::kWhite);
    if (!logo)
        return;
    logoAdded_ = true;
    addChild(logo);
    // The handler is set before play, so that it is in place for the whole movement.
    logo->animation().setMovementHandler({this, &ZLoginUI::playFireAnimate});
    logo->animation().play("logo");
}

// The logo must not loop: each completion adds the fire lettering.
void ZLoginUI::playFireAnimate(engine::Armature* armature, engine::MovementEvent event, const std::string&)
{
    if (event != engine::MovementEvent::Complete && event != engine::MovementEvent::LoopComplete)
        return;
    auto* fire = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kFireAnimation, 1.0f, engine::kWhite);
    if (!fire)
        return;
    fireAdded_ = true;
    // The lettering is placed from the logo's position: a logo at {0, 0} puts it at {-1, 0.5}.
    const auto at = armature->position();
    fire->setPosition({at.x - 1, at.y + 0.5f});
    addChild(fire);
    fire->animation().play("HYwenzi");
}

void ZLoginUI::showText(const std::string& text, engine::Color colour)
{
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOk, text, colour);
}

void ZLoginUI::startGameCallBack(engine::Node* /*sender*/)
{
    // An empty host means that no server is chosen yet. This test and the one for state 1 come
    // before signIn, so neither case opens the wait screen or starts a login.
    if (server_.host.empty()) {
        showText(ui::text("qxzfuw"));
        return;
    }
    if (server_.state == 1) {
        // Kept for every later press too, as the player has been told.
        startButton_->normalClickSound = false;
        showText(ui::text("xtzzwhqnxdd"));
        return;
    }
    signIn();
}

void ZLoginUI::signIn()
{
    const std::string channel = ZLoginLinks::channelId();
    const std::string sub = ZLoginLinks::subChannel();
    // Worked out anew at each press, because the stored token and the channel's login can change
    // between two presses.
    const auto route = startRoute(channel, sub, ZLoginLinks::firstLoginText().size(), ZLoginLinks::channelLoggedIn());
    switch (route) {
    case ZStartRoute::UseStoredToken:
        ZLinkScreens::openWait();
        // The stored token takes the place of an account login, so the flow goes on as if that
        // login had just succeeded.
        accountLoginCallBack(nullptr);
        return;
    case ZStartRoute::OwnAccount:
        ZLinkScreens::openWait();
        // The answer can arrive after the layer has been destroyed. The weak reference then gives
        // null and the answer is dropped, where a captured this would dangle. The channel login
        // below does the same.
        ZLoginLinks::accountLogin(ZLoginLinks::accountName(), ZLoginLinks::password(),
                                  [self = engine::Weak<ZLoginUI>(this)](const std::string* failure) {
                                      if (auto* layer = self.get())
                                          layer->accountLoginCallBack(failure);
                                  });
        return;
    default:
        // The screens of the channels' own logins come back through the channel, not here.
        if (route == ZStartRoute::Framework || route == ZStartRoute::UC || route == ZStartRoute::ChannelFacade)
            ZLinkScreens::openWait();
        ZLoginLinks::channelLogin(route, [self = engine::Weak<ZLoginUI>(this)](const std::string* failure) {
            if (auto* layer = self.get())
                layer->accountLoginCallBack(failure);
        });
    }
}

// A null failure means success; otherwise it points to the text to show. When connect succeeds the
// wait screen stays open on purpose, as the game server has yet to answer: loginGameServerMsgFunc
// or createPlayerMsgFunc closes it.
void ZLoginUI::accountLoginCallBack(const std::string* failure)
{
    if (failure) {
        ZLinkScreens::closeWait();
        showText(*failure);
        return;
    }
    auto* net = ZNetManager::instance();
    // Set before connect, so that it is in place however soon the connection is made.
    net->setConnectOkCallBack({this, &ZLoginUI::sendLoginGameServer});
    if (net->connect(server_.host, server_.port))
        return;
    ZLoginLinks::setThisLoginServerInfo(server_);
    ZLinkScreens::closeWait();
    // Taken back after a failed connect, so that a connection made later for another reason does
    // not send this login.
    net->clearConnectOkCallBack();
    showText(ui::text("jyqdwltchcs"), kConnectFailed);
}

void ZLoginUI::sendLoginGameServer()
{
    auto* net = ZNetManager::instance();
    // Meant for one connection: left in place, it would send the game login again at the next
    // connect.
    net->clearConnectOkCallBack();
    if (!net->account()) {
        engine::logError("no account to log in to the game server with");
        return;
    }
    net->sendMsg(net->account()->gameLogin().request());
}

// Both good answers come through here before the scene changes. The save stands last, after the
// server and the account have been set.
void ZLoginUI::rememberLogin()
{
    ZLoginLinks::setThisLoginServerInfo(server_);
    ZLoginLinks::setThisLoginAccountInfo(ZLoginLinks::accountName(), ZLoginLinks::password());
    ZLoginLinks::saveAccountFile();
}

void ZLoginUI::loginGameServerMsgFunc(ZByteBuffer* reply)
{
    ZLinkScreens::closeWait();
    // The reply starts with a status, where 0 is success; for other values the text to show
    // follows. The buffer is read in order, so the status has to be taken first.
    if (reply->readInt() != 0) {
        showText(reply->readStringFromServer());
        return;
    }
    rememberLogin();
    // If this text stayed, its size would remain above two bytes and startRoute would choose
    // UseStoredToken again at the next start.
    ZLoginLinks::clearFirstLoginText();
    if (ZLoginLinks::channelId() == "000000" && ZLoginLinks::subChannel() == "uc")
        ZLoginLinks::submitRoleData();
    ZLoginLinks::openMainScene();
}

void ZLoginUI::createPlayerMsgFunc(ZByteBuffer* reply)
{
    ZLinkScreens::closeWait();
    const int32_t status = reply->readInt();
    // Here the text follows in both cases, so it is read before the status is tested: with status
    // 0 it is the suggested name, otherwise the message to show.
    const std::string text = reply->readStringFromServer();
    if (status != 0) {
        showText(text);
        return;
    }
    ZLoginLinks::setSuggestedName(text);
    rememberLogin();
    login::openCutScene();
}

void ZLoginUI::accountCallBack(engine::Node* /*sender*/)
{
    // The reference doubles as the open flag: further presses do nothing until removeAccountDialog
    // clears it. serverList_ works the same way for the server popup.
    if (accountDialog_)
        return;
    accountDialog_ = login::createAccountDialog(*this);
    if (accountDialog_)
        addChild(accountDialog_.get(), 1);
}

void ZLoginUI::removeAccountDialog()
{
    if (accountDialog_)
        accountDialog_->removeFromParent();
    accountDialog_ = nullptr;
}

void ZLoginUI::refreshShowAccountName()
{
    accountLabel_->setString(accountText());
}

void ZLoginUI::serverCallBack(engine::Node* /*sender*/)
{
    if (serverList_)
        return;
    serverList_ = login::createServerList(*this);
    if (serverList_)
        addChild(serverList_.get(), 1);
}

void ZLoginUI::removeServerList()
{
    // The reference held here keeps the popup alive until it has left its parent. Without an open
    // popup the call does nothing.
    if (serverList_)
        serverList_->removeFromParent();
    serverList_ = nullptr;
}

// Receives the choice from a row or a recent server of the popup. The pointer leads into the
// popup's own data, so it must be copied to server_ before removeServerList lets the popup go. A
// null server just closes the popup.
void ZLoginUI::setGameServerInfo(engine::Node* /*sender*/, const ZLoginLinks::Server* server)
{
    if (server) {
        server_ = *server;
        const auto colour = ZLoginLinks::serverStateColor(server_.state);
        if (serverStateLabel_) {
            serverStateLabel_->setString(ZLoginLinks::serverStateStr(server_.state));
            serverStateLabel_->setColor(colour);
        }
        if (serverNameLabel_) {
            serverNameLabel_->setString(server_.name);
            serverNameLabel_->setColor(colour);
            // The label may still stand at kChooseServer, where the refresh puts it while no
            // server is chosen, so it is moved to the place for a name.
            ui::place(*serverNameLabel_, kServerName);
        }
    }
    removeServerList();
}

// The rebuild does not wait for an answer but uses whatever allServers holds ten seconds later.
// For a screen entered at 0, requests go out at 30 and 60 seconds and the line is rebuilt at 40
// and 70.
void ZLoginUI::requestServerListInfoUpdate(float /*dt*/)
{
    ZLoginLinks::refreshServerList(0, 0);
    scheduleOnce(&ZLoginUI::requestScheduleCallBack, kRebuildDelay);
}

void ZLoginUI::requestScheduleCallBack(float /*dt*/)
{
    refreshUserLoginServerRecentUI();
}

void ZLoginUI::refreshUserLoginServerRecentUI()
{
    if (!serverLine_)
        return;
    // This takes away the old labels, so pointers to them must not be used past this point; both
    // are set again below.
    serverLine_->removeAllChildren();
    serverNameLabel_ = nullptr;
    const auto servers = ZLoginLinks::allServers();
    // A chosen server is looked up by id and replaced by its latest entry, which brings its
    // current state, host and port; if the id is not listed, the old copy stays. With no choice
    // and listed states 2, 5, 2, the third server is taken.
    if (!server_.name.empty()) {
        for (const auto& known : servers)
            if (known.id == server_.id)
                server_ = known;
    } else {
        // The last recommended server of the list wins.
        for (const auto& known : servers)
            if (known.state == 2)
                server_ = known;
    }
    const auto colour = ZLoginLinks::serverStateColor(server_.state);
    const bool chosen = !server_.name.empty();
    // Without a server the same label carries the request to choose one, at its own place, and the
    // state label stays empty.
    serverNameLabel_ = ui::addLabel(*serverLine_, chosen ? kServerName : kChooseServer,
                                    chosen ? server_.name : ui::text("qxzfuw"), {.size = 22, .color = colour});
    serverStateLabel_ =
        ui::addLabel(*serverLine_, kServerState, chosen ? ZLoginLinks::serverStateStr(server_.state) : std::string{},
                     {.size = 22, .color = colour});
}
