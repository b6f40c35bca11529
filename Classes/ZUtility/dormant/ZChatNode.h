// A clipped chat log: each message is a header over a bubble, on the left or the right, the newest at the bottom.
// No screen creates one.
#pragma once

#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/scene/Node.h"

/// Its origin is the centre of its window. The finger drags the log up and down while it is taller than the window
/// (priority -128, not swallowing). One log at a time.
class ZChatNode : public engine::Node {
public:
    static constexpr int kTouchPriority = ui::kScreenPriority;
    /// How far bubbles stand in from the window's side.
    static constexpr float kBubbleInset = 50;

    static ZChatNode* create(engine::Size size);
    ~ZChatNode() override;

    /// The log shown now, or null.
    static ZChatNode* current() { return current_; }

    /// Adds a message: the header centred on the next line, the bubble below it, on the right side (`side` non-zero)
    /// or the left. Scrolls so that the newest message shows.
    void setChatNode(engine::Node* header, engine::Node* bubble, int side);

    engine::Node* content() const { return content_; }
    engine::Size chatContentSize() const { return content_->contentSize(); }
    ZWinScrollBar* scrollBar() const { return scrollBar_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    float scrollRange() const { return content_->contentSize().height - viewSize_.height; }
    void showBar();

    static inline ZChatNode* current_ = nullptr;

    engine::Ref<engine::Node> content_;
    /// The top of the next message, in the content's points.
    engine::Point nextLine_;
    engine::Size viewSize_;
    engine::Ref<ZWinScrollBar> scrollBar_;
};
