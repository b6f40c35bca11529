/*
 * Sorts the player's items into four lists of cells and shows one list at a time, each in a scroll
 * page created when its tab is first opened. createInitAll has to run before the node enters the
 * scene, since onEnter uses the tab bar. A tab press sets requestedTab_, lets the page on show
 * slide out, and only then does playListEnterEffect fill the new page and move shownTab_. The back
 * button runs a similar chain: slide out, darken, home view.
 */
#include "hero/bag/ZItemShowUI.h"

#include "ZData/objects/ZItem.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsItemShow.h"
#include "hero/center/ZHeroListShowUI.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBack{210001};
constexpr ElementId kView{189001};
constexpr ElementId kCell{189002};
// In tab order: the same index picks the tab's text, its press handler, its list of cells and its
// page.
constexpr std::array<const char*, 4> kTabTexts = {"pcAllText.png", "pcCailiaoText.png", "pcDebris.png",
                                                  "pcUseItemText.png"};

engine::Sprite* frame(const char* name)
{
    return ZSpriteManager::instance()->spriteFromPlistFile(name);
}

}

ZItemShowUI* ZItemShowUI::create(int tab)
{
    auto* bag = engine::make<ZItemShowUI>();
    // An out-of-range tab is pulled to the nearest one, -1 to 0 and 9 to 3, because the value
    // later indexes the arrays unchecked.
    bag->requestedTab_ = std::clamp(tab, 0, kTabs - 1);
    return bag;
}

// Kinds and tabs are numbered differently: kind 1 goes to tab 2, while kinds 2 to 4 share tab 1.
// Tab 0 is never returned, since every item is listed there anyway.
int ZItemShowUI::tabOfKind(int kind)
{
    switch (kind) {
    case 2:
    case 3:
    case 4: return 1;
    case 1: return 2;
    case 5: return 3;
    default: return -1;
    }
}

void ZItemShowUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZItemShowUI::createInit1()
{
    if (built_)
        return;
    built_ = true;
    ZSpriteManager::instance()->addPlistFile("pic/heroListShow.plist", false);
    ZSpriteManager::instance()->addPlistFile("pic/propsCenter.plist", false);
    tagList_ = ZTagList::create(ZTagList::ETLType::Standard);
    using Press = void (ZItemShowUI::*)(engine::Node*);
    const std::array<Press, 4> presses = {&ZItemShowUI::TabButtonCallBack1, &ZItemShowUI::TabButtonCallBack2,
                                          &ZItemShowUI::TabButtonCallBack3, &ZItemShowUI::TabButtonCallBack4};
    for (size_t k = 0; k < 4; ++k)
        tagList_->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame(kTabTexts[k]), {this, presses[k]});
    ui::place(*tagList_, kTabBar);
    addChild(tagList_, 2);
    auto* back = ZButton::create(ui::point(kBack), ui::size(kBack), nullptr, frame("piBackBtn.png"),
                                 {this, &ZItemShowUI::UpLeftButtonCallBack}, ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("bagBack");
    addChild(back, 2);
}

void ZItemShowUI::createInit2()
{
    for (const auto& [id, item] : ZPlayerManager::instance()->player->items) {
        const engine::Callback<engine::Node*> onClose{this, &ZItemShowUI::usePorpsCallBack};
        cells_[0].emplace_back(ZPropsItemShow::create(*item, this, onClose));
        // An item with a tab of its own gets a second cell, as one node cannot sit in two pages.
        // Kind 3 gives cells in tabs 0 and 1; an unlisted kind gives -1 and stays in tab 0 alone.
        if (const int tab = tabOfKind(item->itemType); tab > 0)
            cells_[static_cast<size_t>(tab)].emplace_back(ZPropsItemShow::create(*item, this, onClose));
    }
}

// Runs after the lists are filled. All four use the same comparison by item id, so two items keep
// their relative order on every tab.
void ZItemShowUI::createInit3()
{
    using Cell = engine::Ref<ZPropsItemShow>;
    for (auto& tab : cells_)
        heroExchangeSort(tab, [](const Cell& k, const Cell& j) { return k->itemId() > j->itemId(); });
}

void ZItemShowUI::onEnter()
{
    Node::onEnter();
    tagList_->onClickTagIndex(requestedTab_);
}

void ZItemShowUI::clickTagButton(int tab)
{
    ZSpriteManager::instance()->addPlistFile("pic/emptyUI.plist", false);
    if (auto* main = ZMainScene::getMainScene())
        main->itemTagIndex = tab;
    // The empty-bag pictures belong to the previous choice, so they go first and return only if
    // the new tab has no cells.
    for (auto* sprite : {&emptyBg_, &emptyPicture_})
        if (*sprite) {
            (*sprite)->removeFromParent();
            sprite->reset();
        }
    if (cells_[static_cast<size_t>(tab)].empty()) {
        emptyBg_ = frame("piPromptBg.png");
        emptyPicture_ = frame("euNoItem.png");
        for (engine::Sprite* sprite : {emptyBg_.get(), emptyPicture_.get()})
            if (sprite)
                addChild(sprite, 1);
    }
    ZScrollPage* shown = pages_[static_cast<size_t>(shownTab_)];
    requestedTab_ = tab;
    // With no page yet, as on first opening, or with the same tab pressed again, nothing has to
    // slide out and the list is filled at once.
    if (tab == shownTab_ || !shown) {
        playListEnterEffect(this);
    } else {
        // A state of 1 means the page may still be sliding in, so that motion is stopped before
        // the exit slide starts.
        if (playState_ == 1)
            shown->stopEnterAndExitEffect();
        shown->playOnExitEffect({this, &ZItemShowUI::playListEnterEffect});
    }
    // While the old page slides out, the tab bar is put back on the tab still shown. Going from
    // tab 0 to 2, it reads 0 until playListEnterEffect moves it.
    tagList_->showTagIndex(shownTab_);
}

void ZItemShowUI::playListEnterEffect(engine::Node* /*sender*/)
{
    // Uses the tab requested at the time the slide ends, not the one that started it. A page made
    // earlier is used again.
    auto& page = pages_[static_cast<size_t>(requestedTab_)];
    if (!page) {
        page = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kCell));
        ui::place(*page, kView);
        addChild(page);
    }
    std::vector<ZScrollItem*> rows(cells_[static_cast<size_t>(requestedTab_)].begin(),
                                   cells_[static_cast<size_t>(requestedTab_)].end());
    page->addItemList(rows);
    if (enterEffect)
        page->playOnEnterEffect({this, &ZItemShowUI::setPlayState});
    // The flag skips one slide only.
    enterEffect = true;
    shownTab_ = requestedTab_;
    playState_ = 1;
    tagList_->showTagIndex(shownTab_);
    for (size_t k = 0; k < pages_.size(); ++k)
        if (pages_[k])
            pages_[k]->setVisible(static_cast<int>(k) == shownTab_);
}

void ZItemShowUI::setPlayState(engine::Node* /*sender*/)
{
    playState_ = 0;
}

void ZItemShowUI::playCurListExitEffect(engine::Callback<engine::Node*> done)
{
    // The flag is not cleared again, so a bag leaves once: a second press during the slide is
    // ignored and its callback is dropped.
    if (exiting_)
        return;
    exiting_ = true;
    if (ZScrollPage* shown = pages_[static_cast<size_t>(shownTab_)])
        shown->playOnExitEffect(std::move(done));
    else if (done)
        done(this);
}

void ZItemShowUI::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    playCurListExitEffect({this, &ZItemShowUI::leftUpListEffectCallBack});
}

void ZItemShowUI::leftUpListEffectCallBack(engine::Node* /*sender*/)
{
    heroscreens::darken({this, &ZItemShowUI::UpLeftButtonEffectCallBack});
}

void ZItemShowUI::UpLeftButtonEffectCallBack(engine::Node* /*sender*/)
{
    heroscreens::showHome();
}

void ZItemShowUI::usePorpsCallBack(engine::Node* /*sender*/)
{
    // This can remove the very bag that is running the call, so no member may be touched after it.
    heroscreens::rebuildBagIfShown();
}
