/*
 * Fills a new role's welfare pages with fixed rows of rewards, costs and end times. `startWelfare`
 * first gives each block its page id and opens it, then appends the rows page by page, with `gift`
 * building those that carry a reward list. Rows are added and never cleared, so it should run
 * once, on a role whose pages are still empty.
 */
#include "localserver/shop/Welfare.h"

namespace localserver::shop {

namespace {

constexpr int64_t kDayMs = 24 * 3600 * 1000LL;

// `third` is what the reward depends on: a level, a day or a threshold, depending on the page. The
// other numbers of the entry keep their defaults.
WelfareEntry gift(int32_t id, int32_t third, Rewards rewards)
{
    WelfareEntry e;
    e.id = id;
    e.value2 = third;
    e.rewards = std::move(rewards);
    return e;
}

}

void startWelfare(Role& role, int64_t nowMs)
{
    auto& w = role.welfare;
    // The ids are matched by place, so there must be no more blocks than the eight in
    // `kWelfarePageIds`.
    for (size_t k = 0; k < w.blocks.size(); ++k) {
        w.blocks[k].pageId = kWelfarePageIds[k];
        w.blocks[k].open = 1;
    }

    // Daily sign-in: a fortnight of rewards; some days are doubled from a VIP level.
    auto& signIn = w.page(WelfarePage::SignIn);
    signIn.hot = 1;
    signIn.value1 = 0;
    signIn.value2 = 1;
    for (int32_t day = 1; day <= 14; ++day) {
        WelfareEntry e;
        e.id = day;
        // Day 3 gets 1, day 7 gets 2 (7 / 7 + 1), day 14 gets 3, and the other days 0.
        e.value1 = day % 7 == 0 ? day / 7 + 1 : (day == 3 ? 1 : 0);
        // The rewards rotate every four days, and two of them grow with the day: days 1 and 5 give
        // 2000 and 10000, days 2 and 6 give 30 and 50. Days 3 and 4 give fixed amounts.
        switch (day % 4) {
        case 1: e.value2 = 4, e.value3 = 0, e.value4 = 2000 * day; break;
        case 2: e.value2 = 5, e.value3 = 0, e.value4 = 20 + 5 * day; break;
        case 3: e.value2 = 7, e.value3 = 0, e.value4 = 10; break;
        default: e.value2 = 2, e.value3 = 1001, e.value4 = 1; break;
        }
        signIn.entries.push_back(e);
    }

    // Gambling: five stages of rising stakes, for three days.
    auto& gambling = w.page(WelfarePage::Gambling);
    gambling.endMs = nowMs + 3 * kDayMs;
    for (int32_t stage = 1; stage <= 5; ++stage) {
        static constexpr int32_t kCosts[] = {10, 20, 50, 100, 200};
        WelfareEntry e;
        e.id = stage;
        e.value1 = kCosts[stage - 1];
        gambling.entries.push_back(e);
    }

    auto& levels = w.page(WelfarePage::LevelGifts);
    levels.hot = 1;
    // The gifts stand at levels 5 to 30. The second, at level 10, gives 10000, 100 and two of item
    // 1001.
    for (int32_t k = 1; k <= 6; ++k)
        levels.entries.push_back(gift(k, 5 * k, {{4, 0, 5000 * k}, {5, 0, 50 * k}, {2, 1001, k}}));

    // The growth fund can be bought from level 3 and pays at every fifth level.
    auto& fund = w.page(WelfarePage::GrowthFund);
    fund.value1 = 3;
    // The payments rise from 100 at level 5 to 600 at level 30, 2100 in all.
    for (int32_t k = 1; k <= 6; ++k)
        fund.entries.push_back(gift(k, 5 * k, {{5, 0, 100 * k}}));

    auto& seven = w.page(WelfarePage::SevenDays);
    seven.value1 = 1;
    for (int32_t day = 1; day <= 7; ++day)
        seven.entries.push_back(gift(day, day, {{4, 0, 3000 * day}, {7, 0, 5 * day}}));

    auto& limited = w.page(WelfarePage::TimeLimited);
    limited.endMs = nowMs + 2 * kDayMs;
    static constexpr int32_t kThresholds[] = {60, 300, 680, 1280, 3280};
    // The first reward is a fifth of the threshold, 12 for 60 and 656 for 3280; thresholds
    // divisible by 5 keep that exact.
    for (int32_t k = 1; k <= 5; ++k)
        limited.entries.push_back(gift(k, kThresholds[k - 1], {{5, 0, kThresholds[k - 1] / 5}, {4, 0, 10000 * k}}));

    // The hero draw features three heroes for five days.
    auto& draw = w.page(WelfarePage::HeroDraw);
    draw.hot = 1;
    draw.endMs = nowMs + 5 * kDayMs;
    draw.value1 = 280;
    draw.value2 = 2500;
    // Number and picture names come from the same `k`: the second row has 102, "welLTCard2.png"
    // and "whHero102.png".
    for (int32_t k = 1; k <= 3; ++k) {
        WelfareEntry e;
        e.id = k;
        e.value1 = 100 + k;
        e.text1 = "welLTCard" + std::to_string(k) + ".png";
        e.text2 = "whHero" + std::to_string(100 + k) + ".png";
        e.value2 = 2 + k;
        draw.entries.push_back(e);
    }
}

}
