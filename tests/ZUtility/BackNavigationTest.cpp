/*
 * Replays the records of screens that were left and checks which screens come back, in what order
 * and in what state. A test pushes records onto the ZUtility stack, and replay() calls
 * jumpToBeforeUI(), which rebuilds the screen of the top record through the functions installed in
 * ZScreenHooks. Here those functions make bare nodes and write each call into a journal, so a test
 * can compare the whole sequence as text. The hooks capture the fixture and are shared, so they
 * are installed when it is built and taken out when it ends.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "ZData/objects/ZEquip.h"
#include "ZData/objects/ZHero.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

// Records print as their type and parameters.
void PrintTo(const ZUtility::SZUBackUIInfo& record, std::ostream* out)
{
    *out << "{type " << static_cast<int>(record.backType) << ", " << testing::PrintToString(record.params) << "}";
}

namespace toolkit {
namespace {

using testing::ElementsAre;
using Type = ZUtility::EZU_BackType;
using Record = ZUtility::SZUBackUIInfo;
using Screen = ZScreenHooks::Screen;

/// A screen stand-in. The shop's treasure page, like the real one, exists only once the shop has entered the scene.
class FakeScreen : public engine::Node {
public:
    // Null until a screen named shop enters the scene; the treasure button's hook looks at it to
    // tell whether it was called too early.
    engine::Node* treasurePage = nullptr;

protected:
    void onEnter() override
    {
        engine::Node::onEnter();
        // A shop that enters again keeps the page it has.
        if (name() == "shop" && !treasurePage) {
            treasurePage = engine::Node::create();
            addChild(treasurePage);
        }
    }
};

// Six digits in a fixed order: info bar, team strip, big buttons, task strip, marquee, bottom
// menu. So 100011 stands for the info bar, the marquee and the bottom menu.
std::string flags(HomeWidgets w)
{
    return fmt::format("{}{}{}{}{}{}", int{w.infoBar}, int{w.teamStrip}, int{w.bigButtons}, int{w.taskStrip},
                       int{w.marquee}, int{w.bottomMenu});
}

/// A main layer on a running scene and screens that write down what back navigation asks of them.
class BackNavigation : public ToolkitTest {
protected:
    // The scene has to be running before a replay: screens added to it then enter at once, and
    // isRunning() can tell a shown screen from one still being built.
    BackNavigation()
    {
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().mainLoop(1 / 60.0f, false);
        ZScreenHooks::setHooks(hooks());
    }
    // Emptied here because the hooks use members that are destroyed right after this.
    ~BackNavigation() override { ZScreenHooks::setHooks({}); }

    ZUtility& utility() { return *ZUtility::instance(); }

    void push(Record record) { utility().addUiBackInfo(std::move(record)); }

    /// Replays and hands back what happened, forgetting it.
    std::vector<std::string> replay()
    {
        // Emptied before the replay and not after it, so a test can still read the journal once
        // replay() has returned.
        journal.clear();
        // One call runs the whole replay, stages included, so the journal is complete when it
        // returns.
        utility().jumpToBeforeUI();
        return journal;
    }

    // Logs the creation and returns a screen with a name but no parent. The name is what later
    // hooks write to the journal and what FakeScreen checks when it enters.
    Screen make(std::string name, std::string call)
    {
        journal.push_back(std::move(call));
        auto screen = engine::makeRef<FakeScreen>();
        screen->setName(std::move(name));
        return screen;
    }

    // One function serves the screens built in stages. It takes the name from the node, so the
    // journal shows which screen got which step.
    ZScreenHooks::Stage stage()
    {
        return [this](engine::Node& screen, int step) { note("{} init {}", screen.name(), step); };
    }

    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args)
    {
        journal.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Returns a fresh set by value, so a test can change one function and install the result.
    ZScreenHooks::Hooks hooks()
    {
        ZScreenHooks::Hooks h;
        h.closeWait = [this] { note("close wait"); };
        // The layer is made when it is first asked for and then reused, so "main scene made"
        // appears in the first replay that needs it and not in later ones of the same test.
        h.mainLayer.layer = [this] {
            if (!main) {
                main = engine::Node::create();
                scene->addChild(main);
                note("main scene made");
            }
            return main.get();
        };
        // Logged even when no screen is shown, since the tests check when the removal is asked
        // for, not whether it found something.
        h.mainLayer.removeCurShowNode = [this] {
            if (current)
                current->removeFromParent();
            current.reset();
            note("remove current");
        };
        h.mainLayer.setViewVisiableState = [this](HomeWidgets w) { note("widgets {}", flags(w)); };
        // Adding the screen to main is the moment it enters the scene. current keeps a reference
        // for the next removal and for the tests' checks.
        h.mainLayer.showScreen = [this](engine::Node* screen, int z) {
            main->addChild(screen, z);
            current = screen;
            note("show {} at z {}", screen->name(), z);
        };
        h.mainLayer.resetDungeonKind = [this] { note("dungeon kind 0"); };

        auto& s = h.screens;
        s.heroCenter = [this](int tab) { return make("heroCenter", fmt::format("create heroCenter {}", tab)); };
        s.chapterMap = [this](int tab, float scroll) {
            return make("chapterMap", fmt::format("create chapterMap {} {}", tab, scroll));
        };
        s.chapterMapStage = stage();
        s.stageList = [this](const std::string& stages, const std::string& chapter, int kind) {
            return make("stageList", fmt::format("create stageList {} {} {}", stages, chapter, kind));
        };
        s.stageListStage = stage();
        s.inviteFriend = [this](int stageId, int battleType) {
            return make("inviteFriend", fmt::format("create inviteFriend {} {}", stageId, battleType));
        };
        s.inviteFriendStage = stage();
        s.bag = [this](int tab) { return make("bag", fmt::format("create bag {}", tab)); };
        s.heroDetail = [this](int64_t id) { return make("heroDetail", fmt::format("create heroDetail {}", id)); };
        s.heroDetailStage = stage();
        // Marks a call on a detail screen that is not in the scene yet, which pins down whether
        // the tab is chosen before or after showing.
        s.heroDetailTag = [this](engine::Node& detail, int tag) {
            note("{} tag {}{}", detail.name(), tag, detail.isRunning() ? "" : " (not shown)");
        };
        s.heroDetailEquip = [this](engine::Node&, int slot) { note("equip {}", slot); };
        s.equipPanel = [this](int slot, ZHero& hero) {
            return make("equipPanel", fmt::format("create equipPanel {} of {}", slot, hero.id));
        };
        s.skillPanel = [this](int place, ZHero& hero) {
            return make("skillPanel", fmt::format("create skillPanel {} of {}", place, hero.id));
        };
        s.heroEvolution = [this] { return make("heroEvolution", "create heroEvolution"); };
        s.heroEvolutionStage = stage();
        s.setHero = [this](engine::Node& screen, ZHero& hero) {
            note("{} shows hero {}{}", screen.name(), hero.id, screen.isRunning() ? " (already shown)" : "");
        };
        s.shop = [this] { return make("shop", "create shop"); };
        s.shopTreasureButton = [this](engine::Node& shop, int button) {
            const auto* page = static_cast<FakeScreen&>(shop).treasurePage;
            note("treasure button {}{}", button, page ? "" : " on a page that does not exist");
        };
        s.shopTab = [this](engine::Node&, int tab) { note("shop tab {}", tab); };
        s.arenaFormation = [this](int64_t id) {
            return make("arenaFormation", fmt::format("create formation {}", id));
        };
        s.arena = [this](int tab) {
            // Building the arena leaves a record of its own on the stack.
            utility().addUiBackInfo(back::record(Type::ArenaFormation, 9));
            return make("arena", fmt::format("create arena {}", tab));
        };
        s.itemPrompt = [this](int item, int kind) {
            return make("itemPrompt", fmt::format("create item prompt {} of kind {}", item, kind));
        };
        s.closeGuideTaskTip = [this] { note("close task tip"); };
        s.showVip = [this](int enter) { note("vip {}", enter); };
        return h;
    }

    /// A hero of the player with pieces in slots 0..pieces-1 and only the anger skill of the three with panels.
    ZHero& addHero(int64_t id, int pieces)
    {
        auto hero = std::make_unique<ZHero>(id, 1, 1, 1, 1, 0, ZHero::SGrowthValues{});
        // Pieces and skills are set by hand, so a test knows which slots are filled whatever the
        // constructor made.
        hero->equips.clear();
        for (int i = 0; i < pieces; ++i)
            hero->equips.push_back(std::make_unique<ZEquip>(0, 1, 0));
        hero->leaderSkill.reset();
        // This is the skill at place 1: a panel can open there, while place 0 has no skill to
        // show.
        hero->angerSkill = std::make_unique<ZSkill>();
        hero->passiveSkill.reset();
        // The player owns the hero from here on; the returned reference is good as long as the
        // entry stays in the map.
        auto& held = player().heroes[id];
        held = std::move(hero);
        return *held;
    }

    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Ref<engine::Node> main;
    engine::Ref<engine::Node> current;
    std::vector<std::string> journal;
};

TEST_F(BackNavigation, TheStackPushesCopiesAndPopsOnlyWhatItIsAskedTo)
{
    EXPECT_EQ(utility().getUiBackInfo(), Record{}) << "type 0 without parameters when empty";
    // Popping an empty stack does nothing.
    utility().removeLastUiBackInfo();
    Record record = back::record(Type::ChapterMap, 3, 0.25f);
    push(record);
    // Clears the caller's record after the push to show that the stack has a copy: its parameters
    // are read back below as 3 and 0.250000.
    record.params.clear();
    push(back::record(Type::StageList, "10101-10102", "Green Meadow"));
    EXPECT_EQ(utility().getUiBackInfo(), back::record(Type::StageList, "10101-10102", "Green Meadow"));
    // Takes a record off just when the top one has the given type. ChapterMap lies below StageList
    // here, so both stay.
    utility().removeBackInfo(Type::ChapterMap);
    EXPECT_EQ(utility().uiBackInfos.size(), 2u) << "the top is of another type";
    utility().removeBackInfo(Type::StageList);
    EXPECT_EQ(utility().getUiBackInfo().params, (std::vector<std::string>{"3", "0.250000"}));
    utility().removeLastUiBackInfo();
    EXPECT_TRUE(utility().uiBackInfos.empty());
    // Parameters are kept as text, with booleans as 1 and 0.
    push(back::record(Type::Home, true, false));
    push(back::record(Type::ArenaFormation, int64_t{-1}));
    EXPECT_EQ(utility().uiBackInfos[0].params, (std::vector<std::string>{"1", "0"}));
    utility().clearUiBackInfo();
    EXPECT_TRUE(utility().uiBackInfos.empty());
}

TEST_F(BackNavigation, ParametersReadAsTheRecordWroteThem)
{
    // Reading skips leading blanks and stops at the first character that does not belong to the
    // number, so " -12x" gives -12. 8589934599 is 2^33 + 7 and needs the 64-bit idParam(), while
    // intParam() clamps 99999999999 to INT32_MAX instead of wrapping. An empty text gives 0.
    const Record r{Type::ChapterMap, {" -12x", "0.750000", "8589934599", "", "+7", "99999999999"}};
    EXPECT_EQ(back::intParam(r, 0), -12);
    EXPECT_FLOAT_EQ(back::fractionParam(r, 1), 0.75f);
    EXPECT_EQ(back::idParam(r, 2), 8589934599);
    EXPECT_EQ(back::intParam(r, 3), 0);
    EXPECT_EQ(back::intParam(r, 4), 7);
    EXPECT_EQ(back::intParam(r, 5), INT32_MAX);
    EXPECT_EQ(back::intParam(r, 9), 0) << "a parameter the record lacks";
    EXPECT_EQ(back::fractionParam(r, 9), 0);
}

TEST_F(BackNavigation, AHomeRecordShowsTheWidgetsItsFlagsName)
{
    push(back::record(Type::Home, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(replay(),
                ElementsAre("main scene made", "remove current", "widgets 111111", "dungeon kind 0", "close wait"));
    EXPECT_TRUE(utility().uiBackInfos.empty());
    // Step 0 and index -1 are the idle state that a finished replay has to leave behind.
    EXPECT_EQ(utility().backStep, 0);
    EXPECT_EQ(utility().backIndex, -1);

    // Five flags instead of six: the absent one, the bottom menu, reads as 0, which gives 100010.
    push(back::record(Type::Home, 1, 0, 0, 0, 1));
    EXPECT_THAT(replay(), ElementsAre("remove current", "widgets 100010", "dungeon kind 0", "close wait"));
}

TEST_F(BackNavigation, AStagedScreenIsBuiltInItsStagesAndTheRecordBelowStays)
{
    push(back::record(Type::Arena, 0));
    // The record has no third parameter, so the kind arrives as 0 at the end of the create line.
    push(back::record(Type::StageList, "10101-10104", "Green Meadow"));
    // The old screen is removed after the four stages have run, so it stays in place while the new
    // one is being built.
    EXPECT_THAT(replay(), ElementsAre("create stageList 10101-10104 Green Meadow 0", "stageList init 1",
                                      "stageList init 2", "stageList init 3", "stageList init 4", "main scene made",
                                      "remove current", "widgets 100011", "show stageList at z 0", "close wait"));
    EXPECT_THAT(utility().uiBackInfos, ElementsAre(back::record(Type::Arena, 0)));
    EXPECT_FALSE(utility().backNode) << "the main layer holds the screen now";
    EXPECT_EQ(current->name(), "stageList");
    EXPECT_TRUE(current->isRunning());
}

TEST_F(BackNavigation, StagesRunOneACallWhileTheScreenIsHeld)
{
    // Drives the update by hand instead of through jumpToBeforeUI(), to look between the stages.
    // For a chapter map the first call creates the screen, the next five run stages 1 to 5, and
    // the seventh shows it and sets the step back to 0.
    push(back::record(Type::ChapterMap, 2, 0.5f));
    auto& u = utility();
    // Index 0 is the record just pushed, the single one on the stack.
    u.backIndex = 0;
    u.uiBackUpdateFunc(0);
    EXPECT_EQ(u.backStep, 1);
    ASSERT_TRUE(u.backNode);
    // Between the calls the half-built screen has no parent, so backNode has to keep it alive.
    EXPECT_FALSE(u.backNode->parent());
    for (int step = 2; step <= 6; ++step) {
        u.uiBackUpdateFunc(0);
        EXPECT_EQ(u.backStep, step);
    }
    EXPECT_EQ(journal.back(), "chapterMap init 5");
    u.uiBackUpdateFunc(0);
    EXPECT_EQ(u.backStep, 0);
    EXPECT_EQ(journal.front(), "create chapterMap 2 0.5");
    EXPECT_EQ(journal.back(), "close wait");
    EXPECT_TRUE(u.uiBackInfos.empty());
}

TEST_F(BackNavigation, AnUnknownTypeEmptiesTheStackAndShowsTheHomeView)
{
    // No screen is built for these types. The Arena record below is dropped as well: the fallback
    // empties the stack instead of trying the next record.
    for (const auto type : {Type::None, static_cast<Type>(5), static_cast<Type>(11), static_cast<Type>(38)}) {
        push(back::record(Type::Arena, 1));
        push({type, {"1"}});
        // The fallback closes a wait, and so does the home view after it.
        EXPECT_THAT(replay(), testing::Contains("widgets 111111"));
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "close wait"), 2);
        EXPECT_TRUE(utility().uiBackInfos.empty());
    }
    // With nothing to replay, the home view comes with a single close wait and without a reset of
    // the dungeon kind.
    EXPECT_THAT(replay(), ElementsAre("remove current", "widgets 111111", "close wait")) << "an empty stack";
}

TEST_F(BackNavigation, AScreenTheGameCannotBuildYetFallsBackToTheHomeView)
{
    auto h = hooks();
    // A null function stands for a screen that cannot be built, and the replay has to notice it
    // before calling.
    h.screens.rewards = nullptr;
    ZScreenHooks::setHooks(h);
    push(back::record(Type::Rewards, 1, 0.0f));
    EXPECT_THAT(replay(), testing::Contains("widgets 111111"));
    EXPECT_TRUE(utility().uiBackInfos.empty());
}

TEST_F(BackNavigation, EffectSoundsAreOffWhileScreensAreBuilt)
{
    // -1 is neither on nor off, so a hook that was not called cannot pass for one that saw 0.
    int heard = -1;
    auto h = hooks();
    h.screens.heroCenter = [&](int) {
        heard = utility().soundOn;
        return engine::makeRef<FakeScreen>();
    };
    ZScreenHooks::setHooks(h);
    push(back::record(Type::HeroCenter));
    replay();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(utility().soundOn, 1);
    // Sound that was off before has to stay off: the replay restores the earlier value and does
    // not simply switch to 1.
    utility().soundOn = 0;
    push(back::record(Type::HeroCenter));
    replay();
    EXPECT_EQ(utility().soundOn, 0);
}

TEST_F(BackNavigation, ARecordPushedWhileBuildingStaysWithTheReplayedOne)
{
    // The arena's hook pushes ArenaFormation during the build. A removal by type looks at the top
    // record alone, so it leaves both of them on the stack.
    push(back::record(Type::Arena, 2));
    replay();
    EXPECT_THAT(utility().uiBackInfos, ElementsAre(back::record(Type::Arena, 2), back::record(Type::ArenaFormation, 9)))
        << "the arena pushed a record of its own, so the replayed one is not on top";
    EXPECT_EQ(current->zOrder(), 2);
}

TEST_F(BackNavigation, TheHeroDetailGetsItsUpgradePanelForAFull64BitHero)
{
    // 2^33 + 5 does not fit in 32 bits; cut short it would be 5, a hero the player does not have.
    const int64_t id = (int64_t{1} << 33) + 5;
    addHero(id, 8);
    // The parameters start with the hero, the kind of panel and the slot. Kind 3 is the equipment
    // panel, and slot 7 is the last of the eight pieces. The panel is made after the detail screen
    // is shown and becomes its child.
    push(back::record(Type::HeroDetail, id, 3, 7, 0));
    EXPECT_THAT(replay(), ElementsAre(fmt::format("create heroDetail {}", id), "heroDetail init 1", "heroDetail init 2",
                                      "main scene made", "remove current", "widgets 100000", "show heroDetail at z 2",
                                      fmt::format("create equipPanel 7 of {}", id), "heroDetail tag 1", "close wait"));
    const auto& children = current->children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->name(), "equipPanel");
    EXPECT_EQ(children[0]->zOrder(), 98);
    EXPECT_EQ(children[0]->position(), engine::Point(0, 0));

    // Kind 4 is the skill panel, and 1 is the place of the anger skill that addHero() set. The
    // detail screen goes to tag 2 instead of 1.
    push(back::record(Type::HeroDetail, id, 4, 1, 0));
    EXPECT_THAT(replay(), testing::IsSupersetOf<std::vector<std::string>>(
                              {fmt::format("create skillPanel 1 of {}", id), "heroDetail tag 2"}));
}

// The panel shows a piece of the hero's: without the hero, or without a piece in that slot, it would fail.
TEST_F(BackNavigation, NoUpgradePanelWithoutTheHeroOrThePiece)
{
    addHero(42, 2);
    // In turn: a hero the player lacks, id 0, the slot just past the two pieces, a negative slot,
    // a place whose skill is missing and a place beyond the three.
    const Record cases[] = {
        back::record(Type::HeroDetail, 41, 3, 1, 0), back::record(Type::HeroDetail, 0, 3, 0, 0),
        back::record(Type::HeroDetail, 42, 3, 2, 0), back::record(Type::HeroDetail, 42, 3, -1, 0),
        back::record(Type::HeroDetail, 42, 4, 0, 0), back::record(Type::HeroDetail, 42, 4, 3, 0),
    };
    for (const auto& record : cases) {
        push(record);
        const auto happened = replay();
        // The tab still follows the kind of panel, so the detail screen opens at its page even
        // when the panel is left out.
        EXPECT_THAT(happened, testing::Contains(record.params[1] == "3" ? "heroDetail tag 1" : "heroDetail tag 2"));
        // "Panel" matches both equipPanel and skillPanel, so one check covers the two kinds.
        EXPECT_THAT(happened, testing::Not(testing::Contains(testing::HasSubstr("Panel"))))
            << testing::PrintToString(record.params);
        EXPECT_TRUE(current->children().empty());
    }
}

TEST_F(BackNavigation, AnItemPromptOpensOverTheRebuiltScreenWhenTheRecordNamesAnItem)
{
    // The third parameter is the item. 0 names none, so this replay ends with the bag.
    push(back::record(Type::Bag, 1, 0, 0));
    EXPECT_THAT(replay(), ElementsAre("create bag 1", "main scene made", "remove current", "widgets 100011",
                                      "show bag at z 0", "close wait"));
    push(back::record(Type::Bag, 1, 0, 55));
    EXPECT_THAT(replay(), testing::Contains("create item prompt 55 of kind 0"));
    const engine::Node* prompt = nullptr;
    // The prompt hangs on the running scene beside the main layer, not on the bag, so the search
    // goes through the scene's children.
    for (const auto& child : scene->children())
        if (child->name() == "itemPrompt")
            prompt = child;
    ASSERT_NE(prompt, nullptr) << "on the running scene";
    EXPECT_EQ(prompt->zOrder(), 98);
    EXPECT_EQ(prompt->position(), engine::Director::instance().winSize().center());
}

TEST_F(BackNavigation, TheEvolutionScreenShowsItsHeroBeforeItIsShown)
{
    addHero(77, 0);
    // The hero is set after the stages and before the screen is shown; otherwise the hook would
    // add "(already shown)".
    push(back::record(Type::HeroEvolution, 77, 0, 0));
    EXPECT_THAT(replay(), ElementsAre("create heroEvolution", "heroEvolution init 1", "heroEvolution init 2",
                                      "heroEvolution shows hero 77", "main scene made", "remove current",
                                      "widgets 100000", "show heroEvolution at z 0", "close wait"));
    // Hero 78 was not added. The screen opens all the same, and the prompt for item 3 follows once
    // it is shown.
    push(back::record(Type::HeroEvolution, 78, 0, 3));
    EXPECT_THAT(replay(), ElementsAre("create heroEvolution", "heroEvolution init 1", "heroEvolution init 2",
                                      "remove current", "widgets 100000", "show heroEvolution at z 0",
                                      "create item prompt 3 of kind 0", "close wait"))
        << "a hero the player does not own is not set";
}

TEST_F(BackNavigation, SingleCallScreensCloseNoWait)
{
    // These records are built in one call, with stage 0. For a piece, the tab and the slot are
    // chosen after the screen is shown; for the tab record below, the tab is chosen before.
    push(back::record(Type::HeroEquipPiece, 5, 2));
    EXPECT_THAT(replay(), ElementsAre("create heroDetail 5", "heroDetail init 0", "main scene made", "remove current",
                                      "widgets 100000", "show heroDetail at z 2", "heroDetail tag 1", "equip 2"));
    push(back::record(Type::HeroEquipTab, 5));
    EXPECT_THAT(replay(), ElementsAre("create heroDetail 5", "heroDetail init 0", "heroDetail tag 1 (not shown)",
                                      "remove current", "widgets 100000", "show heroDetail at z 2"));
    EXPECT_TRUE(utility().uiBackInfos.empty());
}

// The treasure page is made when the shop enters the scene: running its button before would reach nothing.
TEST_F(BackNavigation, TheShopsTreasureButtonRunsOnceTheShopIsShown)
{
    // A button run before the show would be logged as "on a page that does not exist", and the
    // exact match would fail.
    push(back::record(Type::ShopTreasure, 1));
    EXPECT_THAT(replay(), ElementsAre("create shop", "main scene made", "remove current", "widgets 100011",
                                      "show shop at z 2", "treasure button 1"));
    push(back::record(Type::ShopTreasure, 0));
    EXPECT_THAT(replay(), testing::Contains("treasure button 0"));
    // Two records lead to the same shop and differ in the tab they open: 2 for the mystery shop, 1
    // for quick buying.
    push(back::record(Type::ShopMystery));
    EXPECT_THAT(replay(), testing::Contains("shop tab 2"));
    push(back::record(Type::ShopQuickBuy));
    EXPECT_THAT(replay(), testing::Contains("shop tab 1"));
}

// A special dungeon's battle-friend choice must come back under its own battle type, not the story dungeon's.
TEST_F(BackNavigation, TheBattleFriendChoiceComesBackWithItsBattleType)
{
    push(back::record(Type::InviteFriend, 20105, 4));
    EXPECT_THAT(replay(), ElementsAre("create inviteFriend 20105 4", "inviteFriend init 1", "inviteFriend init 2",
                                      "inviteFriend init 3", "main scene made", "remove current", "widgets 100011",
                                      "show inviteFriend at z 0", "close wait"));
    // The absent battle type becomes 1 here, not the 0 that intParam() gives for an absent
    // parameter, so the replay has to supply this default itself.
    push(Record{Type::InviteFriend, {"10101"}});
    EXPECT_THAT(replay(), testing::Contains("create inviteFriend 10101 1")) << "a record without one: a dungeon";
}

TEST_F(BackNavigation, TheMatchedArenaOpponentComesBackAsMinusOne)
{
    // The sign has to survive the trip through text and back.
    push(back::record(Type::ArenaFormation, int64_t{-1}));
    EXPECT_THAT(replay(), testing::Contains("create formation -1"));
}

TEST_F(BackNavigation, TheVipRecordShowsTheHomeViewAndOpensTheVipPage)
{
    // The home view comes first, then the task tip is closed and the VIP page opened with 1.
    // Unlike a Home record, neither this record nor HomeView resets the dungeon kind or closes a
    // wait.
    push(back::record(Type::HomeThenVip));
    EXPECT_THAT(replay(),
                ElementsAre("main scene made", "remove current", "widgets 111111", "close task tip", "vip 1"));
    push(back::record(Type::HomeView));
    EXPECT_THAT(replay(), ElementsAre("remove current", "widgets 111111"));
    EXPECT_TRUE(utility().uiBackInfos.empty());
}

}
}
