#include "mainscene/settings/ZSystemSetItem.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/account/ZAccountManager.h"
#include "login/sdk/ZGameDevice.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/gift/ZCustomerService.h"
#include "mainscene/gift/ZGiftExchange.h"
#include "mainscene/notice/ZNoticeView.h"
#include "mainscene/settings/ZSetPromt.h"
#include "mainscene/settings/ZSettingsIds.h"

#include <array>

using namespace settingsui;

namespace {

constexpr std::array<const char*, 6> kPictures{"ssGameMessage.png", "ssStrategy.png",  "ssHelpTexg.png",
                                               "ssGiftText.png",    "ssSystemSet.png", "ssBackText.png"};
constexpr std::array<const char*, 6> kNames{"setNotices",  "setSite",  "setService",
                                            "setGiftCode", "setSound", "setBackToLogin"};

}

std::map<std::string, std::string>& ZSystemSetItem::storePages()
{
    static std::map<std::string, std::string> pages;
    return pages;
}

std::vector<SPNoteItemInfo> ZSystemSetItem::settingsNotices(const std::vector<SPNoteItemInfo>& notes, int serverId)
{
    std::vector<SPNoteItemInfo> shown;
    for (const auto& note : notes) {
        if (note.place != 0 && (note.servers.contains(0) || note.servers.contains(serverId)))
            shown.push_back(note);
    }
    return shown;
}

ZSystemSetItem* ZSystemSetItem::create(int entry, engine::Node* target, ZSenderCallback backToLogin)
{
    return engine::make<ZSystemSetItem>(entry, target, std::move(backToLogin));
}

ZSystemSetItem::ZSystemSetItem(int entry, engine::Node* target, ZSenderCallback backToLogin)
    : entry_(entry), target_(target), backToLogin_(std::move(backToLogin))
{
    setName(kNames.at(static_cast<size_t>(entry)));
    ZSpriteManager::instance()->addPlistFile("pic/systemSet.plist", false);
    background_ = ui::addSprite(*this, kRowBg, "ssTABBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRowPicture, kPictures.at(static_cast<size_t>(entry)));
}

std::string ZSystemSetItem::officialSiteLink(const std::string& subChannel)
{
    if (subChannel == "uc" || subChannel == "dl") {
        if (const auto found = storePages().find(subChannel); found != storePages().end() && !found->second.empty())
            return found->second;
    }
    return ui::text("guangwangurl");
}

void ZSystemSetItem::OnClickBefore(const engine::Touch& /*touch*/)
{
    if (background_)
        background_->setColor({125, 125, 125});
}

void ZSystemSetItem::OnClickAfter()
{
    if (background_)
        background_->setColor(engine::kWhite);
}

void ZSystemSetItem::longPress() {}

bool ZSystemSetItem::isCanClick()
{
    return ZScrollItem::isCanClick();
}

void ZSystemSetItem::openPopup(engine::Node* popup)
{
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!popup || !scene)
        return;
    popup->setPosition(director.winSize().center());
    scene->addChild(popup, kPopupZ);
}

void ZSystemSetItem::OnClick()
{
    if (!isCanClick())
        return;
    switch (entry_) {
    case Notices: {
        auto* accounts = ZAccountManager::instance();
        accounts->refreshServerList(2, accounts->notes.date, {this, [this] { noteInfoCallFunc(this); }});
        break;
    }
    case OfficialSite: ZGameDevice::openURL(officialSiteLink(ZGameDevice::getSubChannel())); break;
    case CustomerService: openPopup(ZCustomerService::create()); break;
    case GiftCode: openPopup(ZGiftExchange::create()); break;
    case Sound: openPopup(ZSetPromt::create()); break;
    case BackToLogin:
        ZPromptUI::openPromptUI(ZPromptUI::OkCancel, backToLogin_)->addString(ui::text("sffhdljm"), engine::kWhite);
        break;
    default: break;
    }
}

// The login server's reply may come after the menu has gone: the callback holds the row weakly, and nothing
// happens then.
void ZSystemSetItem::noteInfoCallFunc(engine::Node* /*sender*/)
{
    const auto* accounts = ZAccountManager::instance();
    const int server = accounts->recentServers.empty() ? -1 : accounts->recentServers.front().id;
    openPopup(ZNoticeView::create(settingsNotices(accounts->notes.items, server)));
}
