// The battle's anger tip: once a battle, for low-level players after the guide, a finger over a fighter whose anger
// is full. A touch inside its rectangle reaches the battle too and closes the tip when it ends; one outside closes it
// at once.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

class ZNGBattleAngerTip : public engine::Node {
public:
    enum EZNGBATShowType { Place0 = 0, Place1 = 1, Place2 = 2 };
    static constexpr int kSceneZ = 104;

    static ZNGBattleAngerTip* show(int type);
    static void close();
    static ZNGBattleAngerTip* shown() { return instance_; }
    static int guideRowOf(int type);

    explicit ZNGBattleAngerTip(int type);
    ~ZNGBattleAngerTip() override;

    const engine::Rect& rect() const { return rect_; }
    int type() const { return type_; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    static ZNGBattleAngerTip* instance_;
    int type_;
    std::string spec_;
    engine::Rect rect_;
};
