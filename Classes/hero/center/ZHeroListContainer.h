// The scrolling list of the hero centre: owned hero cards two to a row, a caption, then the heroes still to recruit.
// It drags with inertia and snaps back at both ends, turns taps into the cards' hooks, keeps its scroll position on
// the main layer, and slides its rows in and out.
#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "hero/center/ZHeroItem.h"

#include <span>
#include <vector>

namespace engine {
class Sprite;
}
class ZWinScrollBar;

/// The container's origin is the centre of its view. The cards stand in a content node whose y is the scroll offset:
/// 0 shows the top, and content height - view height is the bottom.
class ZHeroListContainer : public engine::Node {
public:
    static constexpr float kEffectInterval = 0.007f;
    static constexpr float kSnapSeconds = 0.3f;

    static ZHeroListContainer* create(engine::Size view, engine::Size ownedCell, engine::Size recruitCell);

    void addHasHeroList(std::span<ZHeroItem* const> cards);
    void addText(engine::Sprite* caption, engine::Size captionSize);
    void addNoHasHeroList(std::span<ZHeroItem* const> cards);

    void setPosPercent(float fraction);
    float getPosPercent() const;
    void revisePos();
    /// The card under a point of the container's coordinates.
    ZHeroItem* getHeroItem(engine::Point point) const;

    void playOnEnterEffect(engine::Callback<engine::Node*> done);
    void playOnExitEffect(engine::Callback<engine::Node*> done);
    void stopEnterAndExitEffect();

    float offset() const;
    float contentHeight() const { return contentHeight_; }
    engine::Node* content() const { return content_; }
    ZWinScrollBar* scrollBar() const { return scrollBar_; }
    const std::vector<engine::Ref<ZHeroItem>>& cards() const { return cards_; }
    float flingSpeed() const { return speed_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

    void enterEffectStep(float dt);
    void exitEffectStep(float dt);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void layCards(std::span<ZHeroItem* const> cards, float leftX, engine::Size cell);
    bool insideView(engine::Point local) const;
    float scrollRange() const { return contentHeight_ - viewSize_.height; }
    void releaseTouched();
    /// The cards without the caption, in child order.
    std::vector<ZHeroItem*> movingCards() const;
    float viewY(const engine::Node& card) const;
    void endEnter();
    void endExit();
    void rememberFraction(float fraction);

    int64_t beginTime_ = 0;
    int64_t endTime_ = 0;
    float speed_ = 0;
    engine::Point beginPoint_;
    engine::Point endPoint_;
    engine::Size viewSize_;
    engine::Size ownedCell_;
    engine::Size recruitCell_;
    engine::Ref<engine::Node> content_;
    float ownedLeftX_ = 0;
    float recruitLeftX_ = 0;
    float layoutY_ = 0;
    float contentHeight_ = 0;
    engine::Ref<engine::Sprite> caption_;
    engine::Weak<ZHeroItem> touched_;
    std::vector<engine::Ref<ZHeroItem>> cards_;
    /// The cards left out of the frame being drawn.
    std::vector<ZHeroItem*> culled_;
    engine::Ref<ZWinScrollBar> scrollBar_;
    engine::Callback<engine::Node*> enterDone_;
    engine::Callback<engine::Node*> exitDone_;
    bool inertia_ = false;
};
