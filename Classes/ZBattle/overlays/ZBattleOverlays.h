// The short overlays over the battle field: the screen shake of heavy hits, the knock-out at the end of a wave and
// the banner that covers the change to the next wave.
#pragma once

#include "engine/animation/ArmatureAnimation.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Armature;
class Label;
}

/// Shakes the running scene up and down until its time is over, then puts it back.
class ZBEScreenWobble : public engine::Node {
public:
    static ZBEScreenWobble* create(float seconds, engine::Callback<engine::Node*> done);

protected:
    void onEnter() override;

private:
    void shake(float dt);

    float left_ = 0;
    engine::Callback<engine::Node*> done_;
};

class ZBattleNumComplete : public engine::Node {
public:
    enum EBRCType { KnockOut = 0, Lose = 1, Win = 2 };
    /// Adds itself to the target and plays; calls back with itself before it goes.
    static ZBattleNumComplete* create(EBRCType type, engine::Node* target, engine::Callback<engine::Node*> done);
    ~ZBattleNumComplete() override;

private:
    void onKnockOut(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void finish(float dt);

    EBRCType type_ = KnockOut;
    engine::Callback<engine::Node*> done_;
    engine::Ref<engine::Armature> armature_;
};

/// The curtain, the stage names, the wave counter and the progress flag between two waves. It calls back with
/// phase 0 when the curtain covers the field and with phase 1 when it has gone.
class ZBattlePlayedUI : public engine::Node {
public:
    using Done = engine::Callback<engine::Node*, int*>;
    static ZBattlePlayedUI* create(Done done);
    ~ZBattlePlayedUI() override;
    void setBattleName(const std::string& first, const std::string& second);
    void setRoundNum(int wave, int waves);

protected:
    void onEnter() override;

private:
    void curtainIn();
    void showProgress();
    void progressDone();
    void finished();
    void addCurtain(float startX);

    std::string first_, second_;
    int wave_ = 1;
    int waves_ = 1;
    Done done_;
    engine::Ref<engine::Node> curtain_;
    engine::Ref<engine::Node> content_;
};
