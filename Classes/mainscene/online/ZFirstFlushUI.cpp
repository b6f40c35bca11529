#include "mainscene/online/ZFirstFlushUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZShopRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/hubui/ZRewardSlot.h"

#include <charconv>

namespace {

// It shares the online-reward popup's frame: the panel, its slots, its picture and the quit prompt's two buttons.
constexpr ElementId kPanel{127001};
constexpr ElementId kClose{127002};
constexpr ElementId kSlots[] = {ElementId{127003}, ElementId{127007}, ElementId{127008}};
constexpr ElementId kSlotBg{127004};
constexpr ElementId kSlotIcon{127005};
constexpr ElementId kSlotAmount{127006};
constexpr ElementId kStillToCharge{127009};
constexpr ElementId kChargeButton{127010};
constexpr ElementId kReceiveButton{127011};
constexpr ElementId kPicture{127012};
constexpr ZNetMsg kTakeMsg{12, 7};
constexpr ZNetMsg kTakeReplyMsg{12, 8};

std::vector<int> numbersOf(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& part : ZUtility::parseString(text, ',')) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error == std::errc{} && end != part.data())
            numbers.push_back(value);
    }
    return numbers;
}

}

ZFirstFlushUI* ZFirstFlushUI::create(engine::Node* target, ZSenderCallback taken)
{
    return engine::make<ZFirstFlushUI>(target, std::move(taken));
}

ZFirstFlushUI::ZFirstFlushUI(engine::Node* target, ZSenderCallback taken) : target_(target), taken_(std::move(taken))
{
    setName("firstRecharge");
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/chargeGift.plist", false);
    addChild(engine::Sprite::createSolid(engine::kBlack, 200, ui::size(ElementId{127000})));
    auto* panel = ui::addPanel(*this, kPanel, "mOnlineBg.png");
    panel->addChild(ZButton::create(ui::point(kClose), ui::size(kClose), nullptr,
                                    ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"),
                                    {this, &ZFirstFlushUI::closeBtn}, ui::kScreenPriority));
    const auto& player = *ZPlayerManager::instance()->player;
    const auto* gift = zstate::findRow<ZChargeGiftTable>(static_cast<unsigned>(player.chargeGiftStep + 1));
    if (!gift)
        return;
    stage_ = static_cast<int16_t>(gift->id);
    ui::addSprite(*this, kPicture, ui::format("cgGift%d.png", gift->id), ui::Fit::Stretch, 1);
    const int left = std::max(0, gift->rechargeNeed - player.chargeTotal);
    ui::addLabel(*panel, kStillToCharge, ui::format("%d", left), {.size = 22, .color = {255, 255, 0}});
    size_t slot = 0;
    for (const std::string& part : ZUtility::parseString(gift->rewards, ';')) {
        const std::vector<int> n = numbersOf(part);
        if (n.size() < 3 || slot >= std::size(kSlots))
            continue;
        heroReward_ = heroReward_ || n[0] == 3;
        auto* cell = ui::addPanel(*panel, kSlots[slot++]);
        hubui::addRewardPictures(*cell, hubui::RewardLook::Mail, n[0], n[1], kSlotBg, kSlotIcon);
        ui::addLabel(*cell, kSlotAmount, hubui::amountText(n[2]), {.size = 22});
    }
    ui::addButton(*panel, kChargeButton, ButtonType::OkBlue, {this, &ZFirstFlushUI::chargeBtn});
    auto* receive = ui::addButton(*panel, kReceiveButton, ButtonType::ClaimReward, {this, &ZFirstFlushUI::receiveBtn});
    receive->setIsCanClick(left == 0);
}

void ZFirstFlushUI::chargeBtn(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    auto* shop = mainhooks::shopOnTab(3);
    if (!main || !shop)
        return;
    const engine::Ref<ZFirstFlushUI> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(shop, 2);
    removeFromParent(true);
}

void ZFirstFlushUI::receiveBtn(engine::Node* /*sender*/)
{
    if (stage_ == 0)
        return;
    ZWaitUI::openWait();
    net::send(kTakeMsg, stage_);
}

void ZFirstFlushUI::closeBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZFirstFlushUI::S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZFirstFlushUI*>(target))
        popup->receiveMsgFunc(reply);
}

void ZFirstFlushUI::receiveMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply))
        return;
    const engine::Ref<ZFirstFlushUI> self = this;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    if (taken_)
        taken_(this);
    removeFromParent(true);
}

bool ZFirstFlushUI::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZFirstFlushUI::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kTakeReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_receiveMsgFunc(this, reply); }});
}

void ZFirstFlushUI::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kTakeReplyMsg.id());
    unregisterTouch();
    engine::Node::onExit();
}
