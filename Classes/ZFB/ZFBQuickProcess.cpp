/*
 * Draws a chapter's star bar with its three boxes, and the board that shows one box's rewards and
 * claims them. The bar decodes the player's saved state and its own star count into one state per
 * box, and that state picks the box's art and is handed to the board when a tap opens it. The
 * board sends the claim and waits for the reply; an accepted one calls back into the bar, which
 * decodes again and redraws its boxes before the board removes itself. The bar keeps hold of the
 * last board it opened, so that both leave the scene together.
 */
#include "ZFB/ZFBQuickProcess.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/Armature.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <charconv>

namespace {

constexpr ElementId kBar{214001};
constexpr ElementId kValueBar{214002};
constexpr ElementId kStarIcon{214003};
constexpr ElementId kStarText{214004};
constexpr ElementId kBoxStar{214005};
constexpr ElementId kThreshold{214006};
constexpr ElementId kBox{214007};
// This element and kNextRewardIcon are never drawn: only their x is read, as the place of the
// second item, to get the spacing of a row.
constexpr ElementId kNextBoxStar{214008};
constexpr ElementId kBoard{214009};
constexpr ElementId kRewardIcon{214010};
constexpr ElementId kRewardAmount{214011};
constexpr ElementId kNextRewardIcon{214012};
constexpr ElementId kClose{214014};
constexpr ElementId kClaim{214015};
constexpr ElementId kRewardBg{149007};
constexpr ElementId kRewardPicture{149008};
constexpr ElementId kRewardNumberBg{149009};
// The same string loads the animation and releases it in placeBox, so both calls must go on using
// this one constant.
constexpr const char* kBoxAnimation = "ea/FBbaoxiang.ExportJson,100";
constexpr ZNetMsg kClaimMsg{7, 17};
constexpr ZNetMsg kClaimReplyMsg{7, 18};
constexpr engine::Color kYellow{255, 255, 0};

// Needs a player to be present already; the pointer is dereferenced without a test.
ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

/// The integers of a comma list; a piece that is not a number reads 0.
std::vector<int> numbersOf(std::string_view text)
{
    // from_chars leaves its target untouched when it fails, so the 0 set beforehand is what a bad,
    // empty or overflowing piece yields. Digits before a stray character still count: "12a" gives
    // 12. Each piece keeps its position, which addRewards relies on when it reads fields by index.
    std::vector<int> numbers;
    for (const std::string& piece : ZUtility::parseString(text, ',')) {
        int value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        numbers.push_back(value);
    }
    return numbers;
}

// Picture names for one reward; an empty string means that part is not drawn.
struct RewardLook {
    std::string background;
    std::string icon;
};

/// The star-box board's pictures of a reward kind; kind 3 and unknown kinds show none.
RewardLook lookOf(int kind, int id)
{
    switch (kind) {
    case 2: {
        // Kind 2 is the one kind that uses the id: the item's quality picks the box behind it. The
        // other kinds are told apart by the kind alone.
        ui::ItemPictures item = ui::itemPictures(id);
        if (!item.known)
            return {};
        return {ZUtility::itemBoxPicture(item.quality), std::move(item.icon)};
    }
    case 14: return {ui::kCurrencyBox, "pic/emailIcon.plist,ei0001.png"};
    case 8: return {ui::kCurrencyBox, "pic/exploreUI.plist,explBadge.png"};
    default: {
        std::string icon = ui::currencyIcon(kind);
        if (icon.empty())
            return {};
        return {ui::kCurrencyBox, std::move(icon)};
    }
    }
}

}

// --- The bar.

std::array<bool, 3> ZFBQuickProcess::takenBoxes(int state)
{
    std::array<bool, 3> taken{};
    // Goes from the hundreds down, taking each found digit off so that the next division sees only
    // the lower ones. With 101, 101 / 100 is 1, so box 2 is taken and 1 is left; 1 / 10 is 0, so
    // box 1 is not; 1 / 1 is 1, so box 0 is taken.
    for (int k = 2; k >= 0; --k) {
        const int unit = k == 2 ? 100 : k == 1 ? 10 : 1;
        if (state / unit == 1) {
            taken[static_cast<size_t>(k)] = true;
            state -= unit;
        }
    }
    return taken;
}

bool ZFBQuickProcess::reached(int stars, int maximum, int box)
{
    // Multiplies before dividing, so the last box compares against exactly the maximum. With a
    // maximum of 30 the boxes need 10, 20 and 30 stars.
    return static_cast<double>(stars) >= static_cast<double>(maximum) * (box + 1) / 3.0;
}

ZFBQuickProcess* ZFBQuickProcess::create(int chapterId, int stars, int maximum, ZSenderCallback onOpen)
{
    auto* bar = engine::make<ZFBQuickProcess>();
    bar->init(chapterId, stars, maximum, std::move(onOpen));
    return bar;
}

void ZFBQuickProcess::init(int chapterId, int stars, int maximum, ZSenderCallback onOpen)
{
    chapterId_ = chapterId;
    stars_ = stars;
    maximum_ = maximum;
    onOpen_ = std::move(onOpen);
    setName("starBoxes");
    setContentSize(ui::size(kBar));
    // Must follow the star fields it computes from and come before the placeBox calls below, which
    // choose each box's art by its state.
    decode();
    ZSpriteManager::instance()->addPlistFile("pic/fbChoose.plist", false);
    // The bar's own element is its background; the parts inside it stand from its centre.
    if (auto* background = ZSpriteManager::instance()->spriteFromPlistFile("fcQckBg.png")) {
        fb::fitTo(*background, kBar);
        background->setPosition(0, 0);
        addChild(background);
    }
    // A chapter with no maximum shows an empty bar instead of dividing by zero.
    const float fraction = maximum > 0 ? static_cast<float>(stars) / static_cast<float>(maximum) : 0.f;
    if (auto* value = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::FBQuickBattelReward, fraction,
                                                                     ui::size(kValueBar))) {
        ui::place(*value, kValueBar);
        addChild(value, 1);
    }
    ui::addSprite(*this, kStarIcon, "piStar1.png", ui::Fit::Stretch, 2);
    ui::addLabel(*this, kStarText, ui::format("%d/%d", stars, maximum), {.size = 26, .color = kYellow}, 2);
    const float step = ui::point(kNextBoxStar).x - ui::point(kBoxStar).x;
    for (int k = 0; k < 3; ++k) {
        const float dx = step * static_cast<float>(k);
        if (auto* star = ui::addSprite(*this, kBoxStar, "piStar1.png", ui::Fit::Stretch, 2))
            star->setPosition(star->position().x + dx, star->position().y);
        auto* threshold = ui::addLabel(*this, kThreshold, ui::format("%d", maximum / 3 * (k + 1)),
                                       {.size = 22, .anchor = {0, 0.5f}}, 1);
        threshold->setPosition(threshold->position().x + dx, threshold->position().y);
        const engine::Point box = ui::point(kBox) + engine::Point{dx, 0};
        // Kept for later: placeBox puts a replacement node at the same place, and the touch
        // rectangle does not depend on what art is shown.
        places_[static_cast<size_t>(k)] = box;
        rects_[static_cast<size_t>(k)] = engine::Rect::around(box, ui::size(kBox));
        placeBox(k);
    }
}

void ZFBQuickProcess::decode()
{
    // The taken state is read afresh from the player on every call, while the stars stay those
    // given at creation. Taken wins over reached: state 1 with 20 of 30 stars gives box 0 taken,
    // box 1 claimable (20 >= 20) and box 2 locked (20 < 30).
    const std::array<bool, 3> taken = takenBoxes(player().getBigFBStarRewardState(chapterId_));
    for (size_t k = 0; k < 3; ++k)
        states_[k] = taken[k] ? Taken : reached(stars_, maximum_, static_cast<int>(k)) ? Claimable : Locked;
}

void ZFBQuickProcess::placeBox(int box)
{
    const auto k = static_cast<size_t>(box);
    // On a refresh the old node goes first, or the new art would be drawn over it. An armature is
    // detached before its resources are released; boxes_ still holds a reference, so the second
    // removeFromParent works on a live node.
    if (boxes_[k]) {
        if (auto* armature = dynamic_cast<engine::Armature*>(boxes_[k].get()))
            if (auto* sprites = ZSpriteManager::existing()) {
                armature->removeFromParent();
                sprites->removeRoleArmatureRes(kBoxAnimation, true);
            }
        boxes_[k]->removeFromParent();
        boxes_[k] = nullptr;
    }
    engine::Node* node = nullptr;
    // Only a claimable box is animated; the other two states are still pictures.
    if (states_[k] == Claimable) {
        if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kBoxAnimation, 1, engine::kWhite)) {
            armature->animation().play("FBbaoxiang");
            node = armature;
        }
    } else {
        node = ZSpriteManager::instance()->spriteFromPlistFile(states_[k] == Taken ? "fcQckBoxOpen.png"
                                                                                   : "fcQckBoxClose.png");
    }
    // With no art the slot stays null, which the touch code tests for; the box can still be tapped
    // through its rectangle.
    if (!node)
        return;
    node->setPosition(places_[k]);
    node->setName("starBox" + std::to_string(box));
    addChild(node, 3);
    boxes_[k] = node;
}

bool ZFBQuickProcess::getIsReward() const
{
    return std::ranges::find(states_, static_cast<int>(Claimable)) != states_.end();
}

void ZFBQuickProcess::refreshBoxStatus(engine::Node*)
{
    decode();
    for (int k = 0; k < 3; ++k)
        placeBox(k);
    // The red point is updated only for a bar created without an open callback.
    if (onOpen_)
        return;
    // The stage list holding the bar shows its red point while a box waits.
    if (auto* list = dynamic_cast<ZFBChooseUI*>(parent()))
        list->setRedSprState(getIsReward());
}

void ZFBQuickProcess::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZFBQuickProcess::onExit()
{
    unregisterTouch();
    // A board left over a list built anew would claim a box for a bar that is gone, and the new list's touches,
    // registered after it, would come before its own.
    if (auto* board = board_.get())
        board->removeFromParent();
    board_ = nullptr;
    engine::Node::onExit();
}

bool ZFBQuickProcess::onTouchBegan(engine::Touch& touch)
{
    // The rectangles are in the bar's own coordinates, so the touch is converted before the test.
    const engine::Point at = convertToNodeSpace(touch.location);
    for (size_t k = 0; k < rects_.size(); ++k) {
        if (rects_[k].contains(at)) {
            pressed_ = static_cast<int>(k);
            if (boxes_[k])
                boxes_[k]->setColor({166, 166, 166});
            return true;
        }
    }
    return false;
}

void ZFBQuickProcess::onTouchEnded(engine::Touch&)
{
    // The box is chosen when the touch begins; where the finger lifts is not looked at. pressed_
    // is cleared before the board opens, so a second end event finds nothing to do.
    if (pressed_ < 0)
        return;
    const int box = pressed_;
    pressed_ = -1;
    if (boxes_[static_cast<size_t>(box)])
        boxes_[static_cast<size_t>(box)]->setColor(engine::kWhite);
    void (ZFBQuickProcess::*open[])(engine::Node*) = {
        &ZFBQuickProcess::firstBoxCallBack, &ZFBQuickProcess::secondBoxCallBack, &ZFBQuickProcess::thirdBoxCallBack};
    (this->*open[box])(this);
}

void ZFBQuickProcess::onTouchCancelled(engine::Touch& touch)
{
    // A cancelled touch ends like a lifted one: the tint is undone, pressed_ is cleared and the
    // board opens.
    onTouchEnded(touch);
}

void ZFBQuickProcess::firstBoxCallBack(engine::Node*)
{
    openBoard(0);
}
void ZFBQuickProcess::secondBoxCallBack(engine::Node*)
{
    openBoard(1);
}
void ZFBQuickProcess::thirdBoxCallBack(engine::Node*)
{
    openBoard(2);
}

void ZFBQuickProcess::openBoard(int box)
{
    // The callback runs first, before the layer is looked up and the board built.
    if (onOpen_)
        onOpen_(this);
    // The board goes two levels up, beside the bar's parent and not inside it, so removing the bar
    // does not remove the board; onExit does that through board_.
    engine::Node* layer = parent() ? parent()->parent() : nullptr;
    if (!layer)
        return;
    auto* board = ZFBQuickRewardBoardUI::create(chapterId_, box, states_[static_cast<size_t>(box)], this,
                                                {this, &ZFBQuickProcess::refreshBoxStatus}, 0);
    layer->addChild(board, ZFBQuickRewardBoardUI::kMainLayerZ);
    board_ = board;
}

// --- The board.

ZFBQuickRewardBoardUI* ZFBQuickRewardBoardUI::create(int chapterId, int box, int state, ZFBQuickProcess* owner,
                                                     ZSenderCallback refresh, int /*unused*/)
{
    auto* board = engine::make<ZFBQuickRewardBoardUI>();
    board->init(chapterId, box, state, owner, std::move(refresh));
    return board;
}

ZFBQuickRewardBoardUI::~ZFBQuickRewardBoardUI()
{
    // The handler was registered with this board as its target, so it is withdrawn before the
    // board is gone. No manager is needed here: a null one is skipped.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kClaimReplyMsg.id());
}

void ZFBQuickRewardBoardUI::init(int chapterId, int box, int state, ZFBQuickProcess* owner, ZSenderCallback refresh)
{
    chapterId_ = chapterId;
    box_ = box;
    state_ = state;
    owner_ = owner;
    refresh_ = std::move(refresh);
    setName("starBoxBoard");
    ui::place(*this, kBoard);
    auto* utility = ZUtility::instance();
    auto* cover = fb::blackCover({utility->designWidth, utility->designHeight}, 200);
    // Undoes the board's own offset, so the cover starts at the parent's origin wherever the board
    // is placed.
    cover->setPosition(engine::Point{} - position());
    addChild(cover);
    ZSpriteManager::instance()->addPlistFile("pic/fbChoose.plist", false);
    if (auto* background = ZSpriteManager::instance()->spriteFromPlistFile("fcQckRewardBg.png"))
        addChild(background, 1);
    const auto* chapter =
        ZStaticTableManager::instance()->getRecord<ZfbMapPointTable>(static_cast<unsigned>(chapterId));
    // An unknown chapter or a box without a reward entry gives a board with no rewards, still with
    // its buttons.
    if (chapter && box >= 0 && static_cast<size_t>(box) < chapter->starBoxRewards.size())
        addRewards(chapter->starBoxRewards[static_cast<size_t>(box)]);
    auto* close = ZButton::create(ui::point(kClose), ui::size(kClose),
                                  ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"), nullptr,
                                  {this, &ZFBQuickRewardBoardUI::closeBtnCallFunc}, ui::kScreenPriority);
    close->setName("close");
    addChild(close, 3);
    auto* sprites = ZSpriteManager::instance();
    // A locked box has the same caption as a claimable one; only the button's enabled state
    // differs.
    const char* caption = state == ZFBQuickProcess::Taken ? "pbButtonText99.png" : "pbButtonText39.png";
    claim_ = ZButton::create(ui::point(kClaim), ui::size(kClaim), sprites->spriteFromPlistFile("pbButtonBg27.png"),
                             sprites->spriteFromPlistFile(caption), {this, &ZFBQuickRewardBoardUI::buttonCallBackFuc},
                             ui::kScreenPriority);
    claim_->setName("claim");
    addChild(claim_, 3);
    // Comes after claim_ is made, because setButtonStatus passes the state on to the button only
    // if there is one.
    setButtonStatus(state == ZFBQuickProcess::Claimable);
}

void ZFBQuickRewardBoardUI::addRewards(const std::string& rewards)
{
    const float step = ui::point(kNextRewardIcon).x - ui::point(kRewardIcon).x;
    const std::vector<std::string> list = ZUtility::parseString(rewards, ';');
    for (size_t i = 0; i < list.size(); ++i) {
        const std::vector<int> fields = numbersOf(list[i]);
        // A reward needs its kind, id and amount; a shorter one is left out, and kind 0 draws nothing. Either keeps
        // its place in the row.
        if (fields.size() < 3 || fields[0] == 0)
            continue;
        // The offset uses the index in the full list: in "2,5,10;0,0,0;14,0,3" the third entry is
        // drawn two steps along, with a gap where the second would be.
        const engine::Point dx{step * static_cast<float>(i), 0};
        auto* slot = engine::Node::create();
        slot->setPosition(ui::point(kRewardIcon) + dx);
        addChild(slot, 2);
        const RewardLook look = lookOf(fields[0], fields[1]);
        if (!look.background.empty())
            if (auto* bg = ui::addSprite(*slot, kRewardIcon, look.background)) {
                fb::fitTo(*bg, kRewardBg);
                bg->setPosition(0, 0);
            }
        if (!look.icon.empty())
            if (auto* icon = ui::addSprite(*slot, kRewardIcon, look.icon, ui::Fit::Natural, 1)) {
                fb::fitTo(*icon, kRewardPicture);
                icon->setPosition(0, 0);
            }
        const engine::Point amountAt = ui::point(kRewardAmount) + dx;
        if (auto* numberBg = ui::addSprite(*this, kRewardAmount, "pic/emailView.plist,evNumberBg.png")) {
            fb::fitTo(*numberBg, kRewardNumberBg);
            numberBg->setPosition(amountAt);
        }
        auto* amount = ui::addLabel(*this, kRewardAmount, ui::format("x%d", fields[2]), {.size = 22}, 3);
        amount->setPosition(amountAt);
    }
}

void ZFBQuickRewardBoardUI::onEnter()
{
    // Before the buttons enter: at the same priority the later registered is asked first.
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kClaimReplyMsg.id(), this, &ZFBQuickRewardBoardUI::getRewardServerMsgFunc);
}

void ZFBQuickRewardBoardUI::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZFBQuickRewardBoardUI::onTouchBegan(engine::Touch&)
{
    // Takes a touch anywhere, with no test against the board's bounds, so one that misses the
    // buttons ends here.
    return true;
}

void ZFBQuickRewardBoardUI::setButtonStatus(bool enabled)
{
    enabled_ = enabled;
    if (claim_)
        claim_->setIsCanClick(enabled);
}

void ZFBQuickRewardBoardUI::buttonCallBackFuc(engine::Node*)
{
    // Tests the flag again on its own, so a claim is sent only while the board is enabled,
    // whatever the button lets through.
    if (enabled_)
        sendGetRewardCmd();
}

void ZFBQuickRewardBoardUI::sendGetRewardCmd()
{
    // Every wait opened here is closed at the top of getRewardServerMsgFunc, for refused claims
    // too.
    ZWaitUI::openWait();
    // The argument types set the width of the fields sent, 32 bits for the chapter and 16 for the
    // box, so the casts are part of the message layout.
    net::send(kClaimMsg, int32_t{chapterId_}, static_cast<int16_t>(box_));
}

void ZFBQuickRewardBoardUI::S_getRewardServerMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* board = dynamic_cast<ZFBQuickRewardBoardUI*>(target))
        board->getRewardServerMsgFunc(reply);
}

void ZFBQuickRewardBoardUI::getRewardServerMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // A refusal leaves the board open and its button enabled, and the bar is not refreshed.
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    // Removal from the parent may drop the last other reference; this one keeps the board alive
    // until the function returns.
    const engine::Ref<engine::Node> keep(this);
    refresh_(this);
    removeFromParent();
}

void ZFBQuickRewardBoardUI::closeBtnCallFunc(engine::Node*)
{
    // Called from a button that is the board's own child, so the board has to outlive its removal
    // here as well.
    const engine::Ref<engine::Node> keep(this);
    removeFromParent();
}
