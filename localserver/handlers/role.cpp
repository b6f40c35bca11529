// Role creation: a suggested name on request, and the role itself, made from the hero that the player chose. The
// whole player state goes out before the reply, as at a login, because the main layer is built from it at once.
#include "ZData/rows/ZAllTableRows.h"
#include "localserver/accounts/AccountStore.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/LoginState.h"
#include "localserver/state/NewRole.h"
#include "localserver/tables/Tables.h"

#include <sodium.h>

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kCreateRole{2, 3};
constexpr MessageId kRandomName{2, 8};
constexpr MessageId kRandomNameReply{2, 9};

constexpr int32_t kTicketRefused = 1;
constexpr int32_t kHasRole = 2;
constexpr int32_t kBadName = 3;
constexpr int32_t kBadChoice = 4;

// The client asks for more than three bytes; longer than this does not fit the info bar.
constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 24;

struct CreateBody {
    int64_t accountId = 0;
    int32_t number = 0;
    std::string token1, token2, name;
    int32_t choice = 0;
    std::string subChannel;
};

CreateBody readCreate(ZByteBuffer& in)
{
    CreateBody body;
    body.accountId = in.readLong();
    body.number = in.readInt();
    body.token1 = in.readString();
    body.token2 = in.readString();
    body.name = in.readString();
    body.choice = in.readInt();
    body.subChannel = in.readString();
    return body;
}

std::string randomName()
{
    return fmt::format("Traveller{}", 1000 + randombytes_uniform(9000));
}

/// Control characters and the list separators of the other protocols have no place in a name that the game
/// shows and sends on.
bool acceptableName(std::string_view name)
{
    if (name.size() < kShortestName || name.size() > kLongestName)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == ';' || c == '&' || c == '^';
    });
}

void createRole(Request& request)
{
    const CreateBody body = readCreate(request.body);
    if (body.accountId != request.accountId() ||
        !request.accounts().checkTicket(body.accountId, body.token1, body.token2)) {
        request.refuse(kTicketRefused, "Your sign-in has run out. Please sign in again.");
        return;
    }
    if (request.hasRole()) {
        request.refuse(kHasRole, "This account has a hero already.");
        return;
    }
    if (!acceptableName(body.name)) {
        request.refuse(kBadName, "Please choose a name of 4 to 24 letters.");
        return;
    }
    const auto* offer = request.tables().row<ZSelectHeroTable>(body.choice);
    if (offer == nullptr) {
        request.refuse(kBadChoice, "Please choose one of the three heroes.");
        return;
    }
    const int64_t player =
        localserver::createRole(request.roles(), {body.accountId, body.name, offer->heroCode, request.nowMs(),
                                                  request.veteranRun(), &request.design()});
    request.useRole(player);
    auto& profile = request.role().profile;
    profile.zone = body.number;
    profile.lastOnlineMs = request.nowMs();
    pushLoginState(request);
    request.reply();
}

void randomNameRequest(Request& request)
{
    ZByteBuffer out;
    out.writeString(randomName());
    request.send(kRandomNameReply, out.toData());
}

const Handler::Register kCreate{kCreateRole, Access::Account, StatusWidth::Int, createRole};
const Handler::Register kName{kRandomName, Access::Account, StatusWidth::None, randomNameRequest};

}

}
