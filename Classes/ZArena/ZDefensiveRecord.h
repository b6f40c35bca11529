// The defence-records page of the arena hall: the attacks on the player's arena defence, newest first, each with
// the attacker, the outcome and score change, the time and, for a lost defence not yet avenged, a revenge button.
#pragma once

#include "ZData/records/ZArenaRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
class ZScrollPage;

class ZRecordItem : public ZScrollItem {
public:
    explicit ZRecordItem(const SPArenaDefensePlayerInfo* record);
    static ZRecordItem* create(const SPArenaDefensePlayerInfo& record);

    void revengeBtm(engine::Node* sender);
    void buyChallengeNum(engine::Node* sender);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;

    int64_t attackTime() const { return record_.attackTime; }
    const SPArenaDefensePlayerInfo& record() const { return record_; }
    /// The head picture of a hero table row's grade; empty for a grade outside the row's list.
    static std::string headPictureOf(const std::vector<std::string>& heads, int grade);

private:
    void build();

    SPArenaDefensePlayerInfo record_;
    int64_t recordId_ = 0;
    engine::Rect touchRect_;
    engine::Ref<engine::Node> highlight_;
    bool touched_ = false;
};

class ZDefensiveRecord : public engine::Node {
public:
    static ZDefensiveRecord* create();
    ~ZDefensiveRecord() override;

    void scrollEnterEffect(ZSenderCallback done);
    void scrollLeaveEffect(ZSenderCallback done);
    void scrollStopEffect(ZSenderCallback done);

    void buyChallengeTimesCallFunc(ZByteBuffer* reply);
    void defensiveRevengeMsgFunc(ZByteBuffer* reply);
    /// The receiver registered with the network manager: calls the member of the same name on its target.
    static void S_defensiveRevengeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// Newest first.
    static void sortByTime(std::vector<ZRecordItem*>& rows);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();

    ZScrollPage* page_ = nullptr;
    std::vector<engine::Ref<ZRecordItem>> rows_;
};
