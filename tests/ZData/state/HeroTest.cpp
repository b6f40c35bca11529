/*
 * Checks the numbers a ZHero and its equipment and skills derive from table rows: stats, combat
 * power, levels gained from energy, per-grade values, the red point and hero groups. Each test
 * first fills the tables with rows of its own and then builds heroes, because the constructor
 * already reads the rows and works out such fields as combatPower and equips. Expected values are
 * traced by hand, as the formulas truncate at several steps and the order of these steps decides
 * the last digit.
 */
#include "StateFixture.h"

#include "ZData/records/ZHeroRecords.h"

using namespace statetest;

namespace {

using Values = ZHero::SGrowthValues;

// Builds a hero with id 1 and no energy. In the values, 0 and 1 are the leader skill's level and
// steps, 5 the passive skill's steps, and from 6 on each equipment slot has a pair, its level
// before its steps.
ZHero hero(int code, int level, int grade, int star, Values values = {})
{
    return ZHero(1, code, level, grade, star, 0, values);
}

class Heroes : public StateTest {};

// The stat multiplier is narrowed to single precision and truncated: 1.05 is 1.0499999523 as a float, so one grade of
// 105 % gives 104.99999 and m = 104. For 2 stars of 120 % and 1 grade of 110 %: 1.44 x 1.1 = 1.584, m = 158.
TEST_F(Heroes, StatsFollowTheirFormulaWithItsFloatTruncation)
{
    HeroRow plain;
    // The multiplier counts in hundredths and the product is divided by 1000, so a base of 1000 at
    // 100 % gives 1000 x 100 / 1000 = 100.
    plain.stats = {1000, 0, 0, 0, 0, 0, 0, 0, 100, 100, 7, 8, 9, 10, 0, 100};
    HeroRow graded;
    graded.heroCode = 2;
    graded.levelCaps = {10, 20, 30};
    graded.stats = {1000, 0, 500, 30, 0, 0, 0, 0, 105, 100, 0, 0, 0, 0, 0, 100};
    HeroRow starred;
    starred.heroCode = 3;
    starred.levelCaps = {10, 20, 30};
    // Entries 2 and 3 are the attack's base and its growth per level, 8 and 9 the percents raised
    // to the power of the grade and of the star.
    starred.stats = {0, 0, 500, 30, 0, 0, 0, 0, 110, 120, 0, 0, 0, 0, 0, 100};
    heroes({plain, graded, starred});

    const auto a = hero(1, 1, 0, 0);
    EXPECT_EQ(a.getSelfHp(), 100);
    EXPECT_EQ(a.getHitRate(), 7);
    EXPECT_EQ(a.getToughness(), 10);
    EXPECT_EQ(hero(2, 1, 1, 0).getSelfHp(), 104) << "1000 x 104 / 1000";
    // b = 500 + 30 x 9 = 770; 158 x 770 / 1000 = 121.66.
    EXPECT_EQ(hero(3, 10, 1, 2).getSelfAttack(), 121);
}

// Own power: 1.1 x 1.05 x 100 = 115.5, times 300 + 20 x 5 = 400, / 100 = 462. The piece: 100, then (100 + 5 x 2) x
// 120 / 100 = 132, then (132 + 5 x 4) x 120 / 100 = 182, plus 3 x 6 = 200; the current level's 120 % is used in both
// passes. The leader skill at level 0 with 3 steps: 3 x (50 x 40) / 100 = 60.
TEST_F(Heroes, CombatPowerAddsPiecesAndSkills)
{
    EquipRow piece;
    // Each level has five steps. A level already passed counts all five, the current one only the
    // steps made so far, here 3 at level 2.
    piece.strengthenSteps = {5, 5, 5};
    piece.powerBase = 100;
    piece.powerPerStep = {2, 4, 6};
    piece.powerPercents = {100, 110, 120};
    rows<ZEquipTable>({{500, piece.write()}});
    SkillRow skill;
    skill.strengthenSteps = {5, 5};
    skill.stepValues = {1, 1};
    skill.powerValue = 50;
    skill.powerFactor = 40;
    skill.powerLevelPercents = {0, 0};
    rows<ZSkillTable>({{70, skill.write()}});
    HeroRow row;
    row.levelCaps = {10, 20};
    row.leaderSkillId = 70;
    row.equipCodes = {500};
    row.equipUnlockGrades = {0};
    row.powerBase = 300;
    row.powerGrowth = 20;
    row.powerGradeCoefs = {100, 105};
    row.powerStarCoefs = {100, 110};
    heroes({row});

    // Level 6 counts five growths, since level 1 has none. Values 6 and 7 put the piece at level 2
    // with 3 steps.
    auto h = hero(1, 6, 1, 1, {0, 3, 0, 0, 0, 0, 2, 3});
    ASSERT_EQ(h.equips.size(), 1u);
    EXPECT_EQ(h.equips[0]->getCombatPower(), 200);
    EXPECT_EQ(h.leaderSkill->getCombatPower(), 60);
    EXPECT_EQ(h.combatPower, 462 + 200 + 60);
}

// Own power is cut to 64 bits: 200 % at grade 5 is a factor of 3200, times 100000000 / 100 = 3200000000, which 32
// bits cannot hold.
TEST_F(Heroes, OwnPowerBeyondThirtyTwoBitsIsKept)
{
    HeroRow row;
    // Six caps make grade 5 the last real grade of this hero.
    row.levelCaps = {10, 20, 30, 40, 50, 60};
    row.powerBase = 100'000'000;
    row.powerGrowth = 0;
    row.powerGradeCoefs = {200, 200, 200, 200, 200, 200};
    row.powerStarCoefs = {100};
    heroes({row});
    EXPECT_EQ(hero(1, 1, 5, 0).combatPower, 3'200'000'000LL);
}

// A star far beyond the tables' makes the formulas infinite: the power stops at the 64-bit range and the multiplier at
// the 32-bit range.
TEST_F(Heroes, AStarBeyondRangeStopsTheFormulasAtTheLimit)
{
    HeroRow row;
    row.levelCaps = {10, 20};
    row.powerBase = 300;
    row.powerGrowth = 20;
    row.powerGradeCoefs = {100, 105};
    // 1.1 to the power of 30000 is about 10^1242, while a double ends near 10^308. The result is
    // infinite, and converting infinity to an integer is undefined in C++, so the limit has to be
    // applied before the conversion.
    row.powerStarCoefs = {100, 110};
    row.stats = {1000, 0, 0, 0, 0, 0, 0, 0, 100, 120, 0, 0, 0, 0, 0, 100};
    heroes({row});
    const auto far = hero(1, 1, 1, 30000);
    EXPECT_EQ(far.combatPower, INT64_MAX);
    EXPECT_EQ(far.getSelfHp(), INT32_MAX) << "the multiplier stops at the limit, times 1000 / 1000";
    // At level 1 there is no growth to add, so the negative base alone turns the result into minus
    // infinity and tests the lower limit.
    row.powerBase = -300;
    heroes({row});
    EXPECT_EQ(hero(1, 1, 1, 30000).combatPower, INT64_MIN);
}

// Entry 0 (unlocked at 0): 100, + 10 x 5 = 150, + 10 % = 165, + 20 x 5 = 265, + 3 x 30 = 355. Entry 1 (unlocked at 1)
// starts from that total: 355 + 50 = 405, + 7 x 5 = 440, + 3 x 9 = 467. The 20 % of level 1 is never applied.
TEST_F(Heroes, EquipmentValueChainsEntriesAndSkipsTheCurrentLevelsPercent)
{
    EquipRow piece;
    piece.strengthenSteps = {5, 5, 5};
    piece.attrTypes = {2, 2, 3};
    piece.attrBases = {100, 50, 40};
    // A growth list starts at the unlock level of its entry, not at level 0: of entry 1, the 7
    // belongs to level 1 and the 9 to level 2.
    piece.attrGrowth = {{10, 20, 30}, {7, 9}, {1}};
    piece.attrUnlockLevels = {0, 1, 3};
    piece.levelPercents = {10, 20, 30};
    rows<ZEquipTable>({{500, piece.write()}});

    const ZEquip equip(500, 2, 3);
    EXPECT_EQ(equip.getAttributeValue(ZEquip::Attack), 467);
    EXPECT_EQ(equip.getAttributeValue(ZEquip::Defense), 0) << "unlocked only at level 3";
    // Two full levels of 5 steps and 3 in the current one: 5 + 5 + 3 = 13.
    EXPECT_EQ(equip.getStrengthenCount(), 13);
    EXPECT_EQ(ZEquip(500, 0, 2).getAttributeValue(ZEquip::Attack), 120) << "base + 2 x the first growth";
    EXPECT_EQ(ZEquip(999, 2, 3).getAttributeValue(ZEquip::Attack), 0) << "a piece without a row adds nothing";
}

// Own defence 200 and equipment defence 100: a 15 per-mille raise gives 300 x 15 / 1000 = 4.5 -> 4, the lowering kind
// -4.5 -> -4, and flat mode gives the value itself.
TEST_F(Heroes, PassiveBonusIsPerMilleOfOwnPlusEquipmentOrFlat)
{
    EquipRow piece;
    piece.attrTypes = {3};
    piece.attrBases = {100};
    piece.attrGrowth = {{0}};
    piece.attrUnlockLevels = {0};
    rows<ZEquipTable>({{500, piece.write()}});
    // The rate is the first value plus the second times the steps plus one, so with no steps it is
    // 10 + 5 x 1 = 15 per mille.
    BuffRow raise{.id = 90, .buffType = 3, .valueMode = 1, .levelValues = {10}, .levelValues2 = {5}};
    BuffRow lower{.id = 91, .buffType = 4, .valueMode = 1, .levelValues = {10}, .levelValues2 = {5}};
    BuffRow flat{.id = 92, .buffType = 3, .valueMode = 2, .levelValues = {7}, .levelValues2 = {2}};
    rows<ZSkillBuffTable>({{90, raise.write()}, {91, lower.write()}, {92, flat.write()}});
    rows<ZSkillTable>({{71, SkillRow{.id = 71, .buffId = 90}.write()},
                       {72, SkillRow{.id = 72, .buffId = 91}.write()},
                       {73, SkillRow{.id = 73, .buffId = 92}.write()}});
    std::vector<HeroRow> rowsByBuff;
    for (int32_t code : {1, 2, 3}) {
        HeroRow row;
        row.heroCode = code;
        row.passiveSkillId = 70 + code;
        // A defence base of 2000 at 100 % gives 2000 x 100 / 1000 = 200; the piece adds the other
        // 100.
        row.stats = {0, 0, 0, 0, 2000, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 100};
        row.equipCodes = {500};
        row.equipUnlockGrades = {0};
        rowsByBuff.push_back(row);
    }
    heroes({rowsByBuff[0], rowsByBuff[1], rowsByBuff[2]});

    EXPECT_EQ(hero(1, 1, 0, 0).getPassiveSkillAdd(ZHero::Defense), 4);
    // The bonus is added once, on top of both parts: 200 + 100 + 4.
    EXPECT_EQ(hero(1, 1, 0, 0).getDefense(), 304);
    // The result is cut toward zero; rounding down would give -5.
    EXPECT_EQ(hero(2, 1, 0, 0).getPassiveSkillAdd(ZHero::Defense), -4);
    // Flat: 7 + 2 x (strengthen 1 + 1) = 11.
    EXPECT_EQ(hero(3, 1, 0, 0, {0, 0, 0, 0, 0, 1}).getPassiveSkillAdd(ZHero::Defense), 11);
    EXPECT_EQ(hero(1, 1, 0, 0).getPassiveSkillAdd(ZHero::Attack), 0);
}

TEST_F(Heroes, FeedingEnergyCarriesTheRestAcrossLevels)
{
    heroes({HeroRow{}});
    heroLevels({100, 200, 300, 400});

    auto h = hero(1, 1, 0, 0);
    ASSERT_EQ(h.energyNeed, 100);
    // 350 - 100 leaves 250 at level 2, and 250 - 200 leaves 50 at level 3, where 300 are needed.
    h.addEnergy(350);
    EXPECT_EQ(h.level, 3);
    EXPECT_EQ(h.energy, 50);
    EXPECT_EQ(h.energyNeed, 300);
    // 50 + 250 is exactly the 300 needed, so the comparison has to include equality.
    h.addEnergy(250);
    EXPECT_EQ(h.level, 4) << "an exact hit raises the level";
    EXPECT_EQ(h.energy, 0);
}

// A level that needs nothing, also a hero whose level has no row at all, would be crossed without end.
TEST_F(Heroes, FeedingEnergyStopsAtALevelThatNeedsNothing)
{
    heroes({HeroRow{}});
    heroLevels({100, 0});

    auto h = hero(1, 1, 0, 0);
    // 150 - 100 leaves 50 at level 2. That level needs 0, so the energy stays there and is not
    // spent.
    h.addEnergy(150);
    EXPECT_EQ(h.level, 2);
    EXPECT_EQ(h.energy, 50);
    auto unknownLevel = hero(1, 9, 0, 0);
    ASSERT_EQ(unknownLevel.energyNeed, 0);
    // With 0 energy and a need of 0 the need counts as met, so the loop has to test for a need of
    // 0 separately.
    unknownLevel.addEnergy(0);
    EXPECT_EQ(unknownLevel.level, 9);
}

TEST_F(Heroes, PerGradeValuesFallBackToTheFirstGradePastTheLevelCaps)
{
    HeroRow row;
    row.names = {"Ash", "Ash+", "Ash++"};
    row.levelCaps = {10, 20, 30};
    row.evolveLevels = {10, 20, 30};
    row.levelsAfterEvolve = {11, 21, 0};
    row.groupIds = {4, 5, 6};
    heroes({row});

    // The next cap is read one grade ahead: grade 1 has a cap of 20 and grade 2 one of 30.
    EXPECT_EQ(hero(1, 1, 1, 0).nextLevelCap, 30);
    EXPECT_EQ(hero(1, 1, 2, 0).nextLevelCap, 30) << "the last grade's next cap is its own";
    // Grade 5 lies past the three caps, so the name, cap and group are all taken from grade 0; the
    // highest grade is 3 - 1 = 2.
    const auto past = hero(1, 1, 5, 0);
    EXPECT_EQ(past.name, "Ash");
    EXPECT_EQ(past.levelCap, 10);
    EXPECT_EQ(past.groupId, 4);
    EXPECT_EQ(past.maxGrade, 2);
}

// Lists shorter than the grades and stars they are read at, and an equipment piece beyond its lists.
TEST_F(Heroes, ShortListsAreNeverReadPastTheirEnd)
{
    HeroRow row;
    row.names = {"Ash"};
    // Four caps make grade 3 a valid grade, so there is no fallback to grade 0. The shorter
    // per-grade lists then give an empty name and group 0, while the per-star lists give their
    // last entry.
    row.levelCaps = {10, 20, 30, 40};
    row.evolveLevels = {10};
    row.groupIds = {};
    row.powerStarCoefs = {100};
    row.starStoneNeeds = {5};
    row.powerBase = 100;
    heroes({row});
    rows<ZEquipTable>({{500, EquipRow{}.write()}});

    const auto h = hero(1, 1, 3, 4);
    EXPECT_EQ(h.name, "");
    EXPECT_EQ(h.groupId, 0);
    EXPECT_EQ(h.powerStarCoef, 100) << "a star past the list takes its last entry";
    EXPECT_EQ(h.starStoneNeed, 5);
    const ZEquip piece(500, 7, 2);
    EXPECT_EQ(piece.getAttributeValue(ZEquip::Hp), 0);
    EXPECT_EQ(piece.getCombatPower(), 0);
}

TEST_F(Heroes, LockedSlotsHaveNoPieceSoLaterPiecesMoveUp)
{
    HeroRow row;
    row.levelCaps = {10, 20, 30};
    row.equipCodes = {500, 501, 502, 503, 504};
    row.equipUnlockGrades = {0, 2, 1, 0, 0};
    heroes({row});

    // The pairs from value 6 on give slots 0 to 3 the levels 1, 2, 3 and 4. Slot 1 needs grade 2
    // and is left out, so an index into equips is not a slot number: equips[1] is slot 2 with
    // level 3.
    const auto h = hero(1, 1, 1, 0, {0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0});
    ASSERT_EQ(h.equips.size(), 3u) << "the fifth code is never a slot";
    EXPECT_EQ(h.equips[0]->itemCode, 500);
    EXPECT_EQ(h.equips[1]->itemCode, 502);
    EXPECT_EQ(h.equips[1]->level, 3) << "slot 2 keeps its own values";
    EXPECT_EQ(h.equips[2]->itemCode, 503);
}

TEST_F(Heroes, AServerRecordBuildsTheSameHeroWithItsPairsSwapped)
{
    SkillRow skill;
    skill.strengthenSteps = {5, 5, 5};
    skill.stepValues = {2, 3, 4};
    rows<ZSkillTable>({{70, skill.write()}});
    HeroRow row;
    row.levelCaps = {10, 20};
    row.angerSkillId = 70;
    heroes({row});

    SPHeroInfo info;
    info.heroId = 9;
    info.heroCode = 1;
    info.level = 4;
    info.energy = int64_t{1} << 33;
    // The record starts with grade and star. Its pairs have the steps before the level, so the 2
    // and 1 mean two steps at level 1; read in the order hero() uses, they would be one step at
    // level 2.
    info.values = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
    const ZHero h(info);
    EXPECT_EQ(h.grade, 1);
    EXPECT_EQ(h.energy, int64_t{1} << 33);
    ASSERT_TRUE(h.angerSkill);
    EXPECT_EQ(h.angerSkill->level, 1);
    EXPECT_EQ(h.angerSkill->strengthenCount, 2);
    // Five steps of level 0 at 2 each and two steps of level 1 at 3 each: 10 + 6 = 16.
    EXPECT_EQ(h.angerSkill->value, 5 * 2 + 2 * 3);
}

class RedDot : public StateTest {
protected:
    // Each way to improve the hero uses an item code of its own: 600 for a star, 700 for a grade,
    // 800 for the piece and 900 for the skill. Handing out one code thus lights the point for one
    // reason at a time.
    RedDot()
    {
        EquipRow piece;
        piece.strengthenSteps = {5, 5, 5};
        piece.evolveMaterialCodes = {800, 801, 802};
        piece.evolveMaterialCounts = {2, 2, 2};
        rows<ZEquipTable>({{500, piece.write()}});
        SkillRow skill;
        skill.strengthenSteps = {3, 3};
        skill.stepValues = {1, 1};
        skill.materialCodes = {900, 901};
        skill.materialCounts = {1, 1};
        rows<ZSkillTable>({{70, skill.write()}});
        // Condition 40 asks for three of item 700 and 5000 gold.
        rows<ZHeroEvConTable>({{40, ZRowWriter().int32(40).intList({700}).intList({3}).int32(5000)}});
        HeroRow row;
        row.levelCaps = {10, 20, 30};
        row.evolveLevels = {10, 20, 30};
        row.levelsAfterEvolve = {11, 21, 0};
        row.evolveConditionIds = {40, 40, 40};
        row.soulStoneCode = 600;
        row.starStoneNeeds = {10, 20};
        row.passiveSkillId = 70;
        row.equipCodes = {500};
        row.equipUnlockGrades = {0};
        heroes({row});
    }

    ZPlayer player;
};

TEST_F(RedDot, EachWayToImproveAHeroLightsIt)
{
    // Grade 1 is colour 1: a piece or a skill at level 0 can still be raised.
    auto h = hero(1, 5, 1, 0);
    EXPECT_EQ(h.heroCenterShowPonint(player), 0);

    giveItems(player, 600, 4);
    giveItems(player, 600, 6);
    EXPECT_EQ(h.heroCenterShowPonint(player), 1) << "soul stones of two stacks reach the star's need";
    // The items are cleared after each case; the stones left over would light every hero built
    // below.
    player.items.clear();

    // Level 20 is what grade 1 needs to evolve, so only the items and the gold are still open.
    auto evolving = hero(1, 20, 1, 0);
    giveItems(player, 700, 3);
    ASSERT_LT(player.gold, 5000);
    EXPECT_EQ(evolving.heroCenterShowPonint(player), 1) << "gold plays no part in the red point";
    EXPECT_EQ(player.heroIsCanEvolution(&evolving), 0) << "but evolving needs it";
    player.gold = 5000;
    EXPECT_EQ(player.heroIsCanEvolution(&evolving), 1);
    player.items.clear();

    // Value 7 gives the piece all five steps of level 0, so two of item 800 are enough to raise
    // its level.
    auto piece = hero(1, 5, 1, 0, {0, 0, 0, 0, 0, 0, 0, 5});
    giveItems(player, 800, 2);
    EXPECT_EQ(piece.heroCenterShowPonint(player), 1);
    player.items.clear();

    // The passive skill has all three steps of level 0 and needs one of item 900 for the next
    // level.
    auto skill = hero(1, 5, 1, 0, {0, 0, 0, 0, 0, 3});
    giveItems(player, 900, 1);
    EXPECT_EQ(skill.heroCenterShowPonint(player), 1);
    EXPECT_EQ(hero(1, 5, 0, 0, {0, 0, 0, 0, 0, 3}).heroCenterShowPonint(player), 0) << "grade 0 has colour 0";
}

class Groups : public StateTest {
protected:
    Groups()
    {
        std::vector<HeroRow> list;
        for (int32_t code : {1, 2, 3, 4}) {
            HeroRow row;
            row.heroCode = code;
            row.levelCaps = {10, 20};
            // Heroes 1 to 3 belong to group 7 at both grades. Hero 4 has no group and can help
            // only through its element 5.
            row.groupIds = {code == 4 ? 0 : 7, code == 4 ? 0 : 7};
            row.element = code == 4 ? 5 : 1;
            list.push_back(row);
        }
        heroes({list[0], list[1], list[2], list[3]});
    }
};

TEST_F(Groups, ThreeDifferentHeroesOfOneGroupFormIt)
{
    const auto a = hero(1, 1, 0, 0), b = hero(2, 1, 0, 0), c = hero(3, 1, 0, 0), twin = hero(1, 1, 0, 0);
    const auto odd = hero(4, 1, 1, 0);
    EXPECT_EQ(ZHero::heroIsInSameGroup(&a, &b, &c), 7);
    EXPECT_EQ(ZHero::heroIsInSameGroup(&a, &b, &twin), 0) << "two equal hero codes";
    EXPECT_EQ(ZHero::heroIsInSameGroup(&a, &b, nullptr), 0);
    // An empty place is skipped, so any three of the four places can form the group.
    EXPECT_EQ(ZHero::heroIsInSameGroup(&a, nullptr, &c, &b), 7) << "three of four";
    // With four, a hero of element 5 pairs two others at its own grade, tested on the first of the three.
    const auto atGrade1 = hero(1, 1, 1, 0);
    // The first hero and twin share code 1 and hero 4 has no group, so no three different members
    // exist here; the 7 comes from the element rule alone.
    EXPECT_EQ(ZHero::heroIsInSameGroup(&atGrade1, &b, &twin, &odd), 7);
    EXPECT_EQ(ZHero::heroIsInSameGroup(&a, &b, &twin, &odd), 0) << "the first hero's grade is 0, not 1";
    EXPECT_EQ(ZHero::heroIsInSameGroup(std::vector<ZHero*>{}), 0);
}

TEST(HeroPictures, ElementsAndColoursNameTheirFrames)
{
    EXPECT_EQ(ZHero::getHeroTypeSpriteName(3), "pic/heroAttribute.plist,haAttIcon3.png");
    // An element without an icon of its own falls back to icon 1.
    EXPECT_EQ(ZHero::getHeroTypeSpriteName(9), "pic/heroAttribute.plist,haAttIcon1.png");
    // Frame numbers do not follow the colours: 1 gives 3, 3 gives 2 and 5 gives 6, so a frame
    // cannot be worked out from its colour by a fixed offset.
    EXPECT_EQ(ZHero::getHeroProBgName(1), "pic/heroColorBg.plist,hcbBg3.png");
    EXPECT_EQ(ZHero::getHeroProBgName(3), "pic/heroColorBg.plist,hcbBg2.png");
    EXPECT_EQ(ZHero::getHeroProBgName(5), "pic/heroColorBg.plist,hcbBg6.png");
    EXPECT_EQ(ZHero::getHeroProBgName(0), "pic/heroColorBg.plist,hcbBg1.png");
}

}
