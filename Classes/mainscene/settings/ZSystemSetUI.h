// The settings menu: rows for the notices, the official site, customer service, the gift code (when the server
// offers it), the sound settings and the way back to login.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

class ZScrollPage;
class ZSystemSetItem;

class ZSystemSetUI : public engine::Node {
public:
    static ZSystemSetUI* create();
    ZSystemSetUI();

    /// The entries shown, in index order: the gift-code row only while the player's switch is 1.
    static std::vector<int> entriesFor(int giftCodeSwitch);

    void returnLoginUICallBack(engine::Node* sender);
    void backBtn(engine::Node* sender);
    void backEffectEnd(engine::Node* sender);
    void darkenEnd(engine::Node* sender);

    // Connected to no button: each does what its row of the menu does.
    void systemSetBtn(engine::Node* sender);
    void gameStrategyBtn(engine::Node* sender);
    void serviceHelpBtn(engine::Node* sender);
    void giftExchangeBtn(engine::Node* sender);
    void backLandingBtn(engine::Node* sender);

    const std::vector<engine::Ref<ZSystemSetItem>>& rows() const { return rows_; }
    bool leaving() const { return leaving_; }

private:
    std::vector<engine::Ref<ZSystemSetItem>> rows_;
    engine::Ref<ZScrollPage> page_;
    bool leaving_ = false;
};
