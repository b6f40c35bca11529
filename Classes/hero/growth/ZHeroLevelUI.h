// The hero level-up screen: while the player holds the feed button, every 0.1 s one step of energy and gold goes
// into the hero. Each step is applied at once and queued; the queue goes to the server in one message when a step
// is refused, another hero is chosen or the screen leaves.
#pragma once

#include "hero/growth/ZHeroGrowthFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Label;
class ParticleEmitter;
class Sprite;
}
class ZByteBuffer;
class ZStrokeLabelTTF;

class ZHeroLevelUI : public ZHeroGrowthFrame {
public:
    /// One feeding step as it is sent.
    struct SHLUISendAddEnergyInfo {
        int64_t heroId = 0;
        int32_t heroLevel = 0;
        /// 0 a full step; 1 cut to the gold the player has; 2 cut to the end of the level or the energy there is.
        int32_t clipFlag = 0;
        int32_t energy = 0;
        int32_t gold = 0;
    };

    static constexpr engine::Color kReleased{255, 255, 255};
    static constexpr engine::Color kPressed{187, 187, 187};
    static constexpr float kStepSeconds = 0.1f;

    static ZHeroLevelUI* show();
    ZHeroLevelUI() : ZHeroGrowthFrame(LevelTab) {}
    ~ZHeroLevelUI() override;

    void setHeroInfo(ZHero* hero) override;
    void refreshDragList();
    static void heroListSort(std::vector<ZHLUIDragObject*>& cards);
    void levelUpScheduleUpdate(float dt);
    void curHeroAddEnergyCallBack();
    /// Computes and applies one step; empty when applied, else the refusal text.
    std::string curHeroAddEnergy(SHLUISendAddEnergyInfo* info);
    void sendHeroLevelUpInfo();
    void heroLevelMsgFunc(ZByteBuffer* reply);
    static void S_heroLevelMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void topButtonCallFunc2(engine::Node* /*sender*/) { tabTo(EvolutionTab); }
    void topButtonCallFunc3(engine::Node* /*sender*/) { tabTo(AdvancementTab); }
    void UpLeftButtonCallBack(engine::Node* sender) { backCallback(sender); }
    void UpLeftButtonEffectCallBack(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float) override {}

    const std::vector<SHLUISendAddEnergyInfo>& batch() const { return batch_; }
    bool pressing() const { return pressing_; }
    bool halfStep() const;
    engine::Sprite* feedButton() const { return button_; }
    engine::Sprite* tick() const { return tick_; }
    engine::Sprite* energyBar() const { return energyBar_; }
    engine::Label* levelLabel() const { return levelLabel_; }
    engine::Label* limitLabel() const { return limitLabel_; }
    engine::Label* hpNow() const { return hp_[0]; }
    engine::Label* hpAtLimit() const { return hp_[1]; }
    int64_t energyToNext() const { return energyNext_; }
    int64_t energyToLimit() const { return energyLimit_; }
    int64_t goldToNext() const { return goldNext_; }
    int64_t goldToLimit() const { return goldLimit_; }
    engine::Node* standFigure() const { return figure_.node; }
    engine::Armature* levelUpAnimation() const { return levelUp_; }

protected:
    void onEnter() override;
    void onExit() override;
    void backDone(engine::Node* sender) override { UpLeftButtonEffectCallBack(sender); }

private:
    void build();
    void tabTo(Tab tab);
    bool isPressed() const;
    void setPressed(bool pressed);
    void endPress();
    void showValues(const ZHero& hero);
    void showCosts();
    void makeLevelUpAnimation();
    void onLevelUpMovement(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    bool inside(const engine::Sprite* sprite, engine::Point at) const;
    void stopSound();

    engine::Point standPoint_;
    engine::Size standArea_;
    engine::Ref<ZStrokeLabelTTF> nameLabel_;
    engine::Ref<engine::Label> levelLabel_;
    engine::Ref<engine::Label> limitLabel_;
    engine::Ref<engine::Label> hp_[2];
    engine::Ref<engine::Label> attack_[2];
    engine::Ref<engine::Label> defense_[2];
    engine::Ref<engine::Label> speed_[2];
    engine::Ref<engine::Sprite> energyBar_;
    growth::StandFigure figure_;
    bool halfStepAllowed_ = false;
    engine::Ref<engine::Sprite> tick_;
    engine::Ref<engine::Label> energyNextLabel_;
    engine::Ref<engine::Label> energyLimitLabel_;
    int64_t energyNext_ = 0;
    int64_t energyLimit_ = 0;
    engine::Ref<engine::Label> goldNextLabel_;
    engine::Ref<engine::Label> goldLimitLabel_;
    int64_t goldNext_ = 0;
    int64_t goldLimit_ = 0;
    engine::Ref<engine::Sprite> button_;
    engine::Ref<engine::Sprite> caption_;
    int64_t levelEnergy_ = 0;
    int64_t levelGold_ = 0;
    std::vector<SHLUISendAddEnergyInfo> batch_;
    engine::Ref<engine::Armature> levelUp_;
    bool levelUpReferenced_ = false;
    engine::Ref<engine::ParticleEmitter> particle_;
    bool pressing_ = false;
    int soundId_ = 0;
};
