// The loading screen of a battle: a picture and a tip drawn at random, and the bar that the building steps fill.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class ZScrollBarBase;

class ZBattleLoading : public engine::Node {
public:
    static ZBattleLoading* showLoading();
    void setScrollBarPer(float fraction, bool animate, engine::Callback<engine::Node*> done = {});
    ZScrollBarBase* bar() const { return bar_; }

private:
    bool init();

    engine::Ref<ZScrollBarBase> bar_;
};
