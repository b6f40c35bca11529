/*
 * Builds the plain message dialog and runs the buttons of all the variants. `open` is the common
 * path: it makes the dialog, stores the callbacks, adds the buttons and puts it on the running
 * scene. The plain `openPromptUI` then adds an empty rich text, which `addString` fills and
 * centres again after each piece. Both buttons end in `close`, which runs the stored callback
 * before it takes the dialog off.
 */
#include "ZUtility/dialogs/prompt/ZPromptUI.h"

#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr ElementId kMessage{131004};
constexpr ElementId kOnlyButton{131005};
constexpr int kButtonZ = 3;

}

ZPromptUI* ZPromptUI::open(EPromptUIType type, ZSenderCallback ok, ZSenderCallback cancel)
{
    auto* dialog = engine::make<ZPromptUI>(type);
    dialog->ok_ = std::move(ok);
    dialog->cancel_ = std::move(cancel);
    dialog->addButtons();
    auto& director = engine::Director::instance();
    dialog->setPosition(director.winSize().center());
    // Without a running scene the dialog is still returned, only with no parent.
    if (auto* scene = director.runningScene())
        scene->addChild(dialog, kSceneZ, kTag);
    return dialog;
}

ZPromptUI* ZPromptUI::openPromptUI(EPromptUIType type, ZSenderCallback ok, ZSenderCallback cancel)
{
    auto* dialog = open(type, std::move(ok), std::move(cancel));
    dialog->textPos = ui::point(kMessage);
    dialog->richText_ = ZRichText::create(kFontSize, ui::size(kMessage), false, engine::kBlack);
    dialog->richText_->setPosition(dialog->textPos);
    dialog->addChild(dialog->richText_);
    return dialog;
}

ZPromptUI::ZPromptUI(EPromptUIType type) : promptType_(type)
{
    // Before the buttons: at the same priority the later registered is asked first, so they still get their taps.
    registerTouch(ui::kDialogPriority, true);
    dialogs::addDialogFrame(*this);
}

void ZPromptUI::addButtons()
{
    if (promptType_ == OkOnly) {
        ui::addButton(*this, kOnlyButton, ButtonType::Ok, {this, &ZPromptUI::okCallback}, ui::kDialogPriority, kButtonZ)
            ->setName("promptOk");
        return;
    }
    dialogs::addOkCancelButtons(*this, {this, &ZPromptUI::okCallback}, {this, &ZPromptUI::cancelCallback});
}

void ZPromptUI::addString(std::string_view text, engine::Color colour)
{
    // The diamond dialogs have no `richText_`, so text added to them is dropped here.
    if (text.empty() || !richText_)
        return;
    richText_->addString(text, colour);
    const float penY = richText_->pen().y;
    // Reckoned from `textPos`, not from the current position, so repeated calls do not add up
    // their shifts. A widest line of 200 moves the text 100 to the left; at font size 24, a pen at
    // y = -24 adds (24 + 24) / 2 = 24 to y.
    richText_->setPosition(textPos.x - richText_->widestLine() / 2,
                           textPos.y + (static_cast<float>(richText_->fontSize()) - penY) / 2);
}

void ZPromptUI::okCallback(engine::Node* /*sender*/)
{
    close(ok_);
}

void ZPromptUI::cancelCallback(engine::Node* /*sender*/)
{
    close(cancel_);
}

void ZPromptUI::close(const ZSenderCallback& callback)
{
    // Held while the callback runs, which may open another dialog or leave the screen.
    const engine::Ref<ZPromptUI> self = this;
    // `callback` refers to a member of this dialog, so it stays valid only because `self` keeps
    // the dialog alive.
    callback(this);
    removeFromParent(true);
}

bool ZPromptUI::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZPromptUI::onExit()
{
    Node::onExit();
    unregisterTouch();
}
