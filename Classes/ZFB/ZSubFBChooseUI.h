// The stage list of one special dungeon of the activity list: a row per stage with the level it needs, its stars,
// stamina cost and today's tries, and the sweep button once won with three stars. Tapping a playable row opens the
// battle preparation with the dungeon's battle type, leaving a way back to this list.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

struct ZFbPointTable;
class ZScrollPage;
class ZSubFBChooseUI;
namespace engine {
class Sprite;
}

class ZSubFBChooseItem : public ZScrollItem {
public:
    static ZSubFBChooseItem* create(const ZFbPointTable& stage, ZSubFBChooseUI* screen, bool lastRow);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void onClickListExitEffect(engine::Node* sender);
    void onClickEffect(engine::Node* sender);
    void quickBtnCallBack(engine::Node* sender);

    int stageId() const { return stageId_; }
    int state() const { return state_; }
    int triesLeft() const { return tries_ - attacks_; }
    bool playable() const { return playable_; }
    int requiredLevel() const { return requiredLevel_; }

private:
    void init(const ZFbPointTable& stage, ZSubFBChooseUI* screen, bool lastRow);

    int stageId_ = 0;
    int state_ = -1;
    int staminaCost_ = 0;
    int tries_ = 0;
    int attacks_ = 0;
    int sweepSeveral_ = 0;
    std::string name_;
    int requiredLevel_ = 0;
    bool playable_ = true;
    engine::Weak<ZSubFBChooseUI> screen_;
    engine::Ref<engine::Sprite> pressCover_;
};

class ZSubFBChooseUI : public engine::Node {
public:
    static ZSubFBChooseUI* create(const std::string& stages, const std::string& text, const std::string& picture);

    void createInit1();
    void createInitAll();
    void playCurListExitEffect(engine::Callback<engine::Node*> done);
    void leftUpCallBack(engine::Node* sender);
    void leftUpListEffectCallBack(engine::Node* sender);
    void leftUpEffectCallBack(engine::Node* sender);
    void playListEnterEffect1(engine::Node* sender);

    /// The battle type the opener sets after `create`; passed on to the battle preparation.
    int battleType = 1;
    /// Cleared by a screen that rebuilds the list in place, so that the rows show without sliding in.
    bool enterEffect = true;

    bool leaving() const { return leaving_; }
    const std::vector<engine::Ref<ZSubFBChooseItem>>& rows() const { return rows_; }
    ZScrollPage* page() const { return page_; }
    const std::string& stageList() const { return stages_; }
    const std::string& text() const { return text_; }
    const std::string& picture() const { return picture_; }
    /// The four texts of the way back to this list.
    std::vector<std::string> backParams() const;

private:
    std::string stages_;
    std::string text_;
    std::string picture_;
    std::vector<engine::Ref<ZSubFBChooseItem>> rows_;
    engine::Ref<ZScrollPage> page_;
    bool leaving_ = false;
};
