/*
 * Plays a dialogue between two speakers over the battle and runs a callback when it ends. The
 * create call splits the text and places both portraits and the panel outside the window. Entering
 * the scene slides the panel in, and its arrival shows the first line. Each finished tap then asks
 * the panel for the next one, and the panel calls back through a weak reference to move and tint
 * the portraits. When no line is left, everything slides back out, the callback runs and the node
 * removes itself.
 */
#include "ZBattle/overlays/ZBattleTalkUI.h"

#include "ZBattle/ZBattleElements.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr ElementId kWhole{205001};
constexpr ElementId kLeftPortrait{205003};
constexpr ElementId kRightPortrait{205004};
constexpr ElementId kPanel{205005};
constexpr ElementId kLeftRow{205006};
constexpr ElementId kRightRow{205007};
constexpr ElementId kRightName{205008};
constexpr ElementId kTextBox{205009};
constexpr ElementId kTextPlace{205010};
constexpr ElementId kLeftName{205011};
constexpr ElementId kPanelBg{205012};
constexpr float kPanelSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr engine::Color kDimmed{70, 70, 70};

}

ZBattleTalkUIItem* ZBattleTalkUIItem::create(const std::string& name, const std::string& line, int side)
{
    auto* item = engine::make<ZBattleTalkUIItem>();
    if (auto* bubble = ZSpriteManager::instance()->spriteFromPlistFile(side == 0 ? "bcDiaL.png" : "bcDiaR.png"))
        item->addChild(bubble);
    ui::addLabel(*item, side == 0 ? kLeftName : kRightName, name, {.size = 22});
    // An entry such as "1,Hello" splits into the speaker "1" and the words "Hello". Field 1 alone
    // is shown, so the words themselves must not contain a comma. An entry without words gives an
    // empty bubble.
    const auto fields = battle::split(line, ',');
    auto* text = ZRichText::create(22, ui::size(kTextBox), false, engine::kBlack);
    text->addString(fields.size() >= 2 ? fields[1] : std::string(), engine::kBlack);
    const engine::Point place = ui::point(kTextPlace);
    text->setPosition(place.x, place.y + ui::size(kTextBox).height / 2);
    item->addChild(text, 1);
    return item;
}

ZBattleTalkDown* ZBattleTalkDown::create(const std::string& leftName, const std::string& rightName,
                                         const std::string& dialogue, ZBattleTalkUI* talkUI)
{
    auto* panel = engine::make<ZBattleTalkDown>();
    panel->lines_ = battle::split(dialogue, ';');
    panel->leftName_ = leftName;
    panel->rightName_ = rightName;
    // Stored as a weak reference because the talk UI already owns this panel through a Ref; a
    // strong one here would form a cycle that keeps both alive.
    panel->talkUI_ = talkUI;
    ui::addSprite(*panel, kPanelBg, "bcDiaBk.png", ui::Fit::Stretch);
    return panel;
}

// Returns false without changing anything once the lines run out, which onTouchEnded takes as the
// signal to leave.
bool ZBattleTalkDown::showNextDialog()
{
    if (next_ >= lines_.size())
        return false;
    const auto talk = engine::Ref<ZBattleTalkUI>(talkUI_.get());
    // The height difference between the two template rows is the line spacing, whichever side
    // speaks. With the left row at y 100 and the right one at 40, successive lines land at 100, 40
    // and -20.
    const float rowHeight = ui::point(kLeftRow).y - ui::point(kRightRow).y;
    const float y = ui::point(kLeftRow).y - static_cast<float>(next_) * rowHeight;
    // Any speaker field other than exactly "1" counts as the right speaker.
    const bool left = battle::split(lines_[next_], ',').front() == "1";
    auto* item = ZBattleTalkUIItem::create(left ? leftName_ : rightName_, lines_[next_], left ? 0 : 1);
    const float width = ui::size(kLeftRow).width;
    // The line starts one row width left or right of the panel's origin and slides to its own
    // side's x; y stays the same.
    item->setPosition(left ? -width : width, y);
    item->runAction(engine::MoveTo::create(kSlideSeconds, {ui::point(left ? kLeftRow : kRightRow).x, y}));
    if (talk) {
        engine::Sprite* speaking = left ? talk->leftPortrait() : talk->rightPortrait();
        engine::Sprite* listening = left ? talk->rightPortrait() : talk->leftPortrait();
        if (listening)
            listening->setColor(kDimmed);
        if (speaking)
            speaking->setColor(engine::kWhite);
        // Portraits are brought in by the first two lines only, so each speaker needs one of them
        // to appear. Later lines change just the tint.
        if (next_ < 2)
            left ? talk->playLeft() : talk->playRight();
    }
    addChild(item);
    ++next_;
    return true;
}

ZBattleTalkUI* ZBattleTalkUI::create(const std::string& leftPicture, const std::string& rightPicture,
                                     const std::string& leftName, const std::string& rightName, bool flipLeft,
                                     bool flipRight, const std::string& dialogue, engine::Callback<> done)
{
    auto* talk = engine::make<ZBattleTalkUI>();
    talk->done_ = std::move(done);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile(battle::kCalcSheet, false);
    const engine::Size window = engine::Director::instance().winSizeInPixels();
    talk->setContentSize(ui::size(kWhole));
    talk->left_ = sprites->parseSpriteFormPlistFile(leftPicture);
    // Coordinates count from the window's centre. With a window 640 wide and a portrait 200 wide,
    // the left one starts at -320 - 100 = -420, just out of sight. The start points are kept
    // because leave() slides back to them.
    talk->leftStart_ = {-window.width / 2 - ui::size(kLeftPortrait).width / 2, ui::point(kLeftPortrait).y};
    if (talk->left_) {
        talk->left_->setFlipX(flipLeft);
        talk->left_->setPosition(talk->leftStart_);
        talk->addChild(talk->left_);
    }
    talk->right_ = sprites->parseSpriteFormPlistFile(rightPicture);
    talk->rightStart_ = {window.width / 2 + ui::size(kRightPortrait).width / 2, ui::point(kRightPortrait).y};
    if (talk->right_) {
        talk->right_->setFlipX(flipRight);
        talk->right_->setPosition(talk->rightStart_);
        talk->addChild(talk->right_);
    }
    talk->panel_ = ZBattleTalkDown::create(leftName, rightName, dialogue, talk);
    talk->panelStart_ = {ui::point(kPanel).x, -ui::size(kPanel).height / 2 - window.height / 2};
    talk->panel_->setPosition(talk->panelStart_);
    talk->addChild(talk->panel_, 1);
    return talk;
}

void ZBattleTalkUI::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
    // The first line waits for the panel to arrive, so it does not slide in while its parent is
    // still moving.
    panel_->runAction(engine::Sequence::create({engine::MoveTo::create(kPanelSeconds, ui::point(kPanel)),
                                                engine::CallFunc::create({this, &ZBattleTalkUI::panelArrived})}));
}

// After leave() the touch is already unregistered; this call covers a node that is taken out of
// the scene before the dialogue has ended.
void ZBattleTalkUI::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

void ZBattleTalkUI::panelArrived()
{
    panel_->showNextDialog();
}

void ZBattleTalkUI::playLeft()
{
    if (left_)
        left_->runAction(engine::MoveTo::create(kSlideSeconds, ui::point(kLeftPortrait)));
}

void ZBattleTalkUI::playRight()
{
    if (right_)
        right_->runAction(engine::MoveTo::create(kSlideSeconds, ui::point(kRightPortrait)));
}

bool ZBattleTalkUI::onTouchBegan(engine::Touch& /*touch*/)
{
    // The touch has to be claimed here, or onTouchEnded would not be called for it.
    return true;
}

void ZBattleTalkUI::onTouchEnded(engine::Touch& /*touch*/)
{
    // A running action on the panel means it is still sliding in, and a tap then would show a line
    // ahead of panelArrived(). The lines' own slides run on the item nodes, so they don't block
    // the next tap.
    if (leaving_ || panel_->runningActionCount() > 0)
        return;
    if (!panel_->showNextDialog())
        leave();
}

void ZBattleTalkUI::leave()
{
    // Set first, so that a further tap cannot start a second exit and run the callback twice.
    leaving_ = true;
    unregisterTouch();
    if (left_)
        left_->runAction(engine::MoveTo::create(kSlideSeconds, leftStart_));
    if (right_)
        right_->runAction(engine::MoveTo::create(kSlideSeconds, rightStart_));
    panel_->runAction(engine::MoveTo::create(kSlideSeconds, panelStart_));
    // The delay is slightly longer than the 0.2 second slides, so they finish before the node
    // goes. It must grow along with kSlideSeconds.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.21f), engine::CallFunc::create({this, &ZBattleTalkUI::closeSelf})}));
}

void ZBattleTalkUI::closeSelf()
{
    // The callback may drop the last other reference to this node, and removeFromParent() still
    // needs it afterwards.
    const engine::Ref<ZBattleTalkUI> keep(this);
    done_();
    removeFromParent();
}
