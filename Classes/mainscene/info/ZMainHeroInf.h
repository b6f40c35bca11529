// The info bar at the top of the home view and of most screens: the player's name coloured by VIP level, level,
// experience and stamina bars with the countdown to the next stamina point, the VIP badge with its red point, the
// arena grade badge, and diamonds, gold and energy.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class ZButton;
class ZNMNumBase;
class ZScrollBarBase;
class ZStrokeLabelTTF;

namespace engine {
class Label;
class Sprite;
}

class ZMainHeroInf : public engine::Node {
public:
    static ZMainHeroInf* create();

    /// Copies the player's currencies, level, experience, stamina and VIP level into the bar.
    void refreshInfo();
    // Every amount is 64 bits wide, as the player keeps it: a purse past two thousand million shows whole.
    void setMoneyValue(int64_t gold);
    void setDiaValue(int64_t diamonds);
    void setEnergyValue(int64_t energy);
    void setLvValue(int level);
    /// A need of 0 (the last level) shows a full bar.
    void setExpValue(int64_t current, int64_t needed);
    void setTiLiValue(int current, int maximum);
    void setVipValue(int vipLevel);
    void setNameColor(int vipLevel);
    /// Shown while one of the VIP level gifts up to the player's VIP level is untaken.
    void refreshVIPRedPoint();
    void vipButtonCallFunc(engine::Node* sender);

    engine::Label* nameLabel() const { return nameLabel_; }
    engine::Label* lvLabel() const { return lvLabel_; }
    engine::Label* expLabel() const { return expLabel_; }
    engine::Label* tiLiLabel() const { return tiLiLabel_; }
    engine::Label* tiLiTimeLabel() const { return tiLiTimeLabel_; }
    ZStrokeLabelTTF* moneyLabel() const { return moneyLabel_; }
    ZStrokeLabelTTF* diamondLabel() const { return diamondLabel_; }
    ZStrokeLabelTTF* energyLabel() const { return energyLabel_; }
    ZScrollBarBase* expBar() const { return expBar_; }
    ZScrollBarBase* tiLiBar() const { return tiLiBar_; }
    engine::Sprite* vipRedPoint() const { return vipRedPoint_; }

    void update(float dt) override;

protected:
    void onEnter() override;

private:
    void build();
    void buildProfile();
    void buildVip();
    void buildPurse();

    engine::Ref<engine::Label> tiLiLabel_;
    engine::Ref<engine::Label> expLabel_;
    engine::Ref<engine::Label> lvLabel_;
    engine::Ref<engine::Label> nameLabel_;
    engine::Ref<ZScrollBarBase> tiLiBar_;
    engine::Ref<ZScrollBarBase> expBar_;
    engine::Ref<ZStrokeLabelTTF> diamondLabel_;
    engine::Ref<ZStrokeLabelTTF> moneyLabel_;
    engine::Ref<ZStrokeLabelTTF> energyLabel_;
    engine::Ref<engine::Label> tiLiTimeLabel_;
    engine::Ref<engine::Node> vipArmature_;
    engine::Ref<engine::Sprite> vipRedPoint_;
    engine::Ref<ZNMNumBase> vipNumber_;
};
