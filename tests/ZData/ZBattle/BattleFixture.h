// Fighters made field by field, a battle scene, figures and cards that record what the rules ask of them, and
// design-data rows for monsters, skills, buffs and guide steps.
#pragma once

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleTargets.h"
#include "ZData/skills/ZBuffTypeMap.h"
#include "tests/ZData/state/StateFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace battletest {

using statetest::Ints;
using statetest::Wire;

/// The eight attributes in the order of the record's fighter entry (HP, attack, defence, speed, hit, dodge, crit,
/// toughness).
struct Stats {
    int32_t hp = 1000;
    int32_t attack = 100;
    int32_t defense = 0;
    int32_t rate = 100;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t toughness = 0;
};

/// A skill with the defaults of the table, changed where a test says.
struct SkillSetup {
    int32_t effectKind = 1;
    int32_t hits = 1;
    int32_t perMille = 1;
    int32_t value = 1000;
    int32_t angerCost = 0;
    int32_t angerGain = 0;
    int32_t angerGiven = 0;
    int32_t hitsFromRate = 0;
};

inline std::unique_ptr<ZSkill> skill(const SkillSetup& s)
{
    auto made = std::make_unique<ZSkill>();
    made->effectKind = s.effectKind;
    made->hits = s.hits;
    made->perMille = s.perMille;
    made->value = s.value;
    made->angerCost = s.angerCost;
    made->angerGain = s.angerGain;
    made->angerGiven = s.angerGiven;
    made->hitsFromRate = s.hitsFromRate;
    return made;
}

/// A fighter at a position with full HP.
inline std::unique_ptr<ZBattleUnit> fighter(int pos, const Stats& s, int element = 1)
{
    auto u = std::make_unique<ZBattleUnit>();
    u->pos = pos;
    u->element = element;
    u->hpBase = s.hp;
    u->attackBase = s.attack;
    u->defenseBase = s.defense;
    u->rateBase = s.rate;
    u->hitRateBase = s.hit;
    u->dodgeBase = s.dodge;
    u->critBase = s.crit;
    u->toughnessBase = s.toughness;
    u->curHp = s.hp;
    u->normalSkill = skill({});
    return u;
}

/// A buff of a kind, as a skill's template; a test sets what it needs.
inline std::unique_ptr<ZSkillBuff> buff(int kind, int valueMode = 2, int value = 0, int rounds = 2)
{
    auto b = std::make_unique<ZSkillBuff>(0, 0, 0);
    b->buffType = kind;
    b->isGood = ZSkillBuff::isGoodKind(kind);
    b->valueMode = valueMode;
    b->value = value;
    b->roundNum = rounds;
    b->roundLeft = rounds;
    const auto rule = ZBuffTypeMap::instance()->getBuffTypeOnly(kind);
    b->replaceSameKind = rule.replaceSameKind;
    b->execMoment = rule.execMoment;
    return b;
}

/// What a figure or a card was asked, in order.
using Calls = std::vector<std::string>;

class FakeRole : public engine::Object, public ZBattleUnitRole {
public:
    void attackStart(ZBattleMovePoint to) override
    {
        moves.push_back(to);
        calls.push_back("attackStart");
    }
    void playSubHpAnimation(int value, bool crit) override
    {
        calls.push_back("sub " + std::to_string(value) + (crit ? " crit" : ""));
    }
    void playCritOrDodgeAnimation(int type) override { calls.push_back("label " + std::to_string(type)); }
    void armaturePlayDodge() override { calls.push_back("dodge"); }
    void armaturePlayStand() override { calls.push_back("stand"); }
    void playAddHpAnimation(int value) override { calls.push_back("add " + std::to_string(value)); }
    void setVisible(bool visible) override { calls.push_back(visible ? "show" : "hide"); }
    void cancelDeath() override { calls.push_back("cancelDeath"); }
    void playDeadAnimation() override { calls.push_back("dead"); }
    void playDropAnimation() override { calls.push_back("drop"); }
    bool addSkillBuffArmature(ZSkillBuff&, std::string_view file, std::string_view movement) override
    {
        calls.push_back("armature " + std::string(file) + " " + std::string(movement));
        return loads;
    }
    void refreshSkilBuff() override { calls.push_back("refreshBuffs"); }

    Calls calls;
    std::vector<ZBattleMovePoint> moves;
    bool loads = true;
};

class FakeCard : public engine::Object, public ZBattleUnitCard {
public:
    bool hasBattleUnit() const override { return true; }
    void refreshBattleUnitProperty() override { ++refreshes; }
    void setDarkCoverVisible(bool visible) override { calls.push_back(visible ? "dark" : "light"); }
    bool isInOneKeyAttack() const override { return inOneKey; }
    void addSkillBuffIcon(ZSkillBuff&) override { calls.push_back("icon"); }
    void refreshSkilBuff() override { calls.push_back("refreshBuffs"); }

    Calls calls;
    int refreshes = 0;
    bool inOneKey = false;
};

/// The battle scene as the fighters see it; targets follow the turn loop's rules over its cards.
class FakeScene : public engine::Object, public ZBattleUnitScene {
public:
    int battleType() const override { return type; }
    int waveNum() const override { return wave; }
    int teamIndex() const override { return team; }
    bool leftFirst() const override { return playerFirst; }
    bool oneKeyRunning() const override { return field.oneKeyRunning; }
    std::vector<ZBattleUnit*> getByAttackUnitList(ZBattleUnit* attacker, ZSkill* skill) override
    {
        return zbattle::getByAttackUnitList(field, attacker, skill);
    }
    void addLeftHitNum(int n) override { leftHits += n; }
    void addRightHitNum(int n) override { rightHits += n; }
    std::array<ZBattleUnit*, 6> cardUnits() const override { return field.cards; }
    void attackOver(ZBattleUnit* attacker) override { attacksOver.push_back(attacker); }

    int type = ZBattleManager::Dungeon;
    int wave = 1;
    int team = 0;
    bool playerFirst = true;
    ZBattleField field;
    int leftHits = 0;
    int rightHits = 0;
    std::vector<ZBattleUnit*> attacksOver;
};

/// A monster row of table 16; skills and levels as a test needs.
struct MonsterRow {
    int32_t id = 501;
    int32_t element = 3;
    int32_t normalSkillId = 601;
    int32_t angerSkillId = 0;
    int32_t angerSkillLevel = 0;
    int32_t passiveSkillId = 0;
    // HP, attack, defence and speed as base and growth.
    std::array<int32_t, 8> growing{2000, 0, 1000, 0, 1000, 0, 800, 0};
    int32_t startAnger = 0;
    int32_t angerGainPercent = 100;
    // Hit, dodge, crit, toughness.
    std::array<int32_t, 4> plain{800, 1500, 300, 100};

    ZRowWriter write() const
    {
        ZRowWriter row;
        row.int32(id).text("Imp").text("pic/heads.plist,imp.png").int32(2).int32(element).int32(normalSkillId);
        row.int32(angerSkillId).int32(angerSkillLevel).int32(passiveSkillId);
        for (int32_t v : growing)
            row.int32(v);
        row.int32(startAnger).int32(angerGainPercent);
        for (int32_t v : plain)
            row.int32(v);
        row.text("ea/imp.ExportJson,100").text("255,200,200").text("").text("").text("an imp").text("imp_talk.png");
        return row.int32(0);
    }
};

/// A skill row of table 24 with the columns the battle reads.
struct BattleSkillRow {
    int32_t id = 601;
    int32_t hitsFromRate = 0;
    int32_t angerCost = 0;
    int32_t angerGain = 20;
    int32_t angerGiven = 15;
    Ints hits{1};
    int32_t effectKind = 1;
    int32_t perMille = 1;
    int32_t baseValue = 1000;

    ZRowWriter write() const
    {
        ZRowWriter row;
        row.int32(id).text("Claw").int32(hitsFromRate).text("").int32(angerCost).int32(angerGain).int32(angerGiven);
        row.text("").text("").intList(hits).int32(effectKind).int32(perMille).int32(baseValue);
        row.intList({}).intList({}).intList({}).intList({}).int32(0).int32(0).int32(0);
        row.intList({}).intList({}).intList({}).int32(0).int32(0).intList({}).text("music/claw.mp3");
        return row.int32(0).int32(0).text("").text("");
    }
};

/// The battle manager, the buff-type map and the guide hooks, over tables that a test writes.
class BattleTest : public statetest::StateTest {
protected:
    BattleTest() { ZBattleScreens::setHooks(guideHooks()); }
    ~BattleTest() override
    {
        ZBattleManager::destroy();
        ZBattleScreens::setHooks({});
    }

    ZBattleManager& manager() { return *ZBattleManager::instance(); }

    /// Buff-type rules: kind, replaces its kind, moment, handed out at the start.
    void buffRules(std::initializer_list<std::array<int32_t, 4>> rules)
    {
        std::vector<std::pair<uint32_t, ZRowWriter>> written;
        for (const auto& r : rules)
            written.emplace_back(r[0], ZRowWriter().int32(r[0]).int32(r[1]).int32(r[2]).int32(r[3]));
        rows<ZSkillBuffOnlyTable>(written);
        manager().initSkillBuffOnlyData();
    }

    void randoms(std::initializer_list<int16_t> values)
    {
        manager().randomValues = values;
        manager().randomCursor = 0;
    }

    /// A guide row whose battle script is the given text.
    void guideRow(int step, std::string_view script)
    {
        guideScripts.emplace_back(step, std::string(script));
        std::vector<std::pair<uint32_t, ZRowWriter>> written;
        for (const auto& [key, text] : guideScripts)
            written.emplace_back(key, ZRowWriter().int32(key).text("").text("").text("").text(text).text("0"));
        rows<ZNewGuideTable>(written);
    }

    /// Binds a fighter to the scene, a figure and a card, as the scene does when it places a wave.
    void bind(ZBattleUnit& unit, FakeScene* scene, FakeRole* role = nullptr, FakeCard* card = nullptr)
    {
        unit.battleLayer = scene;
        if (role)
            unit.role = role;
        if (card)
            unit.roleInfo = card;
        if (unit.pos >= 0 && unit.pos <= 5)
            scene->field.cards[static_cast<size_t>(unit.pos)] = &unit;
    }

    int guideOpen = 0;
    int guideLast = 0;
    std::vector<std::string> sounds;

private:
    ZBattleScreens::Hooks guideHooks()
    {
        return {[this] { return guideOpen; }, [this] { return guideLast; }, [this](int step) { guideLast = step; },
                [this](std::string_view file) { sounds.emplace_back(file); }};
    }

    std::vector<std::pair<uint32_t, std::string>> guideScripts;
};

}
