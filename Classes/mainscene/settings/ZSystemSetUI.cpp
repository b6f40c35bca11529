#include "mainscene/settings/ZSystemSetUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/gift/ZCustomerService.h"
#include "mainscene/gift/ZGiftExchange.h"
#include "mainscene/settings/ZSetPromt.h"
#include "mainscene/settings/ZSettingsIds.h"
#include "mainscene/settings/ZStrategy.h"
#include "mainscene/settings/ZSystemSetItem.h"

using namespace settingsui;

ZSystemSetUI* ZSystemSetUI::create()
{
    return engine::make<ZSystemSetUI>();
}

std::vector<int> ZSystemSetUI::entriesFor(int giftCodeSwitch)
{
    std::vector<int> entries;
    for (int entry = ZSystemSetItem::Notices; entry <= ZSystemSetItem::BackToLogin; ++entry) {
        if (entry != ZSystemSetItem::GiftCode || giftCodeSwitch == 1)
            entries.push_back(entry);
    }
    return entries;
}

ZSystemSetUI::ZSystemSetUI()
{
    setName("settingsMenu");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/systemSet.plist", false);
    auto* tabs = ZTagList::create(ZTagList::ETLType::Standard);
    tabs->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                     sprites->spriteFromPlistFile("ssSystemText.png"));
    ui::place(*tabs, kTabBar);
    addChild(tabs, 1);
    auto* back = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), nullptr,
                                 sprites->spriteFromPlistFile("piBackBtn.png"), {this, &ZSystemSetUI::backBtn},
                                 ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("settingsBack");
    addChild(back, 2);

    std::vector<ZScrollItem*> items;
    for (const int entry : entriesFor(ZPlayerManager::instance()->player->giftCodeSwitch)) {
        auto* row = ZSystemSetItem::create(entry, this, {this, &ZSystemSetUI::returnLoginUICallBack});
        rows_.emplace_back(row);
        items.push_back(row);
    }
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kItem));
    page_->addItemList(items);
    ui::place(*page_, kPage);
    addChild(page_, 1);
    page_->playOnEnterEffect({});
}

void ZSystemSetUI::backBtn(engine::Node* /*sender*/)
{
    if (leaving_)
        return;
    leaving_ = true;
    page_->playOnExitEffect({this, &ZSystemSetUI::backEffectEnd});
}

void ZSystemSetUI::backEffectEnd(engine::Node* /*sender*/)
{
    mainhooks::darken({this, &ZSystemSetUI::darkenEnd});
}

void ZSystemSetUI::darkenEnd(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    const engine::Ref<ZSystemSetUI> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::all());
}

void ZSystemSetUI::returnLoginUICallBack(engine::Node* /*sender*/)
{
    if (mainhooks::channelId() != "000000") {
        ZAnySdkManager::instance()->sdkLogout();
        return;
    }
    if (mainhooks::subChannel() == "uc") {
        ZAnySdkManager::instance()->logoutUCSDK();
        return;
    }
    mainhooks::clearLoginToken();
    ZNetManager::instance()->clearSocket();
    mainhooks::toLoginScene();
}

// The menu's rows do the same through their clicks.
void ZSystemSetUI::systemSetBtn(engine::Node* /*sender*/)
{
    ZSystemSetItem::openPopup(ZSetPromt::create());
}

// The strategy guide is reached only from here, and no button calls this.
void ZSystemSetUI::gameStrategyBtn(engine::Node* /*sender*/)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    const engine::Ref<ZSystemSetUI> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(ZGameStragegyList::create(), 0);
}

void ZSystemSetUI::serviceHelpBtn(engine::Node* /*sender*/)
{
    ZSystemSetItem::openPopup(ZCustomerService::create());
}

void ZSystemSetUI::giftExchangeBtn(engine::Node* /*sender*/)
{
    ZSystemSetItem::openPopup(ZGiftExchange::create());
}

void ZSystemSetUI::backLandingBtn(engine::Node* /*sender*/)
{
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, {this, &ZSystemSetUI::returnLoginUICallBack})
        ->addString(ui::text("sffhdljm"), engine::kWhite);
}
