// The activity list: group rows stacked from the top, the entries of one unfolded group below it, dragged and
// flung vertically inside its clipped view.
#include "ZArena/ZArenaLinks.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZText.h"
#include "activity/ZActivityContainer.h"
#include "activity/ZEndlessChallenge.h"
#include "activity/ZEndlessTrial.h"
#include "activity/ZShiKongLieHen.h"
#include "activity/ZWorldBoss.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"

#include <cmath>

namespace {

constexpr ZNetMsg kActivityMsg{8, 50};
// Compared with the step between two touch events, not with the whole distance dragged; a step of
// exactly 5 is not yet a drag.
constexpr float kMoveThreshold = 5;
constexpr float kSnapSeconds = 0.3f;
constexpr float kFlingSpeed = 800;
constexpr float kQuickDrag = 0.5f;

// Group ids as they come in the activity data. 24 to 27 choose the screen a group opens; 17 and 18
// only choose the backdrop behind an unfolded group.
enum Group : int32_t { kRift = 24, kWorldBoss = 25, kTrial = 26, kChallenge = 27, kFirstDungeons = 17, kSecond = 18 };

void pushActivitiesRecord()
{
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::Activities));
}

}

ZActivityList* ZActivityList::create(engine::Size view, engine::Size groupRow, engine::Size entryRow)
{
    auto* list = engine::make<ZActivityList>();
    list->init(view, groupRow, entryRow);
    return list;
}

void ZActivityList::init(engine::Size view, engine::Size groupRow, engine::Size entryRow)
{
    view_ = view;
    groupRow_ = groupRow;
    entryRow_ = entryRow;
    top_ = {0, view.height / 2};
    setContentSize(view);
    auto* clip = engine::ClippingRect::create(view);
    // The clip is shifted by half the view and the holder shifts back by the same amount, so
    // content_ has its origin at the list's centre: for a width of 600, -300 + 300 = 0. Row
    // positions and drag offsets count from there.
    clip->setPosition(-view.width / 2, -view.height / 2);
    addChild(clip);
    auto* holder = engine::Node::create();
    holder->setPosition(view.width / 2, view.height / 2);
    clip->addChild(holder);
    content_ = engine::Node::create();
    content_->setContentSize(view);
    holder->addChild(content_);
    registerInfo();
}

void ZActivityList::onEnter()
{
    engine::Node::onEnter();
    registerTouch(0, true);
}

void ZActivityList::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

// Puts up the wait overlay and asks for the data. The overlay is closed in createActivityList, so
// the answer has to lead there.
void ZActivityList::registerInfo()
{
    ZWaitUI::openWait();
    net::send(kActivityMsg);
}

// Stacks a row under the earlier ones, with contentHeight_ as the running total. In a view 600
// high with rows of 100, top_.y is 300, so the first centre lies at 300 - 0 - 50 = 250 and the
// second at 300 - 100 - 50 = 150. homePoint.y is the row's top edge, not its centre; the entrance
// effect uses only homePoint.x.
void ZActivityList::addRow(ZActivityListItem* row, engine::Size size)
{
    row->setContentSize(size);
    row->setPosition(0, top_.y - contentHeight_ - size.height / 2);
    row->homePoint = {0, top_.y - contentHeight_};
    content_->addChild(row);
    rows_.emplace_back(row);
    contentHeight_ += size.height;
}

// Drops all rows and builds them anew from the player's data; without activity data the list ends
// up empty. The drag offset of content_ is kept, so a list that became shorter needs
// correctionContainerPos afterwards.
void ZActivityList::createActivityList()
{
    ZWaitUI::closeWait();
    rows_.clear();
    content_->removeAllChildren();
    contentHeight_ = 0;
    const auto* activity = ZPlayerManager::instance()->player->activity.get();
    const size_t groups = activity ? activity->groups.size() : 0;
    for (size_t i = 0; i < groups; ++i) {
        const auto& group = activity->groups[i];
        auto* row = ZActivityListItem::create(ZActivityListItem::Group, static_cast<int>(i), 0);
        addRow(row, groupRow_);
        // Entries are built for the unfolded group only. It is remembered by id rather than by
        // index, so it stays unfolded when new data changes the order.
        if (!unfolded_ || group.groupId != unfoldedGroup_)
            continue;
        row->setIsOpenList(true);
        const char* backdrop = group.groupId == kFirstDungeons ? "alListBg1.png"
                               : group.groupId == kSecond      ? "alListBg2.png"
                                                               : nullptr;
        if (backdrop)
            if (auto* sprite = ZSpriteManager::instance()->spriteFromPlistFile(backdrop)) {
                sprite->setAnchorPoint({0.5f, 1});
                // contentHeight_ already includes the group row, so the backdrop hangs from 20
                // units above that row's lower edge; z -1 puts it behind the rows.
                sprite->setPosition(0, top_.y - contentHeight_ + 20);
                content_->addChild(sprite, -1);
            }
        for (size_t j = 0; j < group.dungeons.size(); ++j)
            addRow(ZActivityListItem::create(ZActivityListItem::Entry, static_cast<int>(i), static_cast<int>(j)),
                   entryRow_);
    }
    // The old index would refer to the replaced rows.
    pressed_ = -1;
    if (firstBuild_) {
        playOnEnterEffect();
        firstBuild_ = false;
    }
    if (scrollBar_) {
        scrollBar_->removeFromParent();
        scrollBar_ = nullptr;
    }
    // The scroll range depends on the content height, so each build makes a new bar, or none when
    // everything fits. It stays hidden until a drag.
    if (contentHeight_ > view_.height) {
        scrollBar_ = ZWinScrollBar::create(BarType::Vertical, {view_.width / 2 - 5, 0}, {10, view_.height}, view_,
                                           {view_.width, contentHeight_});
        scrollBar_->setVisible(false);
        addChild(scrollBar_);
    }
}

engine::Rect ZActivityList::getItemRect(const ZActivityListItem& row) const
{
    return engine::Rect::around(row.position(), row.contentSize());
}

bool ZActivityList::inView(engine::Point world) const
{
    const engine::Point at = convertToNodeSpace(world);
    return std::abs(at.x) < view_.width / 2 && std::abs(at.y) < view_.height / 2;
}

bool ZActivityList::onTouchBegan(engine::Touch& touch)
{
    // Rows scrolled out of the clip still exist, so a touch outside the view is turned away before
    // a row is looked for.
    if (!isVisible() || !inView(touch.location))
        return false;
    beganMs_ = engine::wallClockMs();
    pressed_ = -1;
    const engine::Point at = content_->convertToNodeSpace(touch.location);
    for (size_t k = 0; k < rows_.size(); ++k)
        if (getItemRect(*rows_[k]).contains(at)) {
            pressed_ = static_cast<int>(k);
            rows_[k]->setZheZhaoIsVisible(true);
            break;
        }
    return true;
}

void ZActivityList::onTouchMoved(engine::Touch& touch)
{
    if (!inView(touch.location))
        return;
    const float dy = touch.location.y - touch.previous.y;
    if (std::abs(dy) > kMoveThreshold) {
        moved_ = true;
        if (pressed_ >= 0 && static_cast<size_t>(pressed_) < rows_.size())
            rows_[static_cast<size_t>(pressed_)]->setZheZhaoIsVisible(false);
    }
    upward_ = dy > 0;
    content_->setPosition(content_->position().x, content_->position().y + dy);
    if (scrollBar_) {
        scrollBar_->setVisible(true);
        const float y = content_->position().y;
        // With 1000 of content in a view of 600, an offset of 200 gives 200 / 400 = 0.5. The
        // divisor is above zero because the bar exists only for content taller than the view. Past
        // an end the value leaves 0 to 1 until correctionContainerPos clamps it.
        if (y >= 50 - view_.height && y <= contentHeight_ - 50)
            scrollBar_->setPosPercent(y / (contentHeight_ - view_.height));
    }
}

void ZActivityList::onTouchEnded(engine::Touch& touch)
{
    // A tap may rebuild the list or open another screen, so the list and, below, the pressed row
    // are held until this method is done.
    const engine::Ref<engine::Node> keep(this);
    if (pressed_ >= 0 && static_cast<size_t>(pressed_) < rows_.size()) {
        const engine::Ref<ZActivityListItem> row = rows_[static_cast<size_t>(pressed_)];
        row->setZheZhaoIsVisible(false);
        if (getItemRect(*row).contains(content_->convertToNodeSpace(touch.location)) && !moved_)
            releasedOn(*row);
    }
    endedMs_ = engine::wallClockMs();
    const float seconds = static_cast<float>(endedMs_ - beganMs_) / 1000.0f;
    // Comes after the tap, so that a list made shorter by folding is pulled back using its new
    // height.
    if (moved_ && seconds < kQuickDrag)
        fling(seconds);
    else
        correctionContainerPos();
    moved_ = false;
    if (scrollBar_)
        scrollBar_->setVisible(false);
}

void ZActivityList::releasedOn(ZActivityListItem& row)
{
    if (row.kind() == ZActivityListItem::Entry) {
        clickedEntry_ = row.entry();
        clickedEntry_->state = row.entryOpen() ? 1 : 0;
        clickSmallFb();
        return;
    }
    if (auto* main = ZMainScene::getMainScene())
        main->fbTypeIndex = row.groupId();
    // A group without entries opens its screen after the darkening. One with entries folds or
    // unfolds, and unfolding it folds whichever group was open before.
    if (!row.hasEntries()) {
        clickedGroup_ = row.groupId();
        ZScreenDarkened::show({this, &ZActivityList::clickBigFb});
    } else if (!row.getIsOpenList()) {
        unfolded_ = true;
        unfoldedGroup_ = row.groupId();
        createActivityList();
    } else {
        unfolded_ = false;
        unfoldedGroup_ = 0;
        createActivityList();
    }
}

void ZActivityList::fling(float seconds)
{
    const float distance = (kQuickDrag - seconds) * kFlingSpeed * (upward_ ? 1.0f : -1.0f);
    content_->runAction(
        engine::Sequence::create({engine::MoveBy::create(kSnapSeconds, {0, distance}),
                                  engine::CallFunc::create({this, [this] { correctionContainerPos(); }})}));
}

// Brings content_ back between 0 and the overflow. With 1000 of content in a view of 600 the range
// is 0 to 400, so 450 glides back to 400 and -30 to 0. Content that fits returns to 0.
void ZActivityList::correctionContainerPos()
{
    const float overflow = contentHeight_ - view_.height;
    const float y = content_->position().y;
    if (overflow > 0) {
        if (y > overflow)
            content_->runAction(engine::MoveTo::create(kSnapSeconds, {0, overflow}));
        else if (y < 0)
            content_->runAction(engine::MoveTo::create(kSnapSeconds, {0, 0}));
    } else {
        content_->runAction(engine::MoveTo::create(kSnapSeconds, {0, 0}));
    }
    if (scrollBar_ && overflow > 0) {
        if (y / overflow > 1)
            scrollBar_->setPosPercent(1);
        else if (y / overflow < 0)
            scrollBar_->setPosPercent(0);
    }
}

// Sets the rows off to the right in a staircase, at 1, 1.3, 1.6 row widths and so on, for
// updatePlayOnEnterEffect to bring in. Rows too far above the view are left alone and add nothing
// to the shift.
void ZActivityList::playOnEnterEffect()
{
    const float w = groupRow_.width;
    float shift = w;
    for (auto& row : rows_) {
        if (content_->position().y + row->position().y > view_.height / 2 + groupRow_.height)
            continue;
        row->setPosition(row->homePoint.x + shift, row->position().y);
        shift += 0.3f * w;
    }
    schedule(&ZActivityList::updatePlayOnEnterEffect, 0.01f);
}

// Each tick moves the rows left by 8 percent of the view width, and a row that reaches or passes
// its home is set exactly on it. With rows as wide as the view, the first one needs 13 ticks, as
// 12 cover only 96 percent.
void ZActivityList::updatePlayOnEnterEffect(float /*dt*/)
{
    const float limit = view_.height / 2 + groupRow_.height;
    for (size_t k = 0; k < rows_.size(); ++k) {
        auto& row = rows_[k];
        if (content_->position().y + row->position().y > limit)
            continue;
        row->setPosition(row->position().x - 0.08f * view_.width, row->position().y);
        if (row->position().x > row->homePoint.x)
            continue;
        row->setPosition(row->homePoint.x, row->position().y);
        // Lower rows start farther right, so once the last row or one below the view has arrived,
        // the others can be put at home unseen and the timer stopped.
        if (row->position().y < -limit || k + 1 == rows_.size()) {
            for (auto& each : rows_)
                each->setPosition(each->homePoint.x, each->position().y);
            unschedule(&ZActivityList::updatePlayOnEnterEffect);
            return;
        }
    }
}

void ZActivityList::clickBigFb(engine::Node* /*sender*/)
{
    pushActivitiesRecord();
    std::function<engine::Node*()> make;
    switch (clickedGroup_) {
    case kRift: make = [] { return ZShiKongLieHen::createShiKongLieHen(); }; break;
    case kWorldBoss: make = [] { return ZWorldBoss::createWorldBoss(0, 0, 0, 0, 0, 0, 0); }; break;
    case kTrial: make = [] { return ZEndlessTrial::create(); }; break;
    case kChallenge: make = [] { return ZEndlessChallenge::create(); }; break;
    // Another group opens nothing; its record stays pushed.
    default: return;
    }
    arena::openScreen(make);
}

// A closed entry is refused before its attacks are looked at, so one that is closed and has none
// left shows its closedText.
void ZActivityList::clickSmallFb()
{
    if (!clickedEntry_)
        return;
    // The two refusals of a row sound as every row's refusal does.
    if (clickedEntry_->state != 1) {
        arena::playRefusalSound();
        arena::toast(clickedEntry_->closedText, true);
    } else if (clickedEntry_->attacksLeft > 0) {
        ZScreenDarkened::show({this, &ZActivityList::clickSmallFBCallFunc});
    } else {
        arena::playRefusalSound();
        arena::toast(ui::text("fubengongdacishubuzu"), false);
    }
}

void ZActivityList::clickSmallFBCallFunc(engine::Node* /*sender*/)
{
    if (!clickedEntry_)
        return;
    const auto entry = *clickedEntry_;
    const auto& screens = ZScreenHooks::hooks().screens;
    // Without the sub-dungeon list the activity list stays.
    if (!screens.subDungeons)
        return;
    // Pushed after the hook check, so that no back record is left behind when there is nothing to
    // open.
    pushActivitiesRecord();
    arena::openScreen([&]() -> engine::Node* {
        auto screen =
            ZScreenHooks::call(screens.subDungeons, entry.stageIds, std::string(), entry.name, entry.battleType);
        if (screen)
            ZScreenHooks::call(screens.subDungeonsStage, *screen, 0);
        return screen.get();
    });
}
