// A card of a drag list: the hero screens write them. The list reports a tap to the card and asks it for the picture
// that follows the finger while the card is dragged.
#pragma once

#include "engine/scene/Node.h"

class ZDragItem : public engine::Node {
public:
    virtual void onClick() = 0;
    /// A new node (usually a sprite of the card's picture) shown under the finger while the card is dragged; the list
    /// owns it from then on.
    virtual engine::Node* getDragSprie() = 0;
};
