// The task prompt: a daily task's description, progress and up to three rewards, and the button that claims them.
#pragma once

#include "ZData/records/ZRewardRecords.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;

/// A modal popup on the running scene. It keeps a copy of the task, since a daily-task push replaces the player's
/// list while it is open.
class ZTaskPrompt : public engine::Node {
public:
    struct SReward {
        int kind = 0;
        int id = 0;
        int count = 0;
    };

    /// `claimed` gets the prompt after a claim went through.
    static ZTaskPrompt* create(const SPDailyTask& task, ZSenderCallback claimed);
    ZTaskPrompt(const SPDailyTask& task, ZSenderCallback claimed);

    /// The rewards that the prompt shows: the task row's, or during the guide's second task the starting hero's
    /// guide rewards ("kind,id,count" parts joined by ";", short parts skipped). At most three.
    static std::vector<SReward> shownRewards(int taskId);

    void receiveBtn(engine::Node* sender);
    void closeBtn(engine::Node* sender);
    void dailyTaskMsgFunc(ZByteBuffer* reply);
    static void S_dailyTaskMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int taskId() const { return task_.taskId; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void addRewards();
    void reportRewards() const;

    SPDailyTask task_;
    ZSenderCallback claimed_;
};
