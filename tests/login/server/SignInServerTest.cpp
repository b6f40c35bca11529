/*
 * Checks the sign-in server from two sides. The account tests go through the client's account
 * manager: await() sends a request and pumps until the recorder counts another reply, after which
 * the manager's public state is compared. The remaining tests speak plain HTTP and read the raw
 * replies, where a leading "0;" means success and "1;" a refusal, or fetch files that they have
 * just written into the served folder. Each test gets servers and a folder of its own from the
 * fixture, so none depends on another's accounts or files.
 */
#include "ZData/format/ZResourceList.h"
#include "localserver/core/Core.h"
#include "login/ZLoginText.h"
#include "tests/login/server/SignInServerFixture.h"

namespace {

using logintest::SignInServerTest;

class SignInTest : public SignInServerTest {
protected:
    ZAccountManager& accounts() { return *ZAccountManager::instance(); }

    /// Runs one request of the account manager to its reply.
    void await(const std::function<void(ZAccountManager::ResultCallback)>& send)
    {
        // Taken before sending, because a reply that came during send() would otherwise be counted
        // already and the wait would run on for a second one.
        const int before = result->calls;
        send({result.get(), &logintest::ResultRecorder::onResult});
        // A fatal assertion leaves only this function. After a timeout the test body goes on, with
        // the result of the request before.
        ASSERT_TRUE(pumpUntil([&] { return result->calls > before; }));
    }

    // Asks the game server's own account records whether the tokens held by the client would open
    // a game login, instead of relying on the sign-in reply.
    bool ticketValid() const
    {
        bool valid = false;
        const auto login = ZAccountManager::instance()->gameLogin();
        // This method is const, which makes the game member const too, hence the cast. The lambda
        // hands its answer out through valid, which is read as soon as transact() returns.
        const_cast<localserver::Server&>(game).transact([&](localserver::Core& core) {
            valid = core.accounts().checkTicket(login.accountId, login.tokens[0], login.tokens[1]);
        });
        return valid;
    }
};

TEST_F(SignInTest, RegistersLogsInAndChangesThePassword)
{
    // Raw "&" and "#" would split or cut off a query string, so the later login with the same
    // password also shows that the client escapes them.
    await([&](auto done) { accounts().accountRegister("wanderer", "p&ss#1", "p&ss#1", "", done); });
    ASSERT_TRUE(result->succeeded) << result->failures.back();
    EXPECT_GT(accounts().accountId, 0);
    EXPECT_TRUE(ticketValid()) << "a registration's tokens open the game login";

    await([&](auto done) { accounts().accountLogin("wanderer", "wrong", done); });
    EXPECT_FALSE(result->succeeded);
    await([&](auto done) { accounts().accountLogin("wanderer", "p&ss#1", done); });
    ASSERT_TRUE(result->succeeded);
    EXPECT_EQ(accounts().accountName, "wanderer");
    EXPECT_EQ(accounts().accountPassword, "p&ss#1");
    EXPECT_EQ(accounts().loginNumber, localserver::Server::zone());
    EXPECT_EQ(accounts().allServers.size(), 8u);
    // The first entry must lead to the game server of this very test, whose port is known only at
    // run time.
    EXPECT_EQ(accounts().allServers[0].port, game.gamePort());
    EXPECT_TRUE(ticketValid());

    await([&](auto done) { accounts().accountPwdChange("wanderer", "p&ss#1", "new one", "new one", done); });
    EXPECT_FALSE(result->succeeded) << "blanks would turn into '_' at the next login";
    // An unescaped "+" turns into a blank when form data is decoded, so this password works at the
    // login below only if it is escaped on the way.
    await([&](auto done) { accounts().accountPwdChange("wanderer", "p&ss#1", "n3w+one", "n3w+one", done); });
    ASSERT_TRUE(result->succeeded) << result->failures.back();
    // The old password has to fail as well; a change that merely added a second password would
    // pass the last check alone.
    await([&](auto done) { accounts().accountLogin("wanderer", "p&ss#1", done); });
    EXPECT_FALSE(result->succeeded);
    await([&](auto done) { accounts().accountLogin("wanderer", "n3w+one", done); });
    EXPECT_TRUE(result->succeeded);
}

TEST_F(SignInTest, RefusesUnfitRegistrations)
{
    // The rows bring a two-letter name, an empty password and a repeat that differs from the
    // password.
    for (const auto& c :
         std::initializer_list<std::array<const char*, 3>>{{"ab", "pw", "pw"}, {"abc", "", ""}, {"abcd", "pw", "pv"}}) {
        await([&](auto done) { accounts().accountRegister(c[0], c[1], c[2], "", done); });
        EXPECT_FALSE(result->succeeded) << c[0] << " " << c[1];
    }
    await([&](auto done) { accounts().accountRegister("taken", "pw", "pw", "", done); });
    // Exactly the request before once more, so the name being in use is all that sets the two
    // apart.
    await([&](auto done) { accounts().accountRegister("taken", "pw", "pw", "", done); });
    EXPECT_FALSE(result->succeeded);
}

TEST_F(SignInTest, ListsServersAndAnnouncementsByKind)
{
    // The callback is empty and the recorder will count no reply, which is why settle() does the
    // waiting here instead of await().
    accounts().refreshServerList(1, 0, {});
    ASSERT_TRUE(settle());
    ASSERT_EQ(accounts().allServers.size(), 8u);
    EXPECT_EQ(std::count_if(accounts().allServers.begin(), accounts().allServers.end(),
                            [](const auto& s) { return s.state == kServerRecommended; }),
              1);
    EXPECT_EQ(std::count_if(accounts().allServers.begin(), accounts().allServers.end(),
                            [](const auto& s) { return s.state == kServerMaintenance; }),
              1);
    EXPECT_NE(accounts().notes.date, 0);
    EXPECT_EQ(accounts().notes.items.size(), 3u);
}

TEST_F(SignInTest, ChannelSessionsAreRandomAndChecked)
{
    auto client = http();
    const auto first = client.Post("/ZLoginServer1/standin/signIn", "channel=uc", "application/x-www-form-urlencoded");
    ASSERT_TRUE(first);
    const std::string reply = first->body;
    ASSERT_EQ(reply.substr(0, 2), "0;");
    // User and secret serve to sign in again further down; the session is what the login pages
    // check.
    const auto user = login::field(reply, 2);
    const auto secret = login::field(reply, 3);
    const auto session = login::field(reply, 4);

    // The variable shares its name with the namespace login. The later login::field still
    // compiles, since lookup before "::" passes over variables.
    const auto login =
        client.Get("/ZLoginServer1/uc/sidLogin.jsp?channel=000000&subChannel=uc&sid=" + std::string(session));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->body.substr(0, 2), "0;");
    ASSERT_FALSE(session.empty());
    // One character changed, whatever the random session begins with.
    std::string forgedSession(session);
    // The replacement always differs from what was there: "7ab" becomes "0ab", and "0ab" becomes
    // "1ab". The check for an empty session above keeps index 0 valid.
    forgedSession[0] = forgedSession[0] == '0' ? '1' : '0';
    const auto forged = client.Get("/ZLoginServer1/uc/sidLogin.jsp?channel=000000&subChannel=uc&sid=" + forgedSession);
    EXPECT_EQ(forged->body.substr(0, 2), "1;");
    const auto framework = client.Get("/ZLoginServer1/anysdk/getLoginInfo.jsp?uid=" + std::string(session));
    EXPECT_EQ(framework->body.substr(0, 2), "1;") << "a UC session is no framework session";

    // Signing in with the stored user and secret must give the same user back, not a fresh one.
    const auto again = client.Post("/ZLoginServer1/standin/signIn",
                                   "channel=uc&user=" + std::string(user) + "&secret=" + std::string(secret),
                                   "application/x-www-form-urlencoded");
    EXPECT_EQ(login::field(again->body, 2), user);
    const auto wrong =
        client.Post("/ZLoginServer1/standin/signIn", "channel=uc&user=" + std::string(user) + "&secret=x",
                    "application/x-www-form-urlencoded");
    EXPECT_EQ(wrong->body.substr(0, 2), "1;");
}

TEST_F(SignInTest, ServesFilesFromThePackRootOnly)
{
    writeServerFile("data/8.dat", "table");
    // The file really exists one level above the pack, where "../secret.txt" leads. Without it a
    // 404 would only show that there was nothing to find.
    const auto outside = folder.path() / "secret.txt";
    std::ofstream(outside) << "secret";
    // The link's own path lies inside the pack and has no dots in it, so only following the link
    // shows that it leads out.
    std::filesystem::create_symlink(outside, serverPack / "link.txt");
    auto client = http();
    const std::string base = "/res/orv/iosas_android_1.0.0/";
    // An ordinary file comes first, to show that the base path is right and the refusals below are
    // not due to a mistyped address.
    EXPECT_EQ(client.Get(base + "data/8.dat")->body, "table");
    for (const std::string name : {"../secret.txt", "..%2Fsecret.txt", "data/../../secret.txt", "link.txt",
                                   "%2E%2E/secret.txt", "/etc/passwd"}) {
        const auto reply = client.Get(base + name);
        // A request that gets no reply counts as refused too; the body is searched only when there
        // is one.
        EXPECT_TRUE(!reply || reply->status == 404 || reply->status == 400) << name;
        if (reply)
            EXPECT_EQ(reply->body.find("secret"), std::string::npos) << name;
    }
}

TEST_F(SignInTest, ListsEveryServedFileWithTheChecksThatThePackerWrites)
{
    // 64-bit FNV-1a, worked out by hand for the empty text and "a".
    EXPECT_EQ(ZResourceList::check(""), "cbf29ce484222325");
    EXPECT_EQ(ZResourceList::check("a"), "af63dc4c8601ec8c");
    writeServerFile("data/8.dat", "table");
    // The content "a" makes the expected entry below use the check worked out by hand, with a size
    // of 1.
    writeServerFile("pic/a.png", "a");
    // Hidden files, links and old lists are no resources.
    writeServerFile(".packer-manifest", "manifest");
    writeServerFile("crc.txt", "stale");
    std::filesystem::create_symlink(serverPack / "pic/a.png", serverPack / "link.png");
    auto client = http();
    const std::string base = "/res/orv/iosas_android_1.0.0/";
    const std::string full = client.Get(base + "crc.txt")->body;
    // An entry is name, check and size in bytes, closed by a comma even after the last one;
    // "table" gives 5.
    EXPECT_EQ(full, "data/8.dat:" + ZResourceList::check("table") + ":5,pic/a.png:af63dc4c8601ec8c:1,");
    // The second list has a single entry, for the first list itself, so a change to any listed
    // file shows up in this short text as well.
    EXPECT_EQ(client.Get(base + "crc2.txt")->body,
              "crc.txt:" + ZResourceList::check(full) + ":" + std::to_string(full.size()) + ",");
    for (const std::string_view name : {"data/8.dat", "pic/a.png"})
        EXPECT_TRUE(ZResourceList::isListed(name)) << name;
    // The rule looks at the name alone: "pic/.hidden" was never written, and a hidden name is
    // refused in a subfolder too.
    for (const std::string_view name : {"crc.txt", "crc2.txt", ".packer-manifest", "pic/.hidden", ""})
        EXPECT_FALSE(ZResourceList::isListed(name)) << name;
}

}
