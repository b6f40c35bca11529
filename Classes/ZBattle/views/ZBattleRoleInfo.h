// One fighter's card below the battle field: portrait, level, name, HP and anger bars, element, buff icons, the
// restraint arrows against the marked enemy and the covers that say whether the fighter can be chosen.
#pragma once

#include "ZBattle/views/ZBattleRole.h"
#include "ZData/ZBattle/ZBattleLinks.h"
#include "engine/scene/Node.h"

#include <array>

class ZBattleLayer;
class ZBattleRole;
class ZBattleUnit;
class ZScrollBarBase;

namespace engine {
class Armature;
class Label;
class Sprite;
}

class ZBattleRoleInfo : public engine::Node, public ZBattleUnitCard {
public:
    /// 0 the player's side, 1 the enemy's.
    enum EBRI_TYPE { Left = 0, Right = 1 };

    static ZBattleRoleInfo* create(EBRI_TYPE type, engine::Point position, engine::Size size, ZBattleUnit* unit);
    ZBattleRoleInfo(EBRI_TYPE type, engine::Size size);
    ~ZBattleRoleInfo() override;

    void setBattleUnit(ZBattleUnit* unit);
    ZBattleUnit* battleUnit() const { return unit_; }
    void setLayer(ZBattleLayer* layer) { layer_ = layer; }
    void setRole(ZBattleRole* role) { role_ = role; }
    ZBattleRole* role() const { return role_.get(); }
    EBRI_TYPE type() const { return type_; }
    /// Whether a touch at a point of the layer lands on the card.
    bool contains(engine::Point layerPoint) const;

    void refreshRestrainState(int element);
    void clearRestrainState();
    void setGreyCoverVisible(bool visible);
    bool isGreyCoverVisible() const;
    bool isDarkCoverVisible() const;
    bool isUpArrowVisible() const;
    bool isDownArrowVisible() const;
    void update(float dt) override;

    // What the rules ask of the card.
    bool hasBattleUnit() const override { return unit_ != nullptr && unitIdOf() != 0; }
    void refreshBattleUnitProperty() override;
    void setDarkCoverVisible(bool visible) override;
    bool isInOneKeyAttack() const override;
    void addSkillBuffIcon(ZSkillBuff& buff) override;
    void refreshSkilBuff() override;

    /// The layer sets and reads these (turn loop and gestures).
    bool hasActed = false;
    bool isSelected = false;

protected:
    void onEnter() override;

private:
    void build();
    int64_t unitIdOf() const;
    void setPartsVisible(bool visible);

    EBRI_TYPE type_;
    ZBattleUnit* unit_ = nullptr;
    engine::Weak<ZBattleLayer> layer_;
    engine::Weak<ZBattleRole> role_;
    engine::Ref<engine::Node> portrait_;
    engine::Ref<engine::Node> elementIcon_;
    engine::Ref<engine::Label> levelCaption_;
    engine::Ref<engine::Label> level_;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Sprite> hpFrame_;
    engine::Ref<engine::Label> hpText_;
    engine::Ref<ZScrollBarBase> hpBar_;
    engine::Ref<engine::Sprite> angerFrame_;
    engine::Ref<engine::Label> angerText_;
    engine::Ref<ZScrollBarBase> angerBar_;
    engine::Ref<engine::Sprite> upArrow_;
    engine::Ref<engine::Sprite> downArrow_;
    engine::Ref<engine::Armature> angerEffect_;
    engine::Ref<engine::Sprite> greyCover_;
    engine::Ref<engine::Sprite> darkCover_;
    engine::Ref<engine::Sprite> emptyText_;
    engine::Ref<engine::Sprite> deadText_;
    std::array<engine::Point, 5> goodPlaces_{};
    std::array<engine::Point, 5> badPlaces_{};
};
