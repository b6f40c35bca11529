#include "mainscene/task/ZEveryTaskUI.h"

#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/task/ZTaskIds.h"
#include "mainscene/task/ZTaskPrompt.h"
#include "mainscene/tips/ZNGTaskTip.h"

#include <algorithm>

namespace {

using namespace taskui;

constexpr const char* kSheet = "pic/rewardUI.plist";
constexpr engine::Color kYellow{255, 255, 0};
constexpr int kPromptZ = 98;

}

ZEveryTaskUI* ZEveryTaskUI::create()
{
    auto* strip = engine::make<ZEveryTaskUI>();
    strip->setName("taskStrip");
    strip->initTaskInfo();
    return strip;
}

std::vector<SPDailyTask> ZEveryTaskUI::orderTasks(std::vector<SPDailyTask> tasks)
{
    for (size_t i = 0; i < tasks.size(); ++i) {
        for (size_t j = i + 1; j < tasks.size(); ++j) {
            const bool later = tasks[i].state < tasks[j].state ||
                               (tasks[i].state == tasks[j].state && tasks[j].taskId < tasks[i].taskId);
            if (later)
                std::swap(tasks[i], tasks[j]);
        }
    }
    return tasks;
}

void ZEveryTaskUI::initTaskInfo()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    unschedule(&ZEveryTaskUI::refreshTimeUpdate);
    if (countdownText_)
        countdownText_->removeFromParent(true);
    countdownText_ = nullptr;
    if (taskNode_)
        taskNode_->removeFromParent(true);
    taskNode_ = ui::addPanel(*this, kStrip);
    ui::addSprite(*taskNode_, kStripBg, "ruTaskBg.png", ui::Fit::Stretch);

    const auto& player = *ZPlayerManager::instance()->player;
    std::vector<SPDailyTask> tasks;
    for (const auto& [id, task] : player.dailyTasks)
        tasks.push_back(task);
    tasks = orderTasks(std::move(tasks));
    showTask_.reset();
    travelKind_ = 0;
    travelParams_.clear();

    if (!tasks.empty()) {
        taskCount_ = 1;
        showTask_ = tasks.front();
        addTaskLines(*showTask_);
    } else {
        taskCount_ = 0;
        refreshTime_ = std::max<int64_t>(0, player.taskRefreshTime);
        countdownText_ = ZRichText::create(24, ui::size(kStripCountdown), false, engine::kBlack);
        const engine::Point centre = ui::point(kStripCountdown);
        const engine::Size box = ui::size(kStripCountdown);
        countdownText_->setPosition(centre.x - box.width / 2, centre.y + box.height / 2);
        taskNode_->addChild(countdownText_);
        schedule(&ZEveryTaskUI::refreshTimeUpdate, 1.0f);
    }
    auto* list = ZButton::create(ui::point(kStripListButton), ui::size(kStripListButton),
                                 ZSpriteManager::instance()->spriteFromPlistFile("ruTanHao.png"),
                                 static_cast<engine::Node*>(nullptr), {this, &ZEveryTaskUI::lookTaskListBtn},
                                 ui::kScreenPriority);
    list->setName("taskList");
    taskNode_->addChild(list);
}

void ZEveryTaskUI::addTaskLines(const SPDailyTask& task)
{
    const auto* row = zstate::findRow<ZTaskTable>(static_cast<unsigned>(task.taskId));
    // A task without its row shows only the background and the list button.
    if (!row)
        return;
    travelKind_ = row->travelKind;
    travelParams_ = ZUtility::parseString(row->travelTarget, ',');
    auto* name = ui::addLabel(*taskNode_, kStripName, row->name, {.size = 24, .color = kYellow, .anchor = {0, 0.5f}});
    name->setName("taskName");
    // The strip has room for one line: a description broken for the prompt reads on here.
    std::string oneLine = row->description;
    std::ranges::replace(oneLine, '\n', ' ');
    ui::addLabel(*taskNode_, kStripDescription, oneLine, {.size = 22, .anchor = {0, 0.5f}});
    if (row->target != 0) {
        const engine::Color colour = task.state != 0 ? engine::Color{0, 255, 0} : engine::Color{255, 0, 0};
        auto* progress = ui::addLabel(*taskNode_, kStripName, ui::format("(%lld/%d)", task.progress, row->target),
                                      {.size = 24, .color = colour, .anchor = {0, 0.5f}});
        progress->setName("taskProgress");
        progress->setPositionX(name->position().x + name->contentSize().width);
    }
    if (task.state != 0) {
        ui::addSprite(*taskNode_, kStripDone, "ruYesPng.png", ui::Fit::Stretch);
    } else if (travelKind_ != 0) {
        auto* go = ZButton::create(
            ui::point(kStripGo), ui::size(kStripGo), ZSpriteManager::instance()->spriteFromPlistFile("ruTravelPng.png"),
            static_cast<engine::Node*>(nullptr), {this, &ZEveryTaskUI::travleBtn}, ui::kScreenPriority);
        go->setName("taskGo");
        taskNode_->addChild(go);
    }
    const ElementId detailAt = task.state != 0 ? kStripDetailDone : kStripDetail;
    auto* detail =
        ZButton::create(ui::point(detailAt), ui::size(detailAt), nullptr, static_cast<engine::Node*>(nullptr),
                        {this, &ZEveryTaskUI::taskPromptBox}, ui::kScreenPriority);
    detail->setName("taskDetail");
    taskNode_->addChild(detail);
}

void ZEveryTaskUI::onEnter()
{
    engine::Node::onEnter();
    refreshTimeUpdate(0);
    refreshTaskTip();
}

// The countdown stops at zero: past it there is nothing to count until the next daily tasks arrive.
void ZEveryTaskUI::refreshTimeUpdate(float /*unused*/)
{
    if (!countdownText_)
        return;
    const ui::Countdown left = ui::countdownOf(std::max<int64_t>(0, refreshTime_));
    countdownText_->clearAllStr();
    countdownText_->addStringWithColor(ui::textf("rcrwjysx", left.hours, left.minutes, left.seconds));
    refreshTime_ = std::max<int64_t>(0, refreshTime_ - 1000);
}

void ZEveryTaskUI::refreshTaskTip()
{
    if (!showTask_ || showTask_->state < 0 || showTask_->state > 1)
        return;
    if (mainhooks::guideLastStep() > kGuideLastStep && isTipTask(showTask_->taskId))
        ZNGTaskTip::show(showTask_->state);
}

void ZEveryTaskUI::taskPromptBox(engine::Node* /*sender*/)
{
    if (!showTask_)
        return;
    const int open = mainhooks::guideOpenStep();
    if (open == kGuideTaskDetail1 || open == kGuideTaskDetail2)
        mainhooks::guideCloseCurStep();
    auto* prompt = ZTaskPrompt::create(*showTask_, {this, &ZEveryTaskUI::receiveRewardCallFunc});
    auto& director = engine::Director::instance();
    prompt->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(prompt, kPromptZ);
    const int last = mainhooks::guideLastStep();
    if (last == kGuideTaskDetail1)
        mainhooks::guideShowStep(kGuideTaskDetail1 + 1);
    else if (last == kGuideTaskDetail2)
        mainhooks::guideShowStep(kGuideTaskDetail2 + 1);
}

void ZEveryTaskUI::receiveRewardCallFunc(engine::Node* /*sender*/)
{
    initTaskInfo();
}

void ZEveryTaskUI::lookTaskListBtn(engine::Node* /*sender*/)
{
    mainhooks::darken({this, &ZEveryTaskUI::lookTaskListBtnEffect});
}

void ZEveryTaskUI::lookTaskListBtnEffect(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    auto* rewards = mainhooks::rewards(1, 0);
    if (!main || !rewards)
        return;
    const engine::Ref<ZEveryTaskUI> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(rewards, 0);
}
