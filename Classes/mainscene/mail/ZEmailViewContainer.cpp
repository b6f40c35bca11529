/*
 * Frames the mail list with a tab strip and a back button, and runs the way back to the home view.
 * Entering selects the starting tab, whose callback showMailList creates the list the first time
 * and plays the enter effect of the same list later. Going back is a chain in which each step is
 * the callback of the one before: backBtn plays the list's leave effect, backEffectEnd darkens,
 * and darkenEnd removes the screen and shows the home widgets.
 */
#include "mainscene/mail/ZEmailViewContainer.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/mail/ZEmailViewUI.h"
#include "mainscene/mail/ZMailIds.h"

using namespace mailui;

namespace {

// Above the back button: the mail popup is a child of the list.
constexpr int kListZ = 3;

}

ZEmailViewContainer* ZEmailViewContainer::create(int tab)
{
    return engine::make<ZEmailViewContainer>(tab);
}

ZEmailViewContainer::ZEmailViewContainer(int tab) : tab_(tab)
{
    setName("mailScreen");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/emailView.plist", false);
    ui::addSprite(*this, kScreenBg, "evBigBg.png", ui::Fit::Stretch);
    tabs_ = ZTagList::create(ZTagList::ETLType::Standard);
    tabs_->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                      sprites->spriteFromPlistFile("evEmailText.png"), {this, &ZEmailViewContainer::showMailList});
    ui::place(*tabs_, kTabBar);
    addChild(tabs_, 1);
    auto* back = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), nullptr,
                                 sprites->spriteFromPlistFile("piBackBtn.png"), {this, &ZEmailViewContainer::backBtn},
                                 ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("mailBack");
    addChild(back, 2);
}

void ZEmailViewContainer::onEnter()
{
    engine::Node::onEnter();
    tabs_->onClickTagIndex(tab_);
}

void ZEmailViewContainer::showMailList(engine::Node* /*sender*/)
{
    // An existing list may still be in the middle of an effect, so that is stopped before the
    // enter effect starts again.
    if (list_) {
        list_->scrollStopEffect();
        list_->scrollEnterEffect({});
        list_->setVisible(true);
        return;
    }
    list_ = ZEmailViewUI::create();
    addChild(list_, kListZ);
    list_->scrollEnterEffect({});
}

void ZEmailViewContainer::refreshEamilList()
{
    if (!list_)
        return;
    // Carried over to the new list, so that a refresh does not bring a hidden list back into view.
    const bool visible = list_->isVisible();
    list_->removeFromParent(true);
    list_ = ZEmailViewUI::create();
    list_->setVisible(visible);
    addChild(list_, kListZ);
}

void ZEmailViewContainer::backBtn(engine::Node* /*sender*/)
{
    if (!list_)
        return;
    if (list_->isVisible())
        list_->scrollLeaveEffect({this, &ZEmailViewContainer::backEffectEnd});
    else
        backEffectEnd(this);
}

void ZEmailViewContainer::backEffectEnd(engine::Node* /*sender*/)
{
    mainhooks::darken({this, &ZEmailViewContainer::darkenEnd});
}

void ZEmailViewContainer::darkenEnd(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    // Removing the shown node can release the last other reference to this screen while its own
    // method is running; self keeps it alive until the call ends.
    const engine::Ref<ZEmailViewContainer> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::all());
}
