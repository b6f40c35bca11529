/*
 * Lays out a row of lit and unlit star pictures, and rebuilds all of it whenever the lit count
 * changes. The type, star size, gap and total are fixed at creation and reused by each rebuild.
 */
#include "ZUtility/widgets/numbers/ZStarUI.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/render/Sprite.h"

#include <algorithm>

float ZStarUI::rowLeft(float centreX, int count, float width, float overlap)
{
    // Both the row's width and its half drop their fractions: 3 stars 25 wide overlapping by 4
    // take 67, half is 33, so a centre of 100 gives 67.
    const auto rowWidth = static_cast<int>(width * static_cast<float>(count) - overlap * static_cast<float>(count - 1));
    const int half = rowWidth / 2;
    return centreX - static_cast<float>(half);
}

ZStarUI* ZStarUI::create(ZStarUIType type, int32_t lit, engine::Size starSize, float gap, int32_t total)
{
    auto* row = engine::make<ZStarUI>();
    row->type_ = type;
    row->lit_ = lit;
    row->total_ = std::max(total, lit);
    row->starSize_ = starSize;
    row->gap_ = gap == kFifthOfStar ? starSize.width * 20 / 100 : gap;
    row->ZStarProduce();
    return row;
}

void ZStarUI::ZStarSetNumber(int32_t lit)
{
    // The total is not raised here: 6 lit in a row of 5 lights all 5.
    lit_ = lit;
    ZStarProduce();
}

void ZStarUI::ZStarProduce()
{
    removeAllChildren();
    if (type_ != ZStarUIType::Centred && type_ != ZStarUIType::FromLeft)
        return;
    ZSpriteManager* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/publicImage.plist", false);
    const float pitch = starSize_.width + gap_;
    // Centre of the first star: 5 stars with a pitch of 36 start at -72 and end at 72.
    const float first = type_ == ZStarUIType::FromLeft ? 0 : -static_cast<float>(total_ - 1) / 2 * pitch;
    for (int32_t i = 0; i < total_; ++i) {
        engine::Sprite* star = sprites->spriteFromPlistFile(i < lit_ ? "piStar1.png" : "piStar2.png");
        // Places come from the index, so a missing picture leaves a hole and the others stay put.
        if (!star)
            continue;
        const engine::Size own = star->contentSize();
        if (own.width > 0 && own.height > 0) {
            star->setScaleX(starSize_.width / own.width);
            star->setScaleY(starSize_.height / own.height);
        }
        star->setPosition(first + static_cast<float>(i) * pitch, 0);
        addChild(star, 0);
    }
}
