/*
 * Shows the strategy guide as two screens, a list of titles and the text of one entry, and
 * separately a message box with an OK button. The guide's screens replace each other through
 * switchTo(): a row opens its description, the description's back button builds a new list, and
 * the list's back button returns to the settings menu. A description lays out its paragraphs as
 * one tall rich text and puts it in a ZTextNode, which clips it and scrolls it by dragging.
 */
#include "mainscene/settings/ZStrategy.h"

#include "ZData/rows/ZGuideRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/settings/ZSettingsIds.h"
#include "mainscene/settings/ZSystemSetUI.h"

#include <map>

using namespace settingsui;

namespace {

constexpr ElementId kTitle{167013};

// Without a main scene or a new screen the current one stays. The removal may release the very
// node whose click led here, so callers make this their last step.
void switchTo(engine::Node* screen)
{
    auto* main = ZMainScene::getMainScene();
    if (!main || !screen)
        return;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(screen, 0);
}

// Shared by the list and the description; only the action behind the button differs.
ZButton* addBack(engine::Node& screen, ZSenderCallback back)
{
    auto* button = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), nullptr,
                                   ZSpriteManager::instance()->spriteFromPlistFile("piBackBtn.png"), std::move(back),
                                   ui::kScreenPriority);
    button->clickSoundKind = 1;
    screen.addChild(button, 2);
    return button;
}

}

ZTextNode* ZTextNode::create(engine::Size view, engine::Node* content, float contentHeight)
{
    return engine::make<ZTextNode>(view, content, contentHeight);
}

ZTextNode::ZTextNode(engine::Size view, engine::Node* content, float contentHeight)
    : content_(content), contentHeight_(contentHeight)
{
    setContentSize(view);
    // The node's origin is its middle, so this puts the content's origin at the upper left corner:
    // (-200, 150) in a view of 400 by 300. The content is expected to extend right and down from
    // there, as the rich text does.
    content_->setPosition(-view.width / 2, view.height / 2);
    addChild(content_);
    bar_ = ZWinScrollBar::create(BarType::Vertical, {view.width / 2 - 6, 0}, {8, view.height}, view,
                                 {view.width, contentHeight});
    addChild(bar_, 1);
}

void ZTextNode::moveBy(float dy)
{
    // The furthest the content can rise. With 800 of content in a view of 300 it is 500: an offset
    // of 480 moved by 50 stops at 500, and one of 0 moved by -30 stays 0. Content that fits the
    // view gives 0 and doesn't move.
    const float most = std::max(0.0f, contentHeight_ - contentSize().height);
    offset_ = std::clamp(offset_ + dy, 0.0f, most);
    content_->setPositionY(contentSize().height / 2 + offset_);
    // The test on `most` also avoids a division by zero when everything fits. The bar gets a
    // fraction from 0 at the top to 1 at the bottom.
    if (bar_ && most > 0)
        bar_->setPosPercent(offset_ / most);
}

bool ZTextNode::onTouchBegan(engine::Touch& touch)
{
    // Only a touch that begins inside the view starts a drag; the rectangle is centred on the
    // node's origin.
    return engine::Rect::around({0, 0}, contentSize()).contains(convertToNodeSpace(touch.location));
}

void ZTextNode::onTouchMoved(engine::Touch& touch)
{
    // The content follows the finger: dragging up makes the difference positive, which raises the
    // text and brings its lower lines into view.
    moveBy(touch.location.y - touch.previous.y);
}

void ZTextNode::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    // The clip is centred on the node's transformed origin but takes its size unscaled, so it
    // matches the area as long as neither the node nor its parents are scaled.
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    // Each push needs its pop, or the clip would stay on for whatever is drawn next; the hidden
    // case returns before the push.
    renderer.pushScissor(engine::Rect::around(origin, contentSize()));
    Node::visit(renderer, parent);
    renderer.popScissor();
}

void ZTextNode::onEnter()
{
    engine::Node::onEnter();
    // Registered on entering rather than in the constructor, so it pairs with onExit() each time
    // the node goes on or off stage.
    registerTouch(ui::kScreenPriority, true);
}

void ZTextNode::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

ZGameStragegyItem* ZGameStragegyItem::create(int rowId, const std::string& title)
{
    return engine::make<ZGameStragegyItem>(rowId, title);
}

ZGameStragegyItem::ZGameStragegyItem(int rowId, const std::string& title) : rowId_(rowId)
{
    ZSpriteManager::instance()->addPlistFile("pic/systemSet.plist", false);
    ui::addSprite(*this, kRowBg, "ssTABBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kRowPicture, title, {.size = 26, .color = {74, 42, 16}, .shadow = false});
}

void ZGameStragegyItem::OnClick()
{
    // This removes the list, and with it this item, so nothing may follow it.
    if (isCanClick())
        switchTo(ZStrategyDesc::create(rowId_));
}

ZGameStragegyList* ZGameStragegyList::create()
{
    return engine::make<ZGameStragegyList>();
}

ZGameStragegyList::ZGameStragegyList()
{
    ui::addLabel(*this, kTitle, ui::text("gonglue"), {.size = 30});
    addBack(*this, {this, &ZGameStragegyList::backBtn});
    // The map puts the rows in ascending id order, whatever the table's order; for a repeated id
    // the last title wins.
    std::map<int, std::string> titles;
    zstate::forEachRow<ZRaiderTable>([&](const ZRaiderTable& row) { titles[row.id] = row.title; });
    std::vector<ZScrollItem*> items;
    for (const auto& [id, title] : titles)
        items.push_back(ZGameStragegyItem::create(id, title));
    rows_ = items.size();
    auto* page = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kItem));
    page->addItemList(items);
    ui::place(*page, kPage);
    addChild(page, 1);
}

void ZGameStragegyList::backBtn(engine::Node* /*sender*/)
{
    switchTo(ZSystemSetUI::create());
}

std::vector<std::string> ZStrategyDesc::paragraphsOf(const std::vector<std::string>& paragraphs)
{
    std::vector<std::string> shown;
    for (const auto& p : paragraphs) {
        // An empty entry ends the text, it isn't just skipped: "a", "b", "", "c" gives "a" and
        // "b".
        if (p.empty())
            break;
        shown.push_back(p);
    }
    return shown;
}

ZStrategyDesc* ZStrategyDesc::create(int rowId)
{
    return engine::make<ZStrategyDesc>(rowId);
}

ZStrategyDesc::ZStrategyDesc(int rowId)
{
    addBack(*this, {this, &ZStrategyDesc::backBtn});
    // For an unknown id the screen keeps just its back button, so the player can still leave.
    const auto* row = zstate::findRow<ZRaiderTable>(static_cast<unsigned>(rowId));
    if (!row)
        return;
    ui::addLabel(*this, kTitle, row->title, {.size = 30});
    const engine::Size view = ui::size(kPage);
    // The text is 20 narrower than the view, which leaves room for the scroll bar at the right
    // edge. The 5000 is only the layout's allowance; the scrolled height is measured below.
    auto* text = ZRichText::create(22, {view.width - 20, 5000}, false, engine::kWhite);
    for (const auto& paragraph : paragraphsOf(row->paragraphs))
        text->addStringWithColor(paragraph + "\\n");
    // The pen moves down into negative y as text is added, so this must come after the last
    // paragraph. The font size accounts for a line's own height: a pen at -578 with size 22 gives
    // 600.
    const float height = static_cast<float>(text->fontSize()) - text->pen().y;
    auto* area = ZTextNode::create(view, text, height);
    ui::place(*area, kPage);
    addChild(area, 1);
}

void ZStrategyDesc::backBtn(engine::Node* /*sender*/)
{
    switchTo(ZGameStragegyList::create());
}

ZSystemUI* ZSystemUI::create(int type, const std::string& title, const std::string& text)
{
    return engine::make<ZSystemUI>(type, title, text);
}

// The type is ignored, so all messages look alike. The box borrows the layout elements of the
// sound settings.
ZSystemUI::ZSystemUI(int /*type*/, const std::string& title, const std::string& text)
{
    registerTouch(ui::kScreenPriority, true);
    ui::addSprite(*this, kSoundBg, "ssMusicSetBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kSoundTitle, title, {.size = 30, .color = {255, 230, 120}});
    auto* body = ZRichText::create(22, {ui::size(kSoundBg).width - 60, 200}, false, engine::kWhite);
    body->addStringWithColor(text);
    const engine::Point centre = ui::point(kSoundBg);
    // Starts the text 30 inside the background's left edge; with a width reduced by 60 the same
    // margin remains on the right. On a background 500 wide the text begins 220 left of the centre
    // and is 440 wide.
    body->setPosition(centre.x - ui::size(kSoundBg).width / 2 + 30, ui::point(kEffectsLabel).y + 20);
    addChild(body, 1);
    ui::addButton(*this, kConfirm, ButtonType::Ok, {this, &ZSystemUI::okBtn});
}

void ZSystemUI::okBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

bool ZSystemUI::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZSystemUI::onExit()
{
    // Ends the touch registration made in the constructor, so a removed box no longer receives
    // touches.
    unregisterTouch();
    engine::Node::onExit();
}
