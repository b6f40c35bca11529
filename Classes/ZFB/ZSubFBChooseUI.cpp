/*
 * Shows the stages of a special dungeon group as a scrolling list and leads from a row to the
 * battle or to a sweep. The screen keeps the stage list as text; createInit1 parses it and makes
 * one row for each stage found in the table. A tapped row checks tries, level and stamina, then
 * asks the screen to play the list's exit, and the next screen opens after the darkening effect.
 * The back button takes the same path. The screen's leaving flag is shared by these paths, so only
 * the first one to start is carried out.
 */
#include "ZFB/ZSubFBChooseUI.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBInviteFriend.h"
#include "ZFB/ZFBSweepingUI.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <array>

namespace {

constexpr ElementId kBackground{140018};
constexpr ElementId kBack{147002};
constexpr ElementId kPage{140001};
constexpr ElementId kRow{140002};
constexpr ElementId kRowBg{139003};
constexpr ElementId kRowState{139004};
constexpr ElementId kRowStar{139005};
constexpr ElementId kRowStaminaIcon{139006};
constexpr ElementId kRowStamina{139007};
constexpr ElementId kRowTriesIcon{139008};
constexpr ElementId kRowTries{139009};
constexpr ElementId kRowName{139010};
constexpr ElementId kRowLevel{139013};
constexpr ElementId kRowSpacer{139015};
constexpr ElementId kRowSweep{139017};
constexpr engine::Color kRed{255, 0, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Gives 0 without a main scene, a group for which titleOf has no title.
int dungeonTab()
{
    auto* main = ZMainScene::getMainScene();
    return main ? main->fbTypeIndex : 0;
}

/// The title of the dungeon group the activity list opened: trials and challenges; none for another group.
std::string_view titleOf(int group)
{
    switch (group) {
    case 17: return "aulShilianText.png";
    case 18: return "alDekaronText.png";
    default: return {};
    }
}

}

// --- A stage row.

ZSubFBChooseItem* ZSubFBChooseItem::create(const ZFbPointTable& stage, ZSubFBChooseUI* screen, bool lastRow)
{
    auto* row = engine::make<ZSubFBChooseItem>();
    row->init(stage, screen, lastRow);
    return row;
}

// Copies what the row needs out of the stage record and the player, so the click handlers work
// with values as they were when the list was built. Stamina and level for sweeping are read afresh
// at the click.
void ZSubFBChooseItem::init(const ZFbPointTable& stage, ZSubFBChooseUI* screen, bool lastRow)
{
    stageId_ = stage.id;
    screen_ = screen;
    state_ = player().getFBPointState(stage.id);
    staminaCost_ = stage.staminaCost;
    tries_ = stage.dailyAttempts;
    attacks_ = player().getFBAttackNum(stage.id);
    sweepSeveral_ = stage.sweepTimes;
    name_ = stage.name;
    // A stage without a level list asks for none.
    requiredLevel_ = stage.list2.empty() ? 0 : stage.list2.front();
    playable_ = player().level >= requiredLevel_;
    setContentSize(ui::size(kRow));
    setName("subStage" + std::to_string(stageId_));
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/fbChoose.plist", "pic/heroListShow.plist", "pic/heroUI.plist",
                              "pic/equipSkillInf.plist", "pic/activityList.plist"})
        sprites->addPlistFile(sheet, false);
    fb::addFitted(*this, kRowBg, "fcFBChoose4.png");
    fb::addFitted(*this, kRowState, playable_ ? "alFbStart.png" : "alFBNoStart.png", 1);
    // A required level of 0 means no limit, so the label is left out. Otherwise it turns red while
    // the player is below the level.
    if (requiredLevel_ > 0)
        ui::addLabel(*this, kRowLevel, ui::textf("kaiqidengji", requiredLevel_),
                     {.size = 24, .color = playable_ ? engine::kWhite : kRed, .anchor = {0, 0.5f}}, 2);
    // The picture hangs on the last row rather than on the screen, so it scrolls along with the
    // list.
    if (lastRow && !screen->picture().empty())
        if (auto* picture = sprites->spriteFromPlistFile(screen->picture())) {
            // Positions count from the row's centre. With a row 100 high, a spacer of 20 and a
            // picture 200 high, below is -70 and the picture's centre -170, so its top edge sits
            // 20 under the row.
            const float below = -ui::size(kRow).height / 2 - ui::size(kRowSpacer).height;
            picture->setPosition(0, below - picture->contentSize().height / 2);
            picture->setName("subDungeonPicture");
            addChild(picture, 1);
        }
    fb::addFitted(*this, kRowStaminaIcon, "hpPng.png", 1);
    ui::addLabel(*this, kRowStamina, ui::format("%d", staminaCost_), {.size = 22, .anchor = {0, 0.5f}}, 2);
    if (stage.kind >= 4 && stage.kind <= 6)
        fb::addFitted(*this, kRowTriesIcon, "fcBattleIcon.png", 1);
    ui::addLabel(*this, kRowTries, ui::format("%d/%d", triesLeft(), tries_),
                 {.size = 22, .color = triesLeft() < 1 ? kRed : engine::kWhite, .anchor = {0, 0.5f}}, 2);
    const engine::Point first = ui::point(kRowStar);
    const float step = ui::size(kRowStar).width;
    for (int i = 1; i <= 3; ++i)
        if (auto* star = fb::addFitted(*this, kRowStar, state_ >= i ? "piStar1.png" : "piStar2.png", 1))
            star->setPosition(first.x + step * static_cast<float>(i - 1), first.y);
    auto* name = ui::addLabel(*this, kRowName, name_, {.size = 28, .anchor = {0, 0.5f}}, 2);
    // The label is anchored at its left edge, while the layout point is the centre of the name's
    // box. Taking off half the width moves the start to the box's left side: centre 300 and width
    // 200 give 200.
    name->setPosition(ui::point(kRowName).x - ui::size(kRowName).width / 2, ui::point(kRowName).y);
    // Only a stage won with three stars gets the sweep button. With no tries left the button is
    // still shown but cannot be pressed.
    if (state_ == 3) {
        auto* sweep = ui::addButton(*this, kRowSweep, ButtonType::Sweep, {this, &ZSubFBChooseItem::quickBtnCallBack},
                                    ui::kDialogPriority, 6);
        sweep->setName("subSweep" + std::to_string(stageId_));
        if (triesLeft() == 0)
            sweep->setIsCanClick(false);
    }
}

// Covers the row while it is pressed. The check keeps a repeated call from stacking a second cover
// that OnClickAfter would not know about.
void ZSubFBChooseItem::OnClickBefore(const engine::Touch&)
{
    if (pressCover_)
        return;
    pressCover_ = fb::blackCover(contentSize(), 125);
    addChild(pressCover_, 10);
}

void ZSubFBChooseItem::OnClickAfter()
{
    if (pressCover_)
        pressCover_->removeFromParent();
    pressCover_ = nullptr;
}

void ZSubFBChooseItem::OnClick()
{
    ZSubFBChooseUI* screen = screen_.get();
    // A row that cannot be clicked, a missing screen or a list already on its way out all end the
    // click silently.
    if (!isCanClick() || !screen || screen->leaving())
        return;
    // The checks run from tries to level to stamina, and the first to fail is the only one
    // reported. Nothing has been changed by then, so the list stays usable.
    if (triesLeft() == 0) {
        fb::redToast(ui::text("fubencishuyiman"));
        fb::playFail();
        return;
    }
    if (!playable_) {
        fb::redToast(ui::text("dengjibuzushifenweixian"));
        fb::playFail();
        return;
    }
    // Stamina equal to the cost is enough: 12 against a cost of 12 passes. The prompt receives
    // this list's back data, so that leaving through it can lead back here.
    if (player().stamina < staminaCost_) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Stamina, {})) {
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::SubDungeons);
            buy->backParams = screen->backParams();
        }
        fb::playFail();
        return;
    }
    fb::playClick();
    // From here the click continues in callbacks: the list's exit calls onClickListExitEffect, and
    // the darkening it starts calls onClickEffect.
    screen->playCurListExitEffect({this, &ZSubFBChooseItem::onClickListExitEffect});
}

void ZSubFBChooseItem::onClickListExitEffect(engine::Node*)
{
    ZScreenDarkened::show({this, &ZSubFBChooseItem::onClickEffect});
}

// Runs once the screen is dark. It stores the stage and the way back before opening anything, then
// offers the friend choice if the player has battle friends, or goes straight to the start screen.
void ZSubFBChooseItem::onClickEffect(engine::Node*)
{
    ZSubFBChooseUI* screen = screen_.get();
    if (!screen)
        return;
    // The list goes with the screen change: what the next screen needs is copied first.
    const int stage = stageId_;
    const int battleType = screen->battleType;
    const std::vector<std::string> back = screen->backParams();
    const engine::Ref<engine::Node> keep(this);
    ZBattleManager::instance()->fbMapId = stage;
    ZUtility::instance()->addUiBackInfo({ZUtility::EZU_BackType::SubDungeons, back});
    auto* players = ZPlayerManager::instance();
    if (!players->player->battleFriends.empty()) {
        auto* invite = ZFBInviteFriend::create(stage, battleType);
        invite->createInitAll();
        ui::openFullScreen(invite);
        return;
    }
    // The start screen sends this id with its request, so it is cleared here; otherwise a friend
    // chosen for an earlier battle would go along.
    players->battleFriendId = 0;
    // create returns null only for a stage without a table row, and this list row was itself made
    // from one.
    ui::openFullScreen(ZStartBattleUI::create(stage, battleType));
}

void ZSubFBChooseItem::quickBtnCallBack(engine::Node*)
{
    // The sweep button sits above the list's own touches, so a row scrolled out of view must refuse it here.
    ZSubFBChooseUI* screen = screen_.get();
    if (!isCanClick() || !screen || screen->leaving())
        return;
    // The VIP table is read one row above the level: VIP 0 uses row 1. A missing row counts as no
    // right to sweep.
    auto* vip = ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(player().vipLevel + 1));
    if (!vip || vip->sweep == 0) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::VipTooLow, static_cast<int32_t>(ZUtility::EZU_BackType::SubDungeons),
                                  screen->backParams(), {}, ZFBSweepingUI::kListZ);
        return;
    }
    // The player's level has its own gate, checked after the VIP one. As there, a missing row
    // refuses the sweep.
    const auto* level = ZStaticTableManager::instance()->getRecord<ZPlayerTable>(static_cast<unsigned>(player().level));
    if (!level || level->sweepOpen == 0) {
        fb::redToast(ui::text("saodanggongnengshijikaiqi"));
        return;
    }
    // A special stage sweeps as many times at once as it has tries left; a negative count is not offered.
    const int several = std::max(triesLeft(), 0);
    // create takes the picture in its last parameter; the real stage list and the battle type
    // follow through setSubDungeonList, so the window can rebuild this list when it closes.
    auto* window = ZFBSweepingUI::create(several, stageId_, name_, staminaCost_, screen->picture());
    window->sweepSeveral = sweepSeveral_;
    window->limited = true;
    window->triesLeft = triesLeft();
    window->setSubDungeonList(screen->stageList(), screen->battleType);
    screen->addChild(window, ZFBSweepingUI::kListZ);
}

// --- The list.

ZSubFBChooseUI* ZSubFBChooseUI::create(const std::string& stages, const std::string& text, const std::string& picture)
{
    auto* screen = engine::make<ZSubFBChooseUI>();
    screen->stages_ = stages;
    screen->text_ = text;
    screen->picture_ = picture;
    screen->setName("subDungeons");
    return screen;
}

// The order is fixed: stages, text, picture, then the battle type as decimal text. The back record
// and the prompts carry these strings, so whoever rebuilds the list depends on that order.
std::vector<std::string> ZSubFBChooseUI::backParams() const
{
    return {stages_, text_, picture_, ui::format("%d", battleType)};
}

void ZSubFBChooseUI::createInitAll()
{
    createInit1();
}

void ZSubFBChooseUI::createInit1()
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet :
         {"pic/fbChoose.plist", "pic/heroListShow.plist", "pic/main.plist", "pic/activityList.plist"})
        sprites->addPlistFile(sheet, false);
    if (auto* background = ZUtility::getFbBg(3)) {
        fb::fitTo(*background, kBackground);
        addChild(background);
    }
    // A group without a title of its own gets no title bar at all, rather than an empty one.
    const std::string_view title = titleOf(dungeonTab());
    if (!title.empty())
        fb::addTitleBar(*this, title, 1);
    fb::addBackButton(*this, kBack, {this, &ZSubFBChooseUI::leftUpCallBack}, 1);

    std::vector<int> ids;
    // Empty pieces are dropped, so doubled or trailing commas do no harm: "101,,102," gives 101
    // and 102.
    for (const std::string& piece : ZUtility::parseString(stages_, ','))
        if (!piece.empty())
            ids.push_back(static_cast<int>(ZUtility::strToUi64(piece)));
    rows_.clear();
    auto* tables = ZStaticTableManager::instance();
    // Ids without a table row are passed over, so rows_ may be shorter than ids.
    for (size_t i = 0; i < ids.size(); ++i)
        if (const auto* stage = tables->getRecord<ZFbPointTable>(static_cast<unsigned>(ids[i])))
            rows_.emplace_back(ZSubFBChooseItem::create(*stage, this, i + 1 == ids.size()));
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    ui::place(*page_, kPage);
    // The page takes plain item pointers, so the rows are copied into a list of that type in their
    // order on screen.
    std::vector<ZScrollItem*> items(rows_.begin(), rows_.end());
    page_->addItemList(items);
    float room = ui::size(kRowSpacer).height;
    if (auto* picture = sprites->spriteFromPlistFile("alAnYingDesc.png"))
        room += picture->contentSize().height;
    page_->setMaxHight(room);
    addChild(page_);
    if (enterEffect)
        page_->playOnEnterEffect({this, &ZSubFBChooseUI::playListEnterEffect1});
}

// The single way out of the list. The first call sets leaving_ and later ones are dropped together
// with their callback, so a tap on a row and one on back cannot both run. Before createInit1 has
// made the page, it does nothing.
void ZSubFBChooseUI::playCurListExitEffect(engine::Callback<engine::Node*> done)
{
    if (leaving_ || !page_)
        return;
    leaving_ = true;
    page_->playOnExitEffect(std::move(done));
}

// Going back takes the same three stages as a row click: the list slides out, the screen darkens,
// and only then does leftUpEffectCallBack jump.
void ZSubFBChooseUI::leftUpCallBack(engine::Node*)
{
    playCurListExitEffect({this, &ZSubFBChooseUI::leftUpListEffectCallBack});
}

void ZSubFBChooseUI::leftUpListEffectCallBack(engine::Node*)
{
    ZScreenDarkened::show({this, &ZSubFBChooseUI::leftUpEffectCallBack});
}

void ZSubFBChooseUI::leftUpEffectCallBack(engine::Node*)
{
    // Holds the screen while the jump replaces it, since the jump may drop the last other
    // reference.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
}

void ZSubFBChooseUI::playListEnterEffect1(engine::Node*) {}
