// The full-screen effects that no battle starts: the special-attack cut-in and the first-strike banner, made
// through the battle-effect manager, and a battle-over layer that no screen opens.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZByteBuffer;

namespace engine {
class Sprite;
}

/// Shows one frame of a ring of frames at a time, the next every 0.1 s.
class ZBEFlicker : public engine::Node {
public:
    static ZBEFlicker* create(const std::vector<std::string>& frames);
    size_t shown() const { return shown_; }

protected:
    void onEnter() override;

private:
    void next(float dt);

    std::vector<engine::Ref<engine::Sprite>> frames_;
    size_t shown_ = 0;
};

/// The cut-in of a hero's special attack: a flickering band slides in with the hero's picture, holds, and leaves.
class ZBEBiSha : public engine::Node {
public:
    static ZBEBiSha* create(const std::string& heroPicture, engine::Callback<engine::Node*> done);

private:
    void build(const std::string& heroPicture);
    void finished();

    engine::Callback<engine::Node*> done_;
};

/// The first-strike banner, entering from the side of its type.
class ZBEXianShou : public engine::Node {
public:
    enum EBEXSType { Left = 0, Right = 1 };
    static ZBEXianShou* create(EBEXSType side, engine::Callback<engine::Node*> done);

private:
    void build(EBEXSType side);
    void finished();

    engine::Callback<engine::Node*> done_;
};

class ZBattleEffectManager : public ZSingleton<ZBattleEffectManager> {
public:
    enum ZBEMType { BiSha = 1, XianShou = 2 };
    /// Type 1 takes the hero picture as `first`, type 2 the side as `first` ("0" or "1"); other types make nothing.
    engine::Node* createEffect(int type, engine::Node* target, engine::Callback<engine::Node*> done,
                               const std::string& first, const std::string& second, const std::string& third);
};

class ZBattleOverLayer : public engine::Node {
public:
    static ZBattleOverLayer* create();
    void setBattleOverData(ZByteBuffer* buffer);
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;
};
