/*
 * Shows a chapter's stages as a scrolling list and leads from a row to battle preparation or
 * sweeping. The four creation steps depend on their order: the first clears the rows, the second
 * builds them and picks the target, the third sorts them and the fourth hands them to the page.
 * Rows reach the screen through their parents and respect its leaving flag, so only one exit runs.
 * Leaving takes a chain of callbacks: list animation, darkening, then the screen change. The stage
 * and chapter strings are kept unparsed because the back records need them.
 */
#include "ZFB/ZFBChooseUI.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZFB/ZFBInviteFriend.h"
#include "ZFB/ZFBQuickProcess.h"
#include "ZFB/ZFBStory.h"
#include "ZFB/ZFBSweepingUI.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/tips/ZNGTaskTip.h"

#include <algorithm>
#include <array>

namespace {

constexpr ElementId kBackground{140018};
constexpr ElementId kBack{147002};
constexpr ElementId kPage{139001};
constexpr ElementId kRow{139002};
constexpr ElementId kRowBg{139003};
constexpr ElementId kRowState{139004};
constexpr ElementId kRowStar{139005};
constexpr ElementId kRowStaminaIcon{139006};
constexpr ElementId kRowStamina{139007};
constexpr ElementId kRowTriesIcon{139008};
constexpr ElementId kRowTries{139009};
constexpr ElementId kRowName{139010};
constexpr ElementId kRowDouble{139011};
constexpr ElementId kRowMarker{139016};
constexpr ElementId kRowSweep{139017};
constexpr ElementId kRedPoint{139018};
constexpr ElementId kBand{139019};
constexpr ElementId kStarBar{214001};
constexpr ZNetMsg kStorySeenMsg{7, 15};
constexpr const char* kMarkerAnimation = "ea/Clicks.ExportJson,70";
constexpr ZNetMsg kBattleStartMsg{4, 1};
constexpr ZNetMsg kBattleStartReplyMsg{4, 2};
constexpr int kEliteDouble = 5;
constexpr int kHeroDouble = 6;
constexpr int kBandOpacity = 200;

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Falls back to tab 0 when there is no main scene.
int dungeonTab()
{
    auto* main = ZMainScene::getMainScene();
    return main ? main->fbTypeIndex : 0;
}

// Climbs exactly three parents, so it depends on the row lying two levels below the page. A
// shorter chain or another kind of node gives null, which callers must check.
ZFBChooseUI* screenOf(engine::Node* row)
{
    engine::Node* node = row;
    for (int up = 0; up < 3 && node; ++up)
        node = node->parent();
    return dynamic_cast<ZFBChooseUI*>(node);
}

/// Daily tries of an elite or hero stage, doubled while that dungeon's double event runs.
int allowedTries(const ZFbPointTable& stage)
{
    // With 3 daily attempts a running event gives 6. Attacks already made are subtracted by the
    // callers, not here.
    const bool doubled = (stage.kind == 2 && player().getActiveIsDouble(kEliteDouble)) ||
                         (stage.kind == 3 && player().getActiveIsDouble(kHeroDouble));
    return doubled ? stage.dailyAttempts * 2 : stage.dailyAttempts;
}

/// The one double-reward mark a row shows: experience, gold, energy or items, the first that runs.
const char* doubleIcon()
{
    // The index is also the event number passed to getActiveIsDouble, so reordering the icons
    // would change which event each one stands for, not just their priority.
    static constexpr std::array<const char*, 4> kIcons = {"fcExpIcon.png", "fcMoneyIcon.png", "piEnergy.png",
                                                          "fcItemIcon.png"};
    for (size_t kind = 0; kind < kIcons.size(); ++kind)
        if (player().getActiveIsDouble(static_cast<int>(kind)))
            return kIcons[kind];
    return nullptr;
}

}

// --- Stage rows.

ZFBChooseItem* ZFBChooseItem::create(const ZFbPointTable& stage, const std::string& stages, const std::string& chapter)
{
    auto* row = engine::make<ZFBChooseItem>();
    row->init(stage, stages, chapter);
    return row;
}

// Only a row that loaded the marker releases its resource, under the same string it was loaded
// with. The manager is looked up with existing() because it may be gone by the time the row is
// destroyed.
ZFBChooseItem::~ZFBChooseItem()
{
    if (selectArmature_)
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kMarkerAnimation, true);
}

void ZFBChooseItem::init(const ZFbPointTable& stage, const std::string& stages, const std::string& chapter)
{
    stageId_ = stage.id;
    // As used here, -1 is a stage that cannot be entered, 0 an open one not yet passed, and 1 to 3
    // the stars earned.
    state_ = player().getFBPointState(stage.id);
    // Kinds count from 1 and the index from 0, so the limited kinds 2 and 3 are tested as 1 and 2
    // in the other methods.
    kindIndex_ = stage.kind - 1;
    staminaCost_ = stage.staminaCost;
    // Other kinds have no daily limit. Their counters are not filled, so each later use of them
    // must check the kind first.
    if (stage.kind == 2 || stage.kind == 3) {
        tries_ = allowedTries(stage);
        attacks_ = player().getFBAttackNum(stage.id);
    }
    sweepSeveral_ = stage.sweepTimes;
    stages_ = stages;
    chapter_ = chapter;
    setContentSize(ui::size(kRow));
    setName("stage" + std::to_string(stageId_));
    // A stage that cannot be entered stays an empty row. The list leaves it out as well.
    if (state_ != -1)
        build(stage);
}

void ZFBChooseItem::build(const ZFbPointTable& stage)
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/fbChoose.plist", "pic/heroUI.plist", "pic/equipSkillInf.plist"})
        sprites->addPlistFile(sheet, false);
    static constexpr std::array<const char*, 3> kBackgrounds = {"fcFBChoose1.png", "fcFBChoose2.png",
                                                                "fcFBChoose3.png"};
    // The kind comes from a table, so the index is checked before it selects a picture.
    if (kindIndex_ >= 0 && kindIndex_ < 3)
        fb::addFitted(*this, kRowBg, kBackgrounds[static_cast<size_t>(kindIndex_)]);
    fb::addFitted(*this, kRowState, state_ == 0 ? "fcFBOpen.png" : "fcFBPass.png");
    // The element describes the first star, and its width is the step to the next. With a width of
    // 30 the stars stand at offsets 0, 30 and 60; state 2 lights the first two.
    const engine::Point first = ui::point(kRowStar);
    const float step = ui::size(kRowStar).width;
    for (int i = 1; i <= 3; ++i)
        if (auto* star = fb::addFitted(*this, kRowStar, state_ >= i ? "piStar1.png" : "piStar2.png"))
            star->setPosition(first.x + step * static_cast<float>(i - 1), first.y);
    fb::addFitted(*this, kRowStaminaIcon, "hpPng.png");
    ui::addLabel(*this, kRowStamina, ui::format("%d", staminaCost_), {.size = 22, .anchor = {0, 0.5f}});
    if (kindIndex_ == 1 || kindIndex_ == 2) {
        fb::addFitted(*this, kRowTriesIcon, "fcBattleIcon.png");
        // With 6 tries and 2 attacks the label reads 4/6. It turns red once fewer than one try is
        // left.
        const int left = tries_ - attacks_;
        ui::addLabel(*this, kRowTries, ui::format("%d/%d", left, tries_),
                     {.size = 22, .color = left < 1 ? engine::Color{255, 0, 0} : engine::kWhite, .anchor = {0, 0.5f}});
    }
    if (const char* icon = doubleIcon()) {
        if (auto* mark = fb::addFitted(*this, kRowDouble, icon)) {
            auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Blue, ui::format("%s%d", "x", 2), 20,
                                                        ZNMNumBase::ENMNBDirection::FromLeft);
            number->setPosition(mark->position().x + ui::size(kRowDouble).width / 2 + 2, mark->position().y);
            addChild(number);
        }
    }
    const engine::Point namePlace = ui::point(kRowName);
    auto* name = ui::addLabel(*this, kRowName, stage.name, {.size = 28, .anchor = {0, 0.5f}});
    // The label is anchored at its left edge, so it moves back by half the element's width to
    // start where the element starts.
    name->setPosition(namePlace.x - ui::size(kRowName).width / 2, namePlace.y);
    // Sweeping needs all three stars. When a limited stage has used up its tries, the button stays
    // visible but cannot be clicked.
    if (state_ == 3) {
        auto* sweep = ui::addButton(*this, kRowSweep, ButtonType::Sweep, {this, &ZFBChooseItem::quickBtnCallBack},
                                    ui::kDialogPriority, 6);
        sweep->setName("sweep" + std::to_string(stageId_));
        if ((kindIndex_ == 1 || kindIndex_ == 2) && attacks_ >= tries_)
            sweep->setIsCanClick(false);
    }
    if (stage.bossWave != 0)
        if (auto* boss = ZSpriteManager::instance()->spriteFromPlistFile("fcBossPoint.png")) {
            // Follows the real width of the name: a name at 100 that is 80 wide and an icon 20
            // wide put the icon's centre at 100 + 80 + 10 + 6 = 196.
            boss->setPosition(name->position().x + name->contentSize().width + boss->contentSize().width / 2 + 6,
                              namePlace.y);
            addChild(boss);
        }
}

void ZFBChooseItem::OnClickBefore(const engine::Touch& /*touch*/)
{
    // A repeated press must not stack a second cover, since only the remembered one is removed.
    if (pressCover_)
        return;
    pressCover_ = fb::blackCover(contentSize(), 125);
    addChild(pressCover_, 10);
}

void ZFBChooseItem::OnClickAfter()
{
    if (pressCover_)
        pressCover_->removeFromParent();
    // Cleared so that the next press can create a new cover.
    pressCover_ = nullptr;
}

// The refusals come first and the guide step is closed only after them, so a refused tap leaves
// the guide where it was. From then on the screen counts as leaving and further taps do nothing.
void ZFBChooseItem::OnClick()
{
    if (!isCanClick() || state_ == -1)
        return;
    ZFBChooseUI* screen = screenOf(this);
    if (!screen || screen->leaving())
        return;
    if ((kindIndex_ == 1 || kindIndex_ == 2) && tries_ - attacks_ < 1) {
        fb::redToast(ui::text("fubencishuyiman"));
        fb::playFail();
        return;
    }
    if (player().stamina < staminaCost_) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Stamina, {})) {
            // The prompt is given the list's own strings, which identify the list to come back to.
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::StageList);
            buy->backParams = {stages_, chapter_};
        }
        fb::playFail();
        return;
    }
    // These are the two steps that playListEnterEffect1 opens, and tapping a row completes them.
    const int open = fb::guideOpenStep();
    if (open == 21 || open == 49)
        fb::guideCloseCurStep();
    fb::playClick();
    screen->playExitListEffect({this, &ZFBChooseItem::onClickListExitEffect});
}

// Runs when the list's exit animation is done, so the darkening starts only after the rows have
// left.
void ZFBChooseItem::onClickListExitEffect(engine::Node* /*sender*/)
{
    ZScreenDarkened::show({this, &ZFBChooseItem::onClickEffect});
}

void ZFBChooseItem::onClickEffect(engine::Node* /*sender*/)
{
    // The list goes with the screen change: what the next screen needs is copied first.
    const int stage = stageId_;
    // Holds the row until the function returns, even if opening the next screen drops the list
    // that contains it.
    const engine::Ref<engine::Node> keep(this);
    // Recorded before the next screen opens, so the way back leads to this list.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::StageList, stages_, chapter_));
    auto* players = ZPlayerManager::instance();
    const int guide = fb::guideLastStep();
    // Past guide step 72 and with no battle friends there is nobody to invite, so the invitation
    // screen is skipped. The friend fields are reset first so that an earlier choice is not
    // carried into this battle.
    if (guide > 72 && players->player->battleFriends.empty()) {
        players->battleFriendId = 0;
        players->addBattleFriendAsFriend = false;
        ui::openFullScreen(ZStartBattleUI::create(stage, 1));
        return;
    }
    auto* invite = ZFBInviteFriend::create(stage, 1);
    invite->createInitAll();
    ui::openFullScreen(invite);
}

void ZFBChooseItem::quickBtnCallBack(engine::Node*)
{
    // The sweep button sits above the list's own touches, so a row scrolled out of view must refuse it here.
    if (!isCanClick())
        return;
    ZFBChooseUI* screen = screenOf(this);
    if (!screen || screen->leaving())
        return;
    // Records count from 1 and VIP levels from 0, so VIP 0 reads record 1. A missing record is
    // treated like one that does not permit sweeping.
    auto* vip = ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(player().vipLevel + 1));
    if (!vip || vip->sweep == 0) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::VipTooLow, static_cast<int32_t>(ZUtility::EZU_BackType::StageList),
                                  {stages_, chapter_}, {}, ZFBSweepingUI::kListZ);
        return;
    }
    // Unlike the VIP table, this one is looked up by the player's level without an offset.
    const auto* level = ZStaticTableManager::instance()->getRecord<ZPlayerTable>(static_cast<unsigned>(player().level));
    if (!level || level->sweepOpen == 0) {
        fb::redToast(ui::text("saodanggongnengshijikaiqi"));
        return;
    }
    const bool limited = kindIndex_ == 1 || kindIndex_ == 2;
    // At most five at once, and for limited stages no more than the tries left. With a table value
    // of 10 and 3 tries left, the result is 3; an unlimited stage gets 5.
    int several = std::min(sweepSeveral_, 5);
    if (limited)
        several = std::min(several, tries_ - attacks_);
    auto* window = ZFBSweepingUI::create(several, stageId_, chapter_, staminaCost_, stages_);
    // The window also receives the table value before the cap.
    window->sweepSeveral = sweepSeveral_;
    window->limited = limited;
    window->triesLeft = limited ? tries_ - attacks_ : 0;
    screen->addChild(window, ZFBSweepingUI::kListZ);
}

void ZFBChooseItem::showFbSelectArmature()
{
    // A second call must not load the marker again, because the destructor releases it once.
    if (selectArmature_)
        return;
    auto* marker = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kMarkerAnimation, 1, engine::kWhite);
    if (!marker)
        return;
    ui::place(*marker, kRowMarker);
    marker->animation().play("Clicks");
    addChild(marker, 5);
    selectArmature_ = marker;
}

void ZFBChooseItem::enterBattle()
{
    // Registered before the request goes out, so the reply cannot arrive without a handler.
    ZNetManager::instance()->addNetMsgFunc(kBattleStartReplyMsg.id(), this, &ZFBChooseItem::enterBattleMsgFunc);
    ZWaitUI::openWait();
    // The braces fix the widths on the wire: a 32-bit stage id, then a 64-bit zero.
    net::send(kBattleStartMsg, int32_t{stageId_}, int64_t{0});
}

void ZFBChooseItem::S_enterBattleMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // The target arrives as a general object, and anything other than a row is ignored.
    if (auto* row = dynamic_cast<ZFBChooseItem*>(target))
        row->enterBattleMsgFunc(reply);
}

void ZFBChooseItem::enterBattleMsgFunc(ZByteBuffer* reply)
{
    // The wait overlay and the handler are removed before the battle starts, so each registration
    // serves a single reply.
    ZWaitUI::closeWait();
    ZNetManager::instance()->removeNetMsgFunc(kBattleStartReplyMsg.id());
    ZStartBattleUI::startFromReply(*reply, 1);
}

// --- The stage list.

ZFBChooseUI* ZFBChooseUI::create(const std::string& stages, const std::string& chapter, int kind)
{
    // Only stores the parameters. Nothing is visible until the creation steps have run.
    auto* screen = engine::make<ZFBChooseUI>();
    screen->stages_ = stages;
    screen->chapter_ = chapter;
    screen->kind_ = kind;
    screen->setName("stageList");
    return screen;
}

void ZFBChooseUI::createInit1()
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/fbChoose.plist", "pic/heroListShow.plist", "pic/emailView.plist"})
        sprites->addPlistFile(sheet, false);
    if (auto* background = ZUtility::getFbBg(dungeonTab())) {
        fb::fitTo(*background, kBackground);
        addChild(background);
    }
    fb::addTitleBar(*this, fb::tabCaption(dungeonTab()), 1);
    fb::addBackButton(*this, kBack, {this, &ZFBChooseUI::leftUpCallBack}, 1);
    rows_.clear();
}

void ZFBChooseUI::createInit2()
{
    std::vector<int> ids;
    // Empty pieces are skipped, so a trailing comma does not produce a stage 0.
    for (const std::string& piece : ZUtility::parseString(stages_, ','))
        if (!piece.empty())
            ids.push_back(static_cast<int>(ZUtility::strToUi64(piece)));
    const int guide = fb::guideLastStep();
    const int remembered = ZUtility::instance()->fbJumpTarget;
    int target = 0;
    // At guide steps 20 and 48 no target is chosen, because the guide then points at the list with
    // a step of its own. Otherwise a remembered jump target wins over the first stage, in string
    // order, that is open but not passed. Zero means no target.
    if (guide != 20 && guide != 48) {
        target = remembered;
        if (target == 0) {
            const auto open = std::ranges::find_if(ids, [](int id) { return player().getFBPointState(id) == 0; });
            target = open == ids.end() ? 0 : *open;
        }
    }
    starSum_ = 0;
    auto* tables = ZStaticTableManager::instance();
    for (const int id : ids) {
        const auto* stage = tables->getRecord<ZFbPointTable>(static_cast<unsigned>(id));
        if (!stage)
            continue;
        auto* row = ZFBChooseItem::create(*stage, stages_, chapter_);
        // The state is the star count, so the sum adds it directly. States 3, 2, 0 and -1 give 5;
        // without the check, -1 would take one star away.
        if (row->state() > 0)
            starSum_ += row->state();
        // Only enterable stages of the three known kinds reach the list, so the target can never
        // be a stage outside it.
        if (row->state() != -1 && stage->kind >= 1 && stage->kind <= 3) {
            rows_.push_back(row);
            if (target != 0 && id == target)
                target_ = row;
        }
    }
    // The maximum counts three stars for each listed id, including those that cannot be entered
    // yet: 10 ids make 30.
    auto* bar =
        ZFBQuickProcess::create(ZBattleManager::instance()->fbMapId, starSum_, 3 * static_cast<int>(ids.size()), {});
    ui::place(*bar, kStarBar);
    addChild(bar, 2);
    bar_ = bar;
    setRedSprState(bar->getIsReward());
}

void ZFBChooseUI::createInit3()
{
    // Higher ids come first, which puts the later stages at the head of the list.
    std::ranges::stable_sort(rows_, [](const auto& a, const auto& b) { return a->stageId() > b->stageId(); });
}

void ZFBChooseUI::createInit4()
{
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kPage), ui::size(kRow));
    ui::place(*page_, kPage);
    std::vector<ZScrollItem*> items(rows_.begin(), rows_.end());
    page_->addItemList(items);
    addChild(page_);
    // With the entrance animation, scrolling has to wait for its callback, which may show a guide
    // step or a tip instead. Without it, the target is scrolled to at once.
    if (enterEffect)
        page_->playOnEnterEffect({this, &ZFBChooseUI::playListEnterEffect1});
    else
        scrollToTarget();
    addBand();
}

void ZFBChooseUI::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
    createInit4();
}

void ZFBChooseUI::addBand()
{
    // Only tabs 1 and 2 have the band. Each has its own player value: nonzero picks the text that
    // contains the number, zero the text without one.
    const int tab = dungeonTab();
    if (tab != 1 && tab != 2)
        return;
    auto* band = fb::blackCover(ui::size(kBand), kBandOpacity);
    ui::place(*band, kBand);
    addChild(band, 1);
    const int value = tab == 1 ? player().dungeonFlag1 : player().dungeonFlag2;
    const std::string text = value != 0 ? ui::textf(tab == 1 ? "ztgcjjgkbhdxyfbsp" : "ztgcyxfbgkbhdxyfbsp", value)
                                        : ui::text(tab == 1 ? "dqtgryjyfbgkbdxysp" : "dqtgyyyxfbgkbdxysp");
    auto* rich = ZRichText::create(20, {ui::size(kBand).width, ui::size(kBand).height}, false, engine::kWhite);
    rich->addStringWithColor(text);
    ui::place(*rich, kBand);
    addChild(rich, 2);
}

void ZFBChooseUI::setRedSprState(bool shown)
{
    // Created on first use and then only shown or hidden. If the picture is missing, the next call
    // tries again.
    if (!redPoint_) {
        redPoint_ = ZSpriteManager::instance()->spriteFromPlistFile("piRedInfo.png");
        if (!redPoint_)
            return;
        ui::place(*redPoint_, kRedPoint);
        addChild(redPoint_, 3);
    }
    redPoint_->setVisible(shown);
}

bool ZFBChooseUI::redPointShown() const
{
    return redPoint_ && redPoint_->isVisible();
}

void ZFBChooseUI::playExitListEffect(engine::Callback<engine::Node*> done)
{
    // A second request is dropped together with its callback, so a tap on a row and the back
    // button cannot both change the screen.
    if (leaving_)
        return;
    leaving_ = true;
    page_->playOnExitEffect(std::move(done));
}

void ZFBChooseUI::leftUpCallBack(engine::Node*)
{
    playExitListEffect({this, &ZFBChooseUI::leftUpListEffectCallBack});
}

void ZFBChooseUI::leftUpListEffectCallBack(engine::Node*)
{
    ZScreenDarkened::show({this, &ZFBChooseUI::leftUpEffectCallBack});
}

void ZFBChooseUI::leftUpEffectCallBack(engine::Node*)
{
    // Keeps this screen alive until the jump has returned, as the jump may remove it.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
}

void ZFBChooseUI::playListEnterEffect1(engine::Node*)
{
    const int guide = fb::guideLastStep();
    // The guide steps and the task tip each return early. In those cases the list neither scrolls
    // nor marks a stage.
    if (guide == 20) {
        fb::guideShowStep(21);
        return;
    }
    if (guide == 48) {
        fb::guideShowStep(49);
        return;
    }
    // After the guide, a daily task of the dungeons with its reward waiting points the player at the task strip.
    if (guide > 72)
        for (const int task : {3, 4, 5})
            if (const auto* entry = player().dailyTasks.find(task); entry && entry->state == 1) {
                ZNGTaskTip::show(ZNGTaskTip::StageList);
                return;
            }
    scrollToTarget();
}

void ZFBChooseUI::scrollToTarget()
{
    ZFBChooseItem* row = target_.get();
    if (!row || !page_)
        return;
    row->showFbSelectArmature();
    const float half = page_->contentSize().height / 2;
    // The row's home position is relative to the container, so the container's offset is added to
    // get its place in the page, measured from the centre.
    const float y = row->homePosition.y + page_->container()->position().y;
    // Only a row below the lower edge needs a move. With a page height of 400, a row at -350 and
    // an item height of 100, the container rises by 150 + 50 = 200. The row then stands at -150,
    // with its lower edge on the page's edge at -200.
    if (y < -half) {
        const engine::Point at = page_->container()->position();
        page_->container()->setPosition(at.x, at.y + (-half - y) + page_->itemSize().height / 2);
    }
}

void ZFBChooseUI::onEnter()
{
    engine::Node::onEnter();
    loadingFbPointStoryInfo();
}

void ZFBChooseUI::loadingFbPointStoryInfo()
{
    const int chapterId = ZBattleManager::instance()->fbMapId;
    const auto* chapter =
        ZStaticTableManager::instance()->getRecord<ZfbMapPointTable>(static_cast<unsigned>(chapterId));
    if (!chapter)
        return;
    const int state = player().getFBStoryState(chapterId);
    // Holds only if each stage of the chapter has at least one star; a single open or closed stage
    // clears it.
    bool completed = true;
    for (const std::string& piece : ZUtility::parseString(chapter->stages, ','))
        if (!piece.empty() && player().getFBPointState(static_cast<int>(ZUtility::strToUi64(piece))) < 1)
            completed = false;
    if (state == 0 && chapter->openStoryId != 0) {
        // Set before the story opens, because the callback reports this value as the one seen: 1
        // for the opening story, 2 for the ending.
        storyState_ = 1;
        ZFBStoryDescribe::showUI(chapter->openStoryId, {this, &ZFBChooseUI::fbPointStoryCallBack}, 0, false);
    }
    // The ending is also allowed from state 0, so a chapter without an opening story can still
    // reach it.
    if ((state == 0 || state == 1) && chapter->endStoryId != 0 && completed) {
        storyState_ = 2;
        ZFBStoryDescribe::showUI(chapter->endStoryId, {this, &ZFBChooseUI::fbPointStoryCallBack}, 0, true);
    }
}

void ZFBChooseUI::fbPointStoryCallBack(engine::Node*)
{
    const int chapterId = ZBattleManager::instance()->fbMapId;
    net::send(kStorySeenMsg, int32_t{chapterId}, static_cast<int16_t>(storyState_));
    // The local state is updated without waiting for an answer, so entering the list again does
    // not replay the story.
    player().setFBStoryState(chapterId, storyState_);
}

void ZFBChooseUI::onExit()
{
    // The jump target applies to one visit. Left in place, it would override the choice of the
    // first open stage in the next list.
    ZUtility::instance()->fbJumpTarget = 0;
    engine::Node::onExit();
}
