// The row of three team tags under the team strip: the open teams' numbers, the locked ones greyed, the shown
// team selected. A tap on an open tag shows that team; on a locked one it says why.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}

class ZTeamChangeTaglist : public engine::Node {
public:
    enum class EZCTTeamIndex : int { First = 0, Second = 1, Third = 2 };

    static ZTeamChangeTaglist* create();

    /// Selects tag i when that team is open; otherwise nothing.
    void showTagType(int index);
    /// The tag under the touch, or -1.
    int moveOnTag(engine::Touch& touch) const;
    void onClickTag(int index);

    bool isSelected(int index) const;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();

    std::array<engine::Ref<engine::Sprite>, 3> selectedTags_;
    std::array<engine::Ref<engine::Sprite>, 3> unselectedTags_;
};
