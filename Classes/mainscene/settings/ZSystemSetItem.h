// One row of the settings menu, performing its entry when clicked.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "login/account/ZAccountRecords.h"

#include <map>
#include <vector>

#include <string>

namespace engine {
class Sprite;
}

class ZSystemSetItem : public ZScrollItem {
public:
    enum Entry { Notices = 0, OfficialSite = 1, CustomerService = 2, GiftCode = 3, Sound = 4, BackToLogin = 5 };

    static ZSystemSetItem* create(int entry, engine::Node* target, ZSenderCallback backToLogin);
    ZSystemSetItem(int entry, engine::Node* target, ZSenderCallback backToLogin);

    /// The official site: the text's link, or the store page of the "uc" and "dl" sub channels, a setting.
    static std::string officialSiteLink(const std::string& subChannel);
    /// The store page of a sub channel, a setting that the application fills; empty by default.
    static std::map<std::string, std::string>& storePages();
    /// The announcements that the settings show, in their order: those meant for the settings (any place but 0) and
    /// for every server (id 0) or for `serverId`.
    static std::vector<SPNoteItemInfo> settingsNotices(const std::vector<SPNoteItemInfo>& notes, int serverId);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void longPress() override;
    bool isCanClick() override;
    /// Shows the notice board once the login server's announcements have been stored.
    void noteInfoCallFunc(engine::Node* sender);

    int entry() const { return entry_; }

    /// Centres a popup of the menu on the running scene, above the menu.
    static void openPopup(engine::Node* popup);

private:
    int entry_;
    engine::Ref<engine::Sprite> background_;
    engine::Weak<engine::Node> target_;
    ZSenderCallback backToLogin_;
};
