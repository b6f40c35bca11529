// The game login: checks the ticket, then sends the whole player state before the reply, or says that the
// account has no role yet.
#include "localserver/accounts/AccountStore.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/LoginState.h"
#include "localserver/pushes/Push.h"

#include <sodium.h>

namespace localserver {

namespace {

using namespace push;

constexpr MessageId kLogin{2, 1};
constexpr MessageId kNoRole{2, 5};

constexpr int32_t kTicketRefused = 1;

// Every list goes out at every login, empty ones too, or the previous account's lists would stay on the client.
// Reply handlers redraw from the state, so all of it comes before the reply. The order matters to the client:
// stamina after the profile; heroes before formations, arena and activities; exploration before the currencies,
// which set its badge count.
constexpr MessageId kLoginPushes[] = {
    kProfile,       kStamina,        kHeroes,         kItems,          kFormations,    kExploration,
    kCurrencies,    kFriendRequests, kBattleFriends,  kFriends,        kVipGifts,      kFixedBattleFriends,
    kArena,         kArenaOpponent,  kExchangeCounts, kDungeons,       kAttacksToday,  kLoginRewards,
    kSignIn,        kAchievements,   kDailyTasks,     kDoubles,        kWelfare,       kOnlineReward,
    kActivities,    kAllMail,        kTreasureDraw,   kMysteriousShop, kArenaExchange, kExploreExchange,
    kSoulStoneShop, kSpaceRiftShop,  kGuideStep};

struct LoginBody {
    int64_t accountId = 0;
    int32_t zone = 0;
    std::string token1, token2, token3;
    int16_t version[3] = {};
};

LoginBody readLogin(ZByteBuffer& in)
{
    LoginBody login;
    login.accountId = in.readLong();
    login.zone = in.readInt();
    login.token1 = in.readString();
    login.token2 = in.readString();
    login.token3 = in.readString();
    for (auto& part : login.version)
        part = in.readShort();
    return login;
}

std::string suggestedName()
{
    return fmt::format("Traveller{}", 1000 + randombytes_uniform(9000));
}

void login(Request& request)
{
    const LoginBody login = readLogin(request.body);
    if (!request.accounts().checkTicket(login.accountId, login.token1, login.token2)) {
        request.refuse(kTicketRefused, "Your sign-in has run out. Please sign in again.");
        return;
    }
    request.signIn(login.accountId);
    if (!request.hasRole()) {
        ZByteBuffer out;
        out.writeInt(0);
        out.writeString(suggestedName());
        request.send(kNoRole, out.toData());
        return;
    }
    auto& profile = request.role().profile;
    profile.zone = login.zone;
    profile.lastOnlineMs = request.nowMs();
    pushLoginState(request);
    request.reply();
}

}

void pushLoginState(Request& request)
{
    for (const MessageId id : kLoginPushes)
        request.push(id);
}

namespace {

const Handler::Register kRegister{kLogin, Access::Anyone, StatusWidth::Int, login};

}

}
