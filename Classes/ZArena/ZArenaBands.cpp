// The arena bands of table 30, walked in ascending id.
#include "ZArena/ZArenaRace.h"

#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::vector<const ZAreanTable*> bandsInOrder()
{
    return zstate::rowsByKey<ZAreanTable>();
}

// Accepts the text only if the whole of it is one number: empty text, trailing characters and
// values beyond 64 bits give false.
bool readNumber(std::string_view text, int64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}

bool ZArenaRaceContainer::bandRange(const ZAreanTable& band, int64_t& low, int64_t& high)
{
    const std::string_view range = band.range;
    // The search starts at index 1 so that a minus sign of the low end is not taken for the
    // separator: "-5-10" splits at index 2 into -5 and 10.
    const size_t dash = range.find('-', 1);
    if (dash == std::string_view::npos)
        return false;
    return readNumber(range.substr(0, dash), low) && readNumber(range.substr(dash + 1), high);
}

const ZAreanTable* ZArenaRaceContainer::bandOf(float value)
{
    for (const ZAreanTable* band : bandsInOrder()) {
        int64_t low = 0;
        int64_t high = 0;
        // The low end belongs to the band and the high end does not: with 100-200 and 200-300, a
        // score of 200 falls in the second. A band whose range cannot be read is passed over.
        if (bandRange(*band, low, high) && static_cast<float>(low) <= value && value < static_cast<float>(high))
            return band;
    }
    return nullptr;
}

std::string ZArenaRaceContainer::queryGridImgFromTable(float value)
{
    const auto* band = bandOf(value);
    return band ? band->gridPicture : std::string();
}

std::string ZArenaRaceContainer::queryGridBkImgFromTable(float value)
{
    const auto* band = bandOf(value);
    return band ? band->gridBackground : std::string();
}

std::string ZArenaRaceContainer::queryGridNameFromTable(float value)
{
    const auto* band = bandOf(value);
    return band ? band->name : std::string();
}

std::string ZArenaRaceContainer::queryGridLitImgFromTable(float value)
{
    const std::string picture = queryGridImgFromTable(value);
    if (picture.empty())
        return {};
    // The l goes before the first dot, and everything from a second dot on is dropped: a.png
    // becomes al.png, a.b.c becomes al.b.
    const size_t first = picture.find('.');
    if (first == std::string::npos)
        return picture + "l";
    const size_t second = picture.find('.', first + 1);
    return picture.substr(0, first) + "l." + picture.substr(first + 1, second - first - 1);
}

int ZArenaRaceContainer::queryRightIntervalFromTable(float value)
{
    const auto& player = *ZPlayerManager::instance()->player;
    // From the cap upwards the cap itself is the right end, without a look at the table. Below it,
    // 0 means that no band holds the score.
    if (value >= static_cast<float>(player.arenaScoreCap))
        return player.arenaScoreCap;
    int64_t low = 0;
    int64_t high = 0;
    if (const auto* band = bandOf(value); band && bandRange(*band, low, high))
        return static_cast<int>(high);
    return 0;
}

// Without a right end (no band holds the score) the fraction would be x/0 or 0/0; the bar then shows empty.
float ZArenaRaceContainer::scoreFraction(float scaled)
{
    const int right = queryRightIntervalFromTable(scaled);
    if (right <= 0)
        return 0;
    // The fraction counts from zero, not from the low end of the band: 150 with a right end of 200
    // gives 0.75.
    const double fraction = static_cast<double>(scaled) / right;
    if (!std::isfinite(fraction))
        return 0;
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}
