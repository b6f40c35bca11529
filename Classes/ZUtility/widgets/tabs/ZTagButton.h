// A single selectable tab: grey while not selected, white once a touch selects it, which calls its callback. Its
// selection is its tint. No screen uses it; the tab bar does the same for a row of tabs.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// A rectangle of its size centred on its position; touches at the screen priority, swallowed.
class ZTagButton : public engine::Node {
public:
    /// Both pictures start grey, stretched by size / background size (the overlay by the same two factors).
    static ZTagButton* create(engine::Point position, engine::Size size, engine::Sprite* background,
                              engine::Node* overlay, ZSenderCallback callback);

    void setIsSelect(bool selected);
    /// Whether the background's red channel is full.
    bool isSelect() const;

    engine::Sprite* background() const { return background_; }
    engine::Node* overlay() const { return overlay_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Node> overlay_;
    ZSenderCallback callback_;
};
