// The in-battle menu: the battle's sound and music switches, and leaving the battle, which loses it.
#pragma once

#include "engine/scene/Node.h"

#include <array>

class ZButton;

namespace engine {
class Sprite;
}

class ZBattleMenuUI : public engine::Node {
public:
    static ZBattleMenuUI* create();

    bool onTouchBegan(engine::Touch& touch) override;
    void closeCallBack(engine::Node* sender);
    void leaveCallBack(engine::Node* sender);
    void leaveConfirmed(engine::Node* sender);
    void soundOnCallBack(engine::Node* sender);
    void soundOffCallBack(engine::Node* sender);
    void musicOnCallBack(engine::Node* sender);
    void musicOffCallBack(engine::Node* sender);
    bool rowShowsOn(int row) const { return rows_[static_cast<size_t>(row)].on; }

    enum Row { SoundRow = 0, MusicRow = 1 };

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct SwitchRow {
        /// The raised half over the on side and its mirror over the off side; the texts of the on state ("piOn.png",
        /// "piOff.png") and of the off state ("piOn2.png", "piOff2.png").
        engine::Ref<engine::Sprite> raisedOn, raisedOff, onText, offText, onText2, offText2;
        bool on = false;
    };
    void build();
    void buildRow(Row row, float dy);
    void showRow(Row row, bool on);
    void press(Row row, bool on);

    std::array<SwitchRow, 2> rows_;
};
