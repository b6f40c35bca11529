// The formation screen: pages of three places that the player fills by dropping hero cards from the drag list, lifts
// heroes off with a long press, rearranges in a mode of its own, and saves with one message on leaving. Modes: 0 main
// formations, 1 arena defence, 2 endless challenge, 3 space rift, 4 world boss; edit state 1 is the player's own.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Sprite;
}
class ZButton;
class ZByteBuffer;
class ZDragList;
class ZHeroTeamNode;
class ZHTUDragObject;
class ZNMNumBase;
class ZRichText;

class ZHeroTeamUI : public engine::Node {
public:
    enum TouchState { Undecided = 0, Swiping = 1, Lifted = 2, Picked = 3 };
    static constexpr int64_t kLiftMs = 500;

    /// Null for a read-only state, which the game cannot show yet.
    static ZHeroTeamUI* create(int page, int mode, int edit);
    ~ZHeroTeamUI() override;

    void refreshShowTeamInfo();
    bool isShowInDragList(long long heroId) const;
    void refreshDragList();
    void heroListSort();
    void reviseTeamNodePos();
    void reviseTeamNodePosToLeft();
    void reviseTeamNodePosToRight();
    void reviseTeamNodePosCallBack();
    void resetPlatAndDragZorder(bool pagesOver);
    void promptOneFormationMiddleHeroIsNull();

    void UpLeftButtonCallBack(engine::Node* sender);
    void UpLeftButtonEffectCallBack(engine::Node* sender);
    void upRightChangeButtonCallBack(engine::Node* sender);
    void upLeftChangeBackButtonCallBack(engine::Node* sender);
    void dragItemCallback(engine::Node* copy);

    void heroTeamChangeMsgFunc(ZByteBuffer* reply);
    static void S_heroTeamChangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void arenaHeroChangeMsgFunc(ZByteBuffer* reply);
    static void S_arenaHeroChangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void shiKongLieHenChangeMsgFunc(ZByteBuffer* reply) { arenaHeroChangeMsgFunc(reply); }
    static void S_shiKongLieHenChangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void worldBossChangeMsgFunc(ZByteBuffer* reply) { arenaHeroChangeMsgFunc(reply); }
    static void S_worldBossChangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void endlessChallengeMsgFunc(ZByteBuffer* reply) { arenaHeroChangeMsgFunc(reply); }
    static void S_endlessChallengeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    bool isRearranging() const { return rearranging_; }
    int currentPage() const { return curPage_; }
    const std::vector<engine::Ref<ZHeroTeamNode>>& pages() const { return pages_; }
    ZHeroTeamNode* page(int index) const;
    ZDragList* dragList() const { return dragList_; }
    engine::Label* leaderSkillName() const { return leaderName_; }
    engine::Label* groupSkillName() const { return groupName_; }
    /// The rectangle of a place (0 right, 1 middle, 2 left) in the screen's space.
    engine::Rect placeRect(int place) const;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float dt) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Save { None, Waiting, Accepted, Refused };

    bool init(int page, int mode, int edit);
    void buildInfo();
    void buildCards();
    void addBackButton(bool rearrangeBack);
    void refreshLeaderSkill(const ZHeroTeamNode& page);
    void refreshGroupSkill(const ZHeroTeamNode& page);
    void recordPlace(int place, int64_t heroId);
    /// The place under a point of the screen's space whose hero stands there, or -1.
    int placeWithFigureAt(engine::Point point) const;
    int placeAt(engine::Point point) const;
    void moveAllPages(float dx);
    void movePagesTo(int target);
    void endTouch(engine::Touch& touch, bool cancelled);
    void dropLifted(engine::Point at);
    void dropPicked(engine::Point at);
    void putFigureBack(int place);
    bool sendSave();
    void readSaveReply(ZByteBuffer& reply, bool leaveOnAccept);
    void leave();

    int32_t curPage_ = 0;
    engine::Ref<ZButton> rearrangeButton_;
    engine::Ref<ZButton> backButton_;
    engine::Point pageHome_;
    int32_t targetPage_ = -1;
    std::vector<engine::Ref<ZHeroTeamNode>> pages_;
    int64_t swipeStart_ = 0;
    int64_t lastSwipe_ = 0;
    engine::Ref<ZNMNumBase> formationNumber_;
    engine::Ref<ZNMNumBase> powerNumber_;
    std::vector<engine::Ref<engine::Sprite>> marksLit_;
    std::vector<engine::Ref<engine::Sprite>> marksDim_;
    engine::Ref<engine::Label> leaderName_;
    engine::Ref<ZRichText> leaderText_;
    engine::Ref<engine::Label> groupName_;
    engine::Ref<ZRichText> groupText_;
    engine::Ref<ZDragList> dragList_;
    std::vector<engine::Ref<ZHTUDragObject>> cards_;
    bool rearranging_ = false;
    engine::Point touchCentre_;
    engine::Size touchSize_;
    int64_t touchStart_ = 0;
    engine::Point touchStartPoint_;
    int32_t touchState_ = Undecided;
    float lastDx_ = 0;
    /// The place lifted or picked, or -1.
    int32_t liftedPlace_ = -1;
    Save save_ = Save::None;
    bool darkened_ = false;
    bool waitOpen_ = false;
    int32_t mode_ = 0;
    int32_t edit_ = 1;
};
