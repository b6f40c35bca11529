// Reading the login server's plain-text replies: ';' between fields, '^' after each record, '&' after each field of a
// record and '-' between the items of a list.
#pragma once

#include "login/account/ZAccountRecords.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login {

/// A login reply. With status 0 and a non-zero account id the fields are filled; `servers` holds a list only when
/// the login number is not 0.
struct LoginReply {
    int32_t status = 0;
    std::string message;
    int64_t accountId = 0;
    std::string name;
    std::string password;
    std::array<std::string, 3> texts;
    int32_t number = 0;
    std::optional<std::vector<SAMServerInfo>> servers;
};
LoginReply readLoginReply(std::string_view body);

struct RegistrationReply {
    int32_t status = 0;
    std::string message;
    int64_t accountId = 0;
    std::array<std::string, 2> texts;
};
RegistrationReply readRegistrationReply(std::string_view body);

/// The message of a refused password change; nothing when it succeeded.
std::optional<std::string> readPasswordChangeRefusal(std::string_view body);

/// Records "id&name&host&port&state&" each ended by '^'; a field not ended by '&' reads as empty or 0.
std::vector<SAMServerInfo> readServerList(std::string_view text);

/// "flag;date;records", each record seven '&'-ended fields and a '^'. The date is always read; the items only when
/// the flag is not "0".
struct Announcements {
    int64_t date = 0;
    std::vector<SPNoteItemInfo> items;
};
Announcements readAnnouncements(std::string_view text);

/// A server-info reply: what it carries of servers and announcements.
struct ServerInfoReply {
    std::optional<std::vector<SAMServerInfo>> servers;
    std::optional<std::string_view> announcements;
};
/// Nothing at all for a status other than 0 or an unknown kind.
ServerInfoReply readServerInfoReply(std::string_view body);

}
