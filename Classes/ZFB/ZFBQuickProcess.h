// The star boxes of a chapter: a bar under the stage list with the stars won against the chapter's maximum and three
// boxes that open at one, two and three thirds of it; a tapped box shows its rewards on a board that claims it.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>

class ZButton;
class ZByteBuffer;
class ZFBQuickRewardBoardUI;

/// Box states: 1 taken, 0 claimable, 2 locked.
class ZFBQuickProcess : public engine::Node {
public:
    enum EBoxState { Claimable = 0, Taken = 1, Locked = 2 };

    static ZFBQuickProcess* create(int chapterId, int stars, int maximum, ZSenderCallback onOpen);

    /// Decodes a chapter's star-box state: digit k (units = box 0) is 1 when box k was taken; any other digit
    /// leaves that box untaken.
    static std::array<bool, 3> takenBoxes(int state);
    /// Whether box k may be claimed with so many stars of a maximum: stars >= maximum x (k + 1) / 3, not truncated.
    static bool reached(int stars, int maximum, int box);

    bool getIsReward() const;
    void refreshBoxStatus(engine::Node* sender);
    void firstBoxCallBack(engine::Node* sender);
    void secondBoxCallBack(engine::Node* sender);
    void thirdBoxCallBack(engine::Node* sender);

    int boxState(int box) const { return states_.at(static_cast<size_t>(box)); }
    int chapterId() const { return chapterId_; }
    /// The middle of box k, in the bar's coordinates.
    engine::Point boxPlace(int box) const { return rects_.at(static_cast<size_t>(box)).center(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int chapterId, int stars, int maximum, ZSenderCallback onOpen);
    void decode();
    void placeBox(int box);
    void openBoard(int box);

    int chapterId_ = 0;
    int stars_ = 0;
    int maximum_ = 0;
    ZSenderCallback onOpen_;
    std::array<int, 3> states_{Locked, Locked, Locked};
    std::array<engine::Ref<engine::Node>, 3> boxes_;
    std::array<engine::Point, 3> places_;
    std::array<engine::Rect, 3> rects_;
    int pressed_ = -1;
    /// The board last opened: it stands on the main layer, above the list, and goes with the bar.
    engine::Weak<ZFBQuickRewardBoardUI> board_;
};

/// The rewards of one star box, with the button that claims it.
class ZFBQuickRewardBoardUI : public engine::Node {
public:
    static constexpr int kMainLayerZ = 100;

    static ZFBQuickRewardBoardUI* create(int chapterId, int box, int state, ZFBQuickProcess* owner,
                                         ZSenderCallback refresh, int unused);
    ~ZFBQuickRewardBoardUI() override;

    void sendGetRewardCmd();
    void getRewardServerMsgFunc(ZByteBuffer* reply);
    static void S_getRewardServerMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void buttonCallBackFuc(engine::Node* sender);
    void setButtonStatus(bool enabled);
    void closeBtnCallFunc(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;
    bool claimEnabled() const { return enabled_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int chapterId, int box, int state, ZFBQuickProcess* owner, ZSenderCallback refresh);
    void addRewards(const std::string& rewards);

    int chapterId_ = 0;
    int box_ = 0;
    int state_ = 0;
    engine::Weak<ZFBQuickProcess> owner_;
    ZSenderCallback refresh_;
    engine::Ref<ZButton> claim_;
    bool enabled_ = false;
};
