// The toast: a short message on a bar that waits half a second, then rises and fades away.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class Sprite;
}

class ZRichText;

/// Centred on its own position; it removes itself when it has faded. Screens hand it to `ui::queueToast`.
class ZPromtInfo : public engine::Node {
public:
    /// How long the toast stays before it goes, and how far and how long it rises while fading.
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kRise = 120;
    static constexpr int kFontSize = 24;

    /// Three texts in a row: the first in `colour1` (0 white, 1 red, otherwise the quality colour of that kind), the
    /// second in white, the third in the quality colour of `colour3` (0 white).
    static ZPromtInfo* create(std::string_view text1, int colour1, std::string_view text2, std::string_view text3,
                              int colour3);
    /// One text with its colour mark-up; the number is not used.
    static ZPromtInfo* create(int unused, std::string_view text);

    engine::Sprite* bar() const { return bar_; }
    ZRichText* richText() const { return richText_; }

private:
    void build();
    /// Centres the text and starts the wait, the rise and the fade.
    void start();

    engine::Ref<engine::Sprite> bar_;
    engine::Ref<ZRichText> richText_;
};

namespace ui {

/// Shows a toast where toasts go: through the main layer's queue, one at a time, or while there is no main layer
/// (before sign-in), at once on the running scene.
void queueToast(ZPromtInfo* toast);

}
