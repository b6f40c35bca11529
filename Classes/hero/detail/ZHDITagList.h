// The five tabs of the hero detail screen: training, equipment, skills, group and description, each with a red point.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}

class ZHDITagList : public engine::Node {
public:
    enum EZHDITLTagType { Training = 0, Equipment = 1, Skill = 2, Group = 3, Describe = 4 };
    static constexpr int kTabCount = 5;

    static ZHDITagList* create();

    /// The click path: a sound, the screen's page switch, and the selected look when the switch happened.
    void onClickTag(int tab);
    void showTagType(int tab);
    /// The tab whose opaque picture lies under the touch, shown selected; -1 for none.
    int moveOnTag(const engine::Touch& touch);
    void tagPointState(int tab, bool on);

    bool equipEnabled = true;
    bool isPointShown(int tab) const;
    int selectedTab() const;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    bool otherHeroScreen() const;

    std::array<engine::Ref<engine::Sprite>, kTabCount> selected_;
    std::array<engine::Ref<engine::Sprite>, kTabCount> unselected_;
    std::array<engine::Ref<engine::Sprite>, kTabCount> points_;
};
