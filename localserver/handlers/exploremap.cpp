// The resource exploration map: searching it for the day's points, paying for new ones, and starting a point
// (a diamond point pays out at once).
#include "localserver/handlers/ExploreMaps.h"
#include "localserver/handlers/ExploreRewards.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"

#include <sodium.h>

#include <algorithm>
#include <array>

namespace localserver {

namespace {

constexpr MessageId kSearch{13, 3};
constexpr MessageId kRefresh{13, 5};
constexpr MessageId kStart{13, 7};
using namespace explore;

constexpr int32_t kResourceMap = 1;
constexpr int32_t kRefreshPrice = 20;
constexpr int32_t kDiamondPoint = 6;
constexpr int32_t kDiamondReward = 30;
constexpr int64_t kExploreMs = 30 * 60 * 1000;
/// The kinds a search finds, one per place of the map: gold, energy, souls, battle, diamonds, gold.
constexpr std::array<int32_t, 6> kKinds = {1, 2, 3, 5, kDiamondPoint, 1};
constexpr int32_t kSuccess = 2;
constexpr int64_t kPowerPerLevel = 100;

/// The server's estimate, 1 (very low) to 6 (sure), from the team's power against the point's.
int32_t bandOf(int64_t power, int64_t recommended)
{
    if (recommended <= 0)
        return 6;
    const int64_t fifths = power * 5 / recommended;
    return static_cast<int32_t>(std::clamp<int64_t>(fifths + 1, 1, 6));
}

/// New points for the map; ids go on from the last, so that the client's records by id never mix old and new.
void lay(Exploration& exploration)
{
    int32_t next = 1;
    for (const ResourcePoint& p : exploration.resources)
        next = std::max(next, p.id + 1);
    exploration.resources.clear();
    exploration.resourceMapId = kResourceMap;
    exploration.resourceRefreshPrice = kRefreshPrice;
    for (const int32_t kind : kKinds) {
        ResourcePoint point;
        point.id = next++;
        point.kind = kind;
        point.state = kOpen;
        point.recommendedPower = 1000 + 500 * static_cast<int64_t>(randombytes_uniform(6));
        point.values = {0, kind == kDiamondPoint ? kDiamondReward : 100, 0, 1800, 0};
        exploration.resources.push_back(point);
    }
}

void search(Request& request)
{
    Exploration& exploration = request.role().exploration;
    if (!exploration.resources.empty()) {
        request.refuse(kRefused, "The map has been searched today.");
        return;
    }
    lay(exploration);
    request.push(push::kExploration);
    request.reply();
}

void refresh(Request& request)
{
    Exploration& exploration = request.role().exploration;
    refreshPoints(request, exploration.resources, "Heroes are still out exploring.", exploration.resourceRefreshes,
                  exploration.resourceRefreshPrice, [&] { lay(exploration); });
}

void start(Request& request)
{
    const int32_t id = request.body.readInt();
    std::array<int64_t, 3> heroes{};
    for (int64_t& hero : heroes)
        hero = request.body.readLong();
    const int32_t reward = request.body.readInt(); // worked out by the client from the team's power
    Role& role = request.role();
    ResourcePoint* point = pointIn(request, role.exploration.resources, id, kOpen, "This point cannot be explored.");
    if (!point)
        return;
    if (point->kind == kDiamondPoint) {
        point->state = kFinished;
        point->values[2] = kSuccess;
        role.profile.diamonds += point->values[1];
        request.push(push::kExploration);
        request.push(push::kCurrencies);
        request.reply();
        return;
    }
    for (const int64_t hero : heroes)
        if (hero != 0 && !role.hero(hero)) {
            request.refuse(kRefused, "That hero is not yours.");
            return;
        }
    if (std::ranges::all_of(heroes, [](int64_t h) { return h == 0; })) {
        request.refuse(kRefused, "Send at least one hero.");
        return;
    }
    // The team's power, as the client's gain shows it (gold is power x level x 800 / recommended, energy x 600).
    const int64_t level = std::max(role.profile.level, 1);
    int64_t power = 0;
    if (point->kind == 1 || point->kind == 2)
        power = int64_t{reward} * point->recommendedPower / (level * (point->kind == 1 ? 800 : 600));
    else
        for (const int64_t hero : heroes)
            if (const Hero* h = hero != 0 ? role.hero(hero) : nullptr)
                power += kPowerPerLevel * h->level;
    if (reward > 0)
        point->values[1] = reward;
    point->state = kUnderway;
    point->heroes = heroes;
    point->startPower = power;
    point->band = bandOf(power, point->recommendedPower);
    point->startedMs = request.nowMs();
    point->totalMs = kExploreMs;
    point->values[2] = kSuccess;
    request.push(push::kExploration);
    request.reply();
}

// Finishing at once costs a diamond a whole minute left, as the client showed it.
void finish(Request& request)
{
    Role& role = request.role();
    finishNow(request, role.exploration.resources, "This exploration is not under way.",
              [&](ResourcePoint& point) { finishResource(role, point); });
}

const Handler::Register kRegister[] = {
    {{13, 9}, Access::Role, StatusWidth::Int, finish},
    {kSearch, Access::Role, StatusWidth::Int, search},
    {kRefresh, Access::Role, StatusWidth::Int, refresh},
    {kStart, Access::Role, StatusWidth::Int, start},
};

}

}
