// The boss dialogue before a stage's first wave: two portraits slide in from the sides, and each tap shows the next
// line of the dialogue in the panel below until none is left.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class ZBattleTalkUI;

/// One shown line: the speaker's name, a speech bubble and the wrapped words.
class ZBattleTalkUIItem : public engine::Node {
public:
    /// side 0 the left speaker, 1 the right one.
    static ZBattleTalkUIItem* create(const std::string& name, const std::string& line, int side);
};

/// The panel of lines: "speaker,text" entries separated by ";", speaker 1 the left one.
class ZBattleTalkDown : public engine::Node {
public:
    static ZBattleTalkDown* create(const std::string& leftName, const std::string& rightName,
                                   const std::string& dialogue, ZBattleTalkUI* talkUI);
    /// False when no line is left.
    bool showNextDialog();
    size_t shownLines() const { return next_; }

private:
    std::vector<std::string> lines_;
    std::string leftName_, rightName_;
    size_t next_ = 0;
    engine::Weak<ZBattleTalkUI> talkUI_;
};

class ZBattleTalkUI : public engine::Node {
public:
    static ZBattleTalkUI* create(const std::string& leftPicture, const std::string& rightPicture,
                                 const std::string& leftName, const std::string& rightName, bool flipLeft,
                                 bool flipRight, const std::string& dialogue, engine::Callback<> done);
    void playLeft();
    void playRight();
    void closeSelf();
    engine::Sprite* leftPortrait() const { return left_; }
    engine::Sprite* rightPortrait() const { return right_; }
    ZBattleTalkDown* panel() const { return panel_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void panelArrived();
    void leave();

    engine::Ref<engine::Sprite> left_;
    engine::Ref<engine::Sprite> right_;
    engine::Point leftStart_, rightStart_, panelStart_;
    engine::Ref<ZBattleTalkDown> panel_;
    engine::Callback<> done_;
    bool leaving_ = false;
};
