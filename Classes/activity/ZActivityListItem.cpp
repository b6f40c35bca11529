// One row of the activity list: a group, or one of the entries of an unfolded group.
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "activity/ZActivityContainer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kGroupPicture{129004};
constexpr ElementId kTriangle{129005};
constexpr ElementId kEntryBg{129007};
constexpr ElementId kEntryIcon{129008};
constexpr ElementId kAttacks{129009};
constexpr ElementId kDescription{129010};
constexpr ElementId kLabel{129011};

// Stretches a 10 by 10 sprite over the element's box: a box 300 wide gives a horizontal scale of
// 30.
engine::Node* blackCover(engine::Node& row, ElementId element, bool visible)
{
    const engine::Size box = ui::size(element);
    auto* mask = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
    mask->setScaleX(box.width / 10);
    mask->setScaleY(box.height / 10);
    ui::place(*mask, element);
    mask->setVisible(visible);
    row.addChild(mask, 5);
    return mask;
}

}

// Indexes out of range or missing activity data still give a row, but an empty one: its kind is
// set, while the mask and triangles stay null, which the setters below allow for. The player
// itself has to exist.
ZActivityListItem* ZActivityListItem::create(int kind, int group, int entry)
{
    auto* row = engine::make<ZActivityListItem>();
    row->kind_ = kind;
    const auto* activity = ZPlayerManager::instance()->player->activity.get();
    if (!activity || group < 0 || static_cast<size_t>(group) >= activity->groups.size())
        return row;
    const auto& data = activity->groups[static_cast<size_t>(group)];
    // Entry rows carry the id of their group too.
    row->groupId_ = data.groupId;
    if (kind == Group) {
        row->buildGroup(data);
    } else if (entry >= 0 && static_cast<size_t>(entry) < data.dungeons.size()) {
        row->buildEntry(data.dungeons[static_cast<size_t>(entry)]);
    }
    return row;
}

void ZActivityListItem::buildGroup(const ZActivity::SABigFbData& group)
{
    ZSpriteManager::instance()->addPlistFile("pic/activityList.plist", false);
    // Decides what a tap does: the list unfolds a group with entries and goes on to a screen for
    // one without.
    hasEntries_ = !group.dungeons.empty();
    ui::addSprite(*this, kGroupPicture, group.name, ui::Fit::Stretch);
    ui::addSprite(*this, kGroupPicture, "alBgBox.png", ui::Fit::Stretch);
    if (hasEntries_) {
        ui::addSprite(*this, kTriangle, "alBtnBg.png", ui::Fit::Stretch);
        up_ = ui::addSprite(*this, kTriangle, "alUpTriangle.png");
        down_ = ui::addSprite(*this, kTriangle, "alDownTriangle.png");
        // A new row is folded, matching unfolded_: the up triangle shows and the down one is
        // hidden.
        if (down_)
            down_->setVisible(false);
    }
    mask_ = blackCover(*this, kGroupPicture, false);
    setName("activityGroup" + std::to_string(group.groupId));
}

void ZActivityListItem::buildEntry(const ZActivity::SASmallFbData& entry)
{
    ZSpriteManager::instance()->addPlistFile("pic/activityList.plist", false);
    // The row keeps its own copy, so the list can read the entry without going back to the
    // player's data.
    entry_ = entry;
    entryOpen_ = entry.state == 1;
    ui::addSprite(*this, kEntryBg, "alSmallBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kEntryIcon, entry.icon, ui::Fit::Stretch);
    ui::addLabel(*this, kAttacks, ui::textf("shengyugongdacishu", entry.attacksLeft),
                 {.size = 22, .anchor = {0, 0.5f}});
    auto* description = ZRichText::create(22, ui::size(kDescription), false, engine::kWhite);
    description->addStringWithColor(entry.description);
    // The text is placed by the upper left corner of its box: a centre of (100, 40) and a size of
    // 200 by 60 give (0, 70).
    const engine::Point corner =
        ui::point(kDescription) + engine::Point{-ui::size(kDescription).width / 2, ui::size(kDescription).height / 2};
    description->setPosition(corner);
    addChild(description);
    ui::addLabel(*this, kLabel, entry.label, {.size = 22, .anchor = {1, 0.5f}});
    // An open entry's cover starts hidden and is kept in mask_, to be shown while the row is
    // pressed. A closed entry's cover is visible from the start and not kept, so
    // setZheZhaoIsVisible can't lift it on release.
    if (entryOpen_)
        mask_ = blackCover(*this, kEntryBg, false);
    else
        blackCover(*this, kEntryBg, true);
    setName("activityEntry" + std::to_string(entry.fbId));
}

// Switches only the flag and the triangles; the entry rows are made by
// ZActivityList::createActivityList, which calls this on a freshly built group row.
void ZActivityListItem::setIsOpenList(bool unfolded)
{
    unfolded_ = unfolded;
    if (up_)
        up_->setVisible(!unfolded);
    if (down_)
        down_->setVisible(unfolded);
}

void ZActivityListItem::setZheZhaoIsVisible(bool visible)
{
    if (mask_)
        mask_->setVisible(visible);
}
