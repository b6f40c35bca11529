/*
 * Shows a two-tab screen of achievements and daily tasks, read from the current ZPlayer, and asks
 * the server to hand out a tab's waiting rewards in one go. Rows for both tabs are built up front,
 * while a tab's scroll page is normally made when it is first shown. A tab change runs from
 * clickTagButton through the old page's exit effect to tabList1, with requested_ carrying the
 * target until tab_ takes it over. Replies arrive through receivers registered between onEnter and
 * onExit; an accepted one rebuilds rows from player data and refreshes the main scene's red
 * markers.
 */
#include "shop/rewards/ZRewardUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZStateScreens.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "shop/ZShopLook.h"

#include <algorithm>

namespace {

constexpr ElementId kTagBar{167013};
constexpr ElementId kView{158001};
constexpr ElementId kAchievementItem{158002};
constexpr ElementId kTaskItem{161002};
constexpr ElementId kAchievementRed{150002};
constexpr ElementId kTaskRed{150004};
constexpr ElementId kBack{147002};
constexpr ElementId kEmpty{150011};

constexpr ZNetMsg kAchievementReply{8, 13};
constexpr ZNetMsg kTaskReply{8, 16};
constexpr ZNetMsg kReceiveAll{8, 25};
constexpr ZNetMsg kReceiveAllReply{8, 26};

// Read anew from the player on each call. A count above 0 lights the tab's red point, and 0 makes
// UpRightButtonCallBack show a toast instead of sending a request.
int waitingCount(int tab)
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    return tab == ZRewardUI::Achievements ? player.achievementCount : player.getTaskRewardNum();
}

}

ZRewardUI* ZRewardUI::create(int startTab, float scrollPercent)
{
    return engine::make<ZRewardUI>(startTab, scrollPercent);
}

// A startTab outside the two tabs is clamped, 5 to 1 and -2 to 0, because it later indexes arrays
// of size two. requested_ can copy startTab_ because the class declares startTab_ first, so it is
// initialised first.
ZRewardUI::ZRewardUI(int startTab, float scrollPercent)
    : startTab_(std::clamp(startTab, 0, 1)), scroll_(scrollPercent), requested_(startTab_)
{
    setName("rewardsScreen");
}

ZRewardUI::~ZRewardUI() = default;

void ZRewardUI::createInitAll()
{
    // The red points must exist before buildRows can update them. On this first pass there is no
    // page and rebuild_ is false, so the two later calls fill the rows without making a page.
    createInit();
    createInit1();
    createInit2();
}

void ZRewardUI::createInit()
{
    tags_ = ZTagList::create(ZTagList::ETLType::Standard);
    tags_->setName("rewardsTabs");
    // Adds a tab only when all three of its pictures load. Achievements is added before tasks to
    // follow the order of Tab, whose value tabList1 hands to showTagIndex.
    const auto tab = [&](const char* text, void (ZRewardUI::*callback)(engine::Node*)) {
        auto* normal = shoplook::sprite("piGreyBg3.png");
        auto* selected = shoplook::sprite("piLightBg3.png");
        auto* caption = shoplook::sprite(std::string("pic/rewardUI.plist,") + text);
        if (normal && selected && caption)
            tags_->addTagItem(normal, selected, caption, {this, callback});
    };
    tab("ruAchiveText.png", &ZRewardUI::TabButtonCallBack1);
    tab("ruTaskText.png", &ZRewardUI::TabButtonCallBack2);
    ui::place(*tags_, kTagBar);
    addChild(tags_, 2);
    auto* back =
        ZButton::create(ui::point(kBack), ui::size(kBack), shoplook::sprite("pic/publicImage.plist,piBackBtn.png"),
                        nullptr, {this, &ZRewardUI::UpLeftButtonCallBack}, ui::kScreenPriority);
    back->setName("rewardsBack");
    back->clickSoundKind = 1;
    addChild(back, 1);
    redPoints_[1] = ui::addSprite(*this, kTaskRed, "piRedInfo.png", ui::Fit::Stretch, 3);
    redPoints_[0] = ui::addSprite(*this, kAchievementRed, "piRedInfo.png", ui::Fit::Stretch, 3);
    for (int t = 0; t < 2; ++t)
        if (redPoints_[static_cast<size_t>(t)])
            redPoints_[static_cast<size_t>(t)]->setVisible(waitingCount(t) > 0);
}

void ZRewardUI::createInit1()
{
    buildRows(Achievements);
}

void ZRewardUI::createInit2()
{
    buildRows(DailyTasks);
}

// Expects the slot in pages_ to be empty, since it overwrites the reference without detaching an
// older page. buildRows removes the old page first, and tabList1 calls this only when there is
// none.
ZScrollPage* ZRewardUI::makePage(int tab)
{
    auto& page = pages_[static_cast<size_t>(tab)];
    page = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView),
                               ui::size(tab == Achievements ? kAchievementItem : kTaskItem));
    ui::place(*page, kView);
    addChild(page, 1);
    // The page is given plain pointers, while rows_ keeps its own references to the same rows.
    std::vector<ZScrollItem*> rows(rows_[static_cast<size_t>(tab)].begin(), rows_[static_cast<size_t>(tab)].end());
    page->addItemList(rows);
    return page;
}

void ZRewardUI::buildRows(int tab)
{
    const auto t = static_cast<size_t>(tab);
    // Noted before the page is dropped, because the end of the method needs to know whether there
    // was one to replace.
    const bool hadPage = pages_[t] != nullptr;
    if (pages_[t])
        pages_[t]->removeFromParent(true);
    pages_[t] = nullptr;
    rows_[t].clear();
    if (redPoints_[t])
        redPoints_[t]->setVisible(waitingCount(tab) > 0);
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    if (tab == Achievements) {
        for (const auto& [id, a] : player.achievements)
            rows_[t].emplace_back(ZAchievementReward::create(a.id, a.value, a.text, a.state));
    } else {
        for (const auto& [id, task] : player.dailyTasks)
            rows_[t].emplace_back(ZDailyTask::create(task.taskId, task.progress, task.state));
    }
    // Waiting rewards first, then by id.
    std::ranges::stable_sort(rows_[t], [](const auto& a, const auto& b) {
        // The higher state goes first: rows (id 5, state 1), (id 3, state 0) and (id 9, state 1)
        // end up as 5, 9, 3.
        return a->state() != b->state() ? a->state() > b->state() : a->entryId() < b->entryId();
    });
    // A page that was there is rebuilt at once, but only the current tab's page shows: a task push while the
    // achievements are shown must not lay the task page over them.
    if (rebuild_ || hadPage) {
        makePage(tab)->setVisible(tab == tab_);
        // The request to build a page even where none existed holds for one rebuild only.
        rebuild_ = false;
    }
}

void ZRewardUI::onEnter()
{
    Node::onEnter();
    auto* net = ZNetManager::instance();
    // The receivers capture this screen's pointer, so onExit has to remove each of the three; one
    // left behind would be called on a node that may be gone.
    net->addNetMsgFunc(kAchievementReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_achievementRewardMsgFunc(this, reply); }});
    net->addNetMsgFunc(kTaskReply.id(), {this, [this](ZByteBuffer* reply) { S_dailyTaskMsgFunc(this, reply); }});
    net->addNetMsgFunc(kReceiveAllReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_receiveAllRewardMsgFunc(this, reply); }});
    // Setting tab_ first makes the call below see the tab as already current, so the first page
    // appears without an exit effect.
    tab_ = startTab_;
    clickTagButton(startTab_);
}

void ZRewardUI::onExit()
{
    auto* net = ZNetManager::instance();
    for (const ZNetMsg msg : {kAchievementReply, kTaskReply, kReceiveAllReply})
        net->removeNetMsgFunc(msg.id());
    Node::onExit();
}

void ZRewardUI::TabButtonCallBack1(engine::Node* /*sender*/)
{
    clickTagButton(Achievements);
}

void ZRewardUI::TabButtonCallBack2(engine::Node* /*sender*/)
{
    clickTagButton(DailyTasks);
}

// Starts a change of tab. The "no tasks" pictures are cleared on each call and put back only for
// an empty task tab. tab_ stays on the old tab until tabList1 runs, either at once or when the old
// page's exit effect ends.
void ZRewardUI::clickTagButton(int tab)
{
    for (const auto& sprite : empty_)
        sprite->removeFromParent(true);
    empty_.clear();
    if (tab == DailyTasks && rows_[1].empty()) {
        for (const char* picture : {"pic/publicImage.plist,piPromptBg.png", "pic/emptyUI.plist,enNoTask.png"})
            if (auto* sprite = ui::addSprite(*this, kEmpty, picture, ui::Fit::Natural, 4))
                empty_.emplace_back(sprite);
    }
    // A second tap during the exit effect just overwrites this value, and tabList1 then shows the
    // tab asked for last.
    requested_ = tab;
    auto* current = pages_[static_cast<size_t>(tab_)].get();
    if (tab == tab_ || !current) {
        tabList1();
        return;
    }
    // An enter effect still running is stopped before the exit effect starts on the same page.
    if (effect_ == 1)
        current->stopEnterAndExitEffect();
    current->playOnExitEffect({this, &ZRewardUI::tabList1});
}

// Second half of a tab change: makes the page if needed, plays its enter effect, and only then
// lets tab_ follow requested_. The closing loop hides the other page, if it exists.
void ZRewardUI::tabList1(engine::Node* /*node*/)
{
    const auto t = static_cast<size_t>(requested_);
    auto* page = pages_[t] ? pages_[t].get() : makePage(requested_);
    if (requested_ == DailyTasks) {
        // The scroll position given to the constructor is used for the first showing of the tasks;
        // later showings start at 0 percent.
        page->setPosPercent(scroll_);
        scroll_ = 0;
    }
    effect_ = 1;
    page->playOnEnterEffect({this, [this](engine::Node*) { effect_ = 0; }});
    tab_ = requested_;
    if (tags_)
        tags_->showTagIndex(tab_);
    for (size_t k = 0; k < pages_.size(); ++k)
        if (pages_[k])
            pages_[k]->setVisible(k == t);
}

void ZRewardUI::afterClaim(int tab)
{
    shoplook::toast(ui::text("huoquchenggong"), 0);
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn()) {
        main->menuBtn()->refreshRedInfo();
        main->menuBtn()->refreshHeroRedInfo();
    }
    zscreens::refreshMainHeroInfo();
    // Forces buildRows to make a page even if this tab has not been opened yet; it stays hidden
    // unless the tab is the current one.
    rebuild_ = true;
    buildRows(tab);
}

void ZRewardUI::achievementRewardMsgFunc(ZByteBuffer* reply)
{
    // The wait overlay closes before the result is read, so a refusal does not leave it on screen.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    afterClaim(Achievements);
}

void ZRewardUI::dailyTaskMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    afterClaim(DailyTasks);
}

void ZRewardUI::receiveAllRewardMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    zscreens::refreshMainHeroInfo();
    rebuild_ = true;
    // Rebuilds the tab that is current when the reply arrives; the other tab's rows are left as
    // they are.
    buildRows(tab_);
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn()) {
        main->menuBtn()->refreshRedInfo();
        main->menuBtn()->refreshHeroRedInfo();
    }
}

void ZRewardUI::UpRightButtonCallBack(engine::Node* /*sender*/)
{
    if (waitingCount(tab_) <= 0) {
        shoplook::toast(ui::text("dangqianmeiyoukelingjiangli"), 1);
        return;
    }
    ZWaitUI::openWait();
    net::send(kReceiveAll, static_cast<int16_t>(tab_));
}

// Leaves the screen once the current page's exit effect has ended, or at once if there is no page.
void ZRewardUI::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    const auto leave = [](engine::Node*) {
        // The inner callback captures nothing and looks the main scene up again when it runs, so
        // it does not depend on this screen still existing.
        ZScreenDarkened::show({ZMainScene::getMainScene(), [](engine::Node*) {
                                   if (auto* main = ZMainScene::getMainScene()) {
                                       main->removeCurShowNode();
                                       main->setViewVisiableState(HomeWidgets::all());
                                   }
                               }});
    };
    if (auto* page = pages_[static_cast<size_t>(tab_)].get())
        page->playOnExitEffect({this, leave});
    else
        leave(this);
}

void ZRewardUI::S_achievementRewardMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is null or of another class fails the cast, and the reply is dropped.
    if (auto* self = dynamic_cast<ZRewardUI*>(target))
        self->achievementRewardMsgFunc(reply);
}

void ZRewardUI::S_dailyTaskMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZRewardUI*>(target))
        self->dailyTaskMsgFunc(reply);
}

void ZRewardUI::S_receiveAllRewardMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZRewardUI*>(target))
        self->receiveAllRewardMsgFunc(reply);
}
