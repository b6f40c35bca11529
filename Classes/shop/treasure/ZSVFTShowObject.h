// One result of a draw: a hero's head or an item's icon with its amount and name. Holding it down shows its
// description in a bubble above it.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>

class ZSVFTShowObject : public engine::Node {
public:
    static ZSVFTShowObject* create();

    /// The star value is not shown here; the reveal shows the stars.
    void showHero(int32_t heroCode, int32_t grade, int32_t star);
    void showItem(int32_t itemCode, int32_t amount);

    const std::string& description() const { return description_; }
    engine::Node* describeBox() const { return box_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addFrameAndName(engine::Node* inside, const std::string& head, engine::Node* outside,
                         const std::string& amount, const std::string& name, engine::Color colour);

    std::string description_;
    engine::Ref<engine::Node> box_;
};
