/*
 * Skills are built from one table row, and their value, costs, combat power and buff are checked
 * against sums worked out by hand from its numbers. A skill takes its id, its level and the steps
 * made within that level; the level picks entries from the row's lists, and the steps of earlier
 * levels add up with the current ones. Buffs are then tested alone, starting without a row and
 * with their fields set by hand, so that a change to kind or mode shows directly in the amounts.
 */
#include "StateFixture.h"

using namespace statetest;

namespace {

class Skills : public StateTest {
protected:
    Skills()
    {
        SkillRow skill;
        skill.baseValue = 100;
        // The lists are indexed by level from 0. The material and energy lists have two entries
        // and the others three, which lets level 2 run past the former while it is still valid for
        // the latter.
        skill.hits = {1, 2, 3};
        skill.strengthenSteps = {4, 6, 8};
        skill.stepValues = {10, 20, 30};
        skill.materialCodes = {900, 901};
        skill.materialCounts = {1, 2};
        skill.evolveEnergy = {50, 70};
        skill.powerValue = 50;
        skill.powerFactor = 40;
        skill.powerLevelPercents = {0, 20, 30};
        skill.buffId = 90;
        skill.buffRounds = 2;
        rows<ZSkillTable>({{70, skill.write()}});
        rows<ZSkillBuffTable>(
            {{90, BuffRow{.buffType = 23, .levelValues = {10, 20, 30}, .levelValues2 = {1, 2, 3}}.write()}});
        rows<ZSkillBuffOnlyTable>({{23, ZRowWriter().int32(23).int32(0).int32(1).int32(7)}});
        // The map is built from the table, so the rows have to be in place first.
        ZBuffTypeMap::instance()->loadFromTable();
    }
};

TEST_F(Skills, ValueCostsAndPowerFollowTheLevelAndSteps)
{
    const ZSkill fresh(70, 0, 3);
    // At level 0 just the 3 steps of the current level count, each worth 10.
    EXPECT_EQ(fresh.value, 100 + 3 * 10);
    EXPECT_EQ(fresh.getCombatPower(), 3 * 50 * 40 / 100);
    EXPECT_EQ(fresh.materialCode, 900);
    EXPECT_EQ(fresh.hits, 1);

    // Level 2 with 1 step: 4 x 10 + 6 x 20 + 1 x 30 added; power 11 x 2000 / 100 + 2 x (50 x 30) / 100.
    const ZSkill raised(70, 2, 1);
    EXPECT_EQ(raised.value, 100 + 40 + 120 + 30);
    // The full 4 and 6 steps of levels 0 and 1 and the 1 step of level 2.
    EXPECT_EQ(raised.getStrengthenCount(), 11);
    EXPECT_EQ(raised.getCombatPower(), 220 + 30);
    EXPECT_EQ(raised.materialCode, 901) << "past the material list: its last index, for all three costs";
    EXPECT_EQ(raised.materialCount, 2);
    EXPECT_EQ(raised.evolveEnergy, 70);

    EXPECT_EQ(ZSkill(70, 3, 1).value, 100) << "past the step lists the skill falls back to its base value";
    const ZSkill missing(71, 1, 1);
    EXPECT_EQ(missing.value, 0);
    EXPECT_FALSE(missing.buff);
    EXPECT_EQ(missing.sound, "music/normal_1.mp3");
    EXPECT_EQ(ZSkill().hits, 1);
    // A skill whose id has no row ends with 0 hits, while the default constructor gives 1.
    EXPECT_EQ(missing.hits, 0);
}

TEST_F(Skills, ACopyOwnsABuffOfItsOwn)
{
    auto source = std::make_unique<ZSkill>(70, 1, 2);
    ASSERT_TRUE(source->buff);
    EXPECT_EQ(source->buff->value, 20);
    // The 3 is the 2 steps of the current level plus 1, not a sum over levels as in
    // getStrengthenCount(). The 2 is the second entry of levelValues2.
    EXPECT_EQ(source->buff->extraValue, 2 * 3) << "the second value times strengthen count + 1";
    EXPECT_EQ(source->buff->roundNum, 2);
    EXPECT_FALSE(source->buff->isGood);
    EXPECT_FALSE(source->buff->replaceSameKind);
    EXPECT_EQ(source->buff->execMoment, 1);
    // Set so that the copy can be seen to start afresh: its formula value is 0 and its rounds are
    // full, although the source's buff has been in use.
    source->buff->formulaValue = 500;

    auto copy = std::make_unique<ZSkill>(source.get());
    ASSERT_TRUE(copy->buff);
    EXPECT_NE(copy->buff.get(), source->buff.get());
    EXPECT_EQ(copy->buff->formulaValue, 0);
    EXPECT_EQ(copy->buff->roundLeft, 2);
    EXPECT_EQ(copy->value, source->value);
    copy.reset();
    EXPECT_EQ(source->buff->value, 20) << "deleting the copy leaves the source's buff";
}

class SkillBuffs : public StateTest {};

TEST_F(SkillBuffs, KindsGiveTheirAttributeAmountsAndFlags)
{
    ZSkillBuff buff(0, 0, 0);
    EXPECT_EQ(buff.buffType, 0) << "a buff without a row changes nothing";
    EXPECT_TRUE(buff.isGood);
    EXPECT_TRUE(buff.replaceSameKind) << "the rule of a kind the map lacks";
    EXPECT_EQ(buff.execMoment, 0);
    EXPECT_EQ(buff.getAttack(1000), 0);

    buff.value = 10;
    buff.extraValue = 5;
    // The kind is read at each call, so one object can be switched through the kinds. The amounts
    // rest on value + extraValue = 15.
    buff.buffType = ZSkillBuff::AttackUp;
    buff.valueMode = 1;
    EXPECT_EQ(buff.getAttack(1000), 15);
    EXPECT_EQ(buff.getDefense(1000), 0);
    buff.buffType = ZSkillBuff::AttackDown;
    EXPECT_EQ(buff.getAttack(1000), -15);
    buff.valueMode = 2;
    EXPECT_EQ(buff.getAttack(1000), -15);
    buff.valueMode = 3;
    EXPECT_EQ(buff.getAttack(1000), 0);
    buff.buffType = ZSkillBuff::MaxHpDown;
    buff.valueMode = 1;
    // Mode 1 takes per mille of the base: 15 of 1000 on 2000 is 30. The attack checks used a base
    // of 1000, where this comes to 15.
    EXPECT_EQ(buff.getMaxHp(2000), -30);
    buff.buffType = ZSkillBuff::HurtDown;
    EXPECT_EQ(buff.getHurtPer(), -(1 + 5)) << "percentage kinds take the mode itself as their amount";
    buff.buffType = ZSkillBuff::CureUpToo;
    EXPECT_EQ(buff.getCurePer(), 6);
    buff.buffType = ZSkillBuff::NoAttack;
    EXPECT_FALSE(buff.isCanAttack());
    EXPECT_TRUE(buff.isCanUseSkill());

    for (int kind = 1; kind <= 40; ++kind) {
        // Up to 16 the odd kinds are good and the even ones bad. From 17 on there is no such
        // pattern, so the bad ones are listed.
        const bool bad = (kind <= 16 && kind % 2 == 0) || kind == 18 || kind == 20 || kind == 22 || kind == 23 ||
                         kind == 24 || kind == 26 || kind == 27 || kind == 28 || kind == 31 || kind == 35 || kind == 38;
        EXPECT_EQ(ZSkillBuff::isGoodKind(kind), !bad) << kind;
    }
}

// A bleed of 100 per mille on a formula value of 1000 deals 100, and 150 once 500 more damage has been taken; a
// poison in mode 1 deals nothing but shows its value.
TEST_F(SkillBuffs, MomentEffectsComeOnlyAtTheirMoment)
{
    ZSkillBuff bleed(0, 0, 0);
    bleed.buffType = ZSkillBuff::Bleed;
    bleed.valueMode = 1;
    bleed.value = 60;
    bleed.extraValue = 40;
    bleed.execMoment = 0;
    bleed.setFormulaValue(1000);
    // The buff acts at moment 0, so asking for moment 1 gives no effect.
    EXPECT_EQ(bleed.momentEffect(1).type, ZSkillBuff::SMomentEffect::None);
    EXPECT_EQ(bleed.momentEffect(0).amount, 100);
    // Further damage raises the base and not the rate: (60 + 40) per mille of 1500 is 150.
    bleed.addFormulaValue(500);
    EXPECT_EQ(bleed.momentEffect(0).amount, 150);

    ZSkillBuff poison(0, 0, 0);
    poison.buffType = ZSkillBuff::Poison;
    poison.valueMode = 1;
    poison.value = 30;
    const auto effect = poison.momentEffect(0);
    EXPECT_EQ(effect.type, ZSkillBuff::SMomentEffect::Damage);
    // The type is still Damage although the amount is 0, so a caller must take the number to
    // display from shown.
    EXPECT_EQ(effect.amount, 0);
    EXPECT_EQ(effect.shown, 30);

    ZSkillBuff anger(0, 0, 0);
    anger.buffType = ZSkillBuff::AngerDown;
    anger.valueMode = 2;
    anger.value = 20;
    EXPECT_EQ(anger.momentEffect(0).amount, -20);
    EXPECT_FALSE(anger.momentEffect(0).unlessNoAnger) << "lowering anger ignores the no-anger buff";
}

}
