/*
 * Rolls strips of digit sprites upwards behind a clip, one strip per decimal digit. The counter
 * builds its columns from the units up, links each to its more significant neighbour and starts
 * only the units. A column that completes its first turn starts the next one, so motion spreads
 * towards the most significant digit. Settling runs the other way: a column may stop only when its
 * more significant neighbour has stopped, which makes the units last.
 */
#include "ZUtility/widgets/numbers/ZScrollNumber.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace {

// Points a frame that a column moves at scale 1, whatever the frame time.
constexpr float kStepPerFrame = 30;
// Index of the second 0, below the 9; it lets the strip jump back a full turn without a visible
// break.
constexpr int kLowerZero = 10;

}

ZScrollNumberBase* ZScrollNumberBase::create(int32_t digit, engine::Size cellSize, ESNBShowType showType)
{
    auto* column = engine::make<ZScrollNumberBase>();
    column->target_ = digit;
    if (showType == ESNBShowType::Column)
        column->build(digit, cellSize);
    return column;
}

void ZScrollNumberBase::build(int32_t, engine::Size cellSize)
{
    ZSpriteManager* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/number.plist", false);
    float frameHeight = 0;
    for (int i = 0; i <= kLowerZero; ++i) {
        engine::Sprite* sprite = sprites->spriteFromPlistFile(fmt::format("nType9_{}.png", i % 10));
        // built_ stays false here, which keeps update away from digits that were never made: it
        // uses them without a null check.
        if (!sprite)
            return;
        if (i == 0) {
            const engine::Size frame = sprite->contentSize();
            frameHeight = frame.height;
            cell_ = {frame.width, frame.height + 4};
            scale_ = frameHeight > 0 ? cellSize.height / frameHeight : 1;
        }
        // Digit 0 starts in the window and the others wait below it: frames 36 high stand 40
        // apart, the lower 0 at -400.
        sprite->setPosition(0, -static_cast<float>(i) * (frameHeight + 4));
        sprite->setScale(scale_);
        sprite->setVisible(false);
        addChild(sprite);
        digits_[i] = sprite;
    }
    built_ = true;
    scheduleUpdate();
}

void ZScrollNumberBase::link(ZScrollNumberBase* next)
{
    next_ = next;
    if (next)
        next->previous_ = this;
}

engine::Node* ZScrollNumberBase::digitSprite(int index) const
{
    return index >= 0 && index <= kLowerZero ? digits_[index].get() : nullptr;
}

void ZScrollNumberBase::startScroll()
{
    for (auto& digit : digits_)
        if (digit)
            digit->setVisible(true);
    state_ = State::Rolling;
}

void ZScrollNumberBase::moveDigits(float dy)
{
    for (auto& digit : digits_)
        digit->setPositionY(digit->position().y + dy);
}

// A new column appears at the counter's origin, so those already rolling make room. With three
// digits the units end two cells to the right and the tens one.
void ZScrollNumberBase::shiftRight()
{
    for (ZScrollNumberBase* column = this; column; column = column->previous_)
        column->setPositionX(column->position().x + cell_.width);
}

void ZScrollNumberBase::update(float)
{
    if (state_ != State::Rolling || !built_)
        return;
    const float step = scale_ * kStepPerFrame;
    ZScrollNumberBase* next = next_;
    const bool nextStopped = next && next->state_ == State::Stopped;
    if (!next || nextStopped) {
        // A target of 0 means the lower 0: the upper one is never below the window's centre, so it
        // could not pass the test that follows.
        const engine::Node* target = digits_[target_ == 0 ? kLowerZero : target_ % 10];
        const float y = target->position().y;
        // Within one step of the centre the strip moves only the rest of the way. At scale 1 the
        // step is 30, so a target at -20 moves by 20 and lands exactly on 0.
        if (y < 0 && y >= -step) {
            moveDigits(-y);
            state_ = State::Stopped;
            return;
        }
    }
    moveDigits(step);
    if (digits_[kLowerZero]->position().y < 0)
        return;
    // Dropping by the strip's length keeps the overshoot: with digits 40 apart and a step of 30,
    // the upper 0 goes from 420 to 20.
    moveDigits(-(digits_[0]->position().y - digits_[kLowerZero]->position().y));
    // Only the first full turn gets here; on later turns the neighbour is already rolling.
    if (next && !nextStopped && next->state_ == State::NotStarted) {
        next->startScroll();
        shiftRight();
    }
}

void ZScrollNumberBase::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    const engine::Point place = parent.apply(position());
    const engine::Point corner = place - engine::Point(cell_.width * scale_ / 2, cell_.height * scale_ / 2);
    // The scissor must enclose the drawing of the children, or the digits above and below the
    // window would show.
    renderer.pushScissor({corner, cell_});
    Node::visit(renderer, parent);
    renderer.popScissor();
}

ZScrollNumber* ZScrollNumber::create()
{
    return engine::make<ZScrollNumber>();
}

void ZScrollNumber::startScroll(int64_t value, engine::Size cellSize)
{
    removeAllChildren();
    if (value < 0)
        return;
    ZScrollNumberBase* previous = nullptr;
    ZScrollNumberBase* units = nullptr;
    // Runs at least once, so 0 still gets a column; 120 gives 0, 2, 1 in that order. The links
    // between columns are weak, and it is the child list that keeps them alive.
    do {
        auto* column = ZScrollNumberBase::create(static_cast<int32_t>(value % 10), cellSize,
                                                 ZScrollNumberBase::ESNBShowType::Column);
        addChild(column);
        if (previous)
            previous->link(column);
        else
            units = column;
        previous = column;
        value /= 10;
    } while (value > 0);
    units->startScroll();
}

// A counter without columns, as after a negative value, counts as stopped.
bool ZScrollNumber::isStopped() const
{
    for (const auto& child : children())
        if (const auto* column = dynamic_cast<const ZScrollNumberBase*>(child.get());
            column && column->state() != ZScrollNumberBase::State::Stopped)
            return false;
    return true;
}
