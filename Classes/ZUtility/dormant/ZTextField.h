// A one-line text field typed into from the keyboard: a tap inside opens the keyboard, a tap elsewhere closes it.
// No screen creates one.
#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"

#include <string>

/// Anchored at its left middle. It takes touches at priority 0 and swallows them.
class ZTextField : public engine::Label, public engine::TextInputClient {
public:
    static constexpr int kTouchPriority = 0;
    /// A touch that travels further than this is not a tap.
    static constexpr float kTapTravel = 5;

    static ZTextField* create(const std::string& placeholder, const std::string& font, float size);
    ~ZTextField() override;

    void openOrCloseKeyboard(bool open);
    /// 200 x 30 at creation.
    void setBgSize(engine::Size size) { bgSize_ = size; }
    bool isInTextField(const engine::Touch& touch) const;
    /// The field in world points: from its position, lowered by half its height, as large as its background.
    engine::Rect getRect() const;
    const std::string& text() const { return text_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    void insertText(std::string_view text) override;
    void editKey(engine::TextKey key) override;
    void inputDetached() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showText();

    std::string text_;
    std::string placeholder_;
    engine::Point touchStart_;
    engine::Size bgSize_{200, 30};
};
