// The sample pack's tables: every file reads cleanly into its row class, and the rows that the game relies on are
// there and keep the rules that the hero, equipment and skill formulas assume.
#include "tests/ZData/TableFixture.h"

#include <set>

using namespace datatest;

namespace {

// Reads the whole sample pack anew for each test and keeps each log line above Info in problems,
// so a missing or damaged file found during construction can still be checked in the test body.
class SampleTables : public ::testing::Test {
protected:
    SampleTables()
    {
        engine::files::setPackagePath(CONTENT_DIR);
        // The sink has to be in place before readAllTableAllRecord, or the lines logged by that
        // read would be lost and problems would stay empty whatever went wrong.
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            if (kind != engine::LogKind::Info)
                problems.emplace_back(line);
        });
        store().readAllTableAllRecord();
    }

    ~SampleTables() override
    {
        // The manager is a process-wide singleton, so it is destroyed to keep these rows out of
        // the next test. The sink captures this and must be taken out before the fixture's members
        // die.
        ZStaticTableManager::destroy();
        engine::setLogSink({});
        engine::files::setPackagePath("");
    }

    static ZStaticTableManager& store() { return *ZStaticTableManager::instance(); }

    template <class Row>
    static const ZStaticTable<Row>& table()
    {
        return store().getTable<Row>();
    }

    // Gives the keys as an ordered set, so comparisons don't depend on the table's walk order,
    // which follows its buckets.
    template <class Row>
    static std::set<unsigned> keysOf()
    {
        const auto keys = table<Row>().getRecordKeys();
        return {keys.begin(), keys.end()};
    }

    // Both ends are included: range(1, 3) is {1, 2, 3}, while range(1, 0) is empty. An empty table
    // would therefore match a range up to its own row count; the first test's check for a positive
    // count rules that out.
    static std::set<unsigned> range(unsigned first, unsigned last)
    {
        std::set<unsigned> keys;
        for (unsigned key = first; key <= last; ++key)
            keys.insert(key);
        return keys;
    }

    std::vector<std::string> problems;
};

TEST_F(SampleTables, EveryTableIsPackedAndReadsWithoutAMissOrADamagedFile)
{
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    for (unsigned id = 1; id <= kTableCount; ++id)
        EXPECT_GT(store().getTable(id)->getCount(), 0) << "table " << id;
}

// A row class that reads more or fewer columns than the source declares leaves bytes over or runs short.
TEST_F(SampleTables, EveryRowFillsItsBlockExactlyAndCarriesItsKeyAsItsId)
{
    // The lambda runs once per row class. An ASSERT in it returns from that call alone, so a file
    // that can't be read doesn't stop the checks of the other classes.
    ZAllTableRows::forEach([]<class Row>() {
        const std::string name = "data/" + std::to_string(tableNumber(Row::kTableId)) + ".dat";
        const auto file = engine::files::read(name);
        ASSERT_TRUE(file) << name;
        const ZDataFileIndex index = readDataFileIndex(*file);
        EXPECT_TRUE(index.fault.empty()) << name << ": " << index.fault;
        for (const ZDataFileEntry& entry : index.entries) {
            // The buffer covers this row's block alone, so a row class that reads too many columns
            // can't borrow bytes from the next row.
            ZByteBuffer block(file->data(), entry.offset, entry.length);
            // The store files a row under its own id, not its index key, so a mismatch here would
            // make the row turn up under another key than the index says.
            EXPECT_EQ(static_cast<unsigned>(block.getInt()), entry.key) << name;
            Row row;
            row.read(&block);
            EXPECT_EQ(block.remaining(), 0) << name << " row " << entry.key;
        }
    });
}

TEST_F(SampleTables, TheRowsThatScreensLookUpOrWalkByKeyAreThere)
{
    // Equality with a range is asked where the exact set of keys matters; contains is used where
    // one particular row must exist and further rows are welcome.
    EXPECT_TRUE(keysOf<ZfbMapTable>().contains(1));
    EXPECT_EQ(keysOf<ZFindTreasureTable>(), range(1, 2));
    EXPECT_EQ(keysOf<ZSelectHeroTable>(), range(1, 3));
    EXPECT_EQ(keysOf<ZEquipSkillStrenPointTable>(), range(1, 2));
    EXPECT_EQ(keysOf<ZSkillBuffOnlyTable>(), range(1, 40));
    EXPECT_EQ(keysOf<ZModuleOPenTable>(), range(1, 13));
    EXPECT_EQ(keysOf<ZVipTable>(), range(1, 13));
    for (unsigned task : {3u, 4u, 5u})
        EXPECT_TRUE(keysOf<ZTaskTable>().contains(task)) << task;
    EXPECT_TRUE(keysOf<ZExplorePosTable>().contains(1));
    EXPECT_TRUE(keysOf<ZChargeGiftTable>().contains(1));
    EXPECT_TRUE(keysOf<ZNewGuideTable>().contains(48));
    EXPECT_TRUE(keysOf<ZShopTable>().contains(3));

    // Walked by keys 1 up to the row count: a gap would hide the rows above it.
    EXPECT_EQ(keysOf<ZChargeShopTable>(), range(1, table<ZChargeShopTable>().getCount()));
    EXPECT_EQ(keysOf<ZTipsTable>(), range(1, table<ZTipsTable>().getCount()));
    EXPECT_EQ(keysOf<ZVipTable>(), range(1, table<ZVipTable>().getCount()));
    EXPECT_EQ(keysOf<ZShopTable>(), range(1, table<ZShopTable>().getCount()));
    EXPECT_EQ(keysOf<ZRulesTable>(), range(1, table<ZRulesTable>().getCount()));

    for (const auto& [key, good] : table<ZShopTable>().getRecord())
        EXPECT_EQ(good->goodKind, static_cast<int32_t>(key)) << "goods 1 to 3 are stamina, gold and energy";
}

TEST_F(SampleTables, EveryReachableLevelNeedsAPositiveAmount)
{
    int32_t heroCap = 0;
    // The highest cap over all heroes and grades sets how far the level table must reach: caps of
    // {10, 20} and {10, 30} would ask for rows 1 to 30.
    for (const auto& [code, hero] : table<ZHeroTable>().getRecord())
        heroCap = std::max(heroCap, *std::max_element(hero->levelCaps.begin(), hero->levelCaps.end()));
    for (int32_t level = 1; level <= heroCap; ++level) {
        const auto* row = store().getRecord<ZHeroLevelTable>(level);
        ASSERT_NE(row, nullptr) << "hero level " << level;
        EXPECT_GT(row->energyNeed, 0) << "hero level " << level;
    }
    const auto playerLevels = table<ZPlayerTable>().getCount();
    EXPECT_EQ(keysOf<ZPlayerTable>(), range(1, playerLevels));
    for (const auto& [level, row] : table<ZPlayerTable>().getRecord()) {
        EXPECT_GT(row->expNeed, 0) << "player level " << level;
        EXPECT_GE(row->formationCount, 1);
        // A player level may not allow hero levels beyond heroCap, since the loop above has
        // checked the hero level rows only up to there.
        EXPECT_LE(row->heroLevelCap, heroCap);
    }
}

TEST_F(SampleTables, HeroesHaveAnEntryForEveryGradeAndStarTheyCanReach)
{
    std::map<int32_t, int> byElement;
    for (const auto& [code, hero] : table<ZHeroTable>().getRecord()) {
        SCOPED_TRACE("hero " + std::to_string(code));
        ++byElement[hero->element];
        // The length of levelCaps stands for the number of grades, and the other per-grade lists
        // are measured against it, so a short list shows up by its size.
        const size_t grades = hero->levelCaps.size();
        EXPECT_EQ(grades, 14u);
        for (size_t size : {hero->names.size(), hero->evolveLevels.size(), hero->levelsAfterEvolve.size(),
                            hero->evolveConditionIds.size(), hero->groupIds.size(), hero->effectArmatures.size(),
                            hero->armatures.size(), hero->headIcons.size(), hero->gradeTexts1.size(),
                            hero->gradeTexts2.size(), hero->powerGradeCoefs.size(), hero->talkPictures.size()})
            EXPECT_EQ(size, grades);
        // These two lists are kept as one text with bars between the entries, so the entries are
        // one more than the bars: "1|2|3" has two bars and three entries.
        for (const std::string& limits : {hero->extraList1, hero->extraList2})
            EXPECT_EQ(static_cast<size_t>(std::count(limits.begin(), limits.end(), '|')) + 1, grades) << limits;
        // The last grade has nothing to evolve into, so its entry is zero.
        EXPECT_EQ(hero->levelsAfterEvolve.back(), 0);
        // Costs belong to the steps between stars and coefficients to the stars themselves: three
        // stone needs go with three gold costs and four coefficients.
        EXPECT_EQ(hero->powerStarCoefs.size(), hero->starStoneNeeds.size() + 1);
        EXPECT_EQ(hero->starGoldCosts.size(), hero->starStoneNeeds.size());
        EXPECT_LE(hero->equipCodes.size(), 4u);
        EXPECT_EQ(hero->equipUnlockGrades.size(), hero->equipCodes.size());
        // Pieces must be listed in the order they unlock; two pieces may share a grade, as equal
        // neighbours still count as sorted.
        EXPECT_TRUE(std::is_sorted(hero->equipUnlockGrades.begin(), hero->equipUnlockGrades.end()));
        EXPECT_EQ(hero->hpBase % 10, 0) << "stored at ten times the shown value";
    }
    EXPECT_GE(table<ZHeroTable>().getCount(), 15);
    // An element without heroes is inserted into the map as 0 by the look-up and so fails the
    // check instead of being passed over.
    for (int32_t element = 1; element <= 5; ++element)
        EXPECT_GE(byElement[element], 3) << "element " << element;
}

TEST_F(SampleTables, EquipmentSkillsAndBuffsCoverLevelsZeroToFour)
{
    // Levels run from 0 to 4, hence five entries per list. Evolving happens between levels, so the
    // evolve materials below have one entry fewer.
    constexpr size_t kLevels = 5;
    for (const auto& [code, piece] : table<ZEquipTable>().getRecord()) {
        SCOPED_TRACE("equipment " + std::to_string(code));
        for (size_t size :
             {piece->names.size(), piece->icons.size(), piece->strengthenSteps.size(), piece->strengthenEnergy.size(),
              piece->strengthenGrowthPercents.size(), piece->evolveEnergy.size(), piece->levelPercents.size(),
              piece->powerPerStep.size(), piece->powerPercents.size()})
            EXPECT_EQ(size, kLevels);
        EXPECT_EQ(piece->evolveMaterialCodes.size(), kLevels - 1);
        // This must stop the test on a mismatch, because the loop below indexes attrGrowth by
        // positions in attrTypes.
        ASSERT_EQ(piece->attrGrowth.size(), piece->attrTypes.size());
        // An attribute has growth values only from its unlock level on: one that unlocks at level
        // 2 has 5 - 2 = 3 values, for levels 2, 3 and 4.
        for (size_t i = 0; i < piece->attrTypes.size(); ++i)
            EXPECT_EQ(piece->attrGrowth[i].size(), kLevels - static_cast<size_t>(piece->attrUnlockLevels.at(i)));
    }
    for (const auto& [id, skill] : table<ZSkillTable>().getRecord()) {
        SCOPED_TRACE("skill " + std::to_string(id));
        for (size_t size :
             {skill->hits.size(), skill->strengthenSteps.size(), skill->stepValues.size(),
              skill->strengthenEnergy.size(), skill->strengthenGrowthPercents.size(), skill->powerLevelPercents.size()})
            EXPECT_EQ(size, kLevels);
    }
    for (const auto& [id, buff] : table<ZSkillBuffTable>().getRecord()) {
        EXPECT_EQ(buff->levelValues.size(), kLevels) << "buff " << id;
        EXPECT_EQ(buff->levelValues2.size(), kLevels) << "buff " << id;
    }
}

TEST_F(SampleTables, EachDungeonKindHasThreeChaptersWhoseStagesBelongToThem)
{
    const auto* map = store().getRecord<ZfbMapTable>(1);
    ASSERT_NE(map, nullptr);
    // Counts along with the chapter lists, so stages reached through chapters1 must have kind 1,
    // those through chapters2 kind 2 and those through chapters3 kind 3.
    int32_t kind = 0;
    for (const std::string& chapters : {map->chapters1, map->chapters2, map->chapters3}) {
        ++kind;
        std::vector<std::string> ids;
        std::stringstream list(chapters);
        // Splits at commas: "1,2,3" gives three ids and an empty text gives none, which then fails
        // the size check below.
        for (std::string id; std::getline(list, id, ',');)
            ids.push_back(id);
        EXPECT_EQ(ids.size(), 3u) << chapters;
        for (const std::string& id : ids) {
            // An id that doesn't start with a number makes std::stoul throw, which ends the test
            // as a failure.
            const auto* chapter = store().getRecord<ZfbMapPointTable>(std::stoul(id));
            ASSERT_NE(chapter, nullptr) << id;
            std::stringstream stages(chapter->stages);
            for (std::string stageId; std::getline(stages, stageId, ',');) {
                const auto* stage = store().getRecord<ZFbPointTable>(std::stoul(stageId));
                ASSERT_NE(stage, nullptr) << stageId;
                EXPECT_EQ(stage->kind, kind) << stageId;
                // The link is checked in both directions: the chapter lists the stage, and the
                // stage must name that same chapter.
                EXPECT_EQ(stage->chapterId, chapter->id) << stageId;
            }
        }
    }
}

}
