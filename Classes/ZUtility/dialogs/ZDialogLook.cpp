/*
 * Builds the shared parts of popups as children of a node the caller passes in, and hands back
 * those a caller may want to adjust. Covers are one small picture scaled up, and frames and
 * buttons are placed by fixed element ids. Labels can be chained, each new one starting from the
 * measured end of the one before. Rich texts are filled first and placed afterwards, since their
 * position depends on the width of the finished lines.
 */
#include "ZUtility/dialogs/ZDialogLook.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace dialogs {

namespace {

constexpr ElementId kScreen{102000};
constexpr ElementId kDialogPanel{131001};
constexpr ElementId kDialogRole{131006};
constexpr ElementId kOkButton{131002};
constexpr ElementId kCancelButton{131003};
constexpr int kButtonZ = 3;
constexpr uint8_t kDialogCoverAlpha = 200;
constexpr int kCoverPixels = 10;

}

engine::Sprite* addCover(engine::Node& parent, uint8_t alpha, engine::Size size, engine::Point at)
{
    // The picture is only 10 x 10 and is scaled to size: a width of 960 gives a horizontal scale
    // of 96.
    auto* cover = ZUtility::createSprite(0, 0, 0, alpha, kCoverPixels, kCoverPixels);
    cover->setScaleX(size.width / kCoverPixels);
    cover->setScaleY(size.height / kCoverPixels);
    cover->setPosition(at);
    parent.addChild(cover);
    return cover;
}

engine::Sprite* addScreenCover(engine::Node& popup, uint8_t alpha, engine::Point at)
{
    const auto* utility = ZUtility::instance();
    return addCover(popup, alpha, {utility->designWidth, utility->designHeight}, at);
}

void addDialogFrame(engine::Node& dialog)
{
    // The sheet is added before the pictures below are requested by their frame names.
    ZSpriteManager::instance()->addPlistFile(kTitleBoxSheet, false);
    addScreenCover(dialog, kDialogCoverAlpha, ui::point(kScreen));
    ui::addSprite(dialog, kDialogPanel, "tbPromptBg.png", ui::Fit::Stretch);
    ui::addSprite(dialog, kDialogRole, "tbPromptRole.png", ui::Fit::Stretch);
}

void addOkCancelButtons(engine::Node& dialog, ZSenderCallback ok, ZSenderCallback cancel)
{
    ui::addButton(dialog, kOkButton, ButtonType::Ok, std::move(ok), ui::kDialogPriority, kButtonZ)->setName("promptOk");
    ui::addButton(dialog, kCancelButton, ButtonType::Cancel, std::move(cancel), ui::kDialogPriority, kButtonZ)
        ->setName("promptCancel");
}

engine::Label* addLabel(engine::Node& parent, ElementId element, std::string_view text, float size,
                        engine::Color colour)
{
    return ui::addLabel(parent, element, text, {.size = size, .color = colour});
}

// `before` must already have its final text and position, because both are read once here.
// `parent` should be the node that holds `before`, as the position is taken over unconverted.
engine::Label* addLabelAfter(engine::Node& parent, const engine::Label& before, std::string_view text, float size,
                             engine::Color colour)
{
    auto* label = engine::Label::create(text, ui::kFont, size);
    label->setColor(colour);
    label->enableShadow(ui::kShadowOffset);
    // With the anchor at the left edge, the x set below is where the text begins. After a centred
    // label at x = 100 and 60 wide, that is 100 + 60 * 0.5 = 130.
    label->setAnchorPoint({0, 0.5f});
    const engine::Point start = before.position();
    // The first label of a row is centred on its element, the ones after it start at their left edge.
    const float end = start.x + before.contentSize().width * (1 - before.anchorPoint().x);
    label->setPosition(end, start.y);
    parent.addChild(label);
    return label;
}

ZRichText* addRichText(engine::Node& parent, ElementId element, std::string_view text, int32_t fontSize)
{
    auto* rich = ZRichText::create(fontSize, ui::size(element), false, engine::kBlack);
    rich->addStringWithColor(text);
    // Has to come after the text is added, since the widest line is measured from it.
    placeOnElement(*rich, element);
    parent.addChild(rich);
    return rich;
}

// With a centre of (200, 100), a box 80 high and a widest line of 120, the text goes to (200 - 60,
// 100 + 40) = (140, 140). If the text changes later, call this again to centre it anew.
void placeOnElement(ZRichText& text, ElementId element)
{
    const engine::Point centre = ui::point(element);
    text.setPosition(centre.x - text.widestLine() / 2, centre.y + ui::size(element).height / 2);
}

}
