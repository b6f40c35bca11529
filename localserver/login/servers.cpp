// The server list and the announcements. Kind 1 gives both, kind 0 the servers, kind 2 the announcements.
#include "localserver/login/LoginServer.h"
#include "localserver/login/SignInTexts.h"

#include <fmt/format.h>

namespace localserver {
namespace {

// A fixed, non-zero date: the client keeps its announcements while the date stays the same.
constexpr int64_t kAnnouncementDate = 1767225600000;

// Texts hold no ';', '&' or '^'. Place 0 is the login screen, 1 the settings menu, 2 both.
std::string announcements()
{
    return fmt::format("1;{};"
                       "0&News&Welcome, traveller&[0XFFFFD200,Dawn Harbour] opens its gates today.&1&0&2&^"
                       "1&Event&Seven days of gifts&Sign in each day for a new reward.&2&1-2&0&^"
                       "0&Notice&Maintenance&Old Bastion rests for repairs.&3&0&1&^",
                       kAnnouncementDate);
}

void serverInfo(LoginRequest& request)
{
    const std::string kind = request.value("announcementInfo");
    if (kind == "2")
        return request.answer("0;2;" + announcements());
    const std::string servers = serverListText(request.login);
    if (kind == "1")
        return request.answer("0;1;1;" + servers + ";" + announcements());
    request.answer("0;0;1;" + servers);
}

const LoginRoute::Register kServerInfo{LoginRoute::Method::Get, "/ZLoginServer1/serverInfo.jsp", serverInfo};

}
}
