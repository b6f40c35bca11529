/*
 * Builds and runs the formation screen: a row of hero pages, the power and skill texts for the
 * page in curPage_, and hero cards that are dropped on the places. The mode decides which records
 * a drop changes and which message saves them, and an edit value of 1 adds the cards and the
 * rearrange button. A drop goes from dragItemCallback to the shown page, then through recordPlace
 * to the player's data, and ends in refreshShowTeamInfo. Leaving sends the save and starts the
 * darkening at once; save_ and darkened_ make sure that leave runs only after both are done.
 */
#include "hero/team/ZHeroTeamUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/skills/ZSkill.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/team/ZHTUDragObject.h"
#include "hero/team/ZHeroTeamNode.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace {

/// The skill rows are one line each: a table text's line breaks become spaces.
std::string oneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// A skill description's own words on one line: the coloured pieces are what the skill popup says the next step and
/// level add, and line breaks become blanks.
std::string plainWords(std::string_view text)
{
    std::vector<std::string> parts;
    std::vector<engine::Color> colours;
    // Fills two lists side by side: the colour at an index belongs to the piece at the same index.
    // Only white pieces are kept, each followed by a blank so that words from neighbouring pieces
    // don't run together.
    ZStringManager::parsingColorString(text, parts, colours);
    std::string joined;
    for (size_t i = 0; i < parts.size() && i < colours.size(); ++i)
        if (colours[i] == engine::kWhite)
            joined += parts[i] + " ";
    std::string out;
    for (size_t at = 0; at < joined.size(); ++at) {
        // Handles a line break written as two characters, a backslash and an n. The n is turned
        // into a blank and the backslash skipped, so the next round treats that blank like any
        // other: "HP\n up" in this spelling becomes "HP up", with a single blank.
        if (joined.compare(at, 2, "\\n") == 0) {
            joined[at + 1] = ' ';
            continue;
        }
        // Drops a blank at the start or after another blank. The blank added behind the last piece
        // is still there after the loop, which is why the end is trimmed separately.
        if (joined[at] == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += joined[at];
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return oneLine(out);
}

constexpr ElementId kBigBg{155001};
constexpr ElementId kPage{155002};
constexpr ElementId kPowerBg{155027};
constexpr ElementId kTeamText{155028};
constexpr ElementId kTeamNumber{155029};
constexpr ElementId kPower{155031};
constexpr ElementId kMark{155032};
// Used only for its position: the first mark left of the centre when the number of pages is even.
// buildInfo also derives the distance between marks from it.
constexpr ElementId kEvenMark{155040};
constexpr ElementId kSkillBg{155033};
constexpr ElementId kLeaderIcon{155034};
constexpr ElementId kLeaderName{155035};
constexpr ElementId kLeaderText{155036};
constexpr ElementId kGroupIcon{155037};
constexpr ElementId kGroupName{155038};
constexpr ElementId kGroupText{155039};
constexpr ElementId kTouchArea{155041};
constexpr ElementId kRearrange{155042};
constexpr ElementId kFrame{115061};
constexpr ElementId kBack{201020};
constexpr ElementId kList{132033};
constexpr ElementId kLeftArrow{132034};
constexpr ElementId kRightArrow{132035};
constexpr ElementId kListContainer{132036};
constexpr ElementId kCard{132037};
constexpr ElementId kCardBox{132038};
constexpr ElementId kCardHead{132039};
constexpr ElementId kCardLevelBg{132040};
constexpr ElementId kCardLevel{132043};
constexpr ElementId kCardStars{132044};
constexpr ElementId kCardStarGap{132048};
constexpr ElementId kCardMark{132050};
// Indexed by place number, not from left to right, so the order here must follow the numbering of
// the places.
constexpr std::array<ElementId, 3> kPlaceTouch = {ElementId{155026}, ElementId{155018}, ElementId{155010}};

// Each save has its reply one number higher, for example 5,3 answered by 5,4. sendSave picks the
// request by mode, and onEnter listens for all five replies.
constexpr ZNetMsg kMainSave{5, 3};
constexpr ZNetMsg kArenaSave{5, 7};
constexpr ZNetMsg kRiftSave{5, 9};
constexpr ZNetMsg kBossSave{5, 11};
constexpr ZNetMsg kEndlessSave{5, 13};
constexpr ZNetMsg kMainReply{5, 4};
constexpr ZNetMsg kArenaReply{5, 8};
constexpr ZNetMsg kRiftReply{5, 10};
constexpr ZNetMsg kBossReply{5, 12};
constexpr ZNetMsg kEndlessReply{5, 14};
// The pages are added at this order and the drag list at the one below, so the list lies above the
// pages.
constexpr int kListZ = 10;
constexpr int kPagesZ = 11;

// Needs a loaded player: the pointer is dereferenced without a test.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

// Number of pages to build. Mode 2 has exactly one; mode 1 with edit 2 or 3 goes by the opponent's
// level, and gives 0 when the table has no row for it; other modes from 0 to 4 use the player's
// own count. Negative counts become 0, and so does an unknown mode.
int pageCount(int mode, int edit)
{
    if (mode == 2)
        return 1;
    if (mode == 1 && (edit == 2 || edit == 3)) {
        // As many pages as an opponent of that level has formations.
        const auto& opponent = edit == 2 ? me().arenaEnemy : me().revengeEnemy;
        const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(opponent.level));
        return row ? std::max(0, row->formationCount) : 0;
    }
    return mode >= 0 && mode <= 4 ? std::max(0, me().formationCount) : 0;
}

}

ZHeroTeamUI* ZHeroTeamUI::create(int page, int mode, int edit)
{
    auto* screen = engine::make<ZHeroTeamUI>();
    return screen->init(page, mode, edit) ? screen : nullptr;
}

ZHeroTeamUI::~ZHeroTeamUI() = default;

// The order matters: buildInfo makes one pair of marks for each entry of pages_, and the closing
// refresh fills the drag list from cards_, so pages, list and cards must exist by then.
bool ZHeroTeamUI::init(int page, int mode, int edit)
{
    curPage_ = page;
    mode_ = mode;
    edit_ = edit;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/main.plist", false);
    sprites->addPlistFile("pic/heroTeam.plist", false);
    ui::addSprite(*this, kBigBg, "htBigBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kFrame, "htFrameSpr.png", ui::Fit::Stretch);
    addBackButton(false);
    if (edit == 1) {
        rearrangeButton_ = ZButton::create(ui::point(kRearrange), ui::size(kRearrange), nullptr,
                                           sprites->spriteFromPlistFile("htBianZhuText.png"),
                                           {this, &ZHeroTeamUI::upRightChangeButtonCallBack}, ui::kScreenPriority);
        rearrangeButton_->setName("teamRearrange");
        addChild(rearrangeButton_);
    }

    pageHome_ = ui::point(kPage);
    const float width = ui::size(kPage).width;
    const int count = pageCount(mode, edit);
    // The requested page may lie beyond the last one. With 3 pages a request for 5 becomes 2; with
    // no pages it becomes 0, and page(0) then returns null, which the other methods test for.
    curPage_ = std::clamp(curPage_, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        auto* node = ZHeroTeamNode::create(i, mode, edit);
        node->owner = this;
        // The current page stands at pageHome_ and the others lie whole page widths to either
        // side. With curPage_ 1 and three pages the offsets are -1, 0 and +1 widths.
        node->setPosition(pageHome_.x + width * static_cast<float>(i - curPage_), pageHome_.y);
        pages_.emplace_back(node);
        addChild(node, kListZ);
    }
    buildInfo();
    dragList_ =
        ZDragList::createDragList(ui::point(kList), ui::size(kList), ui::point(kLeftArrow), ui::size(kLeftArrow),
                                  ui::point(kRightArrow), ui::size(kRightArrow), ui::point(kListContainer),
                                  ui::size(kListContainer), {this, &ZHeroTeamUI::dragItemCallback});
    addChild(dragList_, kPagesZ);
    // Another player's team is only looked at: it has no cards to drop.
    if (edit == 1)
        buildCards();
    touchCentre_ = ui::point(kTouchArea);
    touchSize_ = ui::size(kTouchArea);
    scheduleUpdate();
    refreshShowTeamInfo();
    return true;
}

// Replaces the back button, since its callback is fixed when it is made: one version leaves the
// screen, the other only ends rearranging. The old button is removed first so that two never lie
// on the same spot.
void ZHeroTeamUI::addBackButton(bool rearrangeBack)
{
    if (backButton_)
        backButton_->removeFromParent();
    auto* overlay = ZSpriteManager::instance()->spriteFromPlistFile("piBackBtn.png");
    backButton_ = ZButton::create(
        ui::point(kBack), ui::size(kBack), nullptr, overlay,
        rearrangeBack ? engine::Callback<engine::Node*>(this, &ZHeroTeamUI::upLeftChangeBackButtonCallBack)
                      : engine::Callback<engine::Node*>(this, &ZHeroTeamUI::UpLeftButtonCallBack),
        ui::kScreenPriority);
    backButton_->clickSoundKind = 1;
    backButton_->setName("teamBack");
    addChild(backButton_);
}

void ZHeroTeamUI::buildInfo()
{
    ui::addSprite(*this, kPowerBg, "zhanLiValueBg.png", ui::Fit::Stretch);
    // Mode 2 has a single page, so it gets no formation number; refreshShowTeamInfo tests for that
    // before setting one.
    if (mode_ != 2) {
        ui::addSprite(*this, kTeamText, "htTeam.png", ui::Fit::Stretch);
        formationNumber_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::FormationNumber, int64_t{1},
                                                        static_cast<int32_t>(ui::size(kTeamNumber).height),
                                                        ZNMNumBase::ENMNBDirection::Centred);
        if (formationNumber_) {
            ui::place(*formationNumber_, kTeamNumber);
            addChild(formationNumber_);
        }
    }
    // The value is a text with a leading f, the same form that refreshShowTeamInfo sets later.
    powerNumber_ =
        ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower, "f0", 26, ZNMNumBase::ENMNBDirection::Centred);
    if (powerNumber_) {
        ui::place(*powerNumber_, kPower);
        addChild(powerNumber_);
    }
    const auto count = static_cast<int>(pages_.size());
    // The even mark lies half a step left of the middle mark, so twice their distance is a full
    // step. With the middle at 100 and the even mark at 90 the step is 20.
    const float step = 2 * (ui::point(kMark).x - ui::point(kEvenMark).x);
    // Whole steps to the left of the middle mark.
    const int stepsLeft = count % 2 == 1 ? count / 2 : (count - 2) / 2;
    // Keeps the row centred on the middle mark. With the middle at 100 and a step of 20, five
    // pages start two steps left of it, at 60, and end at 140; four pages start one step left of
    // the even mark, at 70, and end at 130.
    const engine::Point first =
        count % 2 == 1
            ? engine::Point(ui::point(kMark).x - static_cast<float>(stepsLeft) * step, ui::point(kMark).y)
            : engine::Point(ui::point(kEvenMark).x - static_cast<float>(stepsLeft) * step, ui::point(kEvenMark).y);
    for (int i = 0; i < count; ++i) {
        const engine::Point at{first.x + step * static_cast<float>(i), first.y};
        // Both versions of a mark share one position, and refreshShowTeamInfo shows one of them. A
        // null sprite is stored as well, so that an index in either list stays equal to the page
        // number.
        for (auto* list : {&marksLit_, &marksDim_}) {
            auto* mark = ui::addSprite(*this, kMark, list == &marksLit_ ? "page1.png" : "page2.png", ui::Fit::Stretch);
            if (mark)
                mark->setPosition(at);
            list->emplace_back(mark);
        }
    }
    ui::addSprite(*this, kSkillBg, "htTextText2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kLeaderIcon, "htLeaderskill.png", ui::Fit::Stretch);
    leaderName_ = ui::addLabel(*this, kLeaderName, "", {.size = 20});
    auto textAt = [this](ElementId element) {
        auto* text = ZRichText::create(20, {1024, 50}, false, engine::Color{0, 0, 0});
        // The text is placed by a corner, not by the centre of its element: half the width to the
        // left and half the height up.
        const engine::Point at = ui::point(element);
        text->setPosition(at.x - ui::size(element).width / 2, at.y + ui::size(element).height / 2);
        addChild(text);
        return text;
    };
    leaderText_ = textAt(kLeaderText);
    ui::addSprite(*this, kGroupIcon, "htTeamText.png", ui::Fit::Stretch);
    groupName_ = ui::addLabel(*this, kGroupName, "", {.size = 20});
    groupText_ = textAt(kGroupText);
}

// Makes a card for every hero that may be used, including those already standing on a page;
// refreshDragList hides these, so a hero taken off a page has its card ready.
void ZHeroTeamUI::buildCards()
{
    ZHTUDragObject::Places p;
    p.card = ui::size(kCard);
    p.box = ui::point(kCardBox);
    p.boxSize = ui::size(kCardBox);
    p.head = ui::point(kCardHead);
    p.headSize = ui::size(kCardHead);
    p.levelBg = ui::point(kCardLevelBg);
    p.levelBgSize = ui::size(kCardLevelBg);
    p.levelText = ui::point(kCardLevel);
    p.stars = ui::point(kCardStars);
    p.starSize = ui::size(kCardStars);
    p.starGap = -ui::size(kCardStarGap).width;
    p.mark = ui::point(kCardMark);
    p.markSize = ui::size(kCardMark);
    if (mode_ == 2) {
        // The endless challenge takes the heroes of its own records above grade 2, with what HP they have left.
        for (const auto& [id, record] : me().endlessHeroes) {
            // A record whose hero the player doesn't have gives null and gets no card.
            const ZHero* hero = me().getHeroByHeroId(record.heroId);
            if (hero && hero->grade > 2)
                cards_.emplace_back(ZHTUDragObject::createDragObject(record.heroId, p, true, record.hp));
        }
    } else {
        for (const auto& [id, hero] : me().heroes)
            cards_.emplace_back(ZHTUDragObject::createDragObject(id, p, false, 0));
    }
    heroListSort();
}

// Returns null for an index outside the pages, which covers a screen without pages. Callers count
// on this instead of checking the range themselves.
ZHeroTeamNode* ZHeroTeamUI::page(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < pages_.size() ? pages_[static_cast<size_t>(index)].get()
                                                                    : nullptr;
}

void ZHeroTeamUI::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
    auto* net = ZNetManager::instance();
    // All five replies are registered whatever the mode. The callbacks hold a plain pointer to
    // this screen, so onExit must remove each of them; a reply added here has to be added to the
    // list there too.
    net->addNetMsgFunc(kMainReply.id(), {this, [this](ZByteBuffer* reply) { S_heroTeamChangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kArenaReply.id(), {this, [this](ZByteBuffer* reply) { S_arenaHeroChangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRiftReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_shiKongLieHenChangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kBossReply.id(), {this, [this](ZByteBuffer* reply) { S_worldBossChangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kEndlessReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_endlessChallengeMsgFunc(this, reply); }});
    if (heroguide::lastStep() == 15)
        heroguide::showStep(16);
}

void ZHeroTeamUI::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    for (const ZNetMsg reply : {kMainReply, kArenaReply, kRiftReply, kBossReply, kEndlessReply})
        net->removeNetMsgFunc(reply.id());
    Node::onExit();
}

// --- What the page below shows

void ZHeroTeamUI::refreshShowTeamInfo()
{
    // Redraws all that depends on curPage_ or on the heroes of that page, so it has to run after
    // either changes. Without a page everything is left as it was.
    const ZHeroTeamNode* shown = page(curPage_);
    if (!shown)
        return;
    refreshLeaderSkill(*shown);
    refreshGroupSkill(*shown);
    // While rearranging the list is left alone; upLeftChangeBackButtonCallBack refreshes it when
    // that ends.
    if (!rearranging_)
        refreshDragList();
    for (size_t i = 0; i < marksLit_.size(); ++i) {
        if (marksLit_[i])
            marksLit_[i]->setVisible(static_cast<int>(i) == curPage_);
        if (marksDim_[i])
            marksDim_[i]->setVisible(static_cast<int>(i) != curPage_);
    }
    if (formationNumber_)
        formationNumber_->setNumber(int64_t{curPage_ + 1});
    int64_t power = 0;
    // Mode 0 reads the power from the player's stored formation, not from the page, so a change
    // must go through recordPlace before this runs or the old value is shown. The other modes add
    // up the heroes standing on the page.
    if (mode_ == 0) {
        power = me().getFormationCombatPower(curPage_);
    } else {
        power = me().getCombatPower(shown->heroOf(0), shown->heroOf(1), shown->heroOf(2));
    }
    if (powerNumber_)
        powerNumber_->setNumber("f" + std::to_string(power));
}

// Shows the skill of the hero on place 1. The text is cleared first, so a page without a leader,
// or with one that has no leader skill, doesn't keep the words of the page before.
void ZHeroTeamUI::refreshLeaderSkill(const ZHeroTeamNode& shown)
{
    leaderText_->clearAllStr();
    const ZHero* leader = shown.heroOf(1);
    const ZSkill* skill = leader ? leader->leaderSkill.get() : nullptr;
    if (!skill) {
        leaderName_->setString("");
        return;
    }
    leaderName_->setString(skill->name);
    leaderName_->setColor(ZUtility::getSkillColorValue(skill->level));
    int64_t x = 0;
    if (const ZSkillBuffTable* row = zstate::findRow<ZSkillBuffTable>(static_cast<unsigned>(skill->buffId))) {
        // Reads 0 for an index outside the list, so a short table row lowers the sum instead of
        // reading past its end.
        auto at = [](const std::vector<int32_t>& list, int i) {
            return i >= 0 && static_cast<size_t>(i) < list.size() ? int64_t{list[static_cast<size_t>(i)]} : 0;
        };
        const int level = skill->level;
        // The value is counted in tenths: the base for the level, plus the step of this level
        // times its strengthenings, plus the same for each lower level. With level 2, base 100,
        // steps 5, 10 and 15, a count of 1 now and earlier counts of 2 and 0, x is 100 + 15 + 10 +
        // 0 = 125.
        x = at(row->levelValues, level) + at(row->levelValues2, level) * skill->strengthenCount;
        for (int i = 0; i < level; ++i)
            x += at(row->levelValues2, i) * at(skill->strengthenSteps, i);
    }
    // Whole values are shown without a decimal: 120 gives "12" and 125 gives "12.5". If the table
    // has no row, x is still 0 and the text shows "0".
    const std::string value =
        x % 10 == 0 ? ui::format("%d", static_cast<int>(x / 10)) : ui::format("%0.1f", static_cast<double>(x) / 10.0);
    leaderText_->addStringWithColor(plainWords(ZUtility::replaceStr(skill->description, "x", value)));
}

void ZHeroTeamUI::refreshGroupSkill(const ZHeroTeamNode& shown)
{
    // Both texts are emptied before the tests, so each early return leaves the group part blank.
    groupText_->clearAllStr();
    groupName_->setString("");
    const std::array<const ZHero*, 3> team{shown.heroOf(0), shown.heroOf(1), shown.heroOf(2)};
    // The group is read from team[0] right after this, so the code relies on a true result meaning
    // that place 0 is filled.
    if (!ZHero::heroIsInSameGroup(team[0], team[1], team[2]))
        return;
    const ZHeroGroupTable* group = zstate::findRow<ZHeroGroupTable>(static_cast<unsigned>(team[0]->groupId));
    const ZSkillTable* skill = group ? zstate::findRow<ZSkillTable>(static_cast<unsigned>(group->skillId)) : nullptr;
    if (!skill)
        return;
    groupName_->setString(skill->name);
    // The colour follows the first entry of the list that the skill's material count is read from.
    const ZSkill groupSkill(group->skillId, 0, 0);
    groupName_->setColor(ZUtility::getSkillColorValue(groupSkill.materialCount));
    groupText_->addStringWithColor(oneLine(skill->text2));
}

// Looks through all pages, not only the shown one: a hero standing in any formation of this screen
// is not offered again.
bool ZHeroTeamUI::isShowInDragList(long long heroId) const
{
    for (const auto& node : pages_)
        for (int k = 0; k < 3; ++k)
            if (node->heroAt(k) == heroId)
                return false;
    return true;
}

// Passes on the cards in the order of cards_, so the sorting done once in buildCards holds after
// each refresh. The list gets plain pointers, while cards_ holds the references.
void ZHeroTeamUI::refreshDragList()
{
    std::vector<ZDragItem*> shown;
    for (const auto& card : cards_)
        if (isShowInDragList(card->heroId()))
            shown.push_back(card);
    dragList_->resetItemList(shown);
}

void ZHeroTeamUI::heroListSort()
{
    using Card = engine::Ref<ZHTUDragObject>;
    // True when the first card has the higher grade; ties go to the higher level, then the lower
    // element, then the lower id. Of two heroes of grade 5, one at level 30 ranks before one at
    // level 10. The id makes the order definite for heroes otherwise equal. A card without its
    // hero compares as false on either side.
    heroExchangeSort(cards_, [](const Card& b, const Card& a) {
        const ZHero* hb = b->hero();
        const ZHero* ha = a->hero();
        if (!hb || !ha)
            return false;
        if (hb->grade != ha->grade)
            return hb->grade > ha->grade;
        if (hb->level != ha->level)
            return hb->level > ha->level;
        if (hb->element != ha->element)
            return hb->element < ha->element;
        return hb->id < ha->id;
    });
}

void ZHeroTeamUI::promptOneFormationMiddleHeroIsNull()
{
    if (mode_ != 2)
        heroscreens::toast(ui::text("nbxytxymdz"), false);
}

// --- Putting heroes on places

void ZHeroTeamUI::recordPlace(int place, int64_t heroId)
{
    // Keeps the player's data in step with the shown page. Mode 2 passes no page number because it
    // has only one page.
    switch (mode_) {
    case 0: me().setHeroFormation(curPage_, place, heroId); break;
    case 2: me().setIsFightHeroId(place, heroId); break;
    case 3: me().setSpaceCracksHeroId(curPage_, place, heroId); break;
    case 4: me().setWroldBossHeroId(curPage_, place, heroId); break;
    default: break; // the arena's formations live on the pages until they are saved
    }
}

void ZHeroTeamUI::dragItemCallback(engine::Node* copy)
{
    // The dragged picture carries its card as user data. A missing picture, a card of another type
    // or a hero that is gone ends the drop without any change.
    auto* card = copy ? dynamic_cast<ZHTUDragObject*>(copy->userData()) : nullptr;
    const ZHero* hero = card ? card->hero() : nullptr;
    ZHeroTeamNode* shown = page(curPage_);
    if (!hero || !shown)
        return;
    // The visual centre of the picture under the finger decides the place.
    const engine::Point at = convertToNodeSpace(copy->parent()->convertToWorldSpace(copy->position()));
    const int place = placeAt(at);
    if (place < 0)
        return;
    // Only a hero the page took is recorded: the guide may keep a place closed.
    if (shown->setPlaceHero(place, hero))
        recordPlace(place, hero->id);
    refreshShowTeamInfo();
}

// Touch positions are relative to a page, so pageHome_ is added. The result therefore fits only
// the page standing at home, which is curPage_ once the row is at rest. A place outside 0 to 2
// throws.
engine::Rect ZHeroTeamUI::placeRect(int place) const
{
    const ElementId touch = kPlaceTouch.at(static_cast<size_t>(place));
    return engine::Rect::around(pageHome_ + ui::point(touch), ui::size(touch));
}

// Tests from left to right, so where two areas overlap the left one wins. Returns -1 outside all
// three.
int ZHeroTeamUI::placeAt(engine::Point point) const
{
    for (const int place : {2, 1, 0})
        if (placeRect(place).contains(point))
            return place;
    return -1;
}

// Like placeAt, but an empty place also gives -1, so the caller gets a place only when there is a
// figure to pick up.
int ZHeroTeamUI::placeWithFigureAt(engine::Point point) const
{
    const int place = placeAt(point);
    const ZHeroTeamNode* shown = page(curPage_);
    return place >= 0 && shown && shown->figureAt(place) ? place : -1;
}

// --- Leaving and saving

void ZHeroTeamUI::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    // Only the first page is tested for a leader; the other formations may be left without one.
    const ZHeroTeamNode* first = page(0);
    // Only the player's own formations need a leader: another player's team is left as it is.
    if (edit_ == 1 && mode_ != 2 && first && !first->heroOf(1)) {
        heroscreens::toast(ui::text("nbxytxymdz"), true);
        if (ZUtility::instance()->soundOn)
            engine::audio::playEffect("music/click_shibai.mp3");
        return;
    }
    // Without formations there is nothing to save in these modes, and the button does nothing.
    if ((mode_ == 0 || mode_ == 3 || mode_ == 4) && me().formationCount <= 0)
        return;
    // The request goes out before the darkening, so the reply can come while the screen is still
    // getting dark. darkened_ has to be reset before the effect starts, because the effect's
    // callback sets it.
    save_ = sendSave() ? Save::Waiting : Save::None;
    darkened_ = false;
    heroscreens::darken({this, &ZHeroTeamUI::UpLeftButtonEffectCallBack});
}

// Sends the formations in the layout of the mode and returns whether a reply is to be expected.
// False means that nothing was sent, and the screen then leaves without waiting.
bool ZHeroTeamUI::sendSave()
{
    auto formations = [this](ZNetMsg msg, bool withPage) {
        auto request = msg.request();
        // The arena message carries no page number. In mode 0 with two formations and the second
        // one shown, the request is the short 1, the short 2 and then six ids, three per formation
        // in place order 0, 1, 2.
        if (withPage)
            request->writeShort(static_cast<int16_t>(curPage_));
        const int n = mode_ == 2 ? 1 : me().formationCount;
        request->writeShort(static_cast<int16_t>(n));
        // A page that doesn't exist is written as three zeros, so the number of ids still matches
        // the count sent before them.
        for (int i = 0; i < n; ++i)
            for (int place = 0; place < 3; ++place)
                request->writeLong(page(i) ? page(i)->heroAt(place) : 0);
        net::send(std::move(request));
    };
    switch (mode_) {
    case 0:
    case 3:
    case 4:
        heroguide::closeIfOpen(18);
        formations(mode_ == 0 ? kMainSave : mode_ == 3 ? kRiftSave : kBossSave, true);
        return true;
    case 1:
        if (edit_ != 1)
            return false;
        formations(kArenaSave, false);
        return true;
    case 2: {
        if (edit_ != 1)
            return false;
        // Same layout as the others with fixed values: page 0, one formation, three ids.
        auto request = kEndlessSave.request();
        request->writeShort(0);
        request->writeShort(1);
        for (int place = 0; place < 3; ++place)
            request->writeLong(page(0) ? page(0)->heroAt(place) : 0);
        net::send(std::move(request));
        return true;
    }
    default: return false;
    }
}

void ZHeroTeamUI::UpLeftButtonEffectCallBack(engine::Node* /*sender*/)
{
    // Runs when the darkening ends. An answer that came earlier is acted on here; otherwise the
    // wait display opens, and waitOpen_ tells readSaveReply to close it.
    darkened_ = true;
    switch (save_) {
    case Save::None:
    case Save::Accepted: leave(); break;
    case Save::Waiting:
        ZWaitUI::openWait();
        waitOpen_ = true;
        break;
    case Save::Refused: break; // the refusal is on screen; the player stays
    }
}

// The reply is read whenever it comes, also during the darkening: a refused save must never look saved.
void ZHeroTeamUI::readSaveReply(ZByteBuffer& reply, bool /*leaveOnAccept*/)
{
    // The wait display is closed before anything else, so that a refusal also gives the screen
    // back to the player.
    if (waitOpen_) {
        ZWaitUI::closeWait();
        waitOpen_ = false;
    }
    // All five reply handlers can end up here, so a reply that comes when no save is pending, such
    // as a second one, is dropped.
    if (save_ != Save::Waiting)
        return;
    // The first short is the result, with 0 for accepted. Only a refusal has its message read, and
    // that text comes after the short, so the order of reading must stay.
    if (reply.readShort() != 0) {
        save_ = Save::Refused;
        ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(reply.readStringFromServer(), engine::kWhite);
        return;
    }
    save_ = Save::Accepted;
    // If the darkening is still running, UpLeftButtonEffectCallBack finds Accepted at its end and
    // leaves then. Only one of the two calls leave for a save.
    if (darkened_)
        leave();
}

void ZHeroTeamUI::heroTeamChangeMsgFunc(ZByteBuffer* reply)
{
    readSaveReply(*reply, true);
}

// Entry point for the network callback: it passes the reply on only if the target really is this
// screen. The other S_ functions work the same way.
void ZHeroTeamUI::S_heroTeamChangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroTeamUI*>(target))
        screen->heroTeamChangeMsgFunc(reply);
}

void ZHeroTeamUI::arenaHeroChangeMsgFunc(ZByteBuffer* reply)
{
    readSaveReply(*reply, true);
}

void ZHeroTeamUI::S_arenaHeroChangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroTeamUI*>(target))
        screen->arenaHeroChangeMsgFunc(reply);
}

void ZHeroTeamUI::S_shiKongLieHenChangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroTeamUI*>(target))
        screen->shiKongLieHenChangeMsgFunc(reply);
}

void ZHeroTeamUI::S_worldBossChangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroTeamUI*>(target))
        screen->worldBossChangeMsgFunc(reply);
}

void ZHeroTeamUI::S_endlessChallengeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroTeamUI*>(target))
        screen->endlessChallengeMsgFunc(reply);
}

void ZHeroTeamUI::leave()
{
    // Changing the screen can release the last other reference to this one, so the object is held
    // until the method returns.
    engine::Ref<ZHeroTeamUI> hold(this);
    if (auto* main = ZMainScene::getMainScene())
        // Another player's pages may number more than the player's formations.
        main->teamIndex = std::clamp(curPage_, 0, std::max(0, me().formationCount - 1));
    // At this guide step the way back is cleared and the home screen opens instead of the screen
    // before. The next step is shown last, once home is up.
    if (heroguide::lastStep() == 18) {
        ZUtility::instance()->clearUiBackInfo();
        heroscreens::showHome();
        heroguide::showStep(19);
        return;
    }
    ZUtility::instance()->jumpToBeforeUI();
}

// Starts rearranging: the back button now ends this state instead of leaving, and cards can't be
// dragged out of the list. upLeftChangeBackButtonCallBack undoes each of these, so a change here
// needs its counterpart there.
void ZHeroTeamUI::upRightChangeButtonCallBack(engine::Node* /*sender*/)
{
    if (edit_ != 1 || !rearrangeButton_)
        return;
    addBackButton(true);
    rearrangeButton_->setVisible(false);
    rearrangeButton_->setIsCanClick(false);
    rearranging_ = true;
    dragList_->dragOut = false;
}

void ZHeroTeamUI::upLeftChangeBackButtonCallBack(engine::Node* /*sender*/)
{
    addBackButton(false);
    if (rearrangeButton_) {
        rearrangeButton_->setVisible(true);
        rearrangeButton_->setIsCanClick(true);
    }
    rearranging_ = false;
    dragList_->dragOut = true;
    // Refreshes of the list were skipped while rearranging, so it is brought up to date with the
    // pages here.
    refreshDragList();
}
