// The popup in which the player picks the game server: the two most recent servers and a scrolling list of all.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "login/ZLoginLinks.h"

#include <vector>

class ZButton;
class ZLoginUI;
class ZScrollPage;

/// One row of the full list: a server's name, state picture and state word. The page clicks it on a tap, never
/// at the end of a drag.
class ZServerItem : public ZScrollItem {
public:
    using Choice = void (ZLoginUI::*)(engine::Node*, const ZLoginLinks::Server*);
    static ZServerItem* create(const ZLoginLinks::Server& server, ZLoginUI* target, Choice choice);
    void OnClick() override;
    const ZLoginLinks::Server& server() const { return server_; }

private:
    void build();

    engine::Weak<ZLoginUI> target_;
    Choice choice_ = nullptr;
    ZLoginLinks::Server server_;
};

class ZServerList : public engine::Node {
public:
    /// The list argument is not kept: the popup always reads the account service's lists.
    static ZServerList* create(const std::vector<ZLoginLinks::Server>& servers, ZLoginUI* target,
                               ZServerItem::Choice choice);

    static constexpr float kRebuildSeconds = 120.0f;

    void refreshSeverList(float dt = 0);
    void clickRecentlyLoginServer(engine::Node* button);
    void closeServerList(engine::Node* sender);
    /// The node's rectangle on screen: its origin's place minus half its size, with its size.
    static engine::Rect getRect(const engine::Node& node);

    const std::vector<ZLoginLinks::Server>& recentShown() const { return recent_; }
    const std::vector<engine::Ref<ZServerItem>>& items() const { return items_; }
    ZScrollPage* page() const { return page_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool init(ZLoginUI* target, ZServerItem::Choice choice);
    void addRecentServer(const ZLoginLinks::Server& server, int column);
    void addPage(float fraction);
    float pageFraction() const;

    ZScrollPage* page_ = nullptr;
    std::vector<engine::Ref<ZServerItem>> items_;
    std::vector<ZLoginLinks::Server> recent_;
    engine::Point touchStart_;
    engine::Rect pageRect_;
    std::vector<ZButton*> recentButtons_;
    engine::Weak<ZLoginUI> target_;
    ZServerItem::Choice choice_ = nullptr;
};
