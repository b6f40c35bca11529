// One card of the hero list: an owned hero (head, level, stars, name, combat power) that opens its detail screen, or
// a hero still to recruit with its soul stones owned against those needed, which recruits it or tells where the
// stones drop.
#pragma once

#include "ZData/rows/ZHeroRows.h"
#include "hero/center/ZHeroItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}
class ZHero;
class ZHeroListShowUI;

class ZHeroScrollItem : public ZHeroItem {
public:
    /// An owned hero's card when `hero` is given, a recruit card when `row` is; an empty node with neither.
    static ZHeroScrollItem* create(const ZHero* hero, const ZHeroRecruitTable* row);

    void OnClickBefore() override;
    void OnClick() override;
    void OnClickAfter() override;

    /// After the darkening: the hero detail screen replaces the hero centre.
    void onClickEffect(engine::Node* sender);
    /// The recruit confirmation's OK.
    void promptCallFunc(engine::Node* sender);

    /// The owned hero, looked up by id: the hero list is replaced whenever the heroes are.
    ZHero* hero() const;
    int64_t heroId = 0;
    bool owned = true;
    int32_t heroCode = 0;
    /// A recruit card's row, copied: table rows do not outlive a reload.
    std::optional<ZHeroRecruitTable> recruitRow;
    int64_t combatPower = 0;
    bool stonesComplete = false;
    int32_t stonesOwned = 0;
    std::string name;
    int32_t recruitKey = 0;
    int32_t goldCost = 0;
    engine::Weak<ZHeroListShowUI> listPage;
    int32_t recruitGrade = 0;
    int32_t recruitStar = 0;

    engine::Sprite* highlight() const { return highlight_; }

private:
    void buildOwned(const ZHero& hero);
    void buildRecruit(const ZHeroRecruitTable& row);
    void openRecruitPrompt();

    engine::Ref<engine::Sprite> highlight_;
};

/// A row of `count` stars of an element's size, overlapping by `overlap` points and centred on the element.
void addHeroStarRow(engine::Node& parent, int elementId, int count, int overlap);
