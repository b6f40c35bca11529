/*
 * Builds nodes from layout elements. `point` and `size` read the element's place and box from the
 * position manager, and the `add...` helpers create a node, place it with them and attach it to
 * the parent. The returned pointer lets the caller adjust the node further.
 */
#include "ZUtility/ui/ZPlace.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace ui {

engine::Point point(ElementId element)
{
    return ZUIPositionManager::instance()->getLocalPoint(element.value);
}

engine::Size size(ElementId element)
{
    return ZUIPositionManager::instance()->getSize(element.value);
}

void place(engine::Node& node, ElementId element)
{
    node.setPosition(point(element));
}

namespace {

engine::Sprite* spriteOf(std::string_view picture)
{
    auto* sprites = ZSpriteManager::instance();
    // A comma means "sheet,frame", which needs parsing; a bare frame name is looked up directly.
    return picture.find(',') == std::string_view::npos ? sprites->spriteFromPlistFile(picture)
                                                       : sprites->parseSpriteFormPlistFile(picture);
}

}

void stretch(engine::Node& node, engine::Size box)
{
    const engine::Size own = node.contentSize();
    // An empty node would divide by zero. A 50 x 20 picture in a 100 x 60 box gets the scales 2
    // and 3.
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(box.width / own.width);
        node.setScaleY(box.height / own.height);
    }
}

engine::Node* addPanel(engine::Node& parent, ElementId element, std::string_view background, int z)
{
    auto* panel = engine::Node::create();
    place(*panel, element);
    panel->setContentSize(size(element));
    if (!background.empty()) {
        // A missing picture still leaves a usable panel, just without a background.
        if (auto* picture = spriteOf(background)) {
            stretch(*picture, panel->contentSize());
            // At z -1 the picture stays behind children added at the default z of 0.
            panel->addChild(picture, -1);
        }
    }
    parent.addChild(panel, z);
    return panel;
}

engine::Sprite* addSprite(engine::Node& parent, ElementId element, std::string_view picture, Fit fit, int z)
{
    auto* sprite = spriteOf(picture);
    if (!sprite)
        return nullptr;
    place(*sprite, element);
    if (fit == Fit::Stretch)
        stretch(*sprite, size(element));
    parent.addChild(sprite, z);
    return sprite;
}

engine::Label* addLabel(engine::Node& parent, ElementId element, std::string_view text, const TextStyle& style, int z)
{
    auto* label = engine::Label::create(text, kFont, style.size);
    label->setColor(style.color);
    if (style.shadow)
        label->enableShadow(kShadowOffset);
    // The anchor decides which part of the text sits on the element's centre: with x 0 the text
    // starts there.
    label->setAnchorPoint(style.anchor);
    place(*label, element);
    parent.addChild(label, z);
    return label;
}

}
