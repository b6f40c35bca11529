/*
 * Collects sprites and labels as children at given points, so that they follow this node.
 */
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/text/Label.h"

ZSpriteMerge* ZSpriteMerge::spriteMerge()
{
    return engine::make<ZSpriteMerge>();
}

void ZSpriteMerge::addSprite(engine::Sprite* sprite, engine::Point point, engine::Size size)
{
    if (!sprite)
        return;
    sprite->setPosition(point);
    const engine::Size own = sprite->contentSize();
    // Each axis is scaled on its own, so proportions may change: a 100 by 60 picture at size 50 by
    // 60 gets 0.5 and 1. An empty picture is left unscaled to avoid dividing by zero.
    if (size.width != 0 && own.width > 0 && own.height > 0) {
        sprite->setScaleX(size.width / own.width);
        sprite->setScaleY(size.height / own.height);
    }
    addChild(sprite);
}

void ZSpriteMerge::addText(std::string_view text, engine::Point point, float fontSize, engine::Color colour)
{
    auto* label = engine::Label::create(text, ui::kFont, fontSize);
    label->setPosition(point);
    label->setColor(colour);
    addChild(label);
}
