/*
 * Switches one screen between a hero list and a soul-stone shop, building each page on first use
 * and hiding it afterwards instead of destroying it. Tab presses and the back button first let a
 * visible list play its leaving effect, and the next step runs as that effect's callback. Going
 * home passes through a darkening step in the same chained way.
 */
#include "hero/center/ZHeroCenterContainer.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "hero/ZHeroScreens.h"
#include "hero/center/ZHeroListShowUI.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBackButton{210001};
// Above the pages, which are added at 0, so a page created later does not cover the tabs or the
// back button.
constexpr int kBarZ = 2;

engine::Sprite* frame(const char* name)
{
    return ZSpriteManager::instance()->spriteFromPlistFile(name);
}

}

ZHeroCenterContainer* ZHeroCenterContainer::create(int startPage)
{
    auto* screen = engine::make<ZHeroCenterContainer>();
    screen->init(startPage);
    return screen;
}

void ZHeroCenterContainer::init(int startPage)
{
    startPage_ = startPage;
    // The sheet is loaded before frame() asks for its pictures by name.
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    tagList_ = ZTagList::create(ZTagList::ETLType::Standard);
    // The order of adding sets the tab index: 0 is the list and 1 the shop. The start page and the
    // fallback to tab 0 both rely on it.
    tagList_->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame("hcCenterText.png"),
                         {this, &ZHeroCenterContainer::topButtonCallFunc1});
    tagList_->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame("hlSoulExc.png"),
                         {this, &ZHeroCenterContainer::topButtonCallFunc2});
    ui::place(*tagList_, kTabBar);
    addChild(tagList_, kBarZ);

    auto* back = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), nullptr, frame("piBackBtn.png"),
                                 {this, &ZHeroCenterContainer::backButtonCallFunc}, ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("heroCentreBack");
    addChild(back, kBarZ);
}

void ZHeroCenterContainer::onEnter()
{
    Node::onEnter();
    // The first page is opened here and not in init, so the screen is already on the stage when
    // its content appears.
    tagList_->onClickTagIndex(startPage_);
}

void ZHeroCenterContainer::topButtonCallFunc1(engine::Node* /*sender*/)
{
    addHeroListInfo(this);
}

void ZHeroCenterContainer::addHeroListInfo(engine::Node* /*sender*/)
{
    if (shopPage_)
        shopPage_->setVisible(false);
    // An existing list is shown again with its cards kept; any running slide is stopped before the
    // entering one starts.
    if (listPage_) {
        listPage_->setVisible(true);
        listPage_->scrollStopEffect();
        listPage_->scrollEnterEffect();
        return;
    }
    listPage_ = ZHeroListShowUI::show(true);
    addChild(listPage_, 0);
}

void ZHeroCenterContainer::topButtonCallFunc2(engine::Node* /*sender*/)
{
    // A visible list slides out first and the shop opens from its callback. With no visible list
    // there is nothing to wait for, so the shop opens at once.
    if (listPage_ && listPage_->isVisible())
        listPage_->scrollLeaveEffect({this, &ZHeroCenterContainer::addSoulStoneShopInfo});
    else
        addSoulStoneShopInfo(this);
}

void ZHeroCenterContainer::addSoulStoneShopInfo(engine::Node* /*sender*/)
{
    if (listPage_)
        listPage_->setVisible(false);
    if (shopPage_) {
        shopPage_->setVisible(true);
        return;
    }
    shopPage_ = heroscreens::createSoulStoneShop();
    if (!shopPage_) {
        // Without the shop's page the tab would open onto nothing: the list comes back instead.
        tagList_->showTagIndex(0);
        addHeroListInfo(this);
        return;
    }
    addChild(shopPage_, 0);
}

void ZHeroCenterContainer::backButtonCallFunc(engine::Node* /*sender*/)
{
    if (listPage_ && listPage_->isVisible())
        listPage_->scrollLeaveEffect({this, &ZHeroCenterContainer::backButtonEffect1});
    else
        backButtonEffect1(this);
}

void ZHeroCenterContainer::backButtonEffect1(engine::Node* /*sender*/)
{
    heroscreens::darken({this, &ZHeroCenterContainer::backButtonEffect2});
}

void ZHeroCenterContainer::backButtonEffect2(engine::Node* /*sender*/)
{
    heroscreens::showHome();
    // Clears the remembered scroll position, so the list does not carry it over after the player
    // has gone home.
    if (auto* main = ZMainScene::getMainScene())
        main->heroListPosPercent = 0;
}

void ZHeroCenterContainer::refreshSoulStoneShop()
{
    if (!shopPage_)
        return;
    // Read before the rebuild, which may change the visibility; a rebuild behind the hero list
    // must not bring the shop to the front.
    const bool hidden = !shopPage_->isVisible();
    heroscreens::rebuildSoulStoneShop(*shopPage_);
    if (hidden)
        shopPage_->setVisible(false);
}
