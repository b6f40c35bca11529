// The role's mail.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Ties the role's mail list to the table mail, with one column for each stored member of a
// message.
const ListTable<Mail> kMail{"mail",
                            {column("mail_id", &Mail::id), column("title", &Mail::title),
                             column("content", &Mail::content), column("read", &Mail::read),
                             column("time_ms", &Mail::timeMs), column("attachments", &Mail::attachments)}};

// No kind is given, as this is the one list in the file that uses the table.
const RoleSection kMailList = listSection(
    kMail, [](auto& role) -> auto& { return role.mail; });

}

}
