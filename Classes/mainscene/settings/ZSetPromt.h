// The sound settings: switches for the background music and the sound effects, saved with the account file when
// the popup closes.
#pragma once

#include "engine/scene/Node.h"

#include <array>

class ZButton;
namespace engine {
class Sprite;
}

class ZSetPromt : public engine::Node {
public:
    enum Switch { Effects = 0, Music = 1 };

    static ZSetPromt* create();
    ZSetPromt();

    /// Presses one side of a switch; the side already shown does nothing.
    void press(Switch which, bool on);
    void effectsOn(engine::Node* sender);
    void effectsOff(engine::Node* sender);
    void musicOn(engine::Node* sender);
    void musicOff(engine::Node* sender);
    void confirmBtn(engine::Node* sender);

    bool shows(Switch which) const { return shown_[which]; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    struct SPictures {
        /// The knob over the on side, the mirrored knob over the off side, "on" lit and grey, "off" grey and lit.
        engine::Ref<engine::Sprite> knobOn, knobOff, onLit, onGrey, offGrey, offLit;
    };
    void buildSwitch(Switch which, float down);
    void showState(Switch which, bool on);

    std::array<SPictures, 2> pictures_;
    std::array<bool, 2> shown_{};
};
