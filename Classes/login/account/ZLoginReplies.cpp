/*
 * Turns the login server's reply texts into structures. Each reader takes the status first and
 * fills the remaining fields only when it is 0, while lists are cut into records at '^' and into
 * fields at '&'. `field` counts from 1, whereas `endedField` counts from 0. `readServerInfoReply`
 * leaves the announcements as raw text in the form that `readAnnouncements` reads.
 */
#include "login/account/ZLoginReplies.h"

#include "login/ZLoginText.h"

namespace login {
namespace {

/// Field `index` (from 0) of a record whose fields each end in '&'; empty when that field is not ended.
std::string_view endedField(const std::vector<std::string_view>& fields, size_t index)
{
    return index < fields.size() ? fields[index] : std::string_view();
}

int64_t readAccountId(std::string_view text)
{
    // The servers write the id as a signed 32-bit number.
    return int64_t{atoi(text)};
}

SPNoteItemInfo readNote(std::string_view record)
{
    const auto fields = terminatedPieces(record, '&');
    SPNoteItemInfo note;
    note.kind = atoi(endedField(fields, 0));
    note.tag = endedField(fields, 1);
    note.title = endedField(fields, 2);
    note.body = endedField(fields, 3);
    note.number = int64_t{atoi(endedField(fields, 4))};
    const std::string_view servers = endedField(fields, 5);
    if (servers.empty()) {
        // An empty list is stored as the single entry 0, so the map is not left empty.
        note.servers[0] = 0;
    } else {
        size_t start = 0;
        // With "3-7" the first pass reads 3 and moves `start` to 2; the second finds no '-', reads
        // 7 up to the end and moves `start` to 4, past the size of 3. The `min` turns "not found"
        // into the end of the text. A repeated id just writes the same entry again.
        while (start <= servers.size()) {
            const size_t end = std::min(servers.find('-', start), servers.size());
            const int32_t id = atoi(servers.substr(start, end - start));
            note.servers[id] = id;
            start = end + 1;
        }
    }
    note.place = atoi(endedField(fields, 6));
    return note;
}

}

LoginReply readLoginReply(std::string_view body)
{
    LoginReply reply;
    reply.status = atoi(field(body, 1));
    if (reply.status != 0) {
        reply.message = field(body, 2);
        return reply;
    }
    reply.accountId = readAccountId(field(body, 2));
    // Without an account id the reply goes back with status 0 and its other fields at their
    // defaults, so callers must check the id as well as the status.
    if (reply.accountId == 0)
        return reply;
    reply.name = field(body, 3);
    reply.password = field(body, 4);
    for (int i = 0; i < 3; ++i)
        reply.texts[static_cast<size_t>(i)] = field(body, 5 + i);
    reply.number = atoi(field(body, 8));
    // `servers` stays unset for number 0; for any other number it is set, even if the list turns
    // out empty.
    if (reply.number != 0)
        reply.servers = readServerList(afterField(body, 8));
    return reply;
}

RegistrationReply readRegistrationReply(std::string_view body)
{
    RegistrationReply reply;
    reply.status = atoi(field(body, 1));
    if (reply.status != 0) {
        reply.message = field(body, 2);
        return reply;
    }
    reply.accountId = readAccountId(field(body, 2));
    reply.texts = {std::string(field(body, 3)), std::string(field(body, 4))};
    return reply;
}

std::optional<std::string> readPasswordChangeRefusal(std::string_view body)
{
    if (atoi(field(body, 1)) == 0)
        return std::nullopt;
    return std::string(field(body, 2));
}

std::vector<SAMServerInfo> readServerList(std::string_view text)
{
    std::vector<SAMServerInfo> servers;
    // The record "1&A&h&80&2&^" gives id 1, name "A", host "h", port 80 and state 2.
    for (const std::string_view record : terminatedPieces(text, '^')) {
        const auto fields = terminatedPieces(record, '&');
        SAMServerInfo server;
        server.id = atoi(endedField(fields, 0));
        server.name = endedField(fields, 1);
        server.host = endedField(fields, 2);
        server.port = atoi(endedField(fields, 3));
        server.state = atoi(endedField(fields, 4));
        servers.push_back(std::move(server));
    }
    return servers;
}

Announcements readAnnouncements(std::string_view text)
{
    Announcements notes;
    notes.date = static_cast<int64_t>(atou64(field(text, 2)));
    if (field(text, 1) == "0")
        return notes;
    // The records begin after the second ';', right behind the date.
    for (const std::string_view record : terminatedPieces(afterField(text, 2), '^'))
        notes.items.push_back(readNote(record));
    return notes;
}

// Kind 0 carries servers, kind 1 servers and announcements, kind 2 announcements only.
// `announcements` is a view into `body`, so the body must outlive the reply.
ServerInfoReply readServerInfoReply(std::string_view body)
{
    ServerInfoReply reply;
    if (atoi(field(body, 1)) != 0)
        return reply;
    const int32_t kind = atoi(field(body, 2));
    if (kind == 2) {
        reply.announcements = afterField(body, 2);
    } else if (kind == 0 || kind == 1) {
        // A 0 in the third field ends the reading for kinds 0 and 1 alike, and both members stay
        // unset.
        if (atoi(field(body, 3)) == 0)
            return reply;
        reply.servers = readServerList(field(body, 4));
        // In "0;1;1;LIST;1;5;NOTES" the fourth field is the server list, and "1;5;NOTES" is kept
        // for `readAnnouncements`.
        if (kind == 1)
            reply.announcements = afterField(body, 4);
    }
    return reply;
}

}
