// A node of several click regions, each a picture that darkens while pressed and calls back when tapped. No screen
// creates one.
#pragma once

#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

#include <vector>

/// Takes touches at priority -128 without swallowing them. A touch that slides more than 10 points sideways between
/// two moves does not click.
class ZTouchClick : public engine::Node {
public:
    static constexpr int kTouchPriority = ui::kScreenPriority;
    static constexpr float kSlide = 10;

    static ZTouchClick* create();
    /// Places the picture, stretched to `size`, with a dark highlight over it; the callback receives the picture.
    void addClickItem(engine::Point place, engine::Size size, engine::Node* picture,
                      engine::Callback<engine::Node*> callback);
    /// Calls the region's callback with its picture.
    void clickIndexItem(int index);
    /// The picture's content size centred on its position.
    engine::Rect getItemRect(const engine::Node* node) const;

    size_t regionCount() const { return pictures_.size(); }
    engine::Sprite* highlight(size_t index) const { return highlights_.at(index); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool inTouched(const engine::Touch& touch) const;

    std::vector<engine::Ref<engine::Node>> pictures_;
    std::vector<engine::Ref<engine::Sprite>> highlights_;
    std::vector<engine::Callback<engine::Node*>> callbacks_;
    int touched_ = -1;
    bool moved_ = false;
};
