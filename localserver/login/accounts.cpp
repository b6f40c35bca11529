// Own accounts and channel logins: login, registration, password change, and the UC and framework logins that
// present a channel session. Every login answers with a fresh ticket for the game login.
#include "localserver/core/Core.h"
#include "localserver/login/ChannelAccounts.h"
#include "localserver/login/LoginServer.h"
#include "localserver/login/SignInTexts.h"

#include <httplib.h>
#include <sodium.h>

#include <array>

namespace localserver {
namespace {

using Method = LoginRoute::Method;

// Used for login and password change alike; it leaves open which of the two was wrong.
constexpr const char* kWrongPassword = "That name and password do not match.";

/// A fresh ticket for an account and the reply that carries it.
std::string signedIn(LoginServer& login, int64_t account, const std::string& name, const std::string& password)
{
    std::string reply;
    login.game().transact([&](Core& core) {
        reply = loginReplyText(core.accounts().issueTicket(account, Server::zone()), name, password, login);
    });
    return reply;
}

std::optional<std::string> accountName(LoginServer& login, int64_t account)
{
    std::optional<std::string> name;
    login.game().transact([&](Core& core) { name = core.accounts().nameOf(account); });
    return name;
}

// Both channel logins end here. An unknown or expired session and an account without a name get
// the same refusal, since the client's way out is the same: sign in at the channel again.
void channelLogin(LoginRequest& request, const char* channel, const std::string& session)
{
    std::optional<int64_t> account;
    request.login.game().transact(
        [&](Core& core) { account = ChannelAccounts(core).accountOfSession(channel, session); });
    const auto name = account ? accountName(request.login, *account) : std::nullopt;
    if (!name)
        return request.answer(refusalText("Your channel sign-in has run out. Please sign in again."));
    // A channel user has no password to keep. The field is empty but its ';' stays, as in
    // "0;17;uc-ab;;", so the tokens keep their places.
    request.answer(signedIn(request.login, *account, *name, ""));
}

void ownOrUcLogin(LoginRequest& request)
{
    // The parameters present choose the kind of login, and sid wins over sdkParam1. Presence
    // counts, not content: an empty sid still goes to the channel login, where accountOfSession
    // refuses it.
    if (request.http.has_param("sid"))
        return channelLogin(request, "uc", request.value("sid"));
    if (request.http.has_param("sdkParam1"))
        return request.answer(refusalText("This channel has no login of its own."));
    const std::string name = request.value("name");
    const std::string password = request.value("password");
    const auto account = request.login.game().signIn(name, password);
    if (!account)
        return request.answer(refusalText(kWrongPassword));
    request.answer(signedIn(request.login, *account, name, password));
}

void frameworkLogin(LoginRequest& request)
{
    // The uid parameter carries the session text here, not a user id.
    channelLogin(request, "anysdk", request.value("uid"));
}

void developerLogin(LoginRequest& request)
{
    request.answer(refusalText("The developer login is off."));
}

/// Why a new password cannot be used; empty when it can.
std::string passwordProblem(const std::string& password, const std::string& repeated)
{
    if (password.empty())
        return "Please choose a password.";
    // The login turns blanks into '_', so a password with one could never be typed in again.
    if (password.find(' ') != std::string::npos)
        return "A password may not hold blanks.";
    // The limit counts bytes, so a letter that UTF-8 writes in two bytes counts twice.
    if (password.size() > AccountStore::kMaxPasswordBytes)
        return "That password is too long.";
    if (password != repeated)
        return "The two passwords differ.";
    return {};
}

void registration(LoginRequest& request)
{
    const std::string name = request.value("name");
    const std::string password = request.value("password");
    if (const auto problem = passwordProblem(password, request.value("repassword")); !problem.empty())
        return request.answer(refusalText(problem));
    // The name is written unescaped into the login reply: "a;bc" would push the later fields one
    // place on.
    if (name.size() < 3 || name.find_first_of(" ;&^") != std::string::npos)
        return request.answer(refusalText("Please choose a name of three or more letters."));
    std::optional<int64_t> account;
    Ticket ticket;
    // Account and first ticket come from one transaction. When the name is taken, ticket keeps its
    // default values and is not read.
    request.login.game().transact([&](Core& core) {
        account = core.accounts().create(name, password);
        if (account)
            ticket = core.accounts().issueTicket(*account, Server::zone());
    });
    if (!account)
        return request.answer(refusalText("That name is taken."));
    request.answer(fmt::format("0;{};{};{}", ticket.accountId, ticket.token1, ticket.token2));
}

void passwordChange(LoginRequest& request)
{
    // The old password must match before the new one is looked at.
    const auto account = request.login.game().signIn(request.value("name"), request.value("password"));
    if (!account)
        return request.answer(refusalText(kWrongPassword));
    const std::string fresh = request.value("newPassword");
    if (const auto problem = passwordProblem(fresh, request.value("newPassword2")); !problem.empty())
        return request.answer(refusalText(problem));
    // This kind of hashing is deliberately slow and heavy on memory, so it is done before the
    // transaction opens.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The throw below reaches the handler in LoginServer, which answers 500 with no text.
    if (crypto_pwhash_str(hash.data(), fresh.data(), fresh.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    // The array is padded with zeros; the view made from data() ends at the first one, so only the
    // hash text is stored.
    request.login.game().transact([&](Core& core) {
        core.db()
            .prepare("UPDATE accounts SET password_hash = ? WHERE account_id = ?")
            .bind(1, std::string_view(hash.data()))
            .bind(2, *account)
            .run();
    });
    request.answer("0");
}

/// The channel stand-ins sign their users in here: a new user when none is named.
void channelSignIn(LoginRequest& request)
{
    const std::string channel = request.value("channel");
    // The names must equal those that channelLogin is called with: a session is stored with its
    // channel and is looked up under that name only.
    if (channel != "uc" && channel != "anysdk")
        return request.answer(refusalText("No such channel."));
    std::optional<ChannelSession> session;
    request.login.game().transact([&](Core& core) {
        session = ChannelAccounts(core).signIn(channel, request.value("user"), request.value("secret"));
    });
    if (!session)
        return request.answer(refusalText("The channel does not know that user."));
    // A known user gets back the secret it sent. A new user must keep the one in this reply, as
    // the database holds only its digest.
    request.answer(fmt::format("0;{};{};{}", session->user, session->secret, session->session));
}

// These statics fill the route list during start-up, and a LoginServer built afterwards serves
// them. The channel sign-in is the one POST here; its form values reach value() just like query
// values.
const LoginRoute::Register kLogin{Method::Get, "/ZLoginServer1/uc/sidLogin.jsp", ownOrUcLogin};
const LoginRoute::Register kFramework{Method::Get, "/ZLoginServer1/anysdk/getLoginInfo.jsp", frameworkLogin};
const LoginRoute::Register kDeveloper{Method::Get, "/ZLoginServer/SuperLogin", developerLogin};
const LoginRoute::Register kRegistration{Method::Get, "/ZLoginServer1/brisel/register.jsp", registration};
const LoginRoute::Register kPasswordChange{Method::Get, "/ZLoginServer1/account/passwordChange.jsp", passwordChange};
const LoginRoute::Register kChannelSignIn{Method::Post, "/ZLoginServer1/standin/signIn", channelSignIn};

}
}
