/*
 * Renders outlined text into a texture and shows that as a single sprite. The inner label holds
 * the text and colour and is normally just the brush, not a child; it is shown itself when there
 * is no outline or no render target. Changes to text, colour or anchor end in updateStroke, which
 * discards the old picture and builds the new one, so setting several of them costs a full render
 * each.
 */
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <numbers>

namespace {

// The outline is the text drawn this many times around a circle of the outline's width.
constexpr int kStrokeSteps = 24;

}

ZStrokeLabelTTF* ZStrokeLabelTTF::create(std::string_view text, std::string_view font, float fontSize)
{
    return create(text, font, fontSize, 1.5f, engine::kBlack, engine::TextAlign::Center, engine::VerticalAlign::Top);
}

ZStrokeLabelTTF* ZStrokeLabelTTF::create(std::string_view text, std::string_view font, float fontSize,
                                         float outlineWidth, engine::Color outlineColour,
                                         engine::TextAlign horizontalAlignment, engine::VerticalAlign verticalAlignment)
{
    auto* label = engine::make<ZStrokeLabelTTF>();
    label->outlineWidth_ = outlineWidth;
    label->outlineColour_ = outlineColour;
    label->label_ = engine::Label::create(text, font, fontSize, {}, horizontalAlignment, verticalAlignment);
    // Reads the outline fields and the label, so it comes after they are set.
    label->updateStroke();
    return label;
}

const std::string& ZStrokeLabelTTF::string() const
{
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    return label_ ? label_->string() : kNone;
}

void ZStrokeLabelTTF::setString(std::string_view text)
{
    if (!label_) {
        engine::logError("ZStrokeLabelTTF::setString without a label");
        return;
    }
    if (text == label_->string())
        return;
    label_->setString(text);
    updateStroke();
}

void ZStrokeLabelTTF::setColor(engine::Color colour)
{
    if (!label_) {
        engine::logError("ZStrokeLabelTTF::setColor without a label");
        return;
    }
    if (colour == label_->color())
        return;
    Node::setColor(colour);
    label_->setColor(colour);
    updateStroke();
}

void ZStrokeLabelTTF::setAnchorPoint(engine::Point anchor)
{
    anchor_ = anchor;
    updateStroke();
}

// Shows the label itself, with the node's anchor and size taken over. updateStroke has already
// detached it, so it is not added twice.
void ZStrokeLabelTTF::showPlainLabel()
{
    label_->setAnchorPoint(anchor_);
    label_->setPosition(0, 0);
    addChild(label_);
    setContentSize(label_->contentSize());
}

void ZStrokeLabelTTF::updateStroke()
{
    if (picture_)
        picture_->removeFromParent();
    picture_ = nullptr;
    if (!label_)
        return;
    // Left over from an earlier plain showing; without this the label would stay visible beneath
    // the new picture.
    if (label_->parent() == this)
        removeChild(label_);
    // Without an outline the text alone is the best likeness.
    if (outlineWidth_ <= 0)
        return showPlainLabel();

    const engine::Size size = label_->contentSize();
    // The outline needs room on both sides, rounded up to whole pixels: text 100 by 20 with an
    // outline of 1.5 gives 103 by 23.
    const int width = static_cast<int>(std::ceil(size.width + 2 * outlineWidth_));
    const int height = static_cast<int>(std::ceil(size.height + 2 * outlineWidth_));
    const engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(width, height);
    if (!target || !target->beginWithClear(engine::kBlack, 0)) {
        engine::logError("create render texture failed !!!!");
        return showPlainLabel();
    }
    // The label is borrowed for drawing, so its colour and anchor are kept here and put back
    // afterwards; its position is not, as showPlainLabel sets it anew.
    const engine::Color colour = label_->color();
    const engine::Point anchor = label_->anchorPoint();
    const engine::Point centre(width / 2.0f, height / 2.0f);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setColor(outlineColour_);
    for (int step = 0; step < kStrokeSteps; ++step) {
        // Steps of 15 degrees, starting straight along y: step 0 shifts the text by (0, width) and
        // step 6 by (width, 0).
        const double angle = step * 2 * std::numbers::pi / kStrokeSteps;
        label_->setPosition(centre + engine::Point(std::sin(angle) * outlineWidth_, std::cos(angle) * outlineWidth_));
        target->draw(label_);
    }
    // Drawn last so the text in its own colour covers the outline copies in the middle.
    label_->setColor(colour);
    label_->setPosition(centre);
    target->draw(label_);
    target->end();
    label_->setAnchorPoint(anchor);

    picture_ = engine::Sprite::createWithTexture(target->texture());
    picture_->setAnchorPoint(anchor_);
    picture_->setPosition(0, 0);
    addChild(picture_);
    setContentSize(picture_->contentSize());
}
