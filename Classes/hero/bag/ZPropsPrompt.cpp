/*
 * Builds an item prompt from a table row and the player's own stacks, then runs the one action the
 * row allows. A button checks the owned count, opens the wait screen and sends a request; the
 * matching reply handler closes the wait screen, stops on a refusal and otherwise lowers the
 * count. Resolving first goes through a quantity popup, which writes its choice into the prompt
 * before calling back. Reply handlers are registered on entering the stage and removed on leaving
 * it. When the count falls below one, the prompt closes by the same path as its close button.
 */
#include "hero/bag/ZPropsPrompt.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZItem.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/iteminfo/ZDropSources.h"

namespace {

constexpr ElementId kCover{193000};
constexpr ElementId kBg{194001};
constexpr ElementId kFrame{194002};
constexpr ElementId kIcon{194003};
constexpr ElementId kName{194005};
constexpr ElementId kOwnedText{194006};
constexpr ElementId kOwned{194007};
constexpr ElementId kDescription{194008};
constexpr ElementId kDropList{194009};
constexpr ElementId kDropRow{194010};
constexpr ElementId kPrice{194015};
constexpr ElementId kAction{194016};
constexpr ElementId kClose{194017};
constexpr ElementId kCloseAlone{194018};
constexpr ElementId kDropText{194019};
constexpr engine::Color kYellow{255, 255, 0};
constexpr ZNetMsg kSell{6, 19};
constexpr ZNetMsg kSellReply{6, 20};
constexpr ZNetMsg kUse{6, 50};
constexpr ZNetMsg kUseReply{6, 51};
constexpr ZNetMsg kResolve{6, 7};
constexpr ZNetMsg kResolveReply{6, 8};
// These values are compared with the action column of the item row. They must stay contiguous,
// because buildButtons tests them as a range.
enum Action { kSellAction = 0, kUseAction = 1, kResolveAction = 2 };

// The player must already exist, since the pointer is dereferenced without a test.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

/// A label whose text starts at the element's left edge.
engine::Label* leftLabel(engine::Node& parent, ElementId element, std::string_view text, ui::TextStyle style)
{
    style.anchor = {0, 0.5f};
    auto* label = ui::addLabel(parent, element, text, style);
    // The label is first placed at the element's centre, then moved left by half its width: centre
    // 100 and width 60 put the text's start at 70.
    label->setPositionX(label->position().x - ui::size(element).width / 2);
    return label;
}

}

// The fields are filled before build runs, because build reads the item code and the kind to
// choose what to show.
ZPropsPrompt* ZPropsPrompt::create(int itemCode, ENCenterType kind, engine::Node* owner,
                                   engine::Callback<engine::Node*> onClose)
{
    auto* prompt = engine::make<ZPropsPrompt>();
    prompt->itemCode_ = itemCode;
    prompt->kind_ = kind;
    prompt->owner_ = owner;
    prompt->onClose_ = std::move(onClose);
    prompt->build();
    return prompt;
}

ZPropsPrompt::~ZPropsPrompt() = default;

void ZPropsPrompt::build()
{
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/propsCenter.plist", false);
    sprites->addPlistFile("pic/heroDebris.plist", false);
    auto* cover = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    ui::place(*cover, kCover);
    cover->setScaleX(640.0f / 10);
    cover->setScaleY(960.0f / 10);
    addChild(cover);
    ui::addSprite(*this, kBg, "pcBigBg.png", ui::Fit::Stretch);
    const ZItemTable* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode_));
    // Without a table row there is nothing to describe, so the prompt holds just its background
    // and a close button. The count label stays null and the owned count stays 0 in this case.
    if (!row) {
        addChild(ZButtonManager::createButton(ButtonType::ClosePopup, ui::point(kCloseAlone), ui::size(kCloseAlone),
                                              {this, &ZPropsPrompt::closePropsBtn}, ui::kScreenPriority));
        return;
    }
    name_ = row->name;
    useLevel_ = row->useLevel;
    ui::addSprite(*this, kFrame, ZUtility::itemBoxPicture(row->quality), ui::Fit::Stretch);
    ui::addSprite(*this, kIcon, row->icon, ui::Fit::Stretch);
    leftLabel(*this, kName, row->name, {.size = 24, .color = ZUtility::getColorValue(row->quality)});
    leftLabel(*this, kOwnedText, ui::text("yongyoushuliang") + ":", {.size = 20, .color = kYellow});
    // With several stacks of one code the last one met counts, as the server keeps one stack a code.
    for (const auto& [id, item] : me().items)
        if (item->itemCode == itemCode_) {
            // If the player has no such item, both values keep their initial 0, which the action
            // handlers treat as nothing to act on. The id is the map key, and it is what the
            // requests send.
            owned_ = item->count;
            itemId_ = id;
        }
    // Kept in a field because countDown rewrites its text after a successful action.
    countLabel_ = leftLabel(*this, kOwned, ui::format("%d", owned_), {.size = 20, .color = kYellow});
    const engine::Size box = ui::size(kDescription);
    auto* text = ZRichText::create(24, box, false, engine::Color{0, 0, 0});
    // The text is positioned from the upper left corner of its box: a box of 400 by 100 centred on
    // (0, 0) puts it at (-200, 50).
    text->setPosition(ui::point(kDescription).x - box.width / 2, ui::point(kDescription).y + box.height / 2);
    text->addStringWithColor(heroscreens::withRichBreaks(row->description));
    addChild(text);
    if (row->action == kSellAction && kind_ == Bag)
        ui::addLabel(*this, kPrice, ui::textf("chushoudanjia:", row->sellPrice), {.size = 20, .color = kYellow});
    // The same column, promptText, serves two purposes: with the flag set it is parsed into drop
    // sources, one row for each, and otherwise it is shown as plain text.
    if (row->promptListFlag != 0) {
        // The rows are held by reference here because they are handed to the page later, in
        // onEnter.
        for (const auto& source : dropSourcesOf(row->promptText))
            rows_.emplace_back(ZTravelList::create(source, this, kind_, itemCode_));
        page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kDropList), ui::size(kDropRow));
        ui::place(*page_, kDropList);
        addChild(page_);
    } else {
        ui::addLabel(*this, kDropText, row->promptText, {.size = 22, .color = kYellow});
    }
    buildButtons(row->action);
}

void ZPropsPrompt::buildButtons(int action)
{
    auto button = [this](ButtonType type, ElementId at, void (ZPropsPrompt::*press)(engine::Node*)) {
        auto* made =
            ZButtonManager::createButton(type, ui::point(at), ui::size(at), {this, press}, ui::kScreenPriority);
        addChild(made);
        return made;
    };
    // The range test lets the last branch below mean resolve and nothing else. An action of 3 or
    // -1, or a prompt not opened by the bag, falls through to the lone close button.
    if (kind_ == Bag && action >= kSellAction && action <= kResolveAction) {
        if (action == kSellAction)
            button(ButtonType::Sell, kAction, &ZPropsPrompt::salePropsBtn)->setName("propsSell");
        else if (action == kUseAction)
            button(ButtonType::Use, kAction, &ZPropsPrompt::usePropsBtn)->setName("propsUse");
        else
            button(ButtonType::Salvage, kAction, &ZPropsPrompt::resolvePropsBtn)->setName("propsResolve");
        button(ButtonType::ClosePopup, kClose, &ZPropsPrompt::closePropsBtn)->setName("propsClose");
        return;
    }
    button(ButtonType::ClosePopup, kCloseAlone, &ZPropsPrompt::closePropsBtn)->setName("propsClose");
}

void ZPropsPrompt::onEnter()
{
    Node::onEnter();
    if (page_) {
        // The page takes a vector of plain pointers, so one is built from the owning references;
        // rows_ goes on holding the rows after this vector is gone.
        std::vector<ZScrollItem*> rows(rows_.begin(), rows_.end());
        page_->addItemList(rows);
    }
    auto* net = ZNetManager::instance();
    // The handlers are keyed by reply id and capture this prompt, so they must be removed again
    // when it leaves the stage.
    net->addNetMsgFunc(kUseReply.id(), {this, [this](ZByteBuffer* reply) { S_usePropsMsgFunc(this, reply); }});
    net->addNetMsgFunc(kSellReply.id(), {this, [this](ZByteBuffer* reply) { S_salePropsMsgFunc(this, reply); }});
    net->addNetMsgFunc(kResolveReply.id(), {this, [this](ZByteBuffer* reply) { S_resolvePropsMsgFunc(this, reply); }});
}

void ZPropsPrompt::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    // This list must match the replies registered in onEnter; a reply type added there needs its
    // removal here.
    for (const ZNetMsg reply : {kUseReply, kSellReply, kResolveReply})
        net->removeNetMsgFunc(reply.id());
    Node::onExit();
}

bool ZPropsPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    // Returning true claims the touch for the prompt, wherever on the screen it began.
    return true;
}

// --- Actions

void ZPropsPrompt::salePropsBtn(engine::Node* sender)
{
    // With nothing left, the press closes the prompt instead of sending a request.
    if (owned_ <= 0)
        return closePropsBtn(sender);
    ZWaitUI::openWait();
    // The explicit integer types fix the width of the arguments: a 16-bit 1, a 32-bit 1, then the
    // 64-bit stack id. A changed type or order would change the message.
    net::send(kSell, int16_t{1}, int32_t{1}, itemId_);
}

void ZPropsPrompt::usePropsBtn(engine::Node* sender)
{
    // The level is tested before the count, so a player below the level gets the notice and the
    // prompt stays open. A level equal to the required one passes.
    if (me().level < useLevel_) {
        ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(ui::text("dengjibuzu"), engine::kWhite);
        return;
    }
    if (owned_ <= 0)
        return closePropsBtn(sender);
    ZWaitUI::openWait();
    // Here the stack id comes first and the 32-bit quantity follows, unlike the sale request.
    net::send(kUse, itemId_, int32_t{1});
}

void ZPropsPrompt::resolvePropsBtn(engine::Node* sender)
{
    // Nothing to resolve: the popup would offer one of none.
    if (owned_ <= 0)
        return closePropsBtn(sender);
    // The popup is a child of this prompt, so it goes away with it. Its answer comes back through
    // resolveQuantity and then resolveCallFunc.
    addChild(ZResolvePrompt::create(name_, owned_, this, {this, &ZPropsPrompt::resolveCallFunc}), 10);
}

void ZPropsPrompt::resolveCallFunc(engine::Node* /*sender*/)
{
    // Checked again because this runs later than the button press. An id of 0 means build found no
    // stack of this item.
    if (owned_ <= 0 || itemId_ == 0)
        return closePropsBtn(this);
    ZWaitUI::openWait();
    // The popup has stored its quantity just before this call. The value must stay unchanged until
    // the reply arrives, because the reply handler subtracts the same field.
    net::send(kResolve, itemId_, int32_t{resolveQuantity});
}

void ZPropsPrompt::closePropsBtn(engine::Node* /*sender*/)
{
    // The callback may drop the last other reference to this prompt; the local one keeps it alive
    // until the removal below has finished.
    engine::Ref<ZPropsPrompt> hold(this);
    engine::Node* owner = owner_;
    // The owner is a weak reference, so it is null once that node is gone, and the callback is
    // then skipped.
    if (owner && onClose_)
        onClose_(this);
    else if (kind_ == Bag)
        // Opened again by back navigation, the prompt has no bag to tell: the bag on show is built again itself.
        heroscreens::rebuildBagIfShown();
    removeFromParent(true);
}

void ZPropsPrompt::removeThisNode()
{
    removeFromParent(true);
}

// --- Replies

void ZPropsPrompt::countDown(int by)
{
    // The new count is worked out locally and not read from the reply: 5 owned and 3 resolved
    // leave 2, while 1 owned and 1 sold leave 0 and close the prompt.
    owned_ -= by;
    countLabel_->setString(ui::format("%d", owned_));
    heroscreens::refreshInfoBar();
    if (owned_ < 1)
        closePropsBtn(this);
}

void ZPropsPrompt::salePropsMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // A refused sale leaves the count alone and the prompt open, so the player can try again. The
    // wait screen is closed before this test, so that it goes away on both outcomes.
    if (net::showRefusal<int32_t>(*reply))
        return;
    heroscreens::toast(ui::text("chushouchenggong"), false);
    countDown(1);
}

void ZPropsPrompt::S_salePropsMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A null target, or one of another type, gives a null cast and the reply is ignored.
    if (auto* prompt = dynamic_cast<ZPropsPrompt*>(target))
        prompt->salePropsMsgFunc(reply);
}

void ZPropsPrompt::usePropsMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // The refusal is read as 16 bits here but as 32 bits for sale and resolve, so the template
    // argument has to follow the message.
    if (net::showRefusal<int16_t>(*reply))
        return;
    countDown(1);
}

void ZPropsPrompt::S_usePropsMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* prompt = dynamic_cast<ZPropsPrompt*>(target))
        prompt->usePropsMsgFunc(reply);
}

void ZPropsPrompt::resolvePropsMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedPrompt))
        return;
    // Subtracts the quantity that was sent, not one, since a single request can resolve several
    // items.
    countDown(resolveQuantity);
}

void ZPropsPrompt::S_resolvePropsMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* prompt = dynamic_cast<ZPropsPrompt*>(target))
        prompt->resolvePropsMsgFunc(reply);
}
