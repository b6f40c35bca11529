// The bag: the player's items under four tabs (all, materials, fragments, usable), each a scrolling grid of cells
// that open the item prompt.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}
class ZPropsItemShow;
class ZScrollPage;
class ZTagList;

class ZItemShowUI : public engine::Node {
public:
    static constexpr int kTabs = 4;

    static ZItemShowUI* create(int tab);
    void createInitAll();
    void createInit1();
    void createInit2();
    void createInit3();

    void clickTagButton(int tab);
    void TabButtonCallBack1(engine::Node* /*sender*/) { clickTagButton(0); }
    void TabButtonCallBack2(engine::Node* /*sender*/) { clickTagButton(1); }
    void TabButtonCallBack3(engine::Node* /*sender*/) { clickTagButton(2); }
    void TabButtonCallBack4(engine::Node* /*sender*/) { clickTagButton(3); }
    void playListEnterEffect(engine::Node* sender);
    void setPlayState(engine::Node* sender);
    void playCurListExitEffect(engine::Callback<engine::Node*> done);
    void playItemShowUIExitEffect(engine::Callback<engine::Node*> done) { playCurListExitEffect(std::move(done)); }
    void UpLeftButtonCallBack(engine::Node* sender);
    void leftUpListEffectCallBack(engine::Node* sender);
    void UpLeftButtonEffectCallBack(engine::Node* sender);
    /// The item prompt closed: the bag is built again on the same tab, without its slide-in.
    void usePorpsCallBack(engine::Node* sender);

    /// The tab of an item kind, or -1 for a kind listed under "all" only.
    static int tabOfKind(int kind);
    int shownTab() const { return shownTab_; }
    const std::vector<engine::Ref<ZPropsItemShow>>& cells(int tab) const { return cells_.at(static_cast<size_t>(tab)); }
    ZScrollPage* page(int tab) const { return pages_.at(static_cast<size_t>(tab)); }
    bool showsEmptyBag() const { return emptyPicture_ != nullptr; }
    bool enterEffect = true;

protected:
    void onEnter() override;

private:
    std::array<std::vector<engine::Ref<ZPropsItemShow>>, kTabs> cells_;
    engine::Ref<ZTagList> tagList_;
    bool exiting_ = false;
    int32_t shownTab_ = 0;
    int32_t playState_ = 0;
    int32_t requestedTab_ = 0;
    std::array<engine::Ref<ZScrollPage>, kTabs> pages_;
    engine::Ref<engine::Sprite> emptyBg_;
    engine::Ref<engine::Sprite> emptyPicture_;
    bool built_ = false;
};
