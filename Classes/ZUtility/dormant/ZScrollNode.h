// The banner carousel with its row of page dots. No screen creates one.
#pragma once

#include "ZUtility/dormant/ZScrollContiner.h"

/// Place it at the centre of the screen: its parts stand at their layout elements.
class ZScrollNode : public engine::Node {
public:
    static constexpr int kDotsElement = 102050;
    static constexpr int kFirstDotTag = 100;

    static ZScrollNode* create();
    bool init();
    /// Moves the current dot back (1) or forward (0), wrapping around, and repaints the dots.
    void initSelectPage(int direction);
    /// The carousel's change callback.
    void moveCallFun(engine::Node* carousel, int* direction);

    ZScrollContiner* carousel() const { return carousel_; }

    // One banner at a time: the carousel and its dots share these.
    static inline int pageCount = 0;
    /// 1-based.
    static inline int currentDot = 0;

private:
    void paintDots();

    engine::Ref<ZScrollContiner> carousel_;
};
