// The hero centre: a full screen with two tabs, the hero list and the soul-stone shop, and a back button home.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class ZTagList;
class ZHeroListShowUI;

class ZHeroCenterContainer : public engine::Node {
public:
    /// Page 0 the hero list, 1 the soul-stone shop, opened when the screen enters the stage.
    static ZHeroCenterContainer* create(int startPage);

    void topButtonCallFunc1(engine::Node* sender);
    void topButtonCallFunc2(engine::Node* sender);
    void addHeroListInfo(engine::Node* sender);
    void addSoulStoneShopInfo(engine::Node* sender);
    void backButtonCallFunc(engine::Node* sender);
    void backButtonEffect1(engine::Node* sender);
    void backButtonEffect2(engine::Node* sender);
    /// The shop's goods changed: its page is built again, and stays hidden if it was.
    void refreshSoulStoneShop();

    ZTagList* tabBar() const { return tagList_; }
    ZHeroListShowUI* listPage() const { return listPage_; }
    engine::Node* shopPage() const { return shopPage_; }

protected:
    void onEnter() override;

private:
    void init(int startPage);

    int32_t startPage_ = 0;
    engine::Ref<ZTagList> tagList_;
    engine::Ref<ZHeroListShowUI> listPage_;
    engine::Ref<engine::Node> shopPage_;
};
