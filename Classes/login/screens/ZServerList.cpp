/*
 * Shows the popup for picking a game server and hands the pick to the login layer.
 * refreshSeverList clears and rebuilds the whole popup from the lists in ZLoginLinks, first from
 * init and then on a timer while the popup is on stage. It draws the recent servers, fills items_
 * with rows and puts those into a scrolling page. A tap on a row or a recent server calls choice_
 * on target_ with a pointer into the popup's own data. Closing also goes through target_, because
 * the login layer holds a reference to the popup.
 */
#include "login/screens/ZServerList.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/screens/ZLoginUI.h"
#include "login/screens/ZServerState.h"

#include <algorithm>

namespace {

constexpr ElementId kCover{144000};
constexpr ElementId kPanel{144001};
constexpr ElementId kTitleBox{144002};
constexpr ElementId kTitle{144003};
constexpr ElementId kRecentHeading{144004};
constexpr ElementId kRecentName{144007};
constexpr ElementId kRecentState{144008};
constexpr ElementId kRecentPicture{144009};
constexpr ElementId kRecentRow{144010};
constexpr ElementId kAllHeading{144011};
constexpr ElementId kClose{144013};
constexpr ElementId kPage{144014};
constexpr ElementId kRow{144015};
constexpr ElementId kItemName{144017};
constexpr ElementId kItemState{144018};
constexpr ElementId kItemPicture{144019};
constexpr ElementId kItemBackground{144020};
constexpr ElementId kSecondColumn{144021};

constexpr const char* kSheet = "pic/loginUI.plist";
constexpr uint8_t kCoverOpacity = 204;

// Half the width to the left of the element's point: a point at x 300 with width 120 gives 240,
// and rightEdge gives 360.
engine::Point leftEdge(ElementId element)
{
    return ui::point(element) - engine::Point{ui::size(element).width / 2, 0};
}

engine::Point rightEdge(ElementId element)
{
    return ui::point(element) + engine::Point{ui::size(element).width / 2, 0};
}

// An anchorX of 0 makes the text start at the given point, and 1 makes it end there, so names grow
// to the right and state words to the left. The place that comes with kRecentName is overwritten,
// which lets rows of the full list use this too.
engine::Label* addEdgeLabel(engine::Node& parent, engine::Point at, const std::string& text, float anchorX)
{
    auto* label = ui::addLabel(parent, kRecentName, text, {.size = 22, .anchor = {anchorX, 0.5f}});
    label->setPosition(at);
    return label;
}

}

// --- One row of the full list.

ZServerItem* ZServerItem::create(const ZLoginLinks::Server& server, ZLoginUI* target, Choice choice)
{
    auto* item = engine::make<ZServerItem>();
    item->server_ = server;
    item->target_ = target;
    item->choice_ = choice;
    item->build();
    return item;
}

void ZServerItem::build()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    setContentSize(ui::size(kRow));
    ui::addSprite(*this, kItemBackground, "luTextBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kItemPicture, "luServerBg.png", ui::Fit::Stretch);
    auto* name = addEdgeLabel(*this, leftEdge(kItemName), server_.name, 0);
    const auto look = serverStateLook(server_.state);
    auto* state = addEdgeLabel(*this, rightEdge(kItemState), look.wordKey.empty() ? "" : ui::text(look.wordKey), 1);
    // Drawn over luServerBg.png at the same place. A state without a picture leaves just that one
    // visible.
    if (!look.picture.empty())
        ui::addSprite(*this, kItemPicture, look.picture, ui::Fit::Stretch);
    // Rows take their colour from ZLoginLinks, while the recent servers use recentColour from
    // serverStateLook.
    const auto colour = ZLoginLinks::serverStateColor(server_.state);
    name->setColor(colour);
    state->setColor(colour);
}

void ZServerItem::OnClick()
{
    // The layer may be gone, so it is checked first. The choice closes the popup that holds this
    // row, so no member should be used after the call.
    if (auto* target = target_.get(); target && choice_)
        (target->*choice_)(this, &server_);
}

// --- The popup.

ZServerList* ZServerList::create(const std::vector<ZLoginLinks::Server>& /*servers*/, ZLoginUI* target,
                                 ZServerItem::Choice choice)
{
    auto* list = engine::make<ZServerList>();
    return list->init(target, choice) ? list : nullptr;
}

bool ZServerList::init(ZLoginUI* target, ZServerItem::Choice choice)
{
    // The target and the choice must be set before refreshSeverList, which hands both to the rows
    // it makes.
    target_ = target;
    choice_ = choice;
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    ZSpriteManager::instance()->addPlistFile("pic/equipSkillInf.plist", false);
    refreshSeverList();
    return true;
}

void ZServerList::onEnter()
{
    schedule(&ZServerList::refreshSeverList, kRebuildSeconds);
    engine::Node::onEnter();
}

void ZServerList::onExit()
{
    engine::Node::onExit();
    unregisterTouch();
    unschedule(&ZServerList::refreshSeverList);
}

// Gives 0 before the first build, when there is no page yet, so the list starts at position 0.
float ZServerList::pageFraction() const
{
    return page_ ? page_->getPosPercent() : 0;
}

void ZServerList::refreshSeverList(float /*dt*/)
{
    // Read before the children are removed, as the page goes with them; addPage puts the new page
    // at the same position, so a timed rebuild does not throw the player back.
    const float fraction = pageFraction();
    removeAllChildren();
    page_ = nullptr;
    items_.clear();
    recent_.clear();
    // These are plain pointers to buttons that were just removed, so they must be dropped together
    // with them.
    recentButtons_.clear();

    auto* cover = engine::Sprite::createSolid(engine::kBlack, kCoverOpacity, ui::size(kCover));
    // The cover is added first, so that it lies behind the panel and the rest.
    addChild(cover);
    ui::addSprite(*this, kPanel, "luServerListBox.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitleBox, "luTitleBox.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitle, "luServerSelect.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRecentHeading, "luRecentlyLanded.png", ui::Fit::Stretch);
    // Counts the recent servers shown, not those read: ids 0, 5, 7, 9 put 5 in column 0 and 7 in
    // column 1, and 9 is left out.
    int column = 0;
    for (const auto& server : ZLoginLinks::recentServers()) {
        // A recent server missing from the last list has id 0.
        if (server.id == 0 || column == 2)
            continue;
        addRecentServer(server, column++);
    }
    ui::addSprite(*this, kAllHeading, "luAllServer.png", ui::Fit::Stretch);
    for (const auto& server : ZLoginLinks::allServers())
        items_.emplace_back(ZServerItem::create(server, target_.get(), choice_));
    addPage(fraction);
    pageRect_ = getRect(*page_);
    ui::addButton(*this, kClose, ButtonType::CloseDialog, {this, &ZServerList::closeServerList});
}

void ZServerList::addRecentServer(const ZLoginLinks::Server& server, int column)
{
    // The shift of the whole entry: zero for column 0, and for column 1 the distance between the
    // two columns. With x 200 and 500 everything in the second entry moves by 300.
    const engine::Point step{(ui::point(kSecondColumn).x - ui::point(kRecentRow).x) * static_cast<float>(column), 0};
    ui::addSprite(*this, kRecentRow, "luTextBg2.png", ui::Fit::Stretch)->setPosition(ui::point(kRecentRow) + step);
    // recent_ and recentButtons_ must grow together, since clickRecentlyLoginServer uses the index
    // of a button to find its server.
    recent_.push_back(server);
    const auto look = serverStateLook(server.state);
    auto* name = addEdgeLabel(*this, leftEdge(kRecentName) + step, server.name, 0);
    auto* state =
        addEdgeLabel(*this, rightEdge(kRecentState) + step, look.wordKey.empty() ? "" : ui::text(look.wordKey), 1);
    name->setColor(look.recentColour);
    state->setColor(look.recentColour);
    if (!look.picture.empty()) {
        auto* picture = ui::addSprite(*this, kRecentPicture, look.picture, ui::Fit::Stretch);
        if (picture)
            picture->setPosition(ui::point(kRecentPicture) + step);
    }
    // The tap area has the state picture's place and the whole row's size.
    auto* button = ZButton::create(ui::point(kRecentPicture) + step, ui::size(kRecentRow), nullptr, nullptr,
                                   {this, &ZServerList::clickRecentlyLoginServer}, ui::kScreenPriority);
    addChild(button);
    recentButtons_.push_back(button);
}

void ZServerList::addPage(float fraction)
{
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    // The page gets plain pointers in list order; items_ keeps the references to the rows.
    std::vector<ZScrollItem*> rows(items_.begin(), items_.end());
    page_->addItemList(rows);
    ui::place(*page_, kPage);
    addChild(page_);
    // Set once the rows are in the page, because the position is a share of the list's length.
    page_->setPosPercent(fraction);
}

engine::Rect ZServerList::getRect(const engine::Node& node)
{
    // A node of 400 by 300 whose origin is at {480, 320} on screen gives a rectangle from {280,
    // 170}.
    const auto size = node.contentSize();
    return {node.convertToWorldSpace({0, 0}) - size.center(), size};
}

void ZServerList::clickRecentlyLoginServer(engine::Node* button)
{
    // The button is found by its address, and a node that is not among the recent buttons chooses
    // nothing.
    for (size_t i = 0; i < recentButtons_.size(); ++i)
        if (recentButtons_[i] == button)
            if (auto* target = target_.get(); target && choice_)
                (target->*choice_)(this, &recent_[i]);
}

void ZServerList::closeServerList(engine::Node* /*sender*/)
{
    // The login layer has to do the removal, as it must also clear its own reference; otherwise
    // its server button would not open the popup again. Without a layer the popup just leaves its
    // parent.
    if (auto* owner = target_.get())
        owner->removeServerList();
    else
        removeFromParent();
}

bool ZServerList::onTouchBegan(engine::Touch& touch)
{
    touchStart_ = touch.location;
    // Taken now: the popup is built before it joins the login layer, so its place on screen is only known here.
    pageRect_ = getRect(*page_);
    return true;
}

void ZServerList::onTouchEnded(engine::Touch& /*touch*/)
{
    // The page takes the touches that begin inside it, and taps its rows itself.
    if (!pageRect_.contains(touchStart_))
        closeServerList(nullptr);
}
