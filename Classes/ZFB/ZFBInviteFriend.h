// The battle-friend choice before a dungeon battle: the players the server offers to fight along, friends first and
// the dearest first within each kind. Choosing one (for its gold) or skipping opens the battle start screen; the
// toggle says whether the chosen player becomes a friend after the battle.
#pragma once

#include "ZData/records/ZSocialRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
class ZScrollPage;
namespace engine {
class Sprite;
}

class ZFBInviteFriItem : public ZScrollItem {
public:
    static ZFBInviteFriItem* create(const SPBattleFriendInfo& info, int stageId, int battleType);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void onClickListExitEffect(engine::Node* sender);
    void onClickEffect(engine::Node* sender);

    int kind() const { return kind_; }
    int64_t price() const { return price_; }
    const SPPlayerBriefInfo& brief() const { return brief_; }
    /// The leader hero's picture, in the row's space; empty when the hero has no picture.
    const engine::Rect& heroRect() const { return heroRect_; }

private:
    void init(const SPBattleFriendInfo& info, int stageId, int battleType);
    void build();

    int32_t kind_ = 0;
    int64_t price_ = 0;
    SPPlayerBriefInfo brief_;
    int stageId_ = 0;
    int battleType_ = 1;
    engine::Rect heroRect_;
    engine::Ref<engine::Sprite> rowCover_;
    engine::Ref<engine::Sprite> heroCover_;
    bool heroPressed_ = false;
};

class ZFBInviteFriend : public engine::Node {
public:
    static ZFBInviteFriend* create(int stageId, int battleType);
    ~ZFBInviteFriend() override;

    void createInit1();
    void createInit2();
    void createInit3();
    void createInitAll();

    bool getBtnState() const;
    /// Runs the list's exit slide and then `done`, only the first time.
    void playCurListExitEffect(engine::Callback<engine::Node*> done);
    void leftUpCallBack(engine::Node* sender);
    void leapfrogCallBack(engine::Node* sender);
    void automaticAddFri(engine::Node* sender);
    void heroInfoMsgFunc(ZByteBuffer* reply);
    static void S_heroInfoMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int stageId() const { return stageId_; }
    int battleType() const { return battleType_; }
    const std::vector<engine::Ref<ZFBInviteFriItem>>& rows() const { return rows_; }
    bool exiting() const { return exiting_; }

private:
    void init(int stageId, int battleType);
    void listEntered(engine::Node* sender);
    void backEffect(engine::Node* sender);
    void backDark(engine::Node* sender);
    void skipEffect(engine::Node* sender);
    void skipDark(engine::Node* sender);

    int stageId_ = 0;
    int battleType_ = 1;
    std::vector<engine::Ref<ZFBInviteFriItem>> rows_;
    engine::Ref<ZScrollPage> page_;
    engine::Ref<engine::Sprite> checkMark_;
    bool exiting_ = false;
};
