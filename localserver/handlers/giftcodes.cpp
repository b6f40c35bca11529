// Gift codes and messages to customer service. A code is redeemed once per role; its gift comes as a mail. The
// codes are rows of the server's store, so that an operator adds them without a new build.
#include "localserver/db/Database.h"
#include "localserver/db/Schema.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"

#include <algorithm>
#include <cctype>

namespace localserver {

namespace {

constexpr MessageId kRedeem{3, 44};
constexpr MessageId kMessage{3, 46};
// Compared with the length in bytes after the blanks are trimmed, so a row in gift_codes with a
// longer code can never be redeemed.
constexpr size_t kLongestCode = 20;
// 500 characters of at most 4 UTF-8 bytes each make 2000.
constexpr size_t kLongestMessage = 2000; // bytes; the client allows 500 characters

// OR IGNORE leaves an existing row as it is when these statements run again, so an operator's
// change to a listed code stays, while a deleted one comes back. The key of gift_code_uses is the
// pair, so many roles can use the same code.
const Schema::Part kTables{"CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
                           " item INTEGER NOT NULL, amount INTEGER NOT NULL, title TEXT NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS gift_code_uses (player_id INTEGER NOT NULL, code TEXT NOT NULL,"
                           " PRIMARY KEY (player_id, code));"
                           "CREATE TABLE IF NOT EXISTS service_messages (player_id INTEGER NOT NULL,"
                           " time_ms INTEGER NOT NULL, text TEXT NOT NULL);"
                           "INSERT OR IGNORE INTO gift_codes VALUES ('WELCOME', 5, 0, 100, 'A welcome gift');"
                           "INSERT OR IGNORE INTO gift_codes VALUES ('HEROES2026', 4, 0, 20000, 'Gold for heroes');"};

enum Status : int32_t { kUnknownCode = 1, kUsedCode = 2, kEmptyMessage = 3 };

/// Codes are compared without regard to case or surrounding blanks.
std::string normalised(std::string code)
{
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // bytes above 127 can be as plain char.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    code.erase(code.begin(), std::ranges::find_if_not(code, blank));
    while (!code.empty() && blank(static_cast<unsigned char>(code.back())))
        code.pop_back();
    // The query compares exactly, so codes must be stored in upper case: " welcome " becomes
    // "WELCOME" and matches, but a row 'Welcome' never would.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

void redeem(Request& request)
{
    const std::string code = normalised(request.body.readString());
    Role& role = request.role();
    auto find = request.db().prepare("SELECT kind, item, amount, title FROM gift_codes WHERE code = ?");
    find.bind(1, code);
    // The step comes last, so an empty or overlong code never runs the query. On success find
    // stays on its row, which the mail below still reads.
    if (code.empty() || code.size() > kLongestCode || !find.step()) {
        request.refuse(kUnknownCode, "That gift code is not valid.");
        return;
    }
    auto used = request.db().prepare("SELECT 1 FROM gift_code_uses WHERE player_id = ? AND code = ?");
    used.bind(1, role.playerId).bind(2, code);
    if (used.step()) {
        request.refuse(kUsedCode, "You have already used this gift code.");
        return;
    }
    // The primary key rejects a second row for the same role and code, so this insert relies on
    // the check above.
    request.db().prepare("INSERT INTO gift_code_uses VALUES (?, ?)").bind(1, role.playerId).bind(2, code).run();
    Mail mail;
    mail.id = nextId(request.db(), "mail");
    mail.title = find.text(3);
    mail.content = "Thank you for playing! Here is the gift of code " + code + ".";
    mail.timeMs = request.nowMs();
    // The order is kind, item, amount: WELCOME attaches {5, 0, 100}. Each value must fit in 32
    // bits.
    mail.attachments.push_back({static_cast<int32_t>(find.integer(0)), static_cast<int32_t>(find.integer(1)),
                                static_cast<int32_t>(find.integer(2))});
    role.mail.push_back(std::move(mail));
    request.reply();
    request.push(push::kOneMail);
}

// The text is stored untrimmed, and the table has no key, so sending it twice leaves two rows.
void serviceMessage(Request& request)
{
    const std::string text = request.body.readString();
    if (text.empty() || text.size() > kLongestMessage) {
        request.refuse(kEmptyMessage, "Please write a message first.");
        return;
    }
    request.db()
        .prepare("INSERT INTO service_messages VALUES (?, ?, ?)")
        .bind(1, request.role().playerId)
        .bind(2, request.nowMs())
        .bind(3, text)
        .run();
    request.reply();
}

const Handler::Register kRegisterRedeem{kRedeem, Access::Role, StatusWidth::Short, redeem};
const Handler::Register kRegisterMessage{kMessage, Access::Role, StatusWidth::Short, serviceMessage};

}

}
