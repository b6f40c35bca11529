/*
 * Connects three server messages to the main layer and carries out what each one asks.
 * Registration binds each message id to a static function, which passes the buffer on to the
 * layer's own method. A re-login reply either resumes the interrupted work or leads through a
 * prompt to the login scene; a kick always takes the second way, and a task push shows a toast.
 * The receivers hold the layer's bare address, so removeReceivers must run before the layer is
 * destroyed.
 */
#include "mainscene/ZMainSceneMessages.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ui/ZText.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

namespace mainmsg {

void registerReceivers(ZMainScene& layer)
{
    auto* net = ZNetManager::instance();
    auto* target = &layer;
    net->addNetMsgFunc(kReloginReply.id(),
                       {target, [target](ZByteBuffer* reply) { ZMainScene::S_loginGameServerMsgFunc(target, reply); }});
    net->addNetMsgFunc(kTaskToastPush.id(),
                       {target, [target](ZByteBuffer* push) { ZMainScene::S_taskFinishMsgFunc(target, push); }});
    net->addNetMsgFunc(kKickedOffPush.id(),
                       {target, [target](ZByteBuffer* push) { ZMainScene::S_kickOffMsgFunc(target, push); }});
}

void removeReceivers()
{
    // At shutdown the link may be gone before the scene.
    auto* net = ZNetManager::existing();
    if (!net)
        return;
    // Removal goes by message id alone, so this list must name the same messages as
    // registerReceivers.
    for (const auto msg : {kReloginReply, kTaskToastPush, kKickedOffPush})
        net->removeNetMsgFunc(msg.id());
}

}

// The network layer sent the game login again after a reconnect; the login token is used up either way.
void ZMainScene::S_loginGameServerMsgFunc(ZMainScene* target, ZByteBuffer* reply)
{
    if (target)
        target->loginGameServerMsgFunc(reply);
}

void ZMainScene::S_taskFinishMsgFunc(ZMainScene* target, ZByteBuffer* push)
{
    if (target)
        target->taskFinishMsgFunc(push);
}

void ZMainScene::S_kickOffMsgFunc(ZMainScene* target, ZByteBuffer* push)
{
    if (target)
        target->kickOffMsgFunc(push);
}

void ZMainScene::loginGameServerMsgFunc(ZByteBuffer* reply)
{
    mainhooks::clearLoginToken();
    mainhooks::closeWait();
    const int32_t status = reply->readInt();
    mainhooks::closeWait();
    // Status 0 means the login was accepted. For any other value the resume callback is not run,
    // and the player leaves through the prompt's OK action.
    if (status != 0) {
        mainhooks::openPrompt(ui::text("wangluoyiduankaiqingchongxindenglu"), engine::kWhite,
                              {this, &ZMainScene::netDisconnectCallFun});
        return;
    }
    // The owner of the resume callback clears it; a second re-login before then resumes again.
    if (reConnectCallback)
        reConnectCallback();
}

void ZMainScene::taskFinishMsgFunc(ZByteBuffer* push)
{
    const std::string text = push->readStringFromServer();
    // An empty text would give a blank toast, so it is dropped.
    if (text.empty())
        return;
    addPromtInfo(mainhooks::markupToast(text));
}

// The push is not read. The socket and the scene stay as they are until the player confirms, and
// kickOffFunc then does the rest.
void ZMainScene::kickOffMsgFunc(ZByteBuffer* /*push*/)
{
    mainhooks::openPrompt(ui::text("nybqzxxqygmlx"), engine::Color{255, 0, 0}, {this, &ZMainScene::kickOffFunc});
}

// The login token needs no clearing here, since loginGameServerMsgFunc did so before it opened the
// prompt.
void ZMainScene::netDisconnectCallFun(engine::Node* /*sender*/)
{
    ZNetManager::instance()->clearSocket();
    mainhooks::toLoginScene();
}

// A kick can arrive without a re-login reply before it, so the token is cleared here as well. The
// socket is dropped before the login scene takes over.
void ZMainScene::kickOffFunc(engine::Node* /*sender*/)
{
    mainhooks::clearLoginToken();
    ZNetManager::instance()->clearSocket();
    mainhooks::toLoginScene();
}
