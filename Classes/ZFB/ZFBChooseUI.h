// The stage list of one dungeon chapter: a row per reachable stage with its stars, stamina cost, today's tries
// (elite and hero stages), a double-reward mark and a boss mark. Tapping a playable row opens the battle
// preparation for it, leaving a way back to this list.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZByteBuffer;
struct ZFbPointTable;
class ZScrollPage;
class ZFBChooseUI;
class ZFBQuickProcess;
namespace engine {
class Armature;
class Sprite;
}

class ZFBChooseItem : public ZScrollItem {
public:
    static ZFBChooseItem* create(const ZFbPointTable& stage, const std::string& stages, const std::string& chapter);
    ~ZFBChooseItem() override;

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void onClickListExitEffect(engine::Node* sender);
    void onClickEffect(engine::Node* sender);
    /// The marker of the stage the list scrolled to.
    void showFbSelectArmature();
    /// The sweep button of a stage won with three stars: opens the sweeping window over the list.
    void quickBtnCallBack(engine::Node* sender);
    /// A battle request straight from the row, without the preparation screens; nothing calls it.
    void enterBattle();
    void enterBattleMsgFunc(ZByteBuffer* reply);
    static void S_enterBattleMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int stageId() const { return stageId_; }
    int state() const { return state_; }
    int kindIndex() const { return kindIndex_; }
    int triesLeft() const { return tries_ - attacks_; }
    int tries() const { return tries_; }
    bool marked() const { return selectArmature_ != nullptr; }

private:
    void init(const ZFbPointTable& stage, const std::string& stages, const std::string& chapter);
    void build(const ZFbPointTable& stage);

    int stageId_ = 0;
    int state_ = -1;
    int kindIndex_ = 0;
    int staminaCost_ = 0;
    int tries_ = 0;
    int attacks_ = 0;
    int sweepSeveral_ = 0;
    std::string stages_;
    std::string chapter_;
    engine::Ref<engine::Sprite> pressCover_;
    engine::Ref<engine::Armature> selectArmature_;
};

class ZFBChooseUI : public engine::Node {
public:
    static ZFBChooseUI* create(const std::string& stages, const std::string& chapter, int kind);

    void createInit1();
    void createInit2();
    void createInit3();
    void createInit4();
    void createInit5() {}
    void createInitAll();

    void setRedSprState(bool shown);
    void playExitListEffect(engine::Callback<engine::Node*> done);
    void leftUpCallBack(engine::Node* sender);
    void leftUpListEffectCallBack(engine::Node* sender);
    void leftUpEffectCallBack(engine::Node* sender);
    void playListEnterEffect1(engine::Node* sender);
    /// Shows the chapter's opening story, or its completion story once every stage is passed, when not yet seen.
    void loadingFbPointStoryInfo();
    void fbPointStoryCallBack(engine::Node* sender);
    ZFBQuickProcess* starBoxes() const { return bar_; }
    bool redPointShown() const;

    /// Cleared by a screen that rebuilds the list in place, so that the rows show without sliding in.
    bool enterEffect = true;
    bool leaving() const { return leaving_; }
    ZScrollPage* page() const { return page_; }
    const std::vector<engine::Ref<ZFBChooseItem>>& rows() const { return rows_; }
    int starSum() const { return starSum_; }
    const std::string& stageList() const { return stages_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addBand();
    void scrollToTarget();

    std::string stages_;
    std::string chapter_;
    int kind_ = 0;
    int starSum_ = 0;
    std::vector<engine::Ref<ZFBChooseItem>> rows_;
    engine::Ref<ZScrollPage> page_;
    engine::Weak<ZFBChooseItem> target_;
    engine::Ref<engine::Sprite> redPoint_;
    engine::Ref<ZFBQuickProcess> bar_;
    int storyState_ = 0;
    bool leaving_ = false;
};
