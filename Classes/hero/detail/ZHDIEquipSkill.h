// The equipment and skill pages of the hero detail screen: the hero's pieces (or three of its skills) with their
// quality frames, strengthen numbers and a red point when one can evolve now, the player's points and, once they
// are used up, the button to buy more for diamonds.
#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Sprite;
}
class ZButton;
class ZHero;
class ZNMNumBase;

/// What the two pages share: up to four slots of frame, icon, strengthen number and red point.
class ZHDIUpgradePage : public engine::Node {
public:
    /// Whether a slot shows a piece or a skill.
    bool slotShown(size_t slot) const;
    bool redPointShown(size_t slot) const;
    bool anyRedPoint() const;
    /// On another player's hero screen the page is only to look at.
    bool onOtherHeroScreen() const;
    ZButton* buyButton() const { return buyButton_; }
    engine::Label* pointsLabel() const { return pointsLabel_; }
    /// The slot whose icon lies under a point of this page, or -1.
    int slotAt(engine::Point at) const;
    engine::Point iconCentre(size_t slot) const;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    /// The ids of a page's elements.
    struct Elements {
        int background;
        const char* backgroundPicture;
        int frame, frameNext, icon, red, redNext, levelBg, levelBgNext, number, numberNext;
        int question, caption;
        const char* captionKey;
        int valueBg, points, buy;
    };

    void build(const Elements& elements, size_t slots);
    void clearSlots();
    /// Shows slot k with a frame of the quality, the icon, the number "l" strengthen + 1 and the red point.
    void showSlot(size_t k, int quality, const std::string& icon, int strengthenCount, bool red);
    virtual void onClickSlot(int slot) = 0;

    void onEnter() override;
    void onExit() override;

    int64_t heroId_ = 0;
    size_t slots_ = 0;
    engine::Point framePlace_, iconPlace_;
    engine::Size frameSize_, iconSize_;
    float step_ = 0;
    std::vector<engine::Ref<engine::Sprite>> frames_;
    std::vector<engine::Ref<engine::Sprite>> icons_;
    std::vector<engine::Ref<engine::Sprite>> levelBgs_;
    std::vector<engine::Ref<ZNMNumBase>> numbers_;
    std::vector<engine::Ref<engine::Sprite>> reds_;
    engine::Ref<engine::Label> pointsLabel_;
    engine::Ref<ZButton> buyButton_;
};

class ZHDIEquip : public ZHDIUpgradePage {
public:
    static ZHDIEquip* create();
    void refreshHeroEquip(const ZHero* hero);
    bool isHaveEquip() const;
    void onClickEquip(int slot);
    void buyButtonCallback(engine::Node* sender);
    void refreshHeroEquipCallFunc(engine::Node* sender);
    void update(float dt) override;

    engine::Label* countdownLabel() const { return countdownLabel_; }

private:
    void onClickSlot(int slot) override { onClickEquip(slot); }
    engine::Ref<engine::Label> countdownLabel_;
};

class ZHDISkill : public ZHDIUpgradePage {
public:
    static ZHDISkill* create();
    void refreshHeroSkill(const ZHero* hero);
    void onClickSkill(int slot);
    void buyButtonCallback(engine::Node* sender);
    void refreshHeroSkillCallFunc(engine::Node* sender);
    void update(float dt) override;

private:
    void onClickSlot(int slot) override { onClickSkill(slot); }
};

/// The dialog that buys ten strengthen or skill points for diamonds, at a price that rises with today's purchases.
class ZHDIPointBuy : public engine::Node {
public:
    enum EZHDIPBType { StrengthenPoints = 0, SkillPoints = 1 };

    static ZHDIPointBuy* show(EZHDIPBType kind);
    /// The price of the next purchase after `bought` today, from the kind's row of the point prices; 0 when no tier
    /// holds it.
    static int32_t priceFor(EZHDIPBType kind, int32_t bought);

    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);
    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

    EZHDIPBType kind() const { return kind_; }
    int32_t price() const { return price_; }
    int64_t heroId = 0;
    int32_t popupSlot = 0;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();

    EZHDIPBType kind_ = StrengthenPoints;
    int32_t price_ = 0;
};
