/*
 * Gives each user of a channel an account and hands out sessions that stand for it. Signing in
 * either creates the user with a random secret or checks the secret presented, then stores a new
 * session; a later login turns that session back into the account id. Secrets and sessions are
 * stored as digests, so a presented text is digested again before it is compared or looked up.
 */
#include "localserver/login/ChannelAccounts.h"

#include "localserver/core/Core.h"
#include "localserver/db/Schema.h"
#include "localserver/login/SignInTexts.h"

namespace localserver {
namespace {

// The user key is the pair, so one user_id may exist in several channels.
const Schema::Part kTables{
    "CREATE TABLE IF NOT EXISTS channel_users (channel TEXT NOT NULL, user_id TEXT NOT NULL, "
    "secret_hash TEXT NOT NULL, account_id INTEGER NOT NULL, PRIMARY KEY (channel, user_id));"
    "CREATE TABLE IF NOT EXISTS channel_sessions (session_hash TEXT PRIMARY KEY, channel TEXT NOT NULL, "
    "account_id INTEGER NOT NULL, expires_ms INTEGER NOT NULL);"};

}

std::optional<ChannelSession> ChannelAccounts::signIn(std::string_view channel, std::string_view user,
                                                      std::string_view secret)
{
    auto& db = core_.db();
    ChannelSession session;
    int64_t account = 0;
    if (user.empty()) {
        session.user = randomHex(8);
        session.secret = randomHex(24);
        // The channel's user gets an own account whose password nobody knows.
        const auto created = core_.accounts().create(std::string(channel) + "-" + session.user, randomHex(24));
        if (!created)
            return std::nullopt;
        account = *created;
        db.prepare("INSERT INTO channel_users (channel, user_id, secret_hash, account_id) VALUES (?, ?, ?, ?)")
            .bind(1, channel)
            .bind(2, session.user)
            .bind(3, tokenDigest(session.secret))
            .bind(4, account)
            .run();
    } else {
        auto known = db.prepare("SELECT secret_hash, account_id FROM channel_users WHERE channel = ? AND user_id = ?");
        if (!known.bind(1, channel).bind(2, user).step() || !sameText(known.text(0), tokenDigest(secret)))
            return std::nullopt;
        account = known.integer(1);
        session.user = user;
        session.secret = secret;
    }
    // The row keeps only the digest of this text. Earlier sessions of the same user stay valid
    // until their own expiry.
    session.session = randomHex(24);
    db.prepare("INSERT INTO channel_sessions (session_hash, channel, account_id, expires_ms) VALUES (?, ?, ?, ?)")
        .bind(1, tokenDigest(session.session))
        .bind(2, channel)
        .bind(3, account)
        .bind(4, core_.clock().nowMs() + kSessionLifetimeMs)
        .run();
    return session;
}

std::optional<int64_t> ChannelAccounts::accountOfSession(std::string_view channel, std::string_view session)
{
    if (session.empty())
        return std::nullopt;
    auto found = core_.db().prepare(
        "SELECT account_id, expires_ms FROM channel_sessions WHERE session_hash = ? AND channel = ?");
    // A session whose expiry equals the current time has already run out, and one opened for
    // another channel is not found.
    if (!found.bind(1, tokenDigest(session)).bind(2, channel).step() || found.integer(1) <= core_.clock().nowMs())
        return std::nullopt;
    return found.integer(0);
}

}
