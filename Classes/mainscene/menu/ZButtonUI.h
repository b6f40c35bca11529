// The big buttons of the home view: adventure, arena, exploration, activities and rewards, the middle three
// opened by module rules, with the red points of rewards and of new arena defence records.
#pragma once

#include "ZUtility/ZUtility.h"
#include "engine/scene/Node.h"

class ZButton;

namespace engine {
class Sprite;
}

class ZButtonUI : public engine::Node {
public:
    static ZButtonUI* create();
    ~ZButtonUI() override;

    void refreshRedInfo();

    void adventureButtonCallback(engine::Node* sender);
    void challengeButtonCallback(engine::Node* sender);
    void exploreButtonCallback(engine::Node* sender);
    void acctiveButtonCallback(engine::Node* sender);
    void rewardButtonCallback(engine::Node* sender);
    void adventureButtonEffectCallback(engine::Node* sender);
    void challengeButtonEffectCallback(engine::Node* sender);
    void exploreButtonEffectCallBack(engine::Node* sender);
    void acctiveButtonEffectCallback(engine::Node* sender);
    void rewardButtonEffectCallback(engine::Node* sender);

    engine::Sprite* rewardRedPoint() const { return rewardRedPoint_; }
    engine::Sprite* challengeRedPoint() const { return challengeRedPoint_; }
    ZButton* exploreButton() const { return exploreButton_; }
    ZButton* challengeButton() const { return challengeButton_; }

private:
    void init();
    /// The module is open; otherwise its locked text rises as a toast.
    bool moduleOpen(ZUtility::EZModuleOpenType module) const;

    engine::Ref<engine::Sprite> rewardRedPoint_;
    engine::Ref<engine::Sprite> challengeRedPoint_;
    engine::Ref<ZButton> exploreButton_;
    engine::Ref<ZButton> challengeButton_;
    bool holdsAnimation_ = false;
};
