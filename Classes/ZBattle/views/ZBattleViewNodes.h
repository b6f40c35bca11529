// The small nodes of the fighter views: the rising crit, dodge or immune label, a blinking buff icon, the swipe hint
// over the chosen fighter and the battle friend's gauge.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

class ZSkillBuff;

namespace engine {
class Armature;
class ClippingRect;
}

class ZBattleCritDodgeArmature : public engine::Node {
public:
    enum EZBCDAType { Crit = 0, Dodge = 1, Immune = 2 };
    /// Rises by an eighth of the window and fades out in a second, then removes itself.
    static ZBattleCritDodgeArmature* create(EZBCDAType type);
    /// The label's end: it leaves its parent.
    void CallBackRelease();
};

class ZBattleSkillBuffIcon : public engine::Node {
public:
    static ZBattleSkillBuffIcon* create(const ZSkillBuff& buff);
    /// Nothing calls this one.
    static ZBattleSkillBuffIcon* create(std::string_view picture);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void blink(float dt);
};

class ZBattleSkillSelect : public engine::Node {
public:
    /// 1 charge, 2 special.
    enum EBSSShowType { Charge = 1, Special = 2 };
    static ZBattleSkillSelect* node();
    ZBattleSkillSelect();
    ~ZBattleSkillSelect() override;
    void setShowType(int type);
    int showType() const { return type_; }

private:
    int type_ = 0;
    engine::Ref<engine::Armature> hint_;
};

/// The fill of the battle friend's gauge, clipped to its box; it rises as the rounds pass.
class ZBattleExpBar : public engine::Node {
public:
    static ZBattleExpBar* create(engine::Size size);
    ZBattleExpBar();
    ~ZBattleExpBar() override;
    void setVisitRectH(float fraction);
    float fraction() const { return fraction_; }

private:
    engine::Ref<engine::ClippingRect> clip_;
    engine::Ref<engine::Node> fill_;
    float fraction_ = 0;
};

class ZBattleExpBarContainer : public engine::Node {
public:
    static ZBattleExpBarContainer* create();
    void setVisitRectH(float fraction);
    ZBattleExpBar* bar() const { return bar_; }

private:
    engine::Ref<ZBattleExpBar> bar_;
};
