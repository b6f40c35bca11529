// The hero advancement screen: the hero on its platform with its star row now and after one more star, its values
// now and after, its soul stone with the stones owned against those needed, the gold cost and the advance button.
#pragma once

#include "hero/growth/ZHeroGrowthFrame.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Label;
class Sprite;
}
class ZButton;
class ZByteBuffer;
class ZStarUI;

class ZHeroAdvancedUI : public ZHeroGrowthFrame {
public:
    static ZHeroAdvancedUI* show();
    ZHeroAdvancedUI() : ZHeroGrowthFrame(AdvancementTab) {}
    ~ZHeroAdvancedUI() override;

    void createInit1();
    void createInit2();
    void createInit3() {}
    void createInitAll();

    void setHeroInfo(ZHero* hero) override;
    void setHeroInfo(ZHAUIDragObject* card);
    void refreshDragList();
    static void heroListSort(std::vector<ZHAUIDragObject*>& cards);
    /// Whether the hero can gain a star with the soul stones the player owns, gold aside; false for no hero.
    static bool getRedSprState(const ZHero* hero);
    void advancedCallback(engine::Node* sender);
    void promptCallFunc(engine::Node* sender);
    void heroAdvancedMsgFunc(ZByteBuffer* reply);
    static void S_heroAdvancedMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void clearLeftHeroShowAndConsume();
    void onArmatureFrameEvent(const std::string& bone, const std::string& event, int frame, int reached);
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void topButtonCallFunc1(engine::Node*) { openGrowth(LevelTab, heroId_); }
    void topButtonCallFunc2(engine::Node*) { openGrowth(EvolutionTab, heroId_); }
    void leftUpCallBack(engine::Node* sender) { backCallback(sender); }
    void leftUpEffectCallBack(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;

    ZButton* advanceButton() const { return button_; }
    engine::Label* nameLabel() const { return name_; }
    engine::Label* stonesOwned() const { return stonesOwned_; }
    engine::Label* stonesNeeded() const { return stonesNeeded_; }
    engine::Label* goldValue() const { return goldValue_; }
    engine::Label* hpNow() const { return table_.values[0][0]; }
    engine::Label* hpAfter() const { return table_.values[1][0]; }
    engine::Sprite* maxMark(size_t k) const { return table_.maxMarks.at(k); }
    engine::Sprite* highestStarMark() const { return highestMark_; }
    engine::Sprite* soulStoneIcon() const { return stoneIcon_; }
    ZStarUI* starsNow() const { return starsNow_; }
    ZStarUI* starsNext() const { return starsNext_; }
    engine::Node* standFigure() const { return figure_.node; }
    engine::Armature* advancementAnimation() const { return animation_.node; }
    /// Every soul-stone box on the screen; one at most.
    size_t soulStoneBoxCount() const;

protected:
    void onEnter() override;
    void onExit() override;
    void backDone(engine::Node* sender) override { leftUpEffectCallBack(sender); }

private:
    void removeStars();

    engine::Ref<engine::Label> name_;
    engine::Ref<ZStarUI> starsNow_;
    engine::Ref<ZStarUI> starsNext_;
    engine::Size starSize_;
    /// The hero now and after one more star.
    growth::AttributeTable table_;
    engine::Ref<engine::Sprite> platform_;
    growth::StandFigure figure_;
    engine::Point standPoint_;
    engine::Size standArea_;
    engine::Ref<engine::Sprite> stoneIcon_;
    engine::Ref<engine::Sprite> stoneBox_;
    engine::Ref<engine::Label> stoneName_;
    engine::Ref<engine::Sprite> highestMark_;
    engine::Ref<engine::Label> stonesCaption_;
    engine::Ref<engine::Label> stonesOwned_;
    engine::Ref<engine::Label> stonesNeeded_;
    engine::Ref<engine::Label> goldCaption_;
    engine::Ref<engine::Label> goldValue_;
    growth::GrowthEffect animation_{"ea/UI_YXjinjie.ExportJson,100", {}};
    engine::Ref<ZButton> button_;
};
