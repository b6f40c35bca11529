// The rewards screen: achievements on one tab and daily tasks on the other. A row whose reward waits is claimed by a
// tap; a daily task still under way may carry a go button to the screen where it is done.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>
#include <vector>

class ZByteBuffer;
class ZScrollPage;
class ZTagList;

namespace engine {
class Sprite;
}

/// One reward of a row: its kind, id and amount, as the design tables list them.
struct SRewardLine {
    int32_t kind = 0;
    int32_t id = 0;
    int32_t amount = 0;
};

/// Rows of both tabs share their look: background, up to three reward slots, name, description and progress.
class ZRewardRow : public ZScrollItem {
public:
    int32_t entryId() const { return id_; }
    int16_t state() const { return state_; }

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;

    /// The elements of one row kind.
    struct Look;

protected:
    void build(const Look& look, const std::string& name, const std::string& description,
               const std::vector<SRewardLine>& rewards, const std::string& progress, bool taskRow);

    int32_t id_ = 0;
    int16_t state_ = 0;
};

class ZAchievementReward : public ZRewardRow {
public:
    static ZAchievementReward* create(int32_t id, int32_t value, const std::string& progress, int16_t state);
    void OnClick() override;

private:
    std::vector<SRewardLine> rewards_;
};

class ZDailyTask : public ZRewardRow {
public:
    static ZDailyTask* create(int32_t taskId, int64_t progress, int16_t state);
    void OnClick() override;
    void travelToTaskBtn(engine::Node* sender);
    void travelToTaskBtnEffect(engine::Node* node);
    void travelToFbList();

    int32_t jumpKind() const { return jumpKind_; }

private:
    int32_t jumpKind_ = 0;
    std::vector<std::string> jumpParams_;
};

class ZRewardUI : public engine::Node {
public:
    enum Tab { Achievements = 0, DailyTasks = 1 };

    static ZRewardUI* create(int startTab, float scrollPercent);
    ZRewardUI(int startTab, float scrollPercent);
    ~ZRewardUI() override;

    void createInitAll();
    void createInit();
    void createInit1();
    void createInit2();
    void clickTagButton(int tab);
    void tabList1(engine::Node* node = nullptr);
    void TabButtonCallBack1(engine::Node* sender);
    void TabButtonCallBack2(engine::Node* sender);
    void UpLeftButtonCallBack(engine::Node* sender);
    void UpRightButtonCallBack(engine::Node* sender);

    void achievementRewardMsgFunc(ZByteBuffer* reply);

    /// The receiver that the link calls: hands the reply to the node that `target` is.

    static void S_achievementRewardMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void dailyTaskMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_dailyTaskMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void receiveAllRewardMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_receiveAllRewardMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int currentTab() const { return tab_; }
    ZScrollPage* page(int tab) const { return pages_[static_cast<size_t>(tab)]; }
    const std::vector<engine::Ref<ZRewardRow>>& rows(int tab) const { return rows_[static_cast<size_t>(tab)]; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildRows(int tab);
    ZScrollPage* makePage(int tab);
    void afterClaim(int tab);

    int startTab_ = 0;
    float scroll_ = 0;
    int tab_ = 0;
    int requested_ = 0;
    int effect_ = 0;
    bool rebuild_ = false;
    engine::Ref<ZTagList> tags_;
    std::array<std::vector<engine::Ref<ZRewardRow>>, 2> rows_;
    std::array<engine::Ref<ZScrollPage>, 2> pages_;
    std::array<engine::Ref<engine::Sprite>, 2> redPoints_;
    std::vector<engine::Ref<engine::Sprite>> empty_;
};
