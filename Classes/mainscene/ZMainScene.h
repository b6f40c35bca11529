// The single long-lived main layer of the game after login. Every full screen is shown as its current screen; the
// home view is the same layer with its six home widgets and no current screen. It also keeps the mail button, the
// gift and online-reward icons, the toast queue, the purchase critical animations, the resume callback of a
// reconnect and the values that screens leave for each other.
#pragma once

#include "ZUtility/back/ZScreenHooks.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <deque>
#include <string>

class ZButton;
class ZByteBuffer;
class ZMainHeroInf;
class ZMainTeamInf;
class ZButtonUI;
class ZScrollInf;
class ZMenuBtn;

namespace engine {
class Armature;
class Scene;
class Sprite;
}

class ZMainScene : public engine::Node {
public:
    /// Puts the main layer into the running scene, which after login is the login scene and is reused: its
    /// children go, and the layer stands at the centre of the fitted design. The first call makes the layer.
    static engine::Scene* scene();
    /// The main layer, or null while none exists.
    static ZMainScene* getMainScene();

    // --- Values that screens leave for each other.
    engine::Ref<engine::Node> otherShowNode;
    int32_t fbTypeIndex = 0;
    int32_t itemTagIndex = 0;
    int32_t menuBgIndex = 0;
    int32_t teamIndex = 0;
    int64_t evolutionHeroId = 0;
    int32_t battleMusicIndex = 1;
    int32_t evolutionItemIndex = 0;
    float heroListPosPercent = 0;
    float scrollPosPercent = 0;
    /// How far the welfare centre's strip of pages was scrolled; (0, 0) while the welfare centre is closed.
    engine::Point welfareStripOffset;
    /// Run after a successful re-login; its owner, the battle, sets and clears it.
    engine::Callback<> reConnectCallback;
    engine::Object* reConnectTarget() const { return reConnectCallback.target(); }
    bool upGradeEnabled = true;

    // --- The current screen and the home widgets.
    engine::Node* curShowNode() const { return curShowNode_; }
    /// Adds a screen at `z` and makes it the current screen.
    void showScreen(engine::Node* screen, int z);
    void removeCurShowNode();
    void setViewVisiableState(bool infoBar, bool teamStrip, bool bigButtons, bool taskStrip, bool marquee, bool menu);
    void setViewVisiableState(HomeWidgets widgets);
    /// Whether the home view shows: the big buttons are there.
    bool isHomeView() const;
    /// Resumes the new-player guide where the last finished step left it; the sign-in popup calls it after a claim.
    /// False when the last finished step has no resume.
    bool continueGuide();

    ZMainHeroInf* mainHeroInf() const { return mainHeroInf_; }
    ZMainTeamInf* mainTeamInf() const { return mainTeamInf_; }
    ZButtonUI* buttonUI() const { return buttonUI_; }
    engine::Node* everyTaskUI() const { return everyTaskUI_; }
    ZScrollInf* scrollInf() const { return scrollInf_; }
    ZMenuBtn* menuBtn() const { return menuBtn_; }
    ZButton* emailButton() const { return emailButton_; }
    engine::Sprite* emailRedPoint() const { return emailRedPoint_; }

    // --- Toasts: one every half second, oldest first.
    void addPromtInfo(engine::Node* toast);
    size_t queuedToasts() const { return promtInfoList_.size(); }

    void refreshMainHeroInfo();
    void refreshRedInfo();
    void removeOnlineReward();
    void firstFlushBtnCallFunc(engine::Node* sender);
    void messageCallFunc(engine::Node* sender);
    void messageEffectCallFunc(engine::Node* sender);

    /// The purchase critical animation of a multiplier 2, 3 or 10; any other removes those still playing.
    void playBuyTiliMoneyEnergyBaojiAnr(int multiplier);
    engine::Armature* baojiArmature(int multiplier) const;
    /// The ends of the doubled, tripled and tenfold animations.
    void onBuyTiliMoneyEnergyBaojiAnrAnimationEvent1(engine::Armature* armature, engine::MovementEvent event,
                                                     const std::string& movement);
    void onBuyTiliMoneyEnergyBaojiAnrAnimationEvent2(engine::Armature* armature, engine::MovementEvent event,
                                                     const std::string& movement);
    void onBuyTiliMoneyEnergyBaojiAnrAnimationEvent3(engine::Armature* armature, engine::MovementEvent event,
                                                     const std::string& movement);

    // --- Server messages while the layer is on the stage.
    void loginGameServerMsgFunc(ZByteBuffer* reply);
    void taskFinishMsgFunc(ZByteBuffer* push);
    void kickOffMsgFunc(ZByteBuffer* push);
    /// The receivers that the network manager calls, with the layer that registered them.
    static void S_loginGameServerMsgFunc(ZMainScene* target, ZByteBuffer* reply);
    static void S_taskFinishMsgFunc(ZMainScene* target, ZByteBuffer* push);
    static void S_kickOffMsgFunc(ZMainScene* target, ZByteBuffer* push);
    void netDisconnectCallFun(engine::Node* sender);
    void kickOffFunc(engine::Node* sender);

    /// Nothing calls these: they would show another player's card over the info bar, and the home view again.
    void openAddFriendNode(ZByteBuffer* request);
    void closeAddFriendNode();

    void requestServerInfo(float unused);
    void promotUpdate(float unused);
    void onBackKey();

    ZMainScene() = default;
    ~ZMainScene() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void updateHomeIcons(bool shown);
    void onBaojiEvent(engine::Armature* armature, int multiplier, engine::MovementEvent event);
    void dropBaoji(int multiplier);

    engine::Ref<engine::Sprite> blackCover_;
    engine::Ref<ZMainHeroInf> mainHeroInf_;
    engine::Ref<ZMainTeamInf> mainTeamInf_;
    engine::Ref<ZButtonUI> buttonUI_;
    engine::Ref<engine::Node> everyTaskUI_;
    engine::Ref<ZScrollInf> scrollInf_;
    engine::Ref<ZMenuBtn> menuBtn_;
    engine::Ref<engine::Sprite> emailRedPoint_;
    engine::Ref<ZButton> emailButton_;
    engine::Ref<engine::Node> curShowNode_;
    std::deque<engine::Ref<engine::Node>> promtInfoList_;
    engine::Ref<engine::Node> firstFlushNode_;
    engine::Ref<engine::Node> onlineRewardsNode_;
    engine::Ref<engine::Armature> baojiArmature2_;
    engine::Ref<engine::Armature> baojiArmature3_;
    engine::Ref<engine::Armature> baojiArmature10_;
    int64_t friendCardId_ = 0;
    std::string friendCardName_;
};
