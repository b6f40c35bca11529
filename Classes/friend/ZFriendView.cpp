/*
 * Holds the friend list and the add-friend page as two children and shows one at a time. A press
 * on the other tab plays the visible page's exit effect, and that effect's callback swaps the
 * visibility and starts the other page's enter effect. Leaving takes a similar path: exit effect,
 * darkened screen, then removal of the view and return of the home widgets. The red points read
 * the player's data, and the friend list asks for their refresh after each rebuild.
 */
#include "friend/ZFriendView.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "friend/ZAddFriend.h"
#include "friend/ZFriendList.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBack{147002};
constexpr ElementId kListRed{150002};
constexpr ElementId kAddRed{150004};

}

ZFriendView* ZFriendView::create(int tab)
{
    auto* view = engine::make<ZFriendView>();
    view->init(tab);
    return view;
}

void ZFriendView::init(int tab)
{
    startTab_ = tab;
    setName("friends");
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/friendView.plist", "pic/heroListShow.plist", "pic/emptyUI.plist"})
        sprites->addPlistFile(sheet, false);
    tags_ = ZTagList::create(ZTagList::ETLType::Standard);
    tags_->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                      sprites->spriteFromPlistFile("fvItemTitle.png"), {this, &ZFriendView::tabCallBack1});
    tags_->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                      sprites->spriteFromPlistFile("fvAddTitle.png"), {this, &ZFriendView::tabCallBack2});
    tags_->setName("friendTabs");
    ui::place(*tags_, kTabBar);
    addChild(tags_, 1);
    fb::addBackButton(*this, kBack, {this, &ZFriendView::leftUpCallBack}, 2);
    list_ = ZFriendListContainer::create();
    addChild(list_);
    add_ = ZAddFriendContainer::create();
    // The list starts as the visible page. The tab callbacks and the exit effect decide by
    // isVisible(), so exactly one of the two should be shown at rest.
    add_->setVisible(false);
    addChild(add_);
    listRed_ = fb::addFitted(*this, kListRed, "piRedInfo.png", 3);
    addRed_ = fb::addFitted(*this, kAddRed, "piRedInfo.png", 3);
}

void ZFriendView::onEnter()
{
    engine::Node::onEnter();
    tags_->onClickTagIndex(startTab_);
    refreshRedPoints();
}

void ZFriendView::refreshRedPoints()
{
    if (listRed_)
        listRed_->setVisible(ZFriendListContainer::giftWaiting());
    if (addRed_)
        addRed_->setVisible(!ZPlayerManager::instance()->player->addFriendList.empty());
}

bool ZFriendView::listRedPoint() const
{
    return listRed_ && listRed_->isVisible();
}

bool ZFriendView::addRedPoint() const
{
    return addRed_ && addRed_->isVisible();
}

void ZFriendView::refreshFriendListContainer()
{
    list_->refreshFriendList();
}

void ZFriendView::onClickFriendList(int64_t /*playerId*/) {}

void ZFriendView::removeEmptyPictures()
{
    // The loop runs over the addresses of the two Refs, so that setting *picture to null clears
    // the members themselves. Cleared members let the tab callbacks call this at any time without
    // removing a picture twice.
    for (auto* picture : {&emptyBg_, &emptyText_}) {
        if (*picture)
            (*picture)->removeFromParent();
        *picture = nullptr;
    }
}

void ZFriendView::tabCallBack1(engine::Node*)
{
    removeEmptyPictures();
    if (ZPlayerManager::instance()->player->friends.empty()) {
        auto* sprites = ZSpriteManager::instance();
        emptyBg_ = sprites->spriteFromPlistFile("piPromptBg.png");
        emptyText_ = sprites->parseSpriteFormPlistFile("pic/emptyUI.plist,euNoFriend.png");
        for (auto* picture : {emptyBg_.get(), emptyText_.get()})
            if (picture)
                addChild(picture, 2);
    }
    // Tested after the notice is rebuilt, so pressing the tab already open still brings the
    // no-friends pictures up to date.
    if (list_->isVisible())
        return;
    add_->playListExitEffect({this, &ZFriendView::showListAfterExit});
}

void ZFriendView::showListAfterExit(engine::Node*)
{
    list_->setVisible(true);
    add_->setVisible(false);
    list_->playListEnterEffect({});
}

void ZFriendView::tabCallBack2(engine::Node*)
{
    if (add_->isVisible())
        return;
    removeEmptyPictures();
    list_->playListExitEffect({this, &ZFriendView::showAddAfterExit});
}

void ZFriendView::showAddAfterExit(engine::Node*)
{
    list_->setVisible(false);
    add_->setVisible(true);
    add_->playListEnterEffect({});
}

void ZFriendView::playFriendViewExitEffect(engine::Callback<> done)
{
    // The page effects call back with a node while done takes nothing, so the lambda adapts it. It
    // captures done by copy because the effect may end after this function has returned.
    auto finish = [done](engine::Node*) { done(); };
    if (list_->isVisible())
        list_->playListExitEffect({this, finish});
    else if (add_->isVisible())
        add_->playListExitEffect({this, finish});
    else
        done();
}

void ZFriendView::leftUpCallBack(engine::Node*)
{
    playFriendViewExitEffect({this, &ZFriendView::backAfterExit});
}

void ZFriendView::backAfterExit()
{
    ZScreenDarkened::show({this, &ZFriendView::backDark});
}

void ZFriendView::backDark(engine::Node*)
{
    // removeCurShowNode may release the last reference to this view while its own callback is
    // running; the extra Ref keeps it alive until the function returns.
    const engine::Ref<engine::Node> keep(this);
    if (auto* main = ZMainScene::getMainScene()) {
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
    }
}
