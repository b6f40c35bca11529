// The task tip: after the guide, a pointing finger at the daily-task strip, its prompt or the stage list, while one
// of the early daily tasks can be advanced or collected. Any touch closes it and goes on to what lies below.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

class ZNGTaskTip : public engine::Node {
public:
    enum EZNGTTType { StripInProgress = 0, StripDone = 1, Prompt = 2, Victory = 3, StageList = 4 };
    static constexpr int kSceneZ = 104;

    /// Closes a shown tip and shows one of the type; null when it cannot be built.
    static ZNGTaskTip* show(int type);
    static void closeTaskTip();
    static ZNGTaskTip* shown() { return instance_; }
    /// The guide row whose finger a type borrows.
    static int guideRowOf(int type);

    explicit ZNGTaskTip(int type);
    ~ZNGTaskTip() override;

    int type() const { return type_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool build();

    static ZNGTaskTip* instance_;
    int type_;
    std::string spec_;
    engine::Rect rect_;
};
