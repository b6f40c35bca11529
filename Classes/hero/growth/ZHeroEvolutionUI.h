// The hero evolution screen: the hero now beside the hero one grade up, five material slots with owned and needed
// counts, the gold cost and the evolve button. A slot opens its material's item prompt; a successful evolution
// plays its animation and then shows the evolved hero.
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
class ZItem;
class ZRichText;

/// One material slot: the material's box and icon, and how many the player owns against the need.
class ZHEUIShowObject : public engine::Node {
public:
    static ZHEUIShowObject* createShow(engine::Size slotSize, engine::Size boxSize, engine::Size iconSize,
                                       engine::Point countPlace, engine::Point stripPlace, engine::Size stripSize);

    /// Empties the slot and sets what it needs; code 0 leaves it empty.
    void setShowObjectType(int itemCode, int count);
    /// Shows what the player owns of the material.
    void setItem(const std::vector<ZItem*>& items);
    /// Appends the ids the evolution would consume. Nothing calls it.
    void getConsumeId(std::vector<int64_t>& ids) const;

    bool enough() const { return enough_; }
    int itemCode() const { return itemCode_; }
    int needCount() const { return needCount_; }
    engine::Label* ownedLabel() const { return owned_; }
    engine::Label* neededLabel() const { return needed_; }
    engine::Sprite* icon() const { return icon_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void clearPictures();

    std::vector<int64_t> allIds_;
    std::vector<int64_t> consumeIds_;
    bool enough_ = false;
    int32_t itemCode_ = 0;
    int32_t needCount_ = 1;
    engine::Size slotSize_;
    engine::Size boxSize_;
    engine::Ref<engine::Sprite> box_;
    engine::Size iconSize_;
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> owned_;
    engine::Ref<engine::Label> needed_;
    engine::Ref<engine::Sprite> strip_;
};

class ZHeroEvolutionUI : public ZHeroGrowthFrame {
public:
    static ZHeroEvolutionUI* show();
    ZHeroEvolutionUI() : ZHeroGrowthFrame(EvolutionTab) {}
    ~ZHeroEvolutionUI() override;

    void createInit1();
    void createInit2();
    void createInit3() {}
    void createInitAll();

    void setHeroInfo(ZHero* hero) override;
    void setHeroInfo(ZHEUIDragObject* card);
    void refreshDragList();
    static void heroListSort(std::vector<ZHEUIDragObject*>& cards);
    /// Whether the hero can evolve now, gold aside; false for no hero.
    static bool getRedSprState(const ZHero* hero);
    void evolutionCallback(engine::Node* sender);
    void promptCallFunc(engine::Node* sender);
    void heroEvolutionMsgFunc(ZByteBuffer* reply);
    static void S_heroEvolutionMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void clearLeftHeroShowAndConsume();
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void topButtonCallFunc1(engine::Node*) { openGrowth(LevelTab, heroId_); }
    void topButtonCallFunc3(engine::Node*) { openGrowth(AdvancementTab, heroId_); }
    void leftUpCallBack(engine::Node* sender) { backCallback(sender); }
    void leftUpEffectCallBack(engine::Node* sender);

    ZHEUIShowObject* slot(size_t k) const { return slots_.at(k); }
    ZButton* evolveButton() const { return button_; }
    engine::Label* goldValue() const { return goldValue_; }
    engine::Label* leftName() const { return names_[0]; }
    engine::Label* rightName() const { return names_[1]; }
    engine::Label* leftHp() const { return table_.values[0][0]; }
    engine::Label* rightHp() const { return table_.values[1][0]; }
    ZRichText* leftLevelText() const { return levelTexts_[0]; }
    ZRichText* rightLevelText() const { return levelTexts_[1]; }
    engine::Sprite* maxMark(size_t k) const { return table_.maxMarks.at(k); }
    engine::Node* leftFigure() const { return figures_[0].node; }
    engine::Node* rightFigure() const { return figures_[1].node; }
    engine::Armature* evolutionAnimation() const { return animation_.node; }

protected:
    void onEnter() override;
    void onExit() override;
    void backDone(engine::Node* sender) override { leftUpEffectCallBack(sender); }

private:
    engine::Ref<engine::Label> rightLevelCaption_;
    std::array<engine::Ref<engine::Label>, 2> names_;
    /// The hero now and after evolving.
    growth::AttributeTable table_;
    std::array<engine::Ref<engine::Sprite>, 2> platforms_;
    std::array<growth::StandFigure, 2> figures_;
    std::array<engine::Point, 2> standPoints_;
    engine::Size standArea_;
    std::array<engine::Ref<ZHEUIShowObject>, 5> slots_;
    engine::Ref<engine::Label> goldCaption_;
    engine::Ref<engine::Label> goldValue_;
    growth::GrowthEffect animation_{"ea/YX_jinhua.ExportJson,100", {}};
    engine::Ref<ZButton> button_;
    std::array<engine::Ref<ZRichText>, 2> levelTexts_;
};
