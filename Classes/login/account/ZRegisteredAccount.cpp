/*
 * Runs the registration dialog, from typing to the new current account. The boxes report to the
 * dialog as their delegate: `textChanged` copies each text into a member, and `returnPressed`
 * notes which box follows, which `update` opens on the next frame. Confirming sends the copied
 * texts and opens the wait screen until `registerLoginCallBack` gets the answer. A refusal leaves
 * the dialog open with its texts, while success stores the account, refreshes the owner and
 * removes the dialog.
 */
#include "login/account/ZRegisteredAccount.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/render/Sprite.h"
#include "login/ZLoginLinks.h"
#include "login/account/ZAccountBoxes.h"
#include "login/screens/ZLoginUI.h"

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

}

ZRegisteredAccount* ZRegisteredAccount::create()
{
    auto* dialog = engine::make<ZRegisteredAccount>();
    return dialog->init() ? dialog : nullptr;
}

bool ZRegisteredAccount::init()
{
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/loginUI.plist", false);
    // The second sheet is for the confirm button, which is put together below from a background
    // and a caption picture.
    sprites->addPlistFile("pic/pushButton.plist", false);
    account::addCover(*this, kCover);
    ui::addSprite(*this, kBox, "luLoginBox.png", ui::Fit::Stretch);
    if (auto* title = ui::addSprite(*this, kTitle, "luZhuCe.png")) {
        // Width and height are fitted separately to the size element, as only the place comes from
        // `kTitle`.
        const auto own = title->contentSize();
        title->setScaleX(ui::size(kTitleSize).width / own.width);
        title->setScaleY(ui::size(kTitleSize).height / own.height);
    }
    const char* labels[] = {"luAccountText.png", "luPassworkText.png", "luConfrimText.png", "luEmailText.png"};
    for (int i = 0; i < 4; ++i) {
        ui::addSprite(*this, kLabels[i], labels[i], ui::Fit::Stretch);
        auto* background = ui::addSprite(*this, kBackgrounds[i], "luTextBg.png", ui::Fit::Stretch);
        // The second background takes the third's size, as the layout draws them.
        if (background && i == 1) {
            const auto own = background->contentSize();
            background->setScaleX(ui::size(kBackgrounds[2]).width / own.width);
            background->setScaleY(ui::size(kBackgrounds[2]).height / own.height);
        }
    }
    name_ = account::addBox(*this, kBoxes[0], "dianjishuruzhanghao", 20, false);
    password_ = account::addBox(*this, kBoxes[1], "sidaoshierweishuzi", 20, true);
    confirmation_ = account::addBox(*this, kBoxes[2], "sidaoshierweishuzi", 20, true);
    email_ = account::addBox(*this, kBoxes[3], "bitianyongyuzhaohuimima", 30, false);
    // Without the delegate the copied texts would stay empty and the return key would not lead to
    // the next box.
    for (auto* box : {name_, password_, confirmation_, email_})
        if (box)
            box->setDelegate(this);
    if (email_)
        email_->setReturnType(engine::ReturnType::Done);
    auto* background = sprites->spriteFromPlistFile("pbButtonBg17.png");
    auto* caption = sprites->spriteFromPlistFile("luLandingText.png");
    // The button is kept in a member because `registerLoginCallBack` and `confirmButton` need it
    // later.
    confirm_ = ZButton::create(ui::point(kConfirm), ui::size(kConfirm), background, caption,
                               {this, &ZRegisteredAccount::confirmButtonCallBack}, ui::kScreenPriority);
    confirm_->setName("registerConfirm");
    addChild(confirm_);
    ui::addButton(*this, kClose, ButtonType::CloseDialog, {this, &ZRegisteredAccount::closeButtonCallBack})
        ->setName("registerClose");
    return true;
}

// Indexes 0 to 3 follow the boxes from the name down to the e-mail; anything else makes `at` throw
// `std::out_of_range`.
ZEditBox* ZRegisteredAccount::box(int index) const
{
    const std::array<ZEditBox*, 4> boxes{name_, password_, confirmation_, email_};
    return boxes.at(static_cast<size_t>(index));
}

void ZRegisteredAccount::onEnter()
{
    engine::Node::onEnter();
    // Moving from box to box depends on `update`, which needs this to be called each frame.
    scheduleUpdate();
}

void ZRegisteredAccount::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

// Claims every touch, so that nothing under the dialog reacts.
bool ZRegisteredAccount::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// The request is cleared before the box opens, so one press of return opens one box, and a request
// made during `beginEditing` would not be lost. With `nextBox_` at 2 the confirmation box opens
// and the value is back at 0 for the following frame.
void ZRegisteredAccount::update(float /*dt*/)
{
    ZEditBox* next = nextBox_ == 1 ? password_ : nextBox_ == 2 ? confirmation_ : nextBox_ == 3 ? email_ : nullptr;
    nextBox_ = 0;
    if (next)
        next->beginEditing();
}

// The sender is recognised by its address. These copies are what gets registered, so a box that
// never reported a change counts as empty.
void ZRegisteredAccount::textChanged(engine::EditBox& box, const std::string& text)
{
    if (&box == name_)
        nameText_ = text;
    else if (&box == password_)
        passwordText_ = text;
    else if (&box == confirmation_)
        confirmationText_ = text;
    else if (&box == email_)
        emailText_ = text;
}

// Only the number is noted here; the box itself opens in `update`, outside the callback of the box
// that is just finishing. The e-mail is the last box and asks for no successor.
void ZRegisteredAccount::returnPressed(engine::EditBox& box)
{
    if (&box == name_)
        nextBox_ = 1;
    else if (&box == password_)
        nextBox_ = 2;
    else if (&box == confirmation_)
        nextBox_ = 3;
}

void ZRegisteredAccount::confirmButtonCallBack(engine::Node* /*sender*/)
{
    ZLinkScreens::openWait();
    // Password and confirmation both go out without being compared here. The weak reference covers
    // a dialog that is closed before the answer comes.
    ZLoginLinks::accountRegister(nameText_, passwordText_, confirmationText_, emailText_,
                                 [self = engine::Weak<ZRegisteredAccount>(this)](const std::string* failure) {
                                     if (auto* dialog = self.get())
                                         dialog->registerLoginCallBack(failure);
                                 });
}

// A null `failure` means that the account was registered; otherwise it holds the text to show.
void ZRegisteredAccount::registerLoginCallBack(const std::string* failure)
{
    ZLinkScreens::closeWait();
    if (failure) {
        confirm_->normalClickSound = false;
        account::showText(*failure);
        return;
    }
    // The account is not added to the saved list here: the first game login does that.
    ZLoginLinks::setCurrentAccount(nameText_, passwordText_);
    // The account is already current at this point, so the owner refreshes with the new name in
    // place. The owner is held weakly and may be unset or gone.
    if (auto* owner = owner_.get())
        owner->refreshShowAccountName();
    // This stays last, since leaving the parent may destroy the dialog and its members.
    removeFromParent();
}

void ZRegisteredAccount::closeButtonCallBack(engine::Node* /*sender*/)
{
    removeFromParent();
}
