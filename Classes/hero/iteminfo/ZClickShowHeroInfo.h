// A hero information popup that nothing opens: it owns a hero and a panel, claims touches only inside the panel,
// and its back button darkens the screen and removes it.
#pragma once

#include "engine/scene/Node.h"

#include <memory>

class ZHero;

class ZClickShowHeroInfo : public engine::Node {
public:
    /// Keeps neither number and builds nothing.
    static ZClickShowHeroInfo* create(int first, int second);
    ~ZClickShowHeroInfo() override;

    void backCallBack(engine::Node* sender);
    void backEffectCallBack(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

    std::unique_ptr<ZHero> hero;
    engine::Ref<engine::Node> panel;
};
