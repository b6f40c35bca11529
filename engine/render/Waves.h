// A grid effect that runs waves through a node's picture.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class GridNode;

/// Runs on a `GridNode`; on any other node it does nothing but last. The grid goes flat again when it ends or stops.
class Waves : public ActionInterval {
public:
    /// `waves` whole waves pass in `duration`; `amplitude` is in points. `horizontal` moves corners sideways,
    /// `vertical` up and down.
    Waves(float duration, int columns, int rows, int waves, float amplitude, bool horizontal, bool vertical);
    static Waves* create(float duration, int columns, int rows, int waves, float amplitude, bool horizontal = true,
                         bool vertical = true);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    GridNode* grid() const;

    int columns_;
    int rows_;
    int waves_;
    float amplitude_;
    bool horizontal_;
    bool vertical_;
};

}
