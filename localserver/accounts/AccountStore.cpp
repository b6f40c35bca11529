#include "localserver/accounts/AccountStore.h"

#include "localserver/db/Schema.h"

#include <array>
#include <sodium.h>

namespace localserver {

namespace {

const Schema::Part kTables{
    "CREATE TABLE IF NOT EXISTS accounts (account_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, created_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS tickets (account_id INTEGER PRIMARY KEY, token1_hash BLOB NOT NULL, "
    "token2_hash BLOB NOT NULL, expires_ms INTEGER NOT NULL);"};

// The client reads account ids as signed 32-bit numbers.
constexpr int64_t kFirstAccountId = 10001;

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

std::string hexOfRandom(size_t bytes)
{
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    return hex;
}

// Tokens are long random values, so a fast hash is enough to keep them out of the file.
std::string digestOf(std::string_view token)
{
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

bool sameDigest(const std::string& stored, std::string_view token)
{
    const auto digest = digestOf(token);
    return stored.size() == digest.size() && sodium_memcmp(stored.data(), digest.data(), digest.size()) == 0;
}

}

AccountStore::AccountStore(Database& db, const Clock& clock) : db_(db), clock_(clock)
{
    if (sodium_init() < 0)
        throw std::runtime_error("accounts: the random source cannot be opened");
}

std::optional<int64_t> AccountStore::create(std::string_view name, std::string_view password) const
{
    if (name.empty() || name.size() > kMaxNameBytes || password.size() > kMaxPasswordBytes)
        return std::nullopt;
    auto existing = db_.prepare("SELECT 1 FROM accounts WHERE name = ?");
    if (existing.bind(1, name).step())
        return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("accounts: not enough memory to hash a password");
    const int64_t id = nextId(db_, "account", kFirstAccountId);
    db_.prepare("INSERT INTO accounts (account_id, name, password_hash, created_ms) VALUES (?, ?, ?, ?)")
        .bind(1, id)
        .bind(2, name)
        .bind(3, std::string_view(hash.data()))
        .bind(4, clock_.nowMs())
        .run();
    return id;
}

std::optional<int64_t> AccountStore::signIn(std::string_view name, std::string_view password) const
{
    auto s = db_.prepare("SELECT account_id, password_hash FROM accounts WHERE name = ?");
    if (!s.bind(1, name).step())
        return std::nullopt;
    const int64_t id = s.integer(0);
    const std::string hash = s.text(1);
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0)
        return std::nullopt;
    return id;
}

std::optional<std::string> AccountStore::nameOf(int64_t accountId) const
{
    auto s = db_.prepare("SELECT name FROM accounts WHERE account_id = ?");
    if (!s.bind(1, accountId).step())
        return std::nullopt;
    return s.text(0);
}

Ticket AccountStore::issueTicket(int64_t accountId, int32_t zone) const
{
    Ticket ticket{accountId, zone, hexOfRandom(32), hexOfRandom(16), hexOfRandom(8)};
    db_.prepare("INSERT INTO tickets (account_id, token1_hash, token2_hash, expires_ms) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (account_id) DO UPDATE SET token1_hash = excluded.token1_hash, "
                "token2_hash = excluded.token2_hash, expires_ms = excluded.expires_ms")
        .bind(1, accountId)
        .bindBlob(2, digestOf(ticket.token1))
        .bindBlob(3, digestOf(ticket.token2))
        .bind(4, clock_.nowMs() + kTicketLifetimeMs)
        .run();
    return ticket;
}

bool AccountStore::checkTicket(int64_t accountId, std::string_view token1, std::string_view token2) const
{
    auto s = db_.prepare("SELECT token1_hash, token2_hash, expires_ms FROM tickets WHERE account_id = ?");
    if (!s.bind(1, accountId).step())
        return false;
    const bool tokens = sameDigest(s.text(0), token1) && sameDigest(s.text(1), token2);
    return tokens && clock_.nowMs() < s.integer(2);
}

}
