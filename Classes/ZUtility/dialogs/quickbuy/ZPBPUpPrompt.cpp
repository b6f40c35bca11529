/*
 * Builds the "not enough" dialog and leads on to the recharge page. The constructor adds the
 * frame, the contents for the kind and the buttons; `showOnScene` then fills in the
 * back-navigation fields and puts the dialog on the scene. OK pushes the back record, runs the
 * callback, removes the dialog and only then opens the shop. Cancel removes the dialog and does
 * nothing else.
 */
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <array>

namespace {

constexpr ElementId kDiamondsLine{131018};
constexpr ElementId kReason{131019};
constexpr int kFontSize = 24;
/// The reasons' lines are further apart than a rich text's own: 24 + 19 points from one to the next.
constexpr int kReasonLineGap = 19;

// By kind, from 1.
constexpr std::array<const char*, 3> kReasons{"gmcsbutsvipdjkzjgmcssfczsjvip", "sxcsbztsvipdjkzjsxcssfczsjvip",
                                              "vipdengjibuzusfczsjvip"};

}

ZPBPUpPrompt* ZPBPUpPrompt::create(EZPBPUPType kind, ZSenderCallback ok)
{
    return engine::make<ZPBPUpPrompt>(kind, std::move(ok));
}

ZPBPUpPrompt* ZPBPUpPrompt::showOnScene(EZPBPUPType kind, int32_t backType, std::vector<std::string> backParams,
                                        ZSenderCallback ok, int z)
{
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    // Checked before the dialog is made, so without a scene nothing is built and `ok` is dropped
    // uncalled.
    if (!scene)
        return nullptr;
    auto* prompt = create(kind, std::move(ok));
    prompt->backType = backType;
    prompt->backParams = std::move(backParams);
    prompt->setPosition(director.winSize().center());
    scene->addChild(prompt, z);
    return prompt;
}

ZPBPUpPrompt::ZPBPUpPrompt(EZPBPUPType kind, ZSenderCallback ok) : ok_(std::move(ok)), kind_(kind)
{
    // Registered before the buttons are added: at equal priority the later one is asked first, so
    // the buttons get their taps before this dialog swallows them.
    registerTouch(ui::kDialogPriority, true);
    dialogs::addDialogFrame(*this);
    // Reads `kind_`, which the initialiser list has already set.
    addContents();
    dialogs::addOkCancelButtons(*this, {this, &ZPBPUpPrompt::okCallback}, {this, &ZPBPUpPrompt::cancelCallback});
}

void ZPBPUpPrompt::addContents()
{
    if (kind_ == DiamondsShort) {
        dialogs::addLabel(*this, kDiamondsLine, ui::text("zuanshibuzushifouchongzhi"), kFontSize, engine::kWhite);
        return;
    }
    // Keeps the index below within the three reasons; another kind leaves the dialog without a
    // message.
    if (kind_ < PurchasesUsedUp || kind_ > VipTooLow)
        return;
    auto* reason = ZRichText::create(kFontSize, ui::size(kReason), false, engine::kBlack);
    reason->setLineGap(kReasonLineGap);
    // `DiamondsShort` has its own label above, so the list starts at kind 1: `PurchasesUsedUp`
    // reads entry 0 and `VipTooLow` (3) reads entry 2.
    reason->addStringWithColor(ui::text(kReasons[static_cast<size_t>(kind_ - PurchasesUsedUp)]));
    dialogs::placeOnElement(*reason, kReason);
    addChild(reason);
}

void ZPBPUpPrompt::okCallback(engine::Node* /*sender*/)
{
    // An unknown kind makes OK do nothing, and the dialog stays until cancel.
    if (kind_ < DiamondsShort || kind_ > VipTooLow)
        return;
    // Pushed whatever the type: with none, going back from the recharge page finds the home view.
    ZUtility::instance()->addUiBackInfo({static_cast<ZUtility::EZU_BackType>(backType), backParams});
    // Keeps the dialog, and with it the member `ok_`, alive while the callback runs, even if the
    // callback takes the dialog off.
    const engine::Ref<ZPBPUpPrompt> self = this;
    ok_(this);
    removeFromParent(true);

    const auto& screens = ZScreenHooks::hooks().screens;
    const ZScreenHooks::Screen shop = ZScreenHooks::call(screens.shop);
    // The tab is chosen only once the shop has opened, so `shop` is dereferenced only then.
    if (ui::openFullScreen(shop, HomeWidgets::bars()))
        ZScreenHooks::call(screens.shopTab, *shop, kRechargeTab);
}

void ZPBPUpPrompt::cancelCallback(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

bool ZPBPUpPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZPBPUpPrompt::onExit()
{
    unregisterTouch();
    Node::onExit();
}
