/*
 * Holds the table that tells back navigation how to rebuild each screen type, and the helpers its
 * rows point to. The replay looks a row up with findRow(), calls its create function with the
 * record, runs the listed steps if the row is staged, shows the screen and then calls
 * afterShowing. Rows never touch a screen class directly: they go through the hooks they are
 * given, and parameters are read by position with the record readers. The table is constant, so
 * what varies comes from the record, the hooks, the signed-in player and the running scene.
 */
#include "ZUtility/back/ZBackTable.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayerManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace back {

namespace {

using Hooks = ZScreenHooks::Hooks;

// Used for both popups: among the children of the hero detail screen for an upgrade panel, and
// among those of the running scene for an item prompt.
constexpr int kPopupZ = 98;
constexpr int kDefaultBattleType = 1;
// The panel kinds are values of parameter 1 in a hero detail record, while the tab numbers go to
// the detail screen's tag hook. The two ranges are separate: kind 3 leads to tab 1 and kind 4 to
// tab 2.
constexpr int kEquipPanel = 3;
constexpr int kSkillPanel = 4;
constexpr int kEquipTab = 1;
constexpr int kSkillTab = 2;
constexpr int kShopQuickBuyTab = 1;
constexpr int kShopMysteryTab = 2;
constexpr int kVipFromBack = 1;

// Forwards the arguments unchanged, so a hero or screen passed by reference reaches the hook as
// the same object.
template <class Hook, class... Args>
auto call(const Hook& hook, Args&&... args)
{
    return ZScreenHooks::call(hook, std::forward<Args>(args)...);
}

// The battle-friend choice fights under the battle type it was opened for; an old record without one is a
// dungeon battle.
int battleTypeOf(const Record& record, size_t index)
{
    // Tests whether the parameter is present, not its value. With index 1, {"12"} gives battle
    // type 1 and {"12", "3"} gives 3, while a stored "0" stays 0.
    return record.params.size() > index ? intParam(record, index) : kDefaultBattleType;
}

bool hasEquipSlot(const ZHero& hero, int slot)
{
    // The slot comes from a record's text, so both ends of the range are checked before the cast
    // to size_t; a negative slot would otherwise turn into a huge index. The last test rejects a
    // slot that exists but holds no equipment.
    return slot >= 0 && slot < std::ssize(hero.equips) && hero.equips[static_cast<size_t>(slot)];
}

// Skill places 0, 1 and 2 are the hero's first, third and fourth skills; the second has no panel.
bool hasSkillPlace(const ZHero& hero, int place)
{
    const ZSkill* skills[] = {hero.leaderSkill.get(), hero.angerSkill.get(), hero.passiveSkill.get()};
    // The range tests must come before the array access, as the place is read from the record
    // unchecked.
    return place >= 0 && place < 3 && skills[place];
}

/// An upgrade panel over the hero detail screen; the panel needs a piece of the hero's to show, so without one it
/// is left out and only the tab is chosen.
void openUpgradePanel(engine::Node& detail, const Record& record, const Screens& screens)
{
    // Parameters are hero id, panel kind and slot. {"77", "3", "2"} looks up hero 77, chooses the
    // equipment tab and, if slot 2 holds a piece, opens its equipment panel over it.
    const int kind = intParam(record, 1);
    const int slot = intParam(record, 2);
    ZHero* hero = findHero(idParam(record, 0));
    Screen panel;
    if (kind == kEquipPanel) {
        if (hero && hasEquipSlot(*hero, slot))
            panel = call(screens.equipPanel, slot, *hero);
        // Outside the check on the hero and slot, so the tab is chosen even when no panel can be
        // built.
        call(screens.heroDetailTag, detail, kEquipTab);
    } else if (kind == kSkillPanel) {
        if (hero && hasSkillPlace(*hero, slot))
            panel = call(screens.skillPanel, slot, *hero);
        call(screens.heroDetailTag, detail, kSkillTab);
    }
    // Empty when the kind is neither 3 nor 4, when the hero is gone, when the slot is empty, or
    // when the hook returned no panel.
    if (panel) {
        panel->setPosition(0, 0);
        detail.addChild(panel, kPopupZ);
    }
}

// Puts the hero named by parameter 0 on a growth screen. If the player no longer has that hero,
// the screen is left as it was created.
void setHeroOfRecord(engine::Node& screen, const Record& record, const Screens& screens)
{
    if (ZHero* hero = findHero(idParam(record, 0)))
        call(screens.setHero, screen, *hero);
}

/// The item popup of the growth screens: kind in p1, item in p2.
void promptFromSecondAndThird(engine::Node*, const Record& record, const Hooks& hooks)
{
    // The record stores the kind before the item, but openItemPrompt() takes the item first:
    // parameters 1 and 2 of "2" and "501" become openItemPrompt(501, 2).
    openItemPrompt(intParam(record, 2), intParam(record, 1), hooks.screens);
}

// For rows with the single flow, which run no stages: step 0 builds the whole detail screen at
// once, so that its tabs can be used straight after.
Screen heroDetailBuiltWhole(const Record& record, const Screens& screens)
{
    Screen detail = call(screens.heroDetail, idParam(record, 0));
    if (detail)
        call(screens.heroDetailStage, *detail, 0);
    return detail;
}

// The tab is a template argument because a row stores a plain function pointer, which cannot carry
// a captured value. The tab is chosen before the screen is shown.
template <int Tag>
Screen heroDetailOnTab(const Record& record, const Screens& screens)
{
    Screen detail = heroDetailBuiltWhole(record, screens);
    if (detail)
        call(screens.heroDetailTag, *detail, Tag);
    return detail;
}

Screen shop(const Record&, const Screens& screens)
{
    return call(screens.shop);
}

template <int Tab>
void showShopTab(engine::Node* shop, const Record&, const Hooks& hooks)
{
    call(hooks.screens.shopTab, *shop, Tab);
}

// The table is built on the first call and not changed afterwards, so pointers to its rows stay
// valid. Fields a row leaves out take the defaults of Row, such as z 0 and the bars widget set.
// For staged rows the steps set the length of the replay: the chapter map has five, so it takes
// seven stages, one to create, five to initialise and one to show. The hero center has none and
// takes two.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {.type = Type::Home,
         .flow = Flow::Home,
         .widgetsFromParams = true,
         .afterShowing = [](engine::Node*, const Record&,
                            const Hooks& hooks) { call(hooks.mainLayer.resetDungeonKind); }},
        {.type = Type::HeroCenter,
         .flow = Flow::Staged,
         .create = [](const Record&, const Screens& s) { return call(s.heroCenter, 0); }},
        {.type = Type::ChapterMap,
         .flow = Flow::Staged,
         .create = [](const Record& r,
                      const Screens& s) { return call(s.chapterMap, intParam(r, 0), fractionParam(r, 1)); },
         .stage = &Screens::chapterMapStage,
         .steps = {1, 2, 3, 4, 5}},
        {.type = Type::StageList,
         .flow = Flow::Staged,
         .create =
             [](const Record& r, const Screens& s) {
                 // The hook takes strings, so the views into the record are copied; a missing
                 // parameter arrives as an empty string.
                 return call(s.stageList, std::string(textParam(r, 0)), std::string(textParam(r, 1)), 0);
             },
         .stage = &Screens::stageListStage,
         .steps = {1, 2, 3, 4}},
        {.type = Type::InviteFriend,
         .flow = Flow::Staged,
         .create = [](const Record& r,
                      const Screens& s) { return call(s.inviteFriend, intParam(r, 0), battleTypeOf(r, 1)); },
         .stage = &Screens::inviteFriendStage,
         .steps = {1, 2, 3}},
        {.type = Type::SubDungeons,
         .flow = Flow::Staged,
         .create =
             [](const Record& r, const Screens& s) {
                 // The first three parameters are texts and the fourth is the battle type, which
                 // the hook stores on the new list.
                 return call(s.subDungeons, std::string(textParam(r, 0)), std::string(textParam(r, 1)),
                             std::string(textParam(r, 2)), intParam(r, 3));
             },
         .stage = &Screens::subDungeonsStage,
         .steps = {0}},
        {.type = Type::Bag,
         .flow = Flow::Staged,
         .create = [](const Record& r, const Screens& s) { return call(s.bag, intParam(r, 0)); },
         .afterShowing = promptFromSecondAndThird},
        {.type = Type::HeroDetail,
         .flow = Flow::Staged,
         .widgets = HomeWidgets::info(),
         .z = 2,
         .create = [](const Record& r, const Screens& s) { return call(s.heroDetail, idParam(r, 0)); },
         .stage = &Screens::heroDetailStage,
         .steps = {1, 2},
         .afterShowing =
             [](engine::Node* detail, const Record& r, const Hooks& hooks) {
                 // Parameter 1 serves both calls: {"77", "3", "2", "501"} opens the equipment
                 // panel for slot 2 and then prompts for item 501 with kind 3. With item 0 only
                 // the first call has an effect.
                 openUpgradePanel(*detail, r, hooks.screens);
                 openItemPrompt(intParam(r, 3), intParam(r, 1), hooks.screens);
             }},
        {.type = Type::HeroEvolution,
         .flow = Flow::Staged,
         .widgets = HomeWidgets::info(),
         .create = [](const Record&, const Screens& s) { return call(s.heroEvolution); },
         .stage = &Screens::heroEvolutionStage,
         .steps = {1, 2},
         .beforeShowing = setHeroOfRecord,
         .afterShowing = promptFromSecondAndThird},
        {.type = Type::Rewards,
         .flow = Flow::Staged,
         .create = [](const Record& r,
                      const Screens& s) { return call(s.rewards, intParam(r, 0), fractionParam(r, 1)); },
         .stage = &Screens::rewardsStage,
         .steps = {0}},
        {.type = Type::HeroAdvancement,
         .flow = Flow::Staged,
         .widgets = HomeWidgets::info(),
         .create = [](const Record&, const Screens& s) { return call(s.heroAdvancement); },
         .stage = &Screens::heroAdvancementStage,
         .steps = {1, 2},
         .beforeShowing = setHeroOfRecord,
         .afterShowing = promptFromSecondAndThird},
        {.type = Type::HeroLevel,
         .flow = Flow::Single,
         .widgets = HomeWidgets::info(),
         .create =
             [](const Record& r, const Screens& s) {
                 // The hero is set while creating, because the replay calls beforeShowing for
                 // staged rows only. An empty result is passed on, so that the replay falls back
                 // to the home view.
                 Screen level = call(s.heroLevel);
                 if (level)
                     setHeroOfRecord(*level, r, s);
                 return level;
             }},
        {.type = Type::HeroEquipPiece,
         .flow = Flow::Single,
         .widgets = HomeWidgets::info(),
         .z = 2,
         .create = heroDetailBuiltWhole,
         .afterShowing =
             [](engine::Node* detail, const Record& r, const Hooks& hooks) {
                 // The tab comes first: the hook on the next line does nothing unless the detail
                 // screen has its equipment page.
                 call(hooks.screens.heroDetailTag, *detail, kEquipTab);
                 call(hooks.screens.heroDetailEquip, *detail, static_cast<int>(idParam(r, 1)));
             }},
        {.type = Type::HeroSkillPiece,
         .flow = Flow::Single,
         .widgets = HomeWidgets::info(),
         .z = 2,
         .create = heroDetailBuiltWhole,
         .afterShowing =
             [](engine::Node* detail, const Record& r, const Hooks& hooks) {
                 // Same order as for equipment: choose the tab, then the skill place, which needs
                 // the skill page.
                 call(hooks.screens.heroDetailTag, *detail, kSkillTab);
                 call(hooks.screens.heroDetailSkill, *detail, static_cast<int>(idParam(r, 1)));
             }},
        // The treasure page exists only once the shop has entered the scene, so its button runs after showing.
        {.type = Type::ShopTreasure,
         .flow = Flow::Single,
         .z = 2,
         .create = shop,
         .afterShowing =
             [](engine::Node* shop, const Record& r, const Hooks& hooks) {
                 const int64_t button = idParam(r, 0);
                 // Other values press nothing and leave the shop as it opened. The test belongs
                 // here because the hook takes any number but 0 as the right button.
                 if (button == 0 || button == 1)
                     call(hooks.screens.shopTreasureButton, *shop, static_cast<int>(button));
             }},
        {.type = Type::ShopMystery,
         .flow = Flow::Single,
         .z = 2,
         .create = shop,
         .afterShowing = showShopTab<kShopMysteryTab>},
        {.type = Type::HeroEquipTab,
         .flow = Flow::Single,
         .widgets = HomeWidgets::info(),
         .z = 2,
         .create = heroDetailOnTab<kEquipTab>},
        {.type = Type::HeroSkillTab,
         .flow = Flow::Single,
         .widgets = HomeWidgets::info(),
         .z = 2,
         .create = heroDetailOnTab<kSkillTab>},
        {.type = Type::Friends,
         .flow = Flow::Single,
         .z = 1,
         .create = [](const Record&, const Screens& s) { return call(s.friends, 0); },
         .afterShowing = [](engine::Node* friends, const Record& r,
                            const Hooks& hooks) { call(hooks.screens.selectFriend, *friends, idParam(r, 0)); }},
        {.type = Type::BattlePreparation,
         .flow = Flow::Single,
         .create = [](const Record& r,
                      const Screens& s) { return call(s.battlePreparation, intParam(r, 0), intParam(r, 1)); }},
        {.type = Type::ShopQuickBuy,
         .flow = Flow::Single,
         .z = 2,
         .create = shop,
         .afterShowing = showShopTab<kShopQuickBuyTab>},
        {.type = Type::Arena,
         .flow = Flow::Single,
         .z = 2,
         .create = [](const Record& r, const Screens& s) { return call(s.arena, intParam(r, 0)); }},
        {.type = Type::ArenaFormation,
         .flow = Flow::Single,
         .create = [](const Record& r, const Screens& s) { return call(s.arenaFormation, idParam(r, 0)); }},
        {.type = Type::Exploration,
         .flow = Flow::Single,
         .z = 2,
         .create = [](const Record& r, const Screens& s) { return call(s.exploration, intParam(r, 0)); }},
        {.type = Type::HomeThenVip,
         .flow = Flow::Home,
         .widgets = HomeWidgets::all(),
         .afterShowing =
             [](engine::Node*, const Record&, const Hooks& hooks) {
                 // The home flow builds no screen and passes a null node, so this works through
                 // the hooks alone: the guide tip is closed before the VIP view opens over the
                 // home view.
                 call(hooks.screens.closeGuideTaskTip);
                 call(hooks.screens.showVip, kVipFromBack);
             }},
        {.type = Type::HomeView, .flow = Flow::Home, .widgets = HomeWidgets::all()},
        {.type = Type::Activities,
         .flow = Flow::Single,
         .create = [](const Record&, const Screens& s) { return call(s.activities); }},
        {.type = Type::EndlessChallenge,
         .flow = Flow::Single,
         .create = [](const Record&, const Screens& s) { return call(s.endlessChallenge); }},
        {.type = Type::SpaceRift,
         .flow = Flow::Single,
         .create = [](const Record&, const Screens& s) { return call(s.spaceRift); }},
    };
    return table;
}

}

// Searches the rows in order and returns a pointer into the static table, which the caller must
// not delete. An unlisted type gives null, and the replay then clears the stack and shows the home
// view.
const Row* findRow(Type type)
{
    const auto& table = rows();
    const auto found = std::find_if(table.begin(), table.end(), [type](const Row& row) { return row.type == type; });
    return found == table.end() ? nullptr : &*found;
}

ZHero* findHero(int64_t id)
{
    // Uses existing() so that a lookup does not create the player manager. The tests run from left
    // to right: id 0, no manager and no signed-in player each give null before the player is
    // asked.
    const auto* players = ZPlayerManager::existing();
    return id != 0 && players && players->player ? players->player->getHeroByHeroId(id) : nullptr;
}

void openItemPrompt(int item, int kind, const Screens& screens)
{
    // The prompt is added to the running scene, not to the rebuilt screen, so it does not depend
    // on that screen's position.
    auto* scene = engine::Director::instance().runningScene();
    // Item 0 means that the record names no item, which is also what intParam() returns for a
    // missing parameter.
    if (item == 0 || !scene)
        return;
    Screen prompt = call(screens.itemPrompt, item, kind);
    if (!prompt)
        return;
    prompt->setPosition(engine::Director::instance().winSize().center());
    scene->addChild(prompt, kPopupZ);
}

}
