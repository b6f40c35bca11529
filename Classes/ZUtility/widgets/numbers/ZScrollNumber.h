// A counter whose digits roll like an odometer before they settle, as the rewards of the victory screen do: one
// column per digit, the units first, each starting its more significant neighbour after a full turn.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

/// One rolling column: the digits 0 to 9 and 0 again, top to bottom, clipped to one cell.
class ZScrollNumberBase : public engine::Node {
public:
    /// Only `Column` builds the column; any other value gives an empty one.
    enum class ESNBShowType : int32_t { Column = 0 };
    enum class State : int32_t { NotStarted = 0, Rolling = 1, Stopped = 2 };

    static ZScrollNumberBase* create(int32_t digit, engine::Size cellSize, ESNBShowType showType);

    /// Shows the column and sets it rolling.
    void startScroll();

    int32_t targetDigit() const { return target_; }
    State state() const { return state_; }
    float digitScale() const { return scale_; }
    engine::Size cell() const { return cell_; }
    /// The more and the less significant neighbours, or null.
    ZScrollNumberBase* next() const { return next_; }
    ZScrollNumberBase* previous() const { return previous_; }
    void link(ZScrollNumberBase* next);
    /// The sprite of a digit: 0 to 9, and 10 for the lower 0.
    engine::Node* digitSprite(int index) const;

    void update(float dt) override;
    /// Clipped to a cell: the clip's lower-left corner is the column's place less half the scaled cell, so it
    /// is centred on the column only at scale 1, as the victory screen was laid out.
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

private:
    void build(int32_t digit, engine::Size cellSize);
    void moveDigits(float dy);
    /// Moves this column and every less significant one a cell to the right.
    void shiftRight();

    int32_t target_ = 0;
    engine::Ref<engine::Node> digits_[11];
    bool built_ = false;
    State state_ = State::NotStarted;
    float scale_ = 1;
    engine::Size cell_;
    engine::Weak<ZScrollNumberBase> next_;
    engine::Weak<ZScrollNumberBase> previous_;
};

/// The counter; its children are its columns. A negative value shows nothing.
class ZScrollNumber : public engine::Node {
public:
    static ZScrollNumber* create();

    /// Replaces every column and starts the units rolling.
    void startScroll(int64_t value, engine::Size cellSize);
    /// True once every column has settled on its digit.
    bool isStopped() const;
};
