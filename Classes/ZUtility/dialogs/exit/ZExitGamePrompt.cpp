/*
 * Shows a modal quit question and keeps a static pointer to the one on show, which `create` checks
 * before making another. The constructor sets that pointer, claims touches and builds the
 * contents. From there the player either ends the application with OK or takes the prompt down
 * with cancel or the close button, which share one callback.
 */
#include "ZUtility/dialogs/exit/ZExitGamePrompt.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr ElementId kPanel{127001};
constexpr ElementId kCloseButton{127002};
constexpr ElementId kTitle{127007};
constexpr ElementId kCancelButton{127010};
constexpr ElementId kOkButton{127011};
constexpr ElementId kQuitPicture{127012};
constexpr uint8_t kCoverAlpha = 125;
constexpr float kTitleSize = 28;

}

void ZExitGamePrompt::create(engine::Node* parent)
{
    if (instance_)
        return;
    auto& director = engine::Director::instance();
    if (!parent)
        parent = director.runningScene();
    auto* prompt = engine::make<ZExitGamePrompt>();
    // The prompt's origin sits on the window's centre, so the cover, added at the default point,
    // spreads evenly over the window.
    prompt->setPosition(director.winSize().center());
    if (parent)
        parent->addChild(prompt, kParentZ);
}

ZExitGamePrompt::ZExitGamePrompt()
{
    instance_ = this;
    registerTouch(ui::kQuitDialogPriority, true);
    build();
}

ZExitGamePrompt::~ZExitGamePrompt()
{
    // After a cancel a new prompt may exist before this one is destroyed; the test keeps that
    // newer pointer from being wiped.
    if (instance_ == this)
        instance_ = nullptr;
}

void ZExitGamePrompt::build()
{
    dialogs::addCover(*this, kCoverAlpha, engine::Director::instance().winSize());
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/pushButton.plist", false);
    sprites->addPlistFile("pic/main.plist", false);

    // The title and the three buttons are children of the panel and placed relative to it, while
    // the quit picture belongs to the prompt itself.
    auto* panel = ui::addPanel(*this, kPanel, "mOnlineBg.png");
    dialogs::addLabel(*panel, kTitle, ui::text("ninquedingtuichu"), kTitleSize, engine::kWhite);
    constexpr int kPriority = ui::kQuitDialogPriority;
    ui::addButton(*panel, kCancelButton, ButtonType::Cancel, {this, &ZExitGamePrompt::cancelCallback}, kPriority)
        ->setName("exitCancel");
    ui::addButton(*panel, kOkButton, ButtonType::Ok, {this, &ZExitGamePrompt::okCallback}, kPriority)
        ->setName("exitOk");
    auto* close =
        ZButton::create(ui::point(kCloseButton), ui::size(kCloseButton), sprites->spriteFromPlistFile("piCloseBtn.png"),
                        nullptr, {this, &ZExitGamePrompt::cancelCallback}, kPriority);
    close->setName("exitClose");
    panel->addChild(close);
    ui::addSprite(*this, kQuitPicture, "mQuitText.png", ui::Fit::Stretch);
}

void ZExitGamePrompt::okCallback(engine::Node* /*sender*/)
{
    ZUtility::exitGame();
}

void ZExitGamePrompt::cancelCallback(engine::Node* /*sender*/)
{
    removeAllChildren(true);
    removeFromParent(true);
    // The pointer is static, so this write does not touch the object, which the removal above may
    // have released.
    instance_ = nullptr;
}

bool ZExitGamePrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims a touch wherever it lands, on the panel or beside it.
    return true;
}

// Touches are registered only in the constructor, so a prompt put back on a scene after this would
// no longer take them.
void ZExitGamePrompt::onExit()
{
    // Off the scene it must not go on swallowing every touch of the game.
    unregisterTouch();
    Node::onExit();
}
