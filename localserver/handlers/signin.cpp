// The seven-day sign-in: the day that is claimable today is taken once, and its reward granted. The login rewards
// of a new server likewise: each day once, when it has come.
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"

#include <algorithm>
#include <string_view>

namespace localserver {

namespace {

constexpr MessageId kClaim{8, 9};
constexpr MessageId kLoginReward{8, 6};

enum Status : int32_t { kNoSuchDay = 1, kNotToday = 2, kTaken = 3 };
enum DayState : int32_t { kNotYet = 0, kClaimable = 1, kDone = 2 };

/// What the player is told when a day cannot be claimed: there is none, it is taken, or it has not come.
struct Refusals {
    std::string_view missing;
    std::string_view taken;
    std::string_view notYet;
};

/// Refuses the request unless `entry` is a day that can be claimed now.
template <class Day>
bool mayClaim(Request& request, const Day* entry, const Refusals& texts)
{
    if (!entry)
        request.refuse(kNoSuchDay, texts.missing);
    else if (entry->state == kDone)
        request.refuse(kTaken, texts.taken);
    else if (entry->state != kClaimable)
        request.refuse(kNotToday, texts.notYet);
    return entry && entry->state == kClaimable;
}

void claim(Request& request)
{
    const int16_t day = request.body.readShort();
    Role& role = request.role();
    auto& days = role.rewards.signIns;
    const auto found = std::ranges::find(days, int32_t{day}, &SignInDay::day);
    SignInDay* entry = found == days.end() ? nullptr : &*found;
    if (!mayClaim(request, entry,
                  {"There is no such sign-in day.", "You have signed in for that day already.",
                   "That day has not come yet."}))
        return;
    entry->state = kDone;
    switch (entry->kind) {
    case 2: shop::giveItems(role, entry->id, entry->amount); break;
    case 4: role.profile.gold += entry->amount; break;
    case 5: role.profile.diamonds += entry->amount; break;
    case 7: role.profile.energy += entry->amount; break;
    default: break;
    }
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.push(push::kSignIn);
    request.reply();
}

const Handler::Register kRegister{kClaim, Access::Role, StatusWidth::Short, claim};

/// The client marks the day received itself once the reply agrees, so only the gains are pushed.
void claimLoginReward(Request& request)
{
    const int16_t id = request.body.readShort();
    auto& days = request.role().rewards.loginRewards;
    const auto found = std::ranges::find(days, int32_t{id}, &LoginReward::id);
    LoginReward* entry = found == days.end() ? nullptr : &*found;
    if (!mayClaim(request, entry,
                  {"There is no such login reward.", "You have received that login reward already.",
                   "That login reward has not come yet."}))
        return;
    entry->state = kDone;
    Granted granted;
    grantRewards(request, entry->rewards, granted);
    pushGranted(request, granted);
    request.push(push::kCurrencies);
    request.reply();
}

const Handler::Register kRegisterLoginReward{kLoginReward, Access::Role, StatusWidth::Short, claimLoginReward};

}

}
