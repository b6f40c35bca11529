/*
 * Runs the sweep window: it decides whether a sweep may start, sends the request and plays the
 * reply back as a list of rows. requestSweepingData makes the checks and sendSweepFBData sends;
 * readSweeps turns the reply into results_, and loadintSweepingDrop adds one ZSweepingDrop at a
 * time. A row drops its items one by one and then calls loadintSweepingDrop for the next, until
 * the results run out and a finishing animation sets ready_. Closing waits for ready_, and
 * refreshInfo then brings the buttons, the free count and the level up to date.
 */
#include "ZFB/ZFBSweepingUI.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZSubFBChooseUI.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

#include <algorithm>

namespace {

constexpr ElementId kScreen{215000};
constexpr ElementId kPanel{215001};
constexpr ElementId kName{215002};
constexpr ElementId kFreeText{215003};
constexpr ElementId kFree{215004};
constexpr ElementId kStart{215005};
constexpr ElementId kTwoLineRow{215006};
constexpr ElementId kSweepNumber{215007};
constexpr ElementId kExpIcon{215008};
constexpr ElementId kExp{215009};
constexpr ElementId kGoldIcon{215010};
constexpr ElementId kItem{215011};
constexpr ElementId kItemIcon{215012};
constexpr ElementId kNextItem{215013};
constexpr ElementId kSecondLineItem{215014};
constexpr ElementId kFirstLine{215015};
constexpr ElementId kSecondLine{215016};
constexpr ElementId kGold{215017};
constexpr ElementId kOneLineRow{215018};
constexpr ElementId kEnergyIcon{215019};
constexpr ElementId kEnergy{215020};
constexpr ElementId kOneLineItem{215024};
constexpr ElementId kItemCount{215026};
constexpr ElementId kOneLine{215027};
constexpr ElementId kMore{215028};
constexpr ElementId kOnce{215029};
constexpr ElementId kClose{215030};
constexpr ElementId kSpacer{215032};
constexpr const char* kAnimation = "ea/saodang.ExportJson,100";
constexpr ZNetMsg kSweepMsg{4, 11};
constexpr ZNetMsg kSweepReplyMsg{4, 12};
constexpr engine::Color kYellow{255, 255, 0};
// A row has at most two lines, so it shows at most 10 different items.
constexpr int kItemsPerLine = 5;
constexpr int kPromptZ = 100;
constexpr float kDropSeconds = 0.2f;
constexpr float kRowPause = 0.5f;

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Reads the sweep right of the player's VIP level. The table's keys are one above the level, so
// level 0 reads row 1; a missing row counts as 0, which allows no sweep.
int vipSweep()
{
    const auto* vip =
        ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(player().vipLevel + 1));
    return vip ? vip->sweep : 0;
}

}

// --- One dropped item.

ZSWDropItem::ZSWDropItem(int itemCode, int count)
{
    setContentSize(ui::size(kItem));
    const auto* item = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(itemCode));
    // An unknown item code leaves out the box and the icon, but the cover and the count are still
    // drawn.
    if (item) {
        if (auto* box = ui::addSprite(*this, kItem, ZUtility::itemBoxPicture(item->quality))) {
            fb::fitTo(*box, kItem);
            // addSprite places the picture at its layout position, but here the item node itself
            // is moved along the row, so its pictures belong at the node's origin.
            box->setPosition(0, 0);
        }
        if (auto* icon = ui::addSprite(*this, kItemIcon, item->icon, ui::Fit::Natural, 1)) {
            fb::fitTo(*icon, kItemIcon);
            icon->setPosition(0, 0);
        }
    }
    auto* cover = fb::blackCover(ui::size(kItemCount), 125);
    ui::place(*cover, kItemCount);
    addChild(cover, 2);
    ui::addLabel(*this, kItemCount, ui::format("x%d", count), {.size = 20}, 3);
}

// --- One sweep's row.

ZSweepingDrop* ZSweepingDrop::create(int index, int exp, int gold, int energy, std::vector<int> codes,
                                     std::vector<int> counts, ZSenderCallback done)
{
    auto* row = engine::make<ZSweepingDrop>();
    row->init(index, exp, gold, energy, std::move(codes), std::move(counts), std::move(done));
    return row;
}

// The plist name and frame for a sweep's number. Numbers outside 1 to 10 fall back to picture 1.
std::string ZSweepingDrop::getTextSpr(int number)
{
    return ui::format("pic/fbSweep.plist,fsText%d.png", number >= 1 && number <= 10 ? number : 1);
}

void ZSweepingDrop::init(int index, int exp, int gold, int energy, std::vector<int> codes, std::vector<int> counts,
                         ZSenderCallback done)
{
    index_ = index;
    codes_ = std::move(codes);
    counts_ = std::move(counts);
    done_ = std::move(done);
    ZSpriteManager::instance()->addPlistFile("pic/fbSweep.plist", false);
    // Five items fit on one line, so the sixth different code switches the row to the taller
    // layout.
    twoLines_ = codes_.size() >= 6;
    setContentSize(ui::size(twoLines_ ? kTwoLineRow : kOneLineRow));
    if (twoLines_)
        twoLinesItem();
    else
        oneLineItem();
    // The top line's places are given in the two-line row; a one-line row is shorter, so its top line moves down.
    const float down = twoLines_ ? 0 : (ui::size(kTwoLineRow).height - ui::size(kOneLineRow).height) / 2;
    // Positions count from the row's centre, so a shorter row loses half of the height difference
    // at its top. With heights of 200 and 120 the top line moves down by 40. The null check covers
    // a picture that could not be made.
    auto top = [down](engine::Node* node) {
        if (node)
            node->setPosition(node->position().x, node->position().y - down);
    };
    top(ui::addSprite(*this, kSweepNumber, "fsNumBg.png"));
    top(ui::addSprite(*this, kSweepNumber, getTextSpr(index + 1), ui::Fit::Natural, 1));
    const ui::TextStyle style{.size = 24, .anchor = {0, 0.5f}};
    top(ui::addSprite(*this, kExpIcon, "piExpIcon.png"));
    top(ui::addLabel(*this, kExp, ui::format("%d", exp), style));
    top(ui::addSprite(*this, kGoldIcon, "piMoney.png", ui::Fit::Stretch));
    top(ui::addLabel(*this, kGold, ui::format("%d", gold), style));
    top(ui::addSprite(*this, kEnergyIcon, "piEnergy.png", ui::Fit::Stretch));
    top(ui::addLabel(*this, kEnergy, ui::format("%d", energy), style));
    // A sweep without items has nothing to show one by one: the pause before the next sweep starts at once.
    if (codes_.empty())
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kRowPause), engine::CallFunc::create({this, &ZSweepingDrop::timeDelay})}));
    else
        dropData();
}

void ZSweepingDrop::oneLineItem()
{
    next_ = ui::point(kOneLineItem);
}

void ZSweepingDrop::twoLinesItem()
{
    next_ = ui::point(kItem);
}

// Adds the next item at double size and shrinks it to normal in 0.2 s; the end of that action
// calls playAnimation, which comes back here for the following item. shown_ is the index of the
// item to add and is raised before the action starts.
void ZSweepingDrop::dropData()
{
    if (shown_ >= codes_.size() || shown_ >= 2 * kItemsPerLine)
        return;
    // Items 0 and 5 begin a line: they add its background and move next_ back to the line's first
    // place.
    if (shown_ % kItemsPerLine == 0) {
        const ElementId line = !twoLines_ ? kOneLine : shown_ == 0 ? kFirstLine : kSecondLine;
        ui::addSprite(*this, line, "fsItemBg.png", ui::Fit::Stretch);
        next_ = ui::point(!twoLines_ ? kOneLineItem : shown_ == 0 ? kItem : kSecondLineItem);
    }
    auto* item = engine::make<ZSWDropItem>(codes_[shown_], counts_[shown_]);
    item->setPosition(next_);
    item->setScale(2);
    addChild(item, 2);
    // The step is the distance between two neighbouring layout places: x values of 40 and 130 move
    // each following item by 90.
    next_.x += ui::point(kNextItem).x - ui::point(kItem).x;
    ++shown_;
    item->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kDropSeconds, 1), engine::CallFunc::create({this, &ZSweepingDrop::playAnimation})}));
}

// Continues the chain while items are left within the two lines; otherwise it waits 0.5 s and
// reports the row as finished.
void ZSweepingDrop::playAnimation()
{
    if (shown_ < codes_.size() && shown_ < 2 * kItemsPerLine) {
        dropData();
        return;
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRowPause), engine::CallFunc::create({this, &ZSweepingDrop::timeDelay})}));
}

// Tells the window that this row is done, which makes it build the next row or finish the list.
void ZSweepingDrop::timeDelay()
{
    done_(this);
}

// --- The result list.

ZSweepingContainer* ZSweepingContainer::create(engine::Size size)
{
    auto* container = engine::make<ZSweepingContainer>();
    container->setContentSize(size);
    container->clip_ = engine::ClippingRect::create(size);
    // The container's origin is its centre while the clip starts at its lower left corner, so the
    // clip is shifted back by half the size.
    container->clip_->setPosition(-size.width / 2, -size.height / 2);
    container->addChild(container->clip_);
    container->content_ = engine::Node::create();
    // The content's origin sits at the middle of the visible area's top edge, and rows hang below
    // it at negative y.
    container->content_->setPosition(size.width / 2, size.height);
    container->clip_->addChild(container->content_);
    return container;
}

// Appends a node below the earlier ones and, once the list is taller than the window, scrolls so
// that the newest node is visible. The last call decides whether the player may drag the list.
void ZSweepingContainer::setScrollNode(engine::Node* node, bool scrollEnabled)
{
    const float height = node->contentSize().height;
    // Nodes are placed by their centre: heights of 100 and 60 put the first at y -50 and the
    // second at y -130.
    node->setPosition(0, -nextY_ - height / 2);
    content_->addChild(node);
    nextY_ += height;
    total_ += height;
    const float visible = contentSize().height;
    // With 300 visible and a total of 360 the content moves to y 360, an offset of 60, which shows
    // the bottom of the list.
    if (total_ > visible)
        content_->setPosition(content_->position().x, visible + (total_ - visible));
    scrollEnabled_ = scrollEnabled;
}

// How far the list is scrolled: 0 shows its top, and total_ minus the visible height shows its
// bottom.
float ZSweepingContainer::contentOffset() const
{
    return content_->position().y - contentSize().height;
}

void ZSweepingContainer::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ZFBSweepingUI::kTouchPriority, false);
}

void ZSweepingContainer::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

// Refuses touches until scrolling is enabled, so the list cannot be dragged while rows are still
// being added.
bool ZSweepingContainer::onTouchBegan(engine::Touch& touch)
{
    return scrollEnabled_ && engine::Rect::around({}, contentSize()).contains(convertToNodeSpace(touch.location));
}

// Follows the finger without limits, so the list can be pulled past its ends; snap brings it back
// on release. Moves outside the visible area are ignored.
void ZSweepingContainer::onTouchMoved(engine::Touch& touch)
{
    if (engine::Rect::around({}, contentSize()).contains(convertToNodeSpace(touch.location)))
        content_->setPosition(content_->position().x, content_->position().y + touch.delta().y);
}

void ZSweepingContainer::onTouchEnded(engine::Touch&)
{
    snap();
}

// Brings the offset back into its range. A list shorter than the window has a range of 0 to 0 and
// so returns to the top.
void ZSweepingContainer::snap()
{
    const float visible = contentSize().height;
    const float most = std::max(0.f, total_ - visible);
    const float offset = std::clamp(contentOffset(), 0.f, most);
    content_->setPosition(content_->position().x, visible + offset);
}

// --- The window.

ZFBSweepingUI* ZFBSweepingUI::create(int severalCount, int stageId, const std::string& name, int staminaCost,
                                     const std::string& stageList)
{
    auto* window = engine::make<ZFBSweepingUI>();
    window->init(severalCount, stageId, name, staminaCost, stageList);
    return window;
}

// Reads the reply in its fixed order: the number of sweeps, then for each one experience, gold and
// energy, the drops of every fighter in every wave, and one last drop list for the sweep itself.
// All drops of a sweep are folded into one total, so the waves are not kept apart.
std::vector<ZFBSweepingUI::SSweep> ZFBSweepingUI::readSweeps(ZByteBuffer& reply)
{
    std::vector<SSweep> sweeps;
    const int16_t count = reply.readShort();
    for (int32_t i = 0; reply.hasEntry(i, count); ++i) {
        SSweep sweep;
        sweep.exp = reply.readInt();
        sweep.gold = reply.readInt();
        sweep.energy = reply.readInt();
        // Kinds 4, 12 and 7 add to the sweep's gold, experience and energy: base gold of 200 and a
        // kind 4 drop of 50 show as 250. Kind 2 is an item. Other kinds are ignored, but their
        // three numbers have been read, so the next entry still starts at the right byte.
        auto fold = [&](int32_t code, int32_t kind, int32_t amount) {
            if (kind == 4)
                sweep.gold += amount;
            else if (kind == 12)
                sweep.exp += amount;
            else if (kind == 7)
                sweep.energy += amount;
            else if (kind == 2) {
                // codes and counts run in parallel. A code seen before raises the count at its own
                // index, so an item takes one box however many drops brought it.
                const auto it = std::ranges::find(sweep.codes, code);
                if (it == sweep.codes.end()) {
                    sweep.codes.push_back(code);
                    sweep.counts.push_back(1);
                } else {
                    ++sweep.counts[static_cast<size_t>(it - sweep.codes.begin())];
                }
            }
        };
        auto readDrops = [&](int32_t drops) {
            for (int32_t d = 0; reply.hasEntry(d, drops); ++d) {
                // Code and kind are read in statements of their own because C++ does not fix the
                // order in which call arguments are evaluated; three reads inside one call could
                // swap the values.
                const int32_t code = reply.readInt();
                const int32_t kind = reply.readInt();
                fold(code, kind, reply.readInt());
            }
        };
        const int32_t waves = reply.readInt();
        for (int32_t w = 0; reply.hasEntry(w, waves); ++w) {
            const int32_t fighters = reply.readInt();
            for (int32_t f = 0; reply.hasEntry(f, fighters); ++f)
                readDrops(reply.readInt());
        }
        readDrops(reply.readInt());
        sweeps.push_back(std::move(sweep));
    }
    return sweeps;
}

// Builds the panel before its contents, as the labels and buttons are its children. The free count
// starts empty and is filled in by refreshInfo at the end.
void ZFBSweepingUI::init(int severalCount, int stageId, const std::string& name, int staminaCost,
                         const std::string& stageList)
{
    severalCount_ = severalCount;
    stageId_ = stageId;
    name_ = name;
    staminaCost_ = staminaCost;
    stageList_ = stageList;
    setName("sweeping");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/fbSweep.plist", false);
    sprites->addPlistFile("pic/pushButton.plist", false);
    auto* cover = fb::blackCover(ui::size(kScreen), 200);
    addChild(cover);
    panel_ = ui::addPanel(*this, kPanel, "fsSwBg.png", 1);
    ui::addLabel(*panel_, kName, name_, {.size = 24}, 1);
    ui::addLabel(*panel_, kFreeText, ui::text("benrimianfei"), {.size = 20, .color = kYellow, .anchor = {0, 0.5f}}, 1);
    freeLabel_ = ui::addLabel(*panel_, kFree, "", {.size = 20, .color = kYellow, .anchor = {0, 0.5f}}, 1);
    startPicture_ = ui::addSprite(*panel_, kStart, "fsStartBg.png", ui::Fit::Stretch, 1);
    buildButtons();
    refreshInfo();
}

// Makes a sweep button whose face is a caption picture followed by the number of sweeps. The
// number is built into the face, so a changed count needs a new button.
ZButton* ZFBSweepingUI::makeButton(int element, int count, void (ZFBSweepingUI::*press)(engine::Node*))
{
    const ElementId place{element};
    auto* face = engine::Node::create();
    if (auto* caption = ZSpriteManager::instance()->spriteFromPlistFile("fsTextN.png")) {
        caption->setPosition(-18, 0);
        face->addChild(caption);
    }
    auto* number = ZNumberManager::createNumber(static_cast<ZNMNumBase::ENMNBType>(8), int64_t{count}, 28,
                                                ZNMNumBase::ENMNBDirection::FromLeft);
    number->setPosition(44, 0);
    face->addChild(number);
    auto* button = ZButton::create(ui::point(place), ui::size(place),
                                   ZSpriteManager::instance()->spriteFromPlistFile("pbButtonBg27.png"), face,
                                   {this, press}, kTouchPriority);
    panel_->addChild(button, 2);
    return button;
}

void ZFBSweepingUI::buildButtons()
{
    // The several button is replaced on each call because its count may have changed. The single
    // and close buttons do not change and are made on the first call only.
    if (moreButton_)
        moreButton_->removeFromParent();
    moreButton_ = makeButton(kMore.value, severalCount_, &ZFBSweepingUI::sweepingMoreBtn);
    moreButton_->setName("sweepSeveral");
    if (!oneButton_) {
        oneButton_ = makeButton(kOnce.value, 1, &ZFBSweepingUI::sweepingOneBtn);
        oneButton_->setName("sweepOnce");
        auto* close = ZButton::create(ui::point(kClose), ui::size(kClose),
                                      ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"), nullptr,
                                      {this, &ZFBSweepingUI::closeBtn}, kTouchPriority);
        close->setName("closeSweeping");
        panel_->addChild(close, 2);
    }
}

void ZFBSweepingUI::onEnter()
{
    // Before the buttons enter: at the same priority the later registered is asked first.
    registerTouch(kTouchPriority, true);
    engine::Node::onEnter();
    // Replies are taken only while the window is on the scene; onExit removes the function again
    // under the same message id.
    ZNetManager::instance()->addNetMsgFunc(kSweepReplyMsg.id(), this, &ZFBSweepingUI::sweepingBtnMsgFunc);
    // Held off from enter to exit, while refreshInfo shows a level-up from this window itself.
    if (auto* main = ZMainScene::getMainScene())
        main->upGradeEnabled = false;
}

void ZFBSweepingUI::onExit()
{
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kSweepReplyMsg.id());
    if (auto* main = ZMainScene::getMainScene())
        main->upGradeEnabled = true;
    engine::Node::onExit();
}

bool ZFBSweepingUI::onTouchBegan(engine::Touch&)
{
    return true;
}

void ZFBSweepingUI::sweepingOneBtn(engine::Node*)
{
    kind_ = 1;
    requestSweepingData();
}

void ZFBSweepingUI::sweepingMoreBtn(engine::Node*)
{
    kind_ = 2;
    requestSweepingData();
}

// Records that the window was opened from a sub-dungeon list. It changes where closeBtn returns to
// and what backType and backParams give to the prompts.
void ZFBSweepingUI::setSubDungeonList(const std::string& stageList, int battleType)
{
    fromSubList_ = true;
    subStages_ = stageList;
    subBattleType_ = battleType;
}

int32_t ZFBSweepingUI::backType() const
{
    return static_cast<int32_t>(fromSubList_ ? ZUtility::EZU_BackType::SubDungeons : ZUtility::EZU_BackType::StageList);
}

// The order matters: these are the values, in the same order, with which closeBtn reopens the
// list.
std::vector<std::string> ZFBSweepingUI::backParams() const
{
    if (fromSubList_)
        return {subStages_, name_, stageList_, ui::format("%d", subBattleType_)};
    return {stageList_, name_};
}

void ZFBSweepingUI::offerRecharge(int kind)
{
    ZPBPUpPrompt::showOnScene(static_cast<ZPBPUpPrompt::EZPBPUPType>(kind), backType(), backParams(), {}, kPromptZ);
}

// Runs the checks in a fixed order and stops at the first that fails: VIP right, stamina,
// remaining tries, then free sweeps. A lack of free sweeps does not refuse the sweep but asks for
// diamonds first.
void ZFBSweepingUI::requestSweepingData()
{
    // kind_ is 1 for a single sweep and 2 for several, so a VIP value of 1 allows the single sweep
    // only and 2 allows both.
    if (vipSweep() == 0 || vipSweep() < kind_) {
        offerRecharge(ZPBPUpPrompt::VipTooLow);
        return;
    }
    // Stamina has to cover the whole batch: 10 sweeps at a cost of 6 need 60.
    const int needed = kind_ == 2 ? staminaCost_ * severalCount_ : staminaCost_;
    if (player().stamina < needed) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Stamina, {})) {
            buy->backType = backType();
            buy->backParams = backParams();
        }
        return;
    }
    if (limited && triesLeft < 1) {
        fb::redToast(ui::text("fubengongdacishubuzu"));
        return;
    }
    // Set before the prompt opens, because sweepNumNotEnough and sendSweepFBData use count_ later.
    count_ = kind_ == 1 ? 1 : severalCount_;
    const int freeLeft = player().freeSweeps - player().sweepsUsed;
    // Only the sweeps beyond the free ones are paid for: a batch of 10 with 4 free left asks for 6
    // times kDiamondsPerSweep.
    if (freeLeft < count_) {
        ZPromptUI::showPromptUIByType(kDiamondsPerSweep * (count_ - freeLeft),
                                      {this, &ZFBSweepingUI::sweepNumNotEnough}, ZPromptUI::DungeonSweep);
        return;
    }
    sendSweepFBData();
}

// Runs when the diamond prompt is answered. The free sweeps are counted again from the player's
// current state rather than taken from the time the prompt opened.
void ZFBSweepingUI::sweepNumNotEnough(engine::Node*)
{
    const int freeLeft = player().freeSweeps - player().sweepsUsed;
    // Multiplied in 64 bits, so a large price cannot overflow int before it is compared with the
    // diamonds.
    if (player().diamonds >= int64_t{kDiamondsPerSweep} * (count_ - freeLeft))
        sendSweepFBData();
    else
        offerRecharge(ZPBPUpPrompt::DiamondsShort);
}

void ZFBSweepingUI::setButtonsEnabled(bool enabled)
{
    for (ZButton* button : {moreButton_.get(), oneButton_.get()})
        if (button)
            button->setIsCanClick(enabled);
}

// Takes off the current animation, be it the running one on the panel or the finishing one in the
// list. The handler is cleared first so that no late event reaches onAnimationEvent.
void ZFBSweepingUI::dropAnimation()
{
    if (!animation_)
        return;
    animation_->animation().setMovementHandler({});
    animation_->removeFromParent();
    animation_ = nullptr;
    if (auto* sprites = ZSpriteManager::existing())
        sprites->removeRoleArmatureRes(kAnimation, true);
}

// Disables both sweep buttons before sending, so a second press cannot send another batch, and
// plays the waiting animation until the reply arrives.
void ZFBSweepingUI::sendSweepFBData()
{
    setButtonsEnabled(false);
    // Remembered so that refreshInfo can tell whether the sweeps raised the player's level.
    levelAtSend_ = player().level;
    // The start picture is needed only before the first sweep; the result list later takes its
    // place.
    if (startPicture_)
        startPicture_->removeFromParent();
    startPicture_ = nullptr;
    dropAnimation();
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAnimation, 1, engine::kWhite)) {
        armature->animation().play("saodang_1");
        panel_->addChild(armature, 3);
        animation_ = armature;
    }
    net::send(kSweepMsg, int32_t{stageId_}, int32_t{kind_}, int32_t{count_});
}

// Passes the reply to the window; a target that is null or of another type is ignored.
void ZFBSweepingUI::S_sweepingBtnMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* window = dynamic_cast<ZFBSweepingUI*>(target))
        window->sweepingBtnMsgFunc(reply);
}

void ZFBSweepingUI::sweepingBtnMsgFunc(ZByteBuffer* reply)
{
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    results_ = readSweeps(*reply);
    // Has to come before the finishing animation is made, as both animations share one resource
    // and one reference.
    dropAnimation();
    // A fresh container is made for each reply, so the new list starts at the top with no height
    // left over from the last batch.
    if (container_)
        container_->removeFromParent();
    container_ = nullptr;
    // Makes up for the extra loadintSweepingDrop call that ends the list. In a limited stage with
    // 5 tries, a reply of 3 sweeps goes to 6, and four calls then leave 2.
    ++triesLeft;
    shown_ = 0;
    ready_ = false;
    finished_ = false;
    loadintSweepingDrop();
}

// Adds the next result row, or ends the list when none is left. It is called once for the reply
// and once more by each finished row, so a reply of 3 sweeps makes four calls; a reply without
// sweeps goes straight to the ending.
void ZFBSweepingUI::loadintSweepingDrop(engine::Node*)
{
    engine::Node* row = nullptr;
    if (shown_ < results_.size()) {
        finished_ = false;
        const SSweep& sweep = results_[shown_];
        row = ZSweepingDrop::create(static_cast<int>(shown_), sweep.exp, sweep.gold, sweep.energy, sweep.codes,
                                    sweep.counts, {this, &ZFBSweepingUI::loadintSweepingDrop});
    } else {
        finished_ = true;
    }
    ++shown_;
    if (limited)
        --triesLeft;
    // Made on the first call after a reply, even when there are no rows, because the ending is
    // added to the same list.
    if (!container_) {
        container_ = ZSweepingContainer::create(ui::size(kStart));
        ui::place(*container_, kStart);
        panel_->addChild(container_, 2);
    }
    if (!finished_) {
        container_->setScrollNode(row, false);
        setButtonsEnabled(false);
        return;
    }
    // An empty node of fixed height that leaves room above and below the finishing animation.
    auto spacer = [] {
        auto* node = engine::Node::create();
        node->setContentSize(ui::size(kSpacer));
        return node;
    };
    container_->setScrollNode(spacer(), false);
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAnimation, 1, engine::kWhite)) {
        auto* holder = engine::Node::create();
        holder->setContentSize(ui::size(kSpacer));
        // The end of this animation is what sets ready_, through onAnimationEvent.
        armature->animation().setMovementHandler({this, &ZFBSweepingUI::onAnimationEvent});
        armature->animation().play("saodang_2", false);
        holder->addChild(armature);
        container_->setScrollNode(holder, false);
        animation_ = armature;
    } else {
        // Without the animation no event will come, so the window becomes ready here; otherwise it
        // could not be closed.
        ready_ = true;
        refreshInfo();
    }
    // The last node of the list, and the one that allows dragging.
    container_->setScrollNode(spacer(), true);
}

void ZFBSweepingUI::onAnimationEvent(engine::Armature*, engine::MovementEvent event, const std::string&)
{
    if (event != engine::MovementEvent::Complete && event != engine::MovementEvent::LoopComplete)
        return;
    // Lets one batch finish once; a further loop event would otherwise rebuild the buttons again.
    if (ready_)
        return;
    ready_ = true;
    refreshInfo();
}

// Brings the window in line with the player's state. The new several count is worked out before
// buildButtons runs, because the button carries that number on its face.
void ZFBSweepingUI::refreshInfo()
{
    if (ready_)
        setButtonsEnabled(true);
    bool severalOff = false;
    // In a limited stage the several button offers no more than the tries left: 3 left of a usual
    // 10 offers 3. With none left it shows the usual 10 but cannot be clicked.
    if (limited) {
        if (triesLeft > 0) {
            severalCount_ = std::min(triesLeft, sweepSeveral);
        } else {
            severalCount_ = sweepSeveral;
            severalOff = true;
        }
    }
    if (ready_ && panel_ && results_.size() > 0) {
        buildButtons();
        // A rebuilt button has not been through the disabling for used-up tries, so that state is
        // applied again.
        moreButton_->setIsCanClick(!severalOff);
    } else if (ready_ && moreButton_ && severalOff) {
        moreButton_->setIsCanClick(false);
    }
    if (auto* label = dynamic_cast<engine::Label*>(freeLabel_.get()))
        label->setString(ui::format("%d/%d", player().freeSweeps - player().sweepsUsed, player().freeSweeps));
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    // 0 means that nothing has been sent yet. The stored level is moved up after the display, so
    // one level-up is shown once even if refreshInfo runs again.
    if (levelAtSend_ != 0 && player().level != levelAtSend_) {
        mainhooks::showLevelUp(levelAtSend_, player().level);
        levelAtSend_ = player().level;
    }
}

// Returns to the list the window was opened from. Presses are ignored while results are still
// being played, until ready_ is set.
void ZFBSweepingUI::closeBtn(engine::Node*)
{
    if (!ready_)
        return;
    // The press comes from a button inside this window, so the window is held until the method
    // returns even if removeFromParent drops the last other reference.
    const engine::Ref<engine::Node> keep(this);
    const std::string stages = stageList_;
    const std::string name = name_;
    if (fromSubList_) {
        auto* list = ZSubFBChooseUI::create(subStages_, name, stages);
        // Both settings are made between create and createInitAll, so they are in place when the
        // list is built.
        list->battleType = subBattleType_;
        list->enterEffect = false;
        list->createInitAll();
        removeFromParent();
        ui::openFullScreen(list);
        return;
    }
    auto* list = ZFBChooseUI::create(stages, name, 0);
    list->enterEffect = false;
    list->createInitAll();
    removeFromParent();
    ui::openFullScreen(list);
}
