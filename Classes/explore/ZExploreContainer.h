// The exploration screen: the resource exploration map, the friend-visit map and the badge exchange under one tab
// bar, and the three-step search animation that a map shows while it has no points yet.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Node.h"

#include <string>

class ZButton;
class ZByteBuffer;
class ZExploreResourceMap;
class ZVisitFriendMap;
class ZPresitigeShop;
class ZTagList;
namespace engine {
class Armature;
}

class ZExploreAnimate : public engine::Node {
public:
    static ZExploreAnimate* create(ZSenderCallback onSecondLoop);
    ~ZExploreAnimate() override;

    void playFirstStep();
    void playScecondStep();
    void playThirdStep();
    void stopSecondAndPlayThird();
    void rebackSecond();
    void secondLoopEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void thirdLoopEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

private:
    void init(ZSenderCallback onSecondLoop);
    void release(engine::Ref<engine::Armature>& step);

    engine::Ref<engine::Armature> first_;
    engine::Ref<engine::Armature> second_;
    engine::Ref<engine::Armature> third_;
    ZSenderCallback onSecondLoop_;
    bool armed_ = true;
};

/// A map's search while the map has no points: the animation and the search button over it, both made and added by
/// the map. Pressing the button plays the second step and hides the button; a refused search shows it again for a new
/// press; a search that found points plays the last step and removes the button.
struct ZExploreSearch {
    engine::Ref<ZExploreAnimate> animate;
    engine::Ref<ZButton> button;

    bool running() const { return animate != nullptr; }
    void pressed();
    void refused();
    void found();
    /// The search's reply: a refusal is shown and the search re-armed, otherwise it has found. True when it found.
    bool replied(ZByteBuffer& reply);
};

class ZExploreContainer : public engine::Node {
public:
    static ZExploreContainer* create(int tab);

    void topButtonCallFunc1(engine::Node* sender);
    void topButtonCallFunc2(engine::Node* sender);
    void topButtonCallFunc3(engine::Node* sender);
    void addExploreResourceInfo();
    void addVisitFriendInfo();
    void addExploreExchangeInfo();
    void refreshExploreExchange(engine::Node* sender);
    void backButtonCallFunc(engine::Node* sender);
    void backButtonEffect(engine::Node* sender);

    ZExploreResourceMap* resourceMap() const { return resources_; }
    ZVisitFriendMap* visitMap() const { return visits_; }
    ZPresitigeShop* exchangeShop() const { return exchange_; }
    ZTagList* tagList() const { return tags_; }

protected:
    void onEnter() override;

private:
    void init(int tab);

    int startTab_ = 0;
    engine::Ref<ZTagList> tags_;
    engine::Ref<ZExploreResourceMap> resources_;
    engine::Ref<ZVisitFriendMap> visits_;
    engine::Ref<engine::Node> badgeRefresh_;
    engine::Ref<ZPresitigeShop> exchange_;
};
