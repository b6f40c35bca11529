/*
 * Builds the list of players who can join a battle and carries the choice to the battle start
 * screen. Rows are made from the player's fixed or offered friends, sorted, and slid in on a
 * scroll page. Choosing, skipping and going back share one path: the list slides out, the screen
 * darkens, and only then does the screen change. The choice travels through fields of the player
 * manager, written just before the start screen opens. A press on a hero's picture instead asks
 * the server for that hero, and the reply opens the detail screen.
 */
#include "ZFB/ZFBInviteFriend.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBLinks.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <memory>

namespace {

constexpr ElementId kPage{140001};
constexpr ElementId kRow{140002};
constexpr ElementId kRowBg{140003};
constexpr ElementId kHeroBox{140004};
constexpr ElementId kHeroIcon{140005};
constexpr ElementId kStars{140006};
constexpr ElementId kName{140007};
constexpr ElementId kNameBg{140008};
constexpr ElementId kLevel{140009};
constexpr ElementId kKindMark{140010};
constexpr ElementId kLeaderMark{140011};
constexpr ElementId kLeaderSkill{140012};
constexpr ElementId kMoneyIcon{140013};
constexpr ElementId kPrice{140014};
constexpr ElementId kBack{140015};
constexpr ElementId kToggle{140016};
constexpr ElementId kToggleText{140017};
constexpr ElementId kBackground{140018};
constexpr ElementId kHeroLevel{140019};
constexpr ElementId kSkip{140020};
constexpr ElementId kBand{140021};
constexpr ZNetMsg kHeroMsg{6, 3};
constexpr ZNetMsg kHeroReplyMsg{6, 4};
constexpr engine::Color kYellow{255, 255, 0};
// Neighbouring stars share this much width, so each star starts its width minus 8 after the one
// before.
constexpr int kStarOverlap = 8;

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

int dungeonTab()
{
    // Without a main layer the normal tab, 0, is assumed.
    auto* main = ZMainScene::getMainScene();
    return main ? main->fbTypeIndex : 0;
}

ZFBInviteFriend* screenOf(engine::Node* row)
{
    // The screen sits three parents above a row, past the page's container and the page. A row
    // that is not on a page yields null, so callers must check the result.
    engine::Node* node = row;
    for (int up = 0; up < 3 && node; ++up)
        node = node->parent();
    return dynamic_cast<ZFBInviteFriend*>(node);
}

/// Friends before adventurers; within a kind the dearer first. Prices compare by their low 32 bits, as the server's
/// older clients did.
bool before(const ZFBInviteFriItem& a, const ZFBInviteFriItem& b)
{
    // The lower kind number comes first, and kind 0 is the friends.
    if (a.kind() != b.kind())
        return a.kind() < b.kind();
    // Equal prices give false in both directions, as a sort needs. A price of 4294967301, which is
    // 2^32 + 5, compares as 5.
    return static_cast<int32_t>(a.price()) > static_cast<int32_t>(b.price());
}

/// Opens the battle start screen in place of the current screen.
void openStartScreen(int stage, int battleType)
{
    ui::openFullScreen(ZStartBattleUI::create(stage, battleType));
}

}

// --- Rows.

ZFBInviteFriItem* ZFBInviteFriItem::create(const SPBattleFriendInfo& info, int stageId, int battleType)
{
    auto* row = engine::make<ZFBInviteFriItem>();
    row->init(info, stageId, battleType);
    return row;
}

void ZFBInviteFriItem::init(const SPBattleFriendInfo& info, int stageId, int battleType)
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/inviteFriends.plist", "pic/heroCenter.plist", "pic/heroUI.plist"})
        sprites->addPlistFile(sheet, false);
    // These fields are copied before build, which draws from them. The sort and the click handling
    // read them later as well.
    kind_ = info.kind;
    price_ = info.price;
    brief_ = info.brief;
    stageId_ = stageId;
    battleType_ = battleType;
    setContentSize(ui::size(kRow));
    // The same rectangle serves the hit test of a press and the cover drawn over the picture.
    heroRect_ = engine::Rect::around(ui::point(kHeroIcon), ui::size(kHeroIcon));
    setName("friend" + std::to_string(brief_.playerId));
    // A row without a player stays blank, and OnClick ignores it.
    if (brief_.playerId != 0)
        build();
}

void ZFBInviteFriItem::build()
{
    fb::addFitted(*this, kRowBg, "piItemBg.png");
    auto* tables = ZStaticTableManager::instance();
    const auto* hero = tables->getRecord<ZHeroTable>(static_cast<unsigned>(brief_.heroCode));
    // With no table record for the hero code, the picture, its boxes and the leader skill are left
    // out; the rest of the row is still drawn.
    if (hero) {
        const int grade = brief_.heroGrade;
        fb::addFitted(*this, kHeroBox, ZUtility::heroInSideBoxPicture(grade), 1);
        // The server sends the grade; a grade past the hero's head pictures shows the last one.
        if (!hero->headIcons.empty()) {
            // The grade is held between 0 and the last picture: with five pictures, grade 7 uses
            // index 4 and grade -1 uses index 0.
            const size_t head = std::min<size_t>(static_cast<size_t>(std::max(grade, 0)), hero->headIcons.size() - 1);
            fb::addFitted(*this, kHeroIcon, hero->headIcons[head], 2);
        }
        fb::addFitted(*this, kHeroBox, ZUtility::heroOutSideBoxPicture(grade), 3);
    }
    // The stored star count starts at zero, so 0 draws one star and 2 draws three. A negative
    // count also draws one.
    const int stars = std::max(0, static_cast<int>(brief_.heroStars)) + 1;
    const float w = ui::size(kStars).width;
    const engine::Point at = ui::point(kStars);
    // The row's left edge comes from the star count, and each star is then set by its centre. With
    // a width of 40 the step is 32, so the centres lie 20, 52 and 84 to the right of that edge.
    const float left = ZStarUI::rowLeft(at.x, stars, w, kStarOverlap);
    for (int i = 0; i < stars; ++i)
        if (auto* star = fb::addFitted(*this, kStars, "piStar1.png", 4))
            star->setPosition(left + w / 2 + static_cast<float>(i) * (w - kStarOverlap), at.y);
    fb::addFitted(*this, kHeroLevel, "hcLvBg.png", 4);
    ui::addLabel(*this, kHeroLevel, ui::format("%d", brief_.heroLevel), {.size = 20, .color = kYellow}, 5);
    fb::addFitted(*this, kNameBg, "piNameBg.png", 1);
    ui::addLabel(*this, kName, brief_.name,
                 {.size = 24, .color = ZUtility::getColorFromVipLevel(brief_.vipLevel), .anchor = {0, 0.5f}}, 2);
    ui::addLabel(*this, kLevel, ui::format("Lv.%d", brief_.level), {.size = 24, .color = kYellow, .anchor = {0, 0.5f}},
                 2);
    // A kind other than 0 or 1 gets no mark.
    if (kind_ == 0)
        ui::addLabel(*this, kKindMark, ui::text("haoyou"), {.size = 22, .color = {255, 252, 0}, .anchor = {0, 0.5f}});
    else if (kind_ == 1)
        ui::addLabel(*this, kKindMark, ui::text("maoxianzhe"), {.size = 22, .color = {0, 255, 0}, .anchor = {0, 0.5f}});
    if (hero) {
        fb::addFitted(*this, kLeaderMark, "ifLeaderSkill.png", 1);
        if (const auto* skill = tables->getRecord<ZSkillTable>(static_cast<unsigned>(hero->leaderSkillId)))
            ui::addLabel(*this, kLeaderSkill, skill->name,
                         {.size = 22, .color = ZUtility::getSkillColorValue(brief_.leaderSkillLevel)});
    }
    fb::addFitted(*this, kMoneyIcon, "piMoney.png", 1);
    // The full 64-bit price is shown here, although the sort compares only its low half.
    ui::addLabel(*this, kPrice, ui::format("%lld", static_cast<long long>(price_)),
                 {.size = 22, .color = kYellow, .anchor = {0, 0.5f}});
}

void ZFBInviteFriItem::OnClickBefore(const engine::Touch& touch)
{
    const engine::Point inRow = convertToNodeSpace(touch.location);
    // Remembered until OnClick, which has no touch of its own and must know whether the picture or
    // the rest of the row was pressed.
    heroPressed_ = heroRect_.contains(inRow);
    engine::Ref<engine::Sprite>& cover = heroPressed_ ? heroCover_ : rowCover_;
    // A cover that is still there is kept, so repeated presses do not stack covers and darken the
    // row further.
    if (cover)
        return;
    cover = fb::blackCover(heroPressed_ ? heroRect_.size : contentSize(), 125);
    if (heroPressed_)
        cover->setPosition(heroRect_.center());
    addChild(cover, 20);
}

void ZFBInviteFriItem::OnClickAfter()
{
    // Both covers are cleared whichever part was pressed, and the references are dropped so that
    // the next press makes a new one.
    for (auto* cover : {&rowCover_, &heroCover_}) {
        if (*cover)
            (*cover)->removeFromParent();
        *cover = nullptr;
    }
}

void ZFBInviteFriItem::OnClick()
{
    if (!isCanClick() || brief_.playerId == 0)
        return;
    ZFBInviteFriend* screen = screenOf(this);
    // Once the list is leaving, for whatever reason, further presses on rows do nothing.
    if (!screen || screen->exiting())
        return;
    bool choose = false;
    const int open = fb::guideOpenStep();
    // These are the steps that listEntered opens. While one is open, a press on the hero's picture
    // also counts as choosing the row, so that the guide can go on.
    if (open == 22 || open == 50) {
        fb::guideCloseCurStep();
        choose = true;
    }
    // A price equal to the player's gold is enough. The gold is only compared here, not taken.
    if (player().gold < price_) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
            // The prompt is given this screen's type, stage and battle type, the same values that
            // the back record carries, as a way back to this choice.
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::InviteFriend);
            buy->backParams = {std::to_string(stageId_), std::to_string(battleType_)};
        }
        return;
    }
    if (heroPressed_ && !choose) {
        const int guide = fb::guideLastStep();
        // From step 0 up to and including 71 the hero detail stays shut, and the press ends here.
        if (guide >= 0 && guide <= 71)
            return;
        // The wait window stays up until heroInfoMsgFunc receives the reply and closes it.
        ZWaitUI::openWait();
        net::send(kHeroMsg, int64_t{brief_.playerId}, int64_t{brief_.heroId});
        return;
    }
    fb::playClick();
    screen->playCurListExitEffect({this, &ZFBInviteFriItem::onClickListExitEffect});
}

void ZFBInviteFriItem::onClickListExitEffect(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBInviteFriItem::onClickEffect});
}

void ZFBInviteFriItem::onClickEffect(engine::Node*)
{
    const int stage = stageId_;
    const int battleType = battleType_;
    // Opening the start screen takes this screen and its rows away. The reference keeps the row
    // alive until the method returns, and the stage and battle type are copied beforehand.
    const engine::Ref<engine::Node> keep(this);
    // Looked up while the row is still in the tree; after the screen change its parents could no
    // longer be relied on.
    ZFBInviteFriend* screen = screenOf(this);
    auto* players = ZPlayerManager::instance();
    // Only logged: the choice goes ahead, since the player id is what is handed on.
    if (brief_.heroCode == 0)
        engine::log("hero is null");
    players->battleFriendId = brief_.playerId;
    // The toggle is read now, at the moment of leaving, so its last position counts. Without a
    // screen the answer is no.
    players->addBattleFriendAsFriend = screen && screen->getBtnState();
    players->battleFriendChosen = true;
    // The battle type goes with the record, so that a special dungeon comes back under its own rules.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::InviteFriend, stage, battleType));
    openStartScreen(stage, battleType);
}

// --- The screen.

ZFBInviteFriend* ZFBInviteFriend::create(int stageId, int battleType)
{
    auto* screen = engine::make<ZFBInviteFriend>();
    screen->init(stageId, battleType);
    return screen;
}

void ZFBInviteFriend::init(int stageId, int battleType)
{
    stageId_ = stageId;
    battleType_ = battleType;
    setName("inviteFriend");
    // Registered for the whole life of the screen and removed in the destructor, so that a late
    // reply does not reach a destroyed screen.
    ZNetManager::instance()->addNetMsgFunc(kHeroReplyMsg.id(), this, &ZFBInviteFriend::heroInfoMsgFunc);
}

ZFBInviteFriend::~ZFBInviteFriend()
{
    // The net manager may already be gone when the game shuts down; asking for the existing one
    // avoids creating it again.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kHeroReplyMsg.id());
}

void ZFBInviteFriend::createInit1()
{
    ZSpriteManager::instance()->addPlistFile("pic/inviteFriends.plist", false);
    // The background follows the dungeon tab last opened on the chapter map, and the screen works
    // without one.
    if (auto* background = ZUtility::getFbBg(dungeonTab())) {
        fb::fitTo(*background, kBackground);
        addChild(background);
    }
    fb::addTitleBar(*this, "ifInviteText.png", 1);
    fb::addBackButton(*this, kBack, {this, &ZFBInviteFriend::leftUpCallBack}, 1);
}

void ZFBInviteFriend::createInit2()
{
    rows_.clear();
    auto& p = player();
    const int guide = fb::guideLastStep();
    // Below step 71 the rows come from the fixed list, from 71 on from the server's offers. With
    // three fixed entries, step 30 shows all three and step 50 the last two.
    if (guide < 71) {
        // Until step 49 the whole fixed list; then without its first entry (an empty list stays empty).
        const size_t first = guide >= 49 && !p.fixedFriends.empty() ? 1 : 0;
        for (size_t i = first; i < p.fixedFriends.size(); ++i)
            rows_.push_back(ZFBInviteFriItem::create(p.fixedFriends[i], stageId_, battleType_));
    } else {
        for (const auto& [id, info] : p.battleFriends)
            if (info.brief.heroCode != 0)
                rows_.push_back(ZFBInviteFriItem::create(info, stageId_, battleType_));
    }
    // Ties keep their source order. Kind and price pairs (1, 500), (0, 200), (0, 900) end up as
    // (0, 900), (0, 200), (1, 500).
    std::ranges::stable_sort(rows_, [](const auto& a, const auto& b) { return before(*a, *b); });
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    ui::place(*page_, kPage);
    // The page takes plain pointers, while rows_ holds the references on this screen's side.
    std::vector<ZScrollItem*> items(rows_.begin(), rows_.end());
    page_->addItemList(items);
    addChild(page_);
    // The guide step waits for the end of the slide, when the rows stand where it points.
    page_->playOnEnterEffect({this, &ZFBInviteFriend::listEntered});
}

void ZFBInviteFriend::listEntered(engine::Node*)
{
    const int guide = fb::guideLastStep();
    if (guide == 21)
        fb::guideShowStep(22);
    else if (guide == 49)
        fb::guideShowStep(50);
}

void ZFBInviteFriend::createInit3()
{
    ZSpriteManager::instance()->addPlistFile("pic/inviteFriends.plist", false);
    auto* band = fb::blackCover(ui::size(kBand), 200);
    ui::place(*band, kBand);
    addChild(band);
    auto* sprites = ZSpriteManager::instance();
    auto* toggle =
        ZButton::create(ui::point(kToggle), ui::size(kToggle), sprites->spriteFromPlistFile("piSelectBg.png"), nullptr,
                        {this, &ZFBInviteFriend::automaticAddFri}, ui::kScreenPriority);
    toggle->setName("addFriendToggle");
    addChild(toggle, 1);
    // The mark's visibility is itself the toggle's state; there is no separate flag.
    checkMark_ = fb::addFitted(*this, kToggle, "piSelectPng.png", 2);
    fb::addFitted(*this, kToggleText, "ifAddFriend.png", 1);
    auto* skip = ZButton::create(ui::point(kSkip), ui::size(kSkip), sprites->spriteFromPlistFile("ifPassBtn.png"),
                                 nullptr, {this, &ZFBInviteFriend::leapfrogCallBack}, ui::kScreenPriority);
    skip->setName("skip");
    addChild(skip, 1);
}

void ZFBInviteFriend::createInitAll()
{
    // The steps run in drawing order: background and bars, then the list, then the band with the
    // toggle and the skip button.
    createInit1();
    createInit2();
    createInit3();
}

bool ZFBInviteFriend::getBtnState() const
{
    // Before createInit3 there is no mark, and the answer is no.
    return checkMark_ && checkMark_->isVisible();
}

void ZFBInviteFriend::automaticAddFri(engine::Node*)
{
    if (checkMark_)
        checkMark_->setVisible(!checkMark_->isVisible());
}

void ZFBInviteFriend::playCurListExitEffect(engine::Callback<engine::Node*> done)
{
    if (exiting_)
        return;
    // Set before the slide starts and never cleared, so the first of choosing, skipping and going
    // back wins and the callbacks of the others are dropped.
    exiting_ = true;
    if (page_)
        page_->playOnExitEffect(std::move(done));
    else
        done(this);
}

void ZFBInviteFriend::leftUpCallBack(engine::Node*)
{
    playCurListExitEffect({this, &ZFBInviteFriend::backEffect});
}

void ZFBInviteFriend::backEffect(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBInviteFriend::backDark});
}

void ZFBInviteFriend::backDark(engine::Node*)
{
    // Jumping back replaces this screen while its own method is running; the reference holds it
    // until the end.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
}

void ZFBInviteFriend::leapfrogCallBack(engine::Node*)
{
    playCurListExitEffect({this, &ZFBInviteFriend::skipEffect});
}

void ZFBInviteFriend::skipEffect(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBInviteFriend::skipDark});
}

void ZFBInviteFriend::skipDark(engine::Node*)
{
    const int stage = stageId_;
    const int battleType = battleType_;
    const engine::Ref<engine::Node> keep(this);
    auto* players = ZPlayerManager::instance();
    // All three fields are reset, so a friend chosen on an earlier visit does not come along after
    // a skip.
    players->battleFriendId = 0;
    players->addBattleFriendAsFriend = false;
    players->battleFriendChosen = false;
    // The same record as after a choice, so going back from the start screen leads here in both
    // cases.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::InviteFriend, stage, battleType));
    openStartScreen(stage, battleType);
}

void ZFBInviteFriend::S_heroInfoMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target of another type, or none, is ignored.
    if (auto* screen = dynamic_cast<ZFBInviteFriend*>(target))
        screen->heroInfoMsgFunc(reply);
}

void ZFBInviteFriend::heroInfoMsgFunc(ZByteBuffer* reply)
{
    // Closed before the reply is read, so the wait ends even when no hero comes back.
    ZWaitUI::closeWait();
    auto hero = std::make_unique<ZHero>(reply);
    // A hero with id 0 is an empty answer and is dropped. Otherwise the detail screen takes over
    // ownership.
    if (hero->id != 0)
        fblinks::showOtherHero(std::move(hero));
}
