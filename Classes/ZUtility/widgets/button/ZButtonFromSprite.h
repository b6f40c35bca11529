// A button that swaps between separate pictures for its normal, pressed and disabled looks, with an overlay
// picture above them; the battle scene's battle-friend button. It makes no sound.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// Touches are taken at the screen priority and swallowed while the button is on a running scene.
class ZButtonFromSprite : public engine::Node {
public:
    /// With a normal picture the button node itself is scaled so that the normal picture has `size`. Each picture
    /// (any may be null) sits at its own point; pressed and disabled start hidden.
    static ZButtonFromSprite* create(engine::Point position, engine::Size size, engine::Sprite* normal,
                                     engine::Point normalPoint, engine::Sprite* pressed, engine::Point pressedPoint,
                                     engine::Sprite* disabled, engine::Point disabledPoint, engine::Sprite* overlay,
                                     engine::Point overlayPoint, ZSenderCallback callback);

    /// Enabled shows the normal picture; disabled shows only the disabled one and claims no touches.
    void setIsCanClick(bool enabled);
    bool isCanClick() const { return enabled_; }

    engine::Sprite* normalSprite() const { return normal_; }
    engine::Sprite* pressedSprite() const { return pressed_; }
    engine::Sprite* disabledSprite() const { return disabled_; }
    engine::Sprite* overlaySprite() const { return overlay_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// The rectangle is the given size in the button's own, already scaled, points: a scaled button reacts to an
    /// area scaled twice. Screens are laid out around that.
    bool isInside(engine::Point world) const;
    void showPressed(bool pressed);

    engine::Ref<engine::Sprite> normal_;
    engine::Ref<engine::Sprite> pressed_;
    engine::Ref<engine::Sprite> disabled_;
    engine::Ref<engine::Sprite> overlay_;
    ZSenderCallback callback_;
    bool enabled_ = true;
};
