// Own accounts with hashed passwords, and the sign-in tickets that the game login checks.
#pragma once

#include "localserver/Clock.h"
#include "localserver/db/Database.h"

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

/// What a sign-in gives the client for the game login: the account, a login number and three texts. The first
/// two texts are random and checked; the third is carried along and not checked, since a registration does not
/// give one.
struct Ticket {
    int64_t accountId = 0;
    int32_t zone = 0;
    std::string token1;
    std::string token2;
    std::string token3;
};

/// Works inside the caller's transaction. Only hashes of passwords and tokens are stored.
class AccountStore {
public:
    static constexpr int64_t kTicketLifetimeMs = 24 * 3600 * 1000;
    static constexpr size_t kMaxNameBytes = 64;
    static constexpr size_t kMaxPasswordBytes = 128;

    AccountStore(Database& db, const Clock& clock);

    /// The new account's id, or nothing when the name is taken, empty or too long, or the password too long.
    std::optional<int64_t> create(std::string_view name, std::string_view password) const;
    /// The account's id when the password is right.
    std::optional<int64_t> signIn(std::string_view name, std::string_view password) const;
    std::optional<std::string> nameOf(int64_t accountId) const;

    /// A new ticket for the account; it replaces any earlier one and lasts a day of the server's clock.
    Ticket issueTicket(int64_t accountId, int32_t zone) const;
    /// Whether the two tokens are those of the account's current ticket and it has not run out.
    bool checkTicket(int64_t accountId, std::string_view token1, std::string_view token2) const;

private:
    Database& db_;
    const Clock& clock_;
};

}
