/*
 * Shows one kind of item and lets the player use it one at a time. The panel is built whole in
 * create, takes its count from the player's items and listens for the server's reply only while it
 * is in a scene. Pressing use checks level and count, opens the wait overlay and sends the
 * request. The reply closes the overlay and, unless it is a refusal, lowers the count shown; at
 * zero the panel removes itself.
 */
#include "hero/bag/ZPropsInfo.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZItem.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"

namespace {

constexpr ElementId kCover{188000};
constexpr ElementId kPanel{188001};
constexpr ElementId kFrame{188002};
constexpr ElementId kIcon{188003};
constexpr ElementId kName{188004};
constexpr ElementId kOwned{188005};
constexpr ElementId kDescription{188006};
constexpr ElementId kUse{188007};
constexpr ElementId kClose{188008};
constexpr ZNetMsg kUseMsg{6, 50};
constexpr ZNetMsg kUseReply{6, 51};

// Needs a loaded player, as the pointer is followed without a check.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

}

ZPropsInfo* ZPropsInfo::create(int itemCode)
{
    auto* panel = engine::make<ZPropsInfo>();
    panel->itemCode_ = itemCode;
    panel->build();
    return panel;
}

void ZPropsInfo::build()
{
    // Modal from the start: it claims every touch but its own buttons', which register after it.
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/equipSkillInf.plist", false);
    auto* cover = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    ui::place(*cover, kCover);
    // A small 10 by 10 sprite is stretched 64 times across and 96 times up to cover 640 by 960.
    cover->setScaleX(640.0f / 10);
    cover->setScaleY(960.0f / 10);
    addChild(cover);
    ui::addSprite(*this, kPanel, "public2.png", ui::Fit::Stretch);
    auto button = [this](ButtonType type, ElementId at, void (ZPropsInfo::*press)(engine::Node*), const char* name) {
        auto* made =
            ZButtonManager::createButton(type, ui::point(at), ui::size(at), {this, press}, ui::kScreenPriority);
        made->setName(name);
        addChild(made);
    };
    // Added before the row is looked up, so a panel for an unknown item code can still be closed,
    // though it has no use button.
    button(ButtonType::ClosePopup, kClose, &ZPropsInfo::closeBtnCallFunc, "propsInfoClose");
    const ZItemTable* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode_));
    if (!row)
        return;
    name_ = row->name;
    useLevel_ = row->useLevel;
    // If the player has none of the item, both the count and the id stay 0, which useBtnCallFunc
    // tests before sending.
    for (const auto& [id, item] : me().items)
        if (item->itemCode == itemCode_) {
            owned_ = item->count;
            itemId_ = id;
        }
    ui::addSprite(*this, kFrame, ZUtility::itemBoxPicture(row->quality), ui::Fit::Stretch);
    ui::addSprite(*this, kIcon, row->icon, ui::Fit::Stretch);
    auto* name = ui::addLabel(*this, kName, row->name,
                              {.size = 24, .color = ZUtility::getColorValue(row->quality), .anchor = {0, 0.5f}});
    // The label is anchored at its left edge while the place gives a middle, so it moves left by
    // half the width: a middle of 300 and a width of 200 start the text at 200.
    name->setPositionX(name->position().x - ui::size(kName).width / 2);
    countLabel_ = ui::addLabel(*this, kOwned, ui::text("yongyoushuliang") + ": " + std::to_string(owned_),
                               {.size = 20, .color = {255, 255, 0}, .anchor = {0, 0.5f}});
    countLabel_->setPositionX(countLabel_->position().x - ui::size(kOwned).width / 2);
    const engine::Size box = ui::size(kDescription);
    auto* text = ZRichText::create(24, box, false, engine::Color{0, 0, 0});
    // Moves from the middle of the box to its upper-left corner, where the text begins.
    text->setPosition(ui::point(kDescription).x - box.width / 2, ui::point(kDescription).y + box.height / 2);
    text->addStringWithColor(heroscreens::withRichBreaks(row->description));
    addChild(text);
    button(ButtonType::Use, kUse, &ZPropsInfo::useBtnCallFunc, "propsInfoUse");
}

void ZPropsInfo::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kUseReply.id(), this, &ZPropsInfo::usePropsMsgFunc);
}

void ZPropsInfo::onExit()
{
    unregisterTouch();
    // The handler was registered with a pointer to this panel, so it must go before the panel
    // does.
    ZNetManager::instance()->removeNetMsgFunc(kUseReply.id());
    Node::onExit();
}

bool ZPropsInfo::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZPropsInfo::useBtnCallFunc(engine::Node* sender)
{
    // A player at level 9 with an item for level 10 gets the prompt and nothing is sent; level 10
    // is enough.
    if (me().level < useLevel_) {
        ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(ui::text("dengjibuzu"), engine::kWhite);
        return;
    }
    // Nothing of it left: there is nothing to use.
    if (owned_ <= 0 || itemId_ == 0)
        return closeBtnCallFunc(sender);
    // The overlay stays up until usePropsMsgFunc closes it.
    ZWaitUI::openWait();
    net::send(kUseMsg, itemId_, int32_t{1});
}

void ZPropsInfo::closeBtnCallFunc(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZPropsInfo::usePropsMsgFunc(ZByteBuffer* reply)
{
    // Comes before the refusal check so that either answer lifts the overlay. A refusal then
    // leaves the count and the panel as they are.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    heroscreens::toast(ui::text("niyichengghuode") + name_, false);
    // Matches the single item in the request. Only the panel's own count changes here, not the
    // player's item.
    --owned_;
    countLabel_->setString(ui::text("yongyoushuliang") + ": " + std::to_string(owned_));
    heroscreens::refreshInfoBar();
    // Stays last, because closing takes the panel out of the scene and may release it.
    if (owned_ <= 0)
        closeBtnCallFunc(this);
}
