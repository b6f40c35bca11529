// A title bar across the top of a screen: its background, a title, a back button at the left and an optional
// button at the right. It takes no touches itself. The older skill screen of a hero uses it.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

class ZButton;

namespace engine {
class Label;
}

/// Its elements (layout file 114) hang off the screen: place the bar at the screen's centre.
class ZTitleBox : public engine::Node {
public:
    static ZTitleBox* create();

    void setTitleString(std::string_view title);
    const std::string& titleString() const { return title_; }
    /// Kind 1 puts the back button there, sounding the back click; any other kind leaves the place empty.
    void setLeftButton(int kind, ZSenderCallback callback);
    /// Kinds 1-3 and 5-10 put one of the title bar's standard buttons there; any other kind leaves it empty.
    void setRightBtton(int kind, ZSenderCallback callback);

    engine::Label* titleLabel() const { return label_; }
    ZButton* leftButton() const { return left_; }
    ZButton* rightButton() const { return right_; }

private:
    void init();

    engine::Ref<engine::Label> label_;
    std::string title_ = "||||||";
    engine::Ref<ZButton> left_;
    engine::Ref<ZButton> right_;
};
