// Sweeping a stage won with three stars: the server rolls the rewards of one or several sweeps without a battle and
// the window lists them sweep by sweep, drop by drop. Free sweeps go first; missing ones cost diamonds.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZButton;
class ZByteBuffer;
namespace engine {
class Armature;
class ClippingRect;
class Sprite;
}

/// One item drop of a sweep: the item and how many fell.
class ZSWDropItem : public engine::Node {
public:
    ZSWDropItem(int itemCode, int count);
};

/// The row of one sweep: its number, experience, gold and energy, then its items one by one.
class ZSweepingDrop : public engine::Node {
public:
    static ZSweepingDrop* create(int index, int exp, int gold, int energy, std::vector<int> codes,
                                 std::vector<int> counts, ZSenderCallback done);
    void dropData();
    void playAnimation();
    void timeDelay();
    static std::string getTextSpr(int number);
    void oneLineItem();
    void twoLinesItem();
    size_t itemsShown() const { return shown_; }

private:
    void init(int index, int exp, int gold, int energy, std::vector<int> codes, std::vector<int> counts,
              ZSenderCallback done);

    int index_ = 0;
    std::vector<int> codes_;
    std::vector<int> counts_;
    size_t shown_ = 0;
    engine::Point next_;
    bool twoLines_ = false;
    ZSenderCallback done_;
};

/// The clipped list of sweep rows; it scrolls by touch once every sweep has shown.
class ZSweepingContainer : public engine::Node {
public:
    static ZSweepingContainer* create(engine::Size size);
    void setScrollNode(engine::Node* node, bool scrollEnabled);
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    float contentOffset() const;
    float totalHeight() const { return total_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void snap();

    engine::Ref<engine::ClippingRect> clip_;
    engine::Ref<engine::Node> content_;
    float nextY_ = 0;
    float total_ = 0;
    bool scrollEnabled_ = false;
};

class ZFBSweepingUI : public engine::Node {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kListZ = 100;
    static constexpr int kDiamondsPerSweep = 5;

    static ZFBSweepingUI* create(int severalCount, int stageId, const std::string& name, int staminaCost,
                                 const std::string& stageList);

    // Set by the opener after `create`.
    int sweepSeveral = 0;
    int triesLeft = 0;
    bool limited = false;
    /// Marks the window as a sub-dungeon list's: its prompts lead back to that list, and closing rebuilds it with
    /// its battle type. The list text given to `create` is then the list's picture.
    void setSubDungeonList(const std::string& stageList, int battleType);
    bool fromSubDungeons() const { return fromSubList_; }

    void sweepingOneBtn(engine::Node* sender);
    void sweepingMoreBtn(engine::Node* sender);
    void requestSweepingData();
    void sweepNumNotEnough(engine::Node* sender);
    void sendSweepFBData();
    void sweepingBtnMsgFunc(ZByteBuffer* reply);
    static void S_sweepingBtnMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void loadintSweepingDrop(engine::Node* sender = nullptr);
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void refreshInfo();
    void closeBtn(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;
    int severalCount() const { return severalCount_; }
    bool ready() const { return ready_; }
    size_t sweepsShown() const { return shown_; }
    size_t sweeps() const { return results_.size(); }

    /// One sweep of a reply, its drops folded in: gold, experience and energy added up, items counted by code.
    struct SSweep {
        int exp = 0;
        int gold = 0;
        int energy = 0;
        std::vector<int> codes;
        std::vector<int> counts;
    };
    /// Reads a 4.12 body after its status; the counts stop where the bytes do.
    static std::vector<SSweep> readSweeps(ZByteBuffer& reply);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int severalCount, int stageId, const std::string& name, int staminaCost, const std::string& stageList);
    void buildButtons();
    ZButton* makeButton(int element, int count, void (ZFBSweepingUI::*press)(engine::Node*));
    void offerRecharge(int kind);
    /// The way back to the list the window came from, handed to the prompts that may lead to the recharge list.
    int32_t backType() const;
    std::vector<std::string> backParams() const;
    void setButtonsEnabled(bool enabled);
    void dropAnimation();

    int stageId_ = 0;
    int staminaCost_ = 0;
    std::string name_;
    std::string stageList_;
    bool fromSubList_ = false;
    std::string subStages_;
    int subBattleType_ = 1;
    int severalCount_ = 0;
    int kind_ = 1;
    int count_ = 1;
    int levelAtSend_ = 0;
    std::vector<SSweep> results_;
    size_t shown_ = 0;
    bool ready_ = true;
    bool finished_ = false;
    engine::Ref<engine::Node> panel_;
    engine::Ref<ZButton> moreButton_;
    engine::Ref<ZButton> oneButton_;
    engine::Ref<engine::Node> freeLabel_;
    engine::Ref<engine::Sprite> startPicture_;
    engine::Ref<engine::Armature> animation_;
    engine::Ref<ZSweepingContainer> container_;
};
