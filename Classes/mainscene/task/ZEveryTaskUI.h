// The home view's daily-task strip: the one daily task that matters most, with its progress, a go button to where
// it is done, a done mark and a detail button that opens the task prompt; without tasks, a countdown to the next.
#pragma once

#include "ZData/records/ZRewardRecords.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

class ZRichText;

class ZEveryTaskUI : public engine::Node {
public:
    static ZEveryTaskUI* create();

    /// Highest state first, then lowest id, by the pairwise exchange that the strip has always used.
    static std::vector<SPDailyTask> orderTasks(std::vector<SPDailyTask> tasks);

    /// (Re)builds the strip from the player's daily tasks.
    void initTaskInfo();
    /// Shows the guide's task tip when one is due.
    void refreshTaskTip();
    void refreshTimeUpdate(float unused);

    void taskPromptBox(engine::Node* sender);
    void lookTaskListBtn(engine::Node* sender);
    void lookTaskListBtnEffect(engine::Node* sender);
    void travleBtn(engine::Node* sender);
    void travelBtnEffect(engine::Node* sender);
    void travelToFbList();
    void receiveRewardCallFunc(engine::Node* sender);

    /// A copy: the daily-task push replaces the player's list under the strip.
    const std::optional<SPDailyTask>& showTask() const { return showTask_; }
    const std::vector<std::string>& travelParams() const { return travelParams_; }
    int travelKind() const { return travelKind_; }
    int taskCount() const { return taskCount_; }
    int64_t refreshTime() const { return refreshTime_; }
    ZRichText* countdownText() const { return countdownText_; }
    engine::Node* taskNode() const { return taskNode_; }

protected:
    void onEnter() override;

private:
    void addTaskLines(const SPDailyTask& task);
    /// The refusal of the go button's check, or empty when the player may go.
    std::string travelRefusal() const;
    void openTravelScreen(engine::Node* screen, int z);

    engine::Ref<engine::Node> taskNode_;
    std::optional<SPDailyTask> showTask_;
    int32_t travelKind_ = 0;
    std::vector<std::string> travelParams_;
    engine::Ref<ZRichText> countdownText_;
    int64_t refreshTime_ = 0;
    int32_t taskCount_ = 0;
};
