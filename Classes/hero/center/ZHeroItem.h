// A card of the hero list: the list places it, remembers where, and tells it when it is pressed, released and tapped.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

class ZHeroItem : public engine::Node {
public:
    /// Where the list placed the card; the slide effects move it away and back.
    engine::Point homePosition;

    virtual void OnClickBefore() {}
    virtual void OnClick() {}
    virtual void OnClickAfter() {}
};
