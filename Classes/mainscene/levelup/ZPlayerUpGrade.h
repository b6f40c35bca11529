// The level-up popup: an animation and a sound, and four values before and after (stamina, maximum stamina, friend
// limit, hero level cap). Closing it continues the guide or offers the first feature that the new level opened.
#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class Armature;
}

class ZPlayerUpGrade : public engine::Node {
public:
    static constexpr int kSceneZ = 104;

    struct SValues {
        int64_t stamina = 0;
        int64_t maxStamina = 0;
        int64_t friendLimit = 0;
        int64_t heroLevelCap = 0;
    };
    struct SRows {
        SValues before;
        SValues after;
    };
    /// The four rows from the player's state and the level table; none without the rows of both levels.
    static std::optional<SRows> valuesOf(int oldLevel, int newLevel);
    /// The module that a level-up from `oldLevel` to `newLevel` offers: the first player-level row of the module
    /// table, by key, whose level the jump crosses, skipping modules 1 and 5; 0 for none.
    static int offeredModule(int oldLevel, int newLevel);

    /// Replaces a shown popup; null when it cannot be built.
    static ZPlayerUpGrade* show(int oldLevel, int newLevel);
    static ZPlayerUpGrade* shown() { return instance_; }

    ZPlayerUpGrade(int oldLevel, int newLevel);
    ~ZPlayerUpGrade() override;

    void closeBtn(engine::Node* sender);
    int oldLevel() const { return oldLevel_; }
    int newLevel() const { return newLevel_; }
    engine::Node* panel() const { return panel_; }
    engine::Armature* upGradeArmature() const { return upGradeArmature_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool build();

    static ZPlayerUpGrade* instance_;
    int oldLevel_;
    int newLevel_;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Armature> upGradeArmature_;
};
