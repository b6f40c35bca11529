// The push button that nearly every screen, popup and list row uses: a background and an overlay (a caption picture
// or a label) that turn grey while pressed or disabled, a click sound, and a callback when a press ends on it.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Sprite;
}

/// Drawn and hit-tested as a rectangle of its size centred on its position. It swallows the touches it claims, at
/// the priority it was made with, from entering the scene until leaving it.
class ZButton : public engine::Node {
public:
    /// The background is stretched to `size`; the overlay keeps its own place and is scaled by the background's
    /// horizontal factor (1 without a background). Either may be null.
    static ZButton* create(engine::Point position, engine::Size size, engine::Sprite* background, engine::Node* overlay,
                           ZSenderCallback callback, int priority);
    /// The same with a label of `text` at `textPosition` as the overlay; an empty text gives none.
    static ZButton* create(engine::Point position, engine::Size size, engine::Sprite* background, std::string_view text,
                           engine::Point textPosition, float fontSize, ZSenderCallback callback, int priority);

    /// A disabled button is grey and claims no touches.
    void setIsCanClick(bool enabled);
    bool isCanClick() const { return enabled_; }
    void resetTarget(ZSenderCallback callback) { callback_ = std::move(callback); }

    engine::Sprite* background() const { return background_; }
    engine::Node* overlay() const { return overlay_; }
    int touchPriority() const { return priority_; }

    /// The sound a press makes now, or null for none (see `normalClickSound`, `clickSoundKind`, `battleClick`).
    const char* clickSound() const;

    // Screens write these directly.
    /// Cleared by a screen that refused an action, so that the next presses sound like a failure.
    bool normalClickSound = true;
    /// 0 the normal click, 1 the back click, any other value silent.
    int32_t clickSoundKind = 0;
    /// A button of the battle screen: it follows the battle's effect switch instead.
    bool battleClick = false;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool isInside(engine::Point world) const;
    void tint(engine::Color colour);

    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Node> overlay_;
    ZSenderCallback callback_;
    bool enabled_ = true;
    int priority_ = ui::kScreenPriority;
};
