/*
 * Loads the sheet, then adds the background and a list sized from layout elements; creating the
 * list already sends the data request, and a later createActivityList call fills in the rows.
 */
#include "activity/ZActivityContainer.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"

namespace {

constexpr ElementId kBackground{129001};
constexpr ElementId kList{129002};
constexpr ElementId kGroupRow{129003};
constexpr ElementId kEntryRow{129006};

}

ZActivityContainer* ZActivityContainer::create()
{
    auto* screen = engine::make<ZActivityContainer>();
    screen->init();
    return screen;
}

void ZActivityContainer::init()
{
    ZSpriteManager::instance()->addPlistFile("pic/activityList.plist", false);
    ui::addSprite(*this, kBackground, "alBigBg.png", ui::Fit::Stretch);
    list_ = ZActivityList::create(ui::size(kList), ui::size(kGroupRow), ui::size(kEntryRow));
    ui::place(*list_, kList);
    list_->setName("activityList");
    addChild(list_);
}

void ZActivityContainer::createActivityList()
{
    // Before init has made the list, a rebuild is silently skipped.
    if (list_)
        list_->createActivityList();
}
