#include "localserver/hub/GuideProgress.h"

#include "localserver/state/NewRole.h"

#include <algorithm>
#include <array>

namespace localserver::guide {

namespace {

int32_t starsOf(const Role& role, int32_t stage)
{
    const auto it = std::ranges::find(role.dungeons.stars, stage, &StageValue::id);
    return it != role.dungeons.stars.end() ? it->value : 0;
}

bool hasTask(const Role& role, int32_t id)
{
    return std::ranges::find(role.rewards.tasks, id, &DailyTask::id) != role.rewards.tasks.end();
}

/// The hero the guide grows: the one at the middle of the first team, where a new role's starting hero stands.
const Hero* leader(const Role& role)
{
    const int64_t id = role.formations.empty() ? 0 : role.formations.front().heroes[1];
    const auto it = std::ranges::find(role.heroes, id, &Hero::id);
    return it != role.heroes.end() ? &*it : nullptr;
}

bool teamFull(const Role& role)
{
    return !role.formations.empty() &&
           std::ranges::all_of(role.formations.front().heroes, [](int64_t id) { return id != 0; });
}

struct Checkpoint {
    /// The step the client resumes from.
    int32_t resume;
    /// The step whose closing sends the request that does the work: before it, nothing can be done.
    int32_t closedFrom;
    bool (*done)(const Role&);
};

// In the guide's order. The formation counts only once it is saved: a placement under way is not kept.
constexpr std::array kCheckpoints{
    Checkpoint{6, 3, [](const Role& r) { return r.heroes.size() >= 2; }},
    // The gold draw brings the soul stones of the hero to recruit, which the recruit then spends.
    Checkpoint{10, 8, [](const Role& r) { return !r.items.empty() || r.heroes.size() >= 3; }},
    Checkpoint{13, 13, [](const Role& r) { return r.heroes.size() >= 3; }},
    Checkpoint{18, 18, teamFull},
    Checkpoint{36, 23, [](const Role& r) { return starsOf(r, kFirstStage) > 0; }},
    Checkpoint{39, 38, [](const Role& r) { return !hasTask(r, kTaskA); }},
    // The guide closes that step when the server refuses to feed the hero any further.
    Checkpoint{44, 43, [](const Role&) { return true; }},
    Checkpoint{47, 46, [](const Role& r) { return leader(r) && leader(r)->grade() > 0; }},
    Checkpoint{62, 51, [](const Role& r) { return starsOf(r, kSecondStage) > 0; }},
    Checkpoint{66, 64, [](const Role& r) { return !hasTask(r, kTaskB); }},
    Checkpoint{71, 70, [](const Role& r) { return leader(r) && leader(r)->star() > 0; }},
};

}

void startTasks(Role& role)
{
    role.rewards.tasks.push_back({kTaskA, 0, 0});
    role.rewards.tasks.push_back({kTaskB, 0, 0});
}

int32_t resumeStep(const Role& role)
{
    const int32_t stored = role.profile.guideStep;
    if (stored >= kGuideOver)
        return stored;
    int32_t resume = 0;
    for (const Checkpoint& c : kCheckpoints) {
        if (stored < c.closedFrom || !c.done(role))
            break;
        resume = c.resume;
    }
    return resume;
}

}
