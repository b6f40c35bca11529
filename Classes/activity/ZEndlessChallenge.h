// The endless challenge: the player's record of a ladder of ten stages, with the current stage's enemies and the
// player's three places. Its challenge and reset buttons only say why nothing can be done; it sends no request.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <vector>

class ZByteBuffer;
class ZHero;

class ZEndlessChallenge : public engine::Node {
public:
    static constexpr int kLastStage = 10;

    static ZEndlessChallenge* create();
    ~ZEndlessChallenge() override;

    void initViewUI();
    void initEnemyInfo();
    void initOneselfInfo();

    void backButtonCallFunc(engine::Node* sender);
    void backButtonEffect(engine::Node* sender);
    void shuoMingBtn(engine::Node* sender);
    void challangeBtn(engine::Node* sender);
    void resetBtn(engine::Node* sender);
    void clickEnemyHeroBtn(engine::Node* sender);
    void clickOneselfHeroBtn(engine::Node* sender);
    /// A reply handler that no message reaches.
    void resetChallengeMsgFunc(ZByteBuffer* reply);

    int shownStage() const { return stage_; }
    engine::Node* panel() const { return panel_; }

private:
    void init();
    void openTeam(int editState);

    engine::Node* panel_ = nullptr;
    int stage_ = 1;
    std::vector<std::unique_ptr<ZHero>> enemies_;
};
