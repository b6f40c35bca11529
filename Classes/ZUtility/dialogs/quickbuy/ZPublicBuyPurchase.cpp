// The quick-buy dialog's buttons and the purchase reply.
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPurchaseCritical.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void ZPublicBuyPrompt::okCallback(engine::Node* /*sender*/)
{
    if (kind_ < Stamina || kind_ > Energy)
        return;
    if (offer_.count >= offer_.limit) {
        handOver(ZPBPUpPrompt::PurchasesUsedUp);
        return;
    }
    if (ZPlayerManager::instance()->player->diamonds < offer_.price) {
        handOver(ZPBPUpPrompt::DiamondsShort);
        return;
    }
    // The dialog stays and waits for the reply.
    ZWaitUI::openWait();
    net::send(kBuyMsg, offer_.goodsId);
}

void ZPublicBuyPrompt::cancelCallback(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZPublicBuyPrompt::handOver(int notEnoughKind)
{
    ZPBPUpPrompt::showOnScene(static_cast<ZPBPUpPrompt::EZPBPUPType>(notEnoughKind), backType,
                              backType != 0 ? backParams : std::vector<std::string>{}, {}, kSceneZ);
    removeFromParent(true);
}

void ZPublicBuyPrompt::S_buyTliMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* dialog = dynamic_cast<ZPublicBuyPrompt*>(target))
        dialog->buyTliMsgFunc(reply);
}

// The server has pushed the new totals and today's counts before this reply, so it only has to tell the player.
void ZPublicBuyPrompt::buyTliMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedPrompt))
        return;
    const auto& main = ZScreenHooks::hooks().mainLayer;
    ZScreenHooks::call(main.refreshMenuRedPoints);
    ui::queueToast(ZPromtInfo::create(ui::text("gxngmcg"), 0, "", "", 0));
    ZPurchaseCritical::show(reply->readInt());
    const engine::Ref<ZPublicBuyPrompt> self = this;
    success_(this);
    removeFromParent(true);
}
