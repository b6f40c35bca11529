// One hero card of the formation screen's drag list: head in its grade's frame, level and stars, optionally the
// endless challenge's remaining HP.
#pragma once

#include "ZUtility/lists/ZDragItem.h"
#include "hero/ZHeroCardPicture.h"

#include <cstdint>

class ZHero;

class ZHTUDragObject : public ZDragItem {
public:
    using Places = ZHeroCardPlaces;

    static ZHTUDragObject* createDragObject(int64_t heroId, const Places& places, bool showHp, int hp);

    void onClick() override {}
    engine::Node* getDragSprie() override { return getShowSprite(true); }
    /// A new picture of the card. The copy that follows the finger carries the card as its user data; the card's own
    /// picture does not, or the two would hold each other.
    engine::Node* getShowSprite(bool carriesCard = false);

    /// Looked up on use: the heroes are replaced whenever the server pushes them.
    ZHero* hero() const;
    int64_t heroId() const { return heroId_; }

private:
    int64_t heroId_ = 0;
    Places places_;
    bool showHp_ = false;
    int32_t hp_ = 0;
};
