/*
 * Lays out the password change dialog and sends its four texts to the login server. `create` hands
 * out a dialog whose `init` has placed the pictures, the boxes and both buttons. Confirming opens
 * the wait screen and starts the request; the answer arrives in `changeCallBack`, which closes the
 * wait screen and shows the outcome. The dialog stays open after either answer, and the close
 * button takes it off its parent.
 */
#include "login/account/ZChangeAccountPwd.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/render/Sprite.h"
#include "login/ZLoginLinks.h"
#include "login/account/ZAccountBoxes.h"

#include <array>

namespace {

constexpr ElementId kCover{164000};
constexpr ElementId kBox{164001};
constexpr ElementId kTitle{164002};
constexpr ElementId kTitleSize{143002};
constexpr ElementId kClose{164003};
constexpr ElementId kLabels[] = {ElementId{164004}, ElementId{164005}, ElementId{164006}, ElementId{164007}};
constexpr ElementId kBackgrounds[] = {ElementId{164008}, ElementId{164009}, ElementId{164010}, ElementId{164011}};
constexpr ElementId kConfirm{164012};
constexpr ElementId kBoxes[] = {ElementId{164013}, ElementId{164014}, ElementId{164015}, ElementId{164016}};

// The factors are the element's size divided by the sprite's own, each axis by itself, so
// proportions are not kept: a picture 200 wide in an element 150 wide gets 0.75. A null sprite is
// passed over, which lets callers hand in the result of `addSprite` directly.
void scaleTo(engine::Sprite* sprite, ElementId element)
{
    if (!sprite)
        return;
    const auto own = sprite->contentSize();
    sprite->setScaleX(ui::size(element).width / own.width);
    sprite->setScaleY(ui::size(element).height / own.height);
}

}

ZChangeAccountPwd* ZChangeAccountPwd::create()
{
    auto* dialog = engine::make<ZChangeAccountPwd>();
    return dialog->init() ? dialog : nullptr;
}

bool ZChangeAccountPwd::init()
{
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/loginUI.plist", false);
    account::addCover(*this, kCover);
    ui::addSprite(*this, kBox, "luLoginBox.png", ui::Fit::Stretch);
    scaleTo(ui::addSprite(*this, kTitle, "luChangePwd.png"), kTitleSize);
    const char* labels[] = {"luAccountText.png", "luOldPassword.png", "luNewPassword.png", "luConfrimText.png"};
    for (int i = 0; i < 4; ++i) {
        ui::addSprite(*this, kLabels[i], labels[i], ui::Fit::Stretch);
        auto* background = ui::addSprite(*this, kBackgrounds[i], "luTextBg.png", ui::Fit::Stretch);
        // The second background borrows only the size of the third; its place still comes from its
        // own element.
        if (i == 1)
            scaleTo(background, kBackgrounds[2]);
    }
    name_ = account::addBox(*this, kBoxes[0], "dianjishuruzhanghao", 20, false);
    oldPassword_ = account::addBox(*this, kBoxes[1], "dianjishurujiumima", 20, true);
    newPassword_ = account::addBox(*this, kBoxes[2], "dianjishuruxinmima", 20, true);
    confirmation_ = account::addBox(*this, kBoxes[3], "querenmima", 20, true);
    // No delegate method is overridden in this class, so typing leaves no trace here; the texts
    // are read from the boxes on confirm.
    for (auto* box : {name_, oldPassword_, newPassword_, confirmation_})
        if (box)
            box->setDelegate(this);
    if (confirmation_)
        confirmation_->setReturnType(engine::ReturnType::Done);
    ui::addButton(*this, kConfirm, ButtonType::ConfirmPassword, {this, &ZChangeAccountPwd::confirmButtonCallBack})
        ->setName("passwordConfirm");
    ui::addButton(*this, kClose, ButtonType::CloseDialog, {this, &ZChangeAccountPwd::closeButtonCallBack})
        ->setName("passwordClose");
    return true;
}

// Indexes 0 to 3 run from the account name to the repeated password. Any other index, a negative
// one included, makes `at` throw `std::out_of_range`.
ZEditBox* ZChangeAccountPwd::box(int index) const
{
    const std::array<ZEditBox*, 4> boxes{name_, oldPassword_, newPassword_, confirmation_};
    return boxes.at(static_cast<size_t>(index));
}

void ZChangeAccountPwd::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZChangeAccountPwd::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// The boxes' texts as they stand; the dialog keeps nothing of its own.
void ZChangeAccountPwd::confirmButtonCallBack(engine::Node* /*sender*/)
{
    ZLinkScreens::openWait();
    // The answer may come after the dialog was closed, so the callback holds it weakly and does
    // not touch a destroyed node.
    ZLoginLinks::accountPwdChange(name_->text(), oldPassword_->text(), newPassword_->text(), confirmation_->text(),
                                  [self = engine::Weak<ZChangeAccountPwd>(this)](const std::string* failure) {
                                      if (auto* dialog = self.get())
                                          dialog->changeCallBack(failure);
                                  });
}

// A null `failure` means that the password was changed; otherwise it points to the text to show.
void ZChangeAccountPwd::changeCallBack(const std::string* failure)
{
    ZLinkScreens::closeWait();
    account::showText(failure ? *failure : ui::text("mimaxiugaichenggong"));
}

void ZChangeAccountPwd::closeButtonCallBack(engine::Node* /*sender*/)
{
    removeFromParent();
}
