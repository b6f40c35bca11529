// What the handlers of the two exploration maps, the resource points and the friend visits, share: finding a point
// in the state a request needs, a paid refresh of the points and finishing one at once for diamonds. Each refuses
// the request itself with the map's own texts.
#pragma once

#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace localserver::explore {

inline constexpr int32_t kRefused = 1;
inline constexpr auto kOpen = static_cast<int32_t>(ExploreState::Open);
inline constexpr auto kUnderway = static_cast<int32_t>(ExploreState::Underway);
inline constexpr auto kFinished = static_cast<int32_t>(ExploreState::Finished);

/// The point of that id when it is in `state`; otherwise null, the request refused with `text`.
template <class Point>
Point* pointIn(Request& request, std::vector<Point>& points, int32_t id, int32_t state, std::string_view text)
{
    const auto point = std::ranges::find(points, id, &Point::id);
    if (point == points.end() || point->state != state) {
        request.refuse(kRefused, text);
        return nullptr;
    }
    return &*point;
}

/// Takes the diamonds or refuses.
bool payDiamonds(Request& request, int64_t price);

/// A paid refresh: refused while a point is under way (with `underwayText`), once the day's refreshes (one per VIP
/// level) are spent, or without the diamonds; otherwise the price is taken, the refresh counted and `lay` lays the
/// new points.
template <class Point, class Lay>
void refreshPoints(Request& request, const std::vector<Point>& points, std::string_view underwayText,
                   int32_t& refreshes, int32_t price, Lay lay)
{
    Role& role = request.role();
    if (std::ranges::any_of(points, [](const Point& p) { return p.state == kUnderway; })) {
        request.refuse(kRefused, underwayText);
        return;
    }
    if (refreshes >= role.profile.vipLevel) {
        request.refuse(kRefused, "No more refreshes today.");
        return;
    }
    if (!payDiamonds(request, price))
        return;
    ++refreshes;
    lay();
    request.push(push::kExploration);
    request.push(push::kCurrencies);
    request.reply();
}

/// Finishing a point under way at once: the body holds its id and the cost in diamonds, which the client works out
/// from the time left (a few seconds' difference with this clock is tolerated; it is at least one). `finish` pays
/// the point's gains.
template <class Point, class Finish>
void finishNow(Request& request, std::vector<Point>& points, std::string_view notUnderwayText, Finish finish)
{
    const int32_t id = request.body.readInt();
    const int64_t cost = std::max(request.body.readInt(), 1);
    Point* point = pointIn(request, points, id, kUnderway, notUnderwayText);
    if (!point || !payDiamonds(request, cost))
        return;
    point->startedMs = request.nowMs() - point->totalMs;
    finish(*point);
    request.push(push::kExploration);
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.reply();
}

}
