// What several sign-in routes share: the game servers as the client lists them, the login reply, random tokens and
// keyed hashes.
#pragma once

#include "localserver/accounts/AccountStore.h"

#include <string>
#include <string_view>

namespace localserver {

class LoginServer;

/// "id&name&host&port&state&^" for each game server; texts hold no ';', '&' or '^'.
std::string serverListText(const LoginServer& login);
/// "0;id;name;password;t1;t2;t3;number;servers": the name and password as the client should keep them.
std::string loginReplyText(const Ticket& ticket, std::string_view name, std::string_view password,
                           const LoginServer& login);
/// "1;message".
std::string refusalText(std::string_view message);

/// Hexadecimal text of `bytes` random bytes.
std::string randomHex(size_t bytes);
/// A hash of a long random value, for storing it.
std::string tokenDigest(std::string_view token);
/// Hexadecimal HMAC-SHA-256 of a text.
std::string keyedHash(std::string_view key, std::string_view text);
/// Compares without telling where they differ.
bool sameText(std::string_view a, std::string_view b);

}
