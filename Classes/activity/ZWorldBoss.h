// The world boss: the boss background, the countdown to the boss or to the end of the fight, the boss HP bar, two
// counts, the revive countdown and a row of buttons. It takes its seven values at creation and then only counts
// down each frame; only its back button acts.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class ZButton;
class ZByteBuffer;
class ZScrollBarBase;

namespace engine {
class Label;
class Sprite;
}

class ZWorldBoss : public engine::Node {
public:
    static ZWorldBoss* createWorldBoss(int64_t opening, int64_t fight, int32_t count1, int32_t count2, int64_t revive,
                                       int64_t countdownA, int64_t countdownB);
    ~ZWorldBoss() override;

    bool init();
    void update(float dt) override;
    void refreshUIMsgFunc(ZByteBuffer* buffer);
    /// The receiver registered with the network manager: calls the member of the same name on its target.
    static void S_refreshUIMsgFunc(engine::Object* target, ZByteBuffer* reply);

    void explainButtonCallBack(engine::Node* sender);
    void sortButtonCallBack(engine::Node* sender);
    void formationButtonCallBack(engine::Node* sender);
    void challengeButtonCallBack(engine::Node* sender);
    void reliveButtonCallBack(engine::Node* sender);
    void gameMoneyButtonCallBack(engine::Node* sender);
    void diamondButtonCallBack(engine::Node* sender);
    void leapfrogButtonCallBack(engine::Node* sender);
    void UpLeftButtonCallBack(engine::Node* sender);

    void addHurtTips(const std::string& text, engine::Color colour, int64_t value);

    /// "%02lld:%02lld:%02lld" style texts of a countdown: hours, minutes and seconds of whole seconds.
    static std::string timeText(std::string_view format, int64_t ms);

    bool waiting() const;

protected:
    void onExit() override;

private:
    void applyWaitingLook();
    void applyFightLook();
    void setBackground(const char* frame);
    void showCount(engine::Node* plate, engine::Label* label, int32_t count);

    int64_t opening_ = 0;
    int64_t fight_ = 0;
    int32_t count1_ = 0;
    int32_t count2_ = 0;
    int64_t revive_ = 0;
    int64_t countdownA_ = 0;
    int64_t countdownB_ = 0;
    int64_t hp_ = 0;
    int64_t maxHp_ = 0;

    engine::Sprite* background_ = nullptr;
    std::string backgroundFrame_;
    engine::Node* timePlate_ = nullptr;
    engine::Label* fightLabel_ = nullptr;
    ZScrollBarBase* hpBar_ = nullptr;
    engine::Label* hpText_ = nullptr;
    engine::Label* waitLabel_ = nullptr;
    ZButton* challenge_ = nullptr;
    ZButton* revive_button_ = nullptr;
    engine::Label* reviveLabel_ = nullptr;
    ZButton* gold_ = nullptr;
    ZButton* diamond_ = nullptr;
    ZButton* leap1_ = nullptr;
    ZButton* leap2_ = nullptr;
    engine::Node* plate1_ = nullptr;
    engine::Node* plate2_ = nullptr;
    engine::Label* count1Label_ = nullptr;
    engine::Label* count2Label_ = nullptr;
    engine::Label* labelA_ = nullptr;
    engine::Label* labelB_ = nullptr;
    engine::Rect tipArea_;
    float tipEndY_ = 0;
};

/// A damage figure that rises and fades over the boss.
class ZWorldBossHurtTips : public engine::Node {
public:
    static ZWorldBossHurtTips* createHurtTips(engine::Point start, engine::Point end, const std::string& text,
                                              engine::Color colour, int64_t value);

private:
    void init();

    std::string text_;
    engine::Color colour_;
    int64_t value_ = 0;
    engine::Point start_;
    engine::Point end_;
    engine::Label* textLabel_ = nullptr;
    engine::Label* valueLabel_ = nullptr;
};
