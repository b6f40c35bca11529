/*
 * Puts a notice about lost passwords on the running scene. `open` builds and places it, `init`
 * fills the dialog frame with the message and an OK button, and that button removes the notice
 * again.
 */
#include "login/account/ZFindBackPwd.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/ZLoginText.h"

namespace {

constexpr ElementId kMessage{131004};
constexpr ElementId kCloseButton{131005};
constexpr int kFontSize = 24;
constexpr int kButtonZ = 3;

}

ZFindBackPwd* ZFindBackPwd::open()
{
    // The scene is looked up first, so that without one no notice is built at all.
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    auto* notice = engine::make<ZFindBackPwd>();
    if (!notice->init())
        return nullptr;
    const auto* utility = ZUtility::instance();
    notice->setPosition({utility->designWidth / 2, utility->designHeight / 2});
    scene->addChild(notice, kSceneZ);
    return notice;
}

bool ZFindBackPwd::init()
{
    // The dialog and its button register with the same touch priority.
    registerTouch(ui::kDialogPriority, true);
    dialogs::addDialogFrame(*this);
    dialogs::addRichText(*this, kMessage, login::withLineMarks(ui::text("findbackpwdUInote")), kFontSize);
    ui::addButton(*this, kCloseButton, ButtonType::Ok, {this, &ZFindBackPwd::closeCallback}, ui::kDialogPriority,
                  kButtonZ)
        ->setName("findBackClose");
    return true;
}

void ZFindBackPwd::closeCallback(engine::Node* /*sender*/)
{
    removeFromParent();
}

bool ZFindBackPwd::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZFindBackPwd::onExit()
{
    // Undoes the registration made in `init`, so a notice that has left the scene no longer takes
    // touches.
    unregisterTouch();
    engine::Node::onExit();
}
