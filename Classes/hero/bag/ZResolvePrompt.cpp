/*
 * Lets the player pick how many items to resolve and hands that number back to the prompt that
 * opened it. The plus and minus handlers change the quantity and leave it to refreshText to clamp
 * it and rewrite both labels. Confirming stores the quantity in the owner, calls the callback and
 * removes the popup; cancelling just removes it.
 */
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/bag/ZPropsPrompt.h"

#include <algorithm>

namespace {

constexpr ElementId kCover{130000};
constexpr ElementId kPanel{130001};
constexpr ElementId kPanelBg{130002};
constexpr ElementId kRole{130003};
constexpr ElementId kTitle{130004};
constexpr ElementId kMinus{130005};
constexpr ElementId kPlus{130006};
constexpr ElementId kQuantity{130007};
constexpr ElementId kStones{130008};
constexpr ElementId kOk{130009};
constexpr ElementId kCancel{130010};

}

ZResolvePrompt* ZResolvePrompt::create(const std::string& name, int maximum, ZPropsPrompt* owner,
                                       engine::Callback<engine::Node*> onOk)
{
    auto* popup = engine::make<ZResolvePrompt>();
    popup->maximum_ = maximum;
    popup->owner_ = owner;
    popup->onOk_ = std::move(onOk);
    popup->build(name);
    return popup;
}

void ZResolvePrompt::build(const std::string& name)
{
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    // The popup draws nothing of the mysterious shop's sheet, so it does not load it.
    for (const char* sheet : {"pic/heroCenter.plist", "pic/titleBox.plist"})
        sprites->addPlistFile(sheet, false);
    auto* cover = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    ui::place(*cover, kCover);
    cover->setScaleX(640.0f / 10);
    cover->setScaleY(960.0f / 10);
    addChild(cover);
    auto* panel = ui::addPanel(*this, kPanel);
    for (const auto& [element, picture] : {std::pair{kPanelBg, "tbPromptBg.png"}, std::pair{kRole, "tbPromptRole.png"}})
        ui::addSprite(*panel, element, picture, ui::Fit::Stretch);
    // The input plates stand in the panel; the labels over them are placed from the popup's own centre.
    const engine::Point panelAt = ui::point(kPanel);
    for (const ElementId element : {kQuantity, kStones})
        ui::addSprite(*panel, element, "tbInputBg.png", ui::Fit::Stretch);
    auto labelAt = [&](ElementId element, std::string_view text, ui::TextStyle style) {
        auto* label = ui::addLabel(*this, element, text, style);
        // The label belongs to the popup and its plate to the panel, so the panel's position is
        // added: (10, -20) in a panel at (0, 50) becomes (10, 30).
        label->setPosition(label->position() + panelAt);
        return label;
    };
    labelAt(kTitle, ui::format("%s:%d", name, maximum_), {.size = 24});
    // Both labels start empty and get their text from refreshText at the end of build.
    quantityLabel_ = labelAt(kQuantity, "", {.size = 22, .color = {255, 255, 0}});
    stonesLabel_ = labelAt(kStones, "", {.size = 22});
    auto button = [&](ButtonType type, ElementId at, void (ZResolvePrompt::*press)(engine::Node*), const char* name) {
        auto* made =
            ZButtonManager::createButton(type, ui::point(at), ui::size(at), {this, press}, ui::kScreenPriority);
        made->setName(name);
        panel->addChild(made);
    };
    button(ButtonType::Minus, kMinus, &ZResolvePrompt::subBtn, "resolveMinus");
    button(ButtonType::Plus, kPlus, &ZResolvePrompt::addBtn, "resolvePlus");
    button(ButtonType::Ok, kOk, &ZResolvePrompt::okCallback, "resolveOk");
    button(ButtonType::Cancel, kCancel, &ZResolvePrompt::cancelCallback, "resolveCancel");
    // Must come after both labels exist, because it writes to them without a null test.
    refreshText();
}

void ZResolvePrompt::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZResolvePrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZResolvePrompt::refreshText()
{
    // The lower bound is applied last and therefore wins. With a maximum of 5, a step to 6 returns
    // to 5 and a step to 0 returns to 1; a maximum of 0 would still give 1.
    quantity_ = std::max(1, std::min(quantity_, maximum_));
    quantityLabel_->setString(ui::textf("fenjieshuliang", quantity_));
    // The stones label shows the same number as the quantity label, so 3 items are shown as giving
    // 3.
    stonesLabel_->setString(ui::textf("huodehunshi", quantity_));
}

void ZResolvePrompt::subBtn(engine::Node* /*sender*/)
{
    --quantity_;
    refreshText();
}

void ZResolvePrompt::addBtn(engine::Node* /*sender*/)
{
    ++quantity_;
    refreshText();
}

void ZResolvePrompt::okCallback(engine::Node* /*sender*/)
{
    // The callback can close the owning prompt, and this popup with it, so a local reference keeps
    // it alive to the end.
    engine::Ref<ZResolvePrompt> hold(this);
    if (ZPropsPrompt* owner = owner_) {
        // The order matters: the owner's callback reads resolveQuantity to build its request, so
        // it must be written first. If the owner is already gone, the popup just closes.
        owner->resolveQuantity = quantity_;
        if (onOk_)
            onOk_(this);
    }
    removeFromParent(true);
}

void ZResolvePrompt::cancelCallback(engine::Node* /*sender*/)
{
    removeFromParent(true);
}
