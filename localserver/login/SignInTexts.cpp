#include "localserver/login/SignInTexts.h"

#include "localserver/login/LoginServer.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace localserver {
namespace {

std::string hexOf(const unsigned char* bytes, size_t size)
{
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

struct GameServer {
    int32_t id;
    const char* name;
    int32_t state;
};

// Every server of the list is this one game server; they differ in name and state only. One is recommended and
// one, the last, is under maintenance; there are more than one view of the list holds, so that it scrolls.
constexpr std::array<GameServer, 8> kGameServers{{
    {1, "Dawn Harbour", 2},
    {2, "Amber Vale", 3},
    {3, "Silver Pass", 4},
    {4, "Frost Hollow", 5},
    {5, "Ember Keep", 6},
    {6, "Willow Ford", 7},
    {7, "Stone Reach", 4},
    {8, "Old Bastion", 1},
}};

}

std::string serverListText(const LoginServer& login)
{
    std::string text;
    const uint16_t port = login.gamePort();
    for (const auto& server : kGameServers)
        text += fmt::format("{}&{}&127.0.0.1&{}&{}&^", server.id, server.name, port, server.state);
    return text;
}

std::string loginReplyText(const Ticket& ticket, std::string_view name, std::string_view password,
                           const LoginServer& login)
{
    // A non-zero login number must be followed by the list, or the client would empty its own.
    return fmt::format("0;{};{};{};{};{};{};{};{}", ticket.accountId, name, password, ticket.token1, ticket.token2,
                       ticket.token3, ticket.zone, serverListText(login));
}

std::string refusalText(std::string_view message)
{
    return fmt::format("1;{}", message);
}

std::string randomHex(size_t bytes)
{
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    return hexOf(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string tokenDigest(std::string_view token)
{
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hexOf(digest.data(), digest.size());
}

std::string keyedHash(std::string_view key, std::string_view text)
{
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    return hexOf(mac.data(), mac.size());
}

bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}
