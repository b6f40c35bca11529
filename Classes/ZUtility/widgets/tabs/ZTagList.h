// The tab bar of the hub screens: a row of tabs laid out by one of five layouts, each tab a normal and a selected
// picture with a caption picture above. A tab switches on touch-down, with a click.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

/// Usual order: `create(4)`, `addTagItem` for each tab, add the bar to the screen, then `onClickTagIndex(start)` to
/// open the first page or `showTagIndex(start)` to only show it. The bar is placed at the centre of its layout
/// element; its tabs lie around its position.
class ZTagList : public engine::Node {
public:
    /// The layouts of layout file 167. Every screen of the game uses `Standard`.
    enum class ETLType : int32_t { Wide = 0, WideToo = 1, Narrow = 2, Halves = 3, Standard = 4 };

    /// Null for a type outside 0-4.
    static ZTagList* create(ETLType type);

    /// Appends a tab one step right of the last one. All three pictures are required; a tab without a callback only
    /// switches the look. The first tab starts selected.
    void addTagItem(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* text,
                    ZSenderCallback callback = {});
    /// Shows tab `index` selected and every other unselected; an index outside the tabs changes nothing.
    void showTagIndex(int index);
    /// `showTagIndex`, then the tab's callback with the bar as sender.
    void onClickTagIndex(int index);

    size_t tagCount() const { return normals_.size(); }
    /// The tab shown selected, or -1.
    int selectedIndex() const;
    ETLType layoutType() const { return type_; }
    engine::Point firstTabPlace() const { return firstPlace_; }
    engine::Size tabSize() const { return tabSize_; }
    float step() const { return step_; }
    engine::Sprite* textSprite(size_t index) const { return texts_.at(index); }

    /// Screens may clear it to switch tabs silently.
    bool playClickSound = true;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool init(ETLType type);
    void showTab(size_t index, bool selected);

    ETLType type_ = ETLType::Standard;
    engine::Point firstPlace_;
    engine::Size tabSize_;
    float step_ = 0;
    std::vector<engine::Ref<engine::Sprite>> normals_;
    std::vector<engine::Ref<engine::Sprite>> selecteds_;
    std::vector<engine::Ref<engine::Sprite>> texts_;
    std::vector<ZSenderCallback> callbacks_;
};
