// How long resolving one attack takes. A skipped battle resolves every remaining attack in one frame, so one attack
// must stay under 2 us.
#include "ZData/ZBattle/ZBattleManager.h"

#include <benchmark/benchmark.h>

namespace {

// Fighters differ only in position and element. The normal skill has to exist here, because
// resolve() writes through the attacker's pointer to it.
std::unique_ptr<ZBattleUnit> fighter(int pos, int element)
{
    auto u = std::make_unique<ZBattleUnit>();
    u->pos = pos;
    u->element = element;
    u->hpBase = u->curHp = 50000;
    u->attackBase = 3000;
    u->defenseBase = 2500;
    u->rateBase = 1500;
    u->hitRateBase = 1000;
    u->dodgeBase = 1500;
    u->critBase = 2000;
    u->toughnessBase = 500;
    u->normalSkill = std::make_unique<ZSkill>();
    u->normalSkill->perMille = 1;
    u->normalSkill->value = 1200;
    return u;
}

// The zeros given to the constructor only fill its parameters; the three fields that matter here
// are set right after.
std::unique_ptr<ZSkillBuff> buff(int kind, int valueMode, int value)
{
    auto b = std::make_unique<ZSkillBuff>(0, 0, 0);
    b->buffType = kind;
    b->valueMode = valueMode;
    b->value = value;
    return b;
}

// Every draw is taken: dodge and crit chances lie strictly between 0 and 10000.
void resolve(benchmark::State& state, int targetCount, bool withBuffs)
{
    auto* manager = ZBattleManager::instance();
    // A fixed list stands in for chance, so each call starts from the same values: 0, 7919, 5838,
    // 3757 and so on. The remainder stays below 10000 and so fits int16_t.
    manager->randomValues.clear();
    for (int i = 0; i < 997; ++i)
        manager->randomValues.push_back(static_cast<int16_t>(i * 7919 % 10000));
    auto attacker = fighter(0, 1);
    attacker->normalSkill->effectKind = 2;
    attacker->normalSkill->hits = 2;
    // The first vector owns the units and the second holds plain pointers for the call. Growing
    // the owner moves only the unique_ptrs, so the pointers stay good.
    std::vector<std::unique_ptr<ZBattleUnit>> targets;
    std::vector<ZBattleUnit*> list;
    for (int i = 0; i < targetCount; ++i) {
        targets.push_back(fighter(3 + i, 1 + i));
        list.push_back(targets.back().get());
    }
    // With three targets this makes 13 buffs: four on the attacker and three on each target.
    if (withBuffs) {
        for (int kind : {ZSkillBuff::AttackUp, ZSkillBuff::HitUp, ZSkillBuff::CritUp, ZSkillBuff::HurtUp})
            attacker->skillBuffs.push_back(buff(kind, 1, 100));
        for (auto& t : targets)
            for (int kind : {ZSkillBuff::DefenseDown, ZSkillBuff::DodgeUp, ZSkillBuff::Absorb})
                t->skillBuffs.push_back(buff(kind, 2, 50));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(manager->calcAttackResult(attacker.get(), list, 1, ZBattleManager::Dungeon));
    // Worked out from the set-up, not read from the result: two hits on each target, so three
    // targets give 6. The factor has to follow the attacker's hits.
    state.counters["entries"] = 2 * targetCount;
    // The library may call this function several times while it settles on an iteration count, so
    // each call clears up the singletons.
    ZBattleManager::destroy();
    ZBuffTypeMap::destroy();
}

BENCHMARK_CAPTURE(resolve, oneTarget, 1, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(resolve, threeTargetsWithBuffs, 3, true)->Unit(benchmark::kNanosecond);

}
