/*
 * Drives the account manager against a local HTTP server and a temporary update folder. One group
 * of tests sends requests, lets the fixture step until the replies are in, and compares the
 * request target, the manager's fields and the recorded results. The other prepares files on disk
 * before the manager is first made, because its creation reads the account file and decides
 * whether the update folder is emptied. The manager and ZUtility are shared instances, so the
 * order of setting up and first use matters throughout.
 */
#include "login/account/ZAccountFile.h"
#include "tests/login/LoginFixture.h"

#include <sys/stat.h>

namespace {

using logintest::LoginTest;
using logintest::ResultRecorder;

// The device part that closes the sign-in, registration and password requests; the server list
// request goes without it.
constexpr const char* kDevice = "&deviceType=test-phone&deviceUid=0123456789abcdef0123456789abcdef";

// Supplies a fixed, recognisable session id, so that a test can expect it in a request and search
// the log for it.
class SessionSdk : public platform::UcSdk {
public:
    std::string getSid() const override { return "SID-SECRET-4711"; }
};

class AccountManagerTest : public LoginTest {
protected:
    // The first call creates the manager, so whatever its creation depends on must be set up
    // before.
    ZAccountManager& accounts() { return *ZAccountManager::instance(); }

    /// The request target that the server saw last.
    std::string lastTarget() const
    {
        const auto targets = server.targets();
        // With no request seen the result is empty, so a comparison fails plainly instead of
        // reading the back of an empty vector.
        return targets.empty() ? std::string() : targets.back();
    }

    // Callbacks get only a plain pointer to the recorder; this reference keeps it alive for the
    // whole test.
    engine::Ref<ResultRecorder> result = engine::makeRef<ResultRecorder>();
};

TEST_F(AccountManagerTest, SendsEachRequestWithItsValuesEncoded)
{
    platform::setUcSdk(std::make_unique<SessionSdk>());
    // The same device values are sent in two forms. Most requests turn the blanks in them into
    // underscores, while the password change keeps them and encodes them as %20.
    const std::string device = std::string(kDevice) + "&deviceName=test_device&deviceSystemInfo=test_system_1.0";
    const std::string keptDevice =
        std::string(kDevice) + "&deviceName=test%20device&deviceSystemInfo=test%20system%201.0";
    struct Case {
        std::function<void()> send;
        std::string target;
    };
    const std::vector<Case> cases{
        {[&] {
             // Blanks become underscores before the rest is encoded: "a b&c" is sent as a_b%26c.
             // In the password the blank also turns into an underscore, while #, %, + and the line
             // break become %23, %25, %2B and %0A.
             accounts().accountLogin("a b&c", "p#1 %+\n", {result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer1/uc/sidLogin.jsp?channel=000000&subChannel=uc&name=a_b%26c&password=p%231_%25%2B%0A" + device},
        {[&] {
             // Here the session id from the SDK takes the place of name and password.
             accounts().accountLoginUCsdk({result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer1/uc/sidLogin.jsp?channel=000000&subChannel=uc&sid=SID-SECRET-4711" + device},
        {[&] {
             accounts().accountLoginAnysdk({result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer1/anysdk/getLoginInfo.jsp?channel=000000&subChannel=uc&uid=" + device},
        {[&] {
             accounts().accountLoginToId(99, "x", {result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer/SuperLogin?channel=000000&subChannel=uc&playerId=99&password=x" + device},
        {[&] {
             accounts().accountRegister("n m", "p", "p", "e@x", {result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer1/brisel/"
         "register.jsp?channel=000000&subChannel=uc&name=n_m&password=p&repassword=p&email=e%40x" +
             device},
        {[&] {
             // The names and passwords contain blanks on purpose: this request must send them as
             // %20, unlike login and registration, which would send underscores.
             accounts().accountPwdChange("a b", "old pw", "n w", "n w", {result.get(), &ResultRecorder::onResult});
         },
         "/ZLoginServer1/account/"
         "passwordChange.jsp?accountId=0&channel=000000&subChannel=uc&name=a%20b&password=old%20pw"
         "&newPassword=n%20w&newPassword2=n%20w" +
             keptDevice},
        {[&] { accounts().refreshServerList(2, 1735000000000, {}); },
         "/ZLoginServer1/"
         "serverInfo.jsp?requestInfo=10&announcementInfo=2&announcementDate=1735000000000&showNoteInfo=1"},
    };
    for (const auto& c : cases) {
        // Forgetting earlier requests makes sure that the target compared below belongs to this
        // case; a request that was not sent leaves it empty.
        server.forget();
        c.send();
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastTarget(), c.target);
    }
}

TEST_F(AccountManagerTest, StoresALoginAndReportsEachFailure)
{
    // The fields are status, account id, name, password, three tokens, the login number and the
    // server list. In the list "&" separates a server's values and "^" ends the server.
    server.reply("/ZLoginServer1/uc/sidLogin.jsp", "0;77;Ann;pw2;tok123;t2;t3;4;5&Five&127.0.0.1&7005&3&^");
    // Server 5 is known by little more than its id and must be filled in from the list; server 6
    // is missing there.
    accounts().recentServers = {{5, "", "", 0, 2}, {6, "Gone", "10.0.0.6", 1, 2}};
    accounts().accountLogin("ann", "pw", {result.get(), &ResultRecorder::onResult});
    ASSERT_TRUE(pumpUntil([&] { return result->calls == 1; }));
    EXPECT_TRUE(result->succeeded);
    EXPECT_EQ(accounts().accountId, 77);
    // Name and password come from the reply, not from what was typed: "ann" and "pw" were sent,
    // "Ann" and "pw2" are kept.
    EXPECT_EQ(accounts().accountName, "Ann");
    EXPECT_EQ(accounts().accountPassword, "pw2");
    EXPECT_EQ(accounts().gameLogin().tokens, (std::array<std::string, 3>{"tok123", "t2", "t3"}));
    EXPECT_EQ(accounts().loginNumber, 4);
    ASSERT_EQ(accounts().allServers.size(), 1u);
    // The recent servers are refreshed from the list; one that it lacks is no longer known.
    EXPECT_EQ(accounts().recentServers[0], (SAMServerInfo{5, "Five", "127.0.0.1", 7005, 3}));
    // The entry stays in its place and only its id becomes 0, the value by which the server list
    // page leaves it out.
    EXPECT_EQ(accounts().recentServers[1].id, 0);

    struct Case {
        std::function<void(const httplib::Request&, httplib::Response&)> answer;
        std::string failure;
    };
    // A refusal shows the server's own text. A reply with status 0 but account id 0 is no login
    // either and gets the general error, the same as an HTTP failure.
    const std::vector<Case> cases{
        {[](auto&, auto& response) { response.set_content("1;No such account", "text/plain"); }, "No such account"},
        {[](auto&, auto& response) { response.set_content("0;0;a;b;c;d;e;0", "text/plain"); }, text("dengluyichang")},
        {[](auto&, auto& response) { response.status = 500; }, text("dengluyichang")},
    };
    for (const auto& c : cases) {
        // Each answer replaces the one before on the same path, so the last recorded failure
        // belongs to this case.
        server.route("/ZLoginServer1/uc/sidLogin.jsp", c.answer);
        accounts().accountLogin("ann", "pw", {result.get(), &ResultRecorder::onResult});
        ASSERT_TRUE(settle());
        EXPECT_EQ(result->failures.back(), c.failure);
    }
    // A login whose eighth field is 0 keeps the servers it had.
    server.reply("/ZLoginServer1/uc/sidLogin.jsp", "0;78;B;p;tok;u;v;0");
    accounts().accountLogin("b", "p", {result.get(), &ResultRecorder::onResult});
    ASSERT_TRUE(settle());
    EXPECT_EQ(accounts().accountId, 78);
    EXPECT_EQ(accounts().allServers.size(), 1u);

    // Nothing is expected to listen on port 1, so the connection itself fails. That must give a
    // different text from a reply that came but could not be used.
    ZUtility::instance()->setLoginBase("http://127.0.0.1:1/");
    accounts().accountLogin("ann", "pw", {result.get(), &ResultRecorder::onResult});
    ASSERT_TRUE(settle());
    EXPECT_EQ(result->failures.back(), text("lianwangcuowu"));
}

// Announcements carry a date, and the stored ones are replaced only when it differs. Both replies
// say 500, so the title "first" must survive the second reply.
TEST_F(AccountManagerTest, KeepsAnnouncementsOfTheSameDate)
{
    int listCalls = 0;
    const auto counter = engine::makeRef<ResultRecorder>();
    // The callback names the object it belongs to along with the function; the counter serves only
    // as that object here.
    const ZAccountManager::ServerListCallback onList{counter.get(), [&] { ++listCalls; }};
    server.reply("/ZLoginServer1/serverInfo.jsp", "0;1;1;1&A&1.1.1.1&1&2&^;1;500;0&t&first&b&0&&0&^");
    accounts().refreshServerList(1, 0, onList);
    ASSERT_TRUE(settle());
    ASSERT_EQ(accounts().notes.items.size(), 1u);
    // This reply brings no server list, only the announcement with its date.
    server.reply("/ZLoginServer1/serverInfo.jsp", "0;2;1;500;0&t&second&b&0&&0&^");
    accounts().refreshServerList(2, 500, onList);
    ASSERT_TRUE(settle());
    EXPECT_EQ(accounts().notes.items[0].title, "first");
    // The caller is told after both replies, also when the announcements stayed as they were.
    EXPECT_EQ(listCalls, 2);
    // A refused list changes nothing.
    server.reply("/ZLoginServer1/serverInfo.jsp", "1;0;1;9&B&2.2.2.2&1&2&^");
    accounts().refreshServerList(0, 0, onList);
    ASSERT_TRUE(settle());
    EXPECT_EQ(accounts().allServers.size(), 1u);
}

TEST_F(AccountManagerTest, ChoosesRecentServersAndForgetsAccounts)
{
    auto& manager = accounts();
    const SAMServerInfo a{1, "A", "h", 1, 2};
    const SAMServerInfo b{2, "B", "h", 1, 2};
    const SAMServerInfo c{3, "C", "h", 1, 2};
    manager.setThisLoginServerInfo(a);
    // Choosing the same server again must not enter it twice.
    manager.setThisLoginServerInfo(a);
    EXPECT_EQ(manager.recentServers, (std::vector<SAMServerInfo>{a}));
    manager.setThisLoginServerInfo(b);
    EXPECT_EQ(manager.recentServers, (std::vector<SAMServerInfo>{b, a}));
    // A server that is already known moves to the front instead of being added.
    manager.setThisLoginServerInfo(a);
    EXPECT_EQ(manager.recentServers, (std::vector<SAMServerInfo>{a, b}));
    manager.setThisLoginServerInfo(c);
    // Only two recent servers are kept, so the third choice pushes out the older one, b.
    EXPECT_EQ(manager.recentServers, (std::vector<SAMServerInfo>{c, a}));

    manager.setThisLoginAccountInfo({"x", "1"});
    manager.setThisLoginAccountInfo({"y", "2"});
    // A known name moves to the front and takes the new password, so the list still has two
    // entries.
    manager.setThisLoginAccountInfo({"x", "3"});
    EXPECT_EQ(manager.savedAccounts, (std::vector<SAMAccountInfo>{{"x", "3"}, {"y", "2"}}));
    manager.accountId = 5;
    manager.firstLoginText = "tok";
    manager.loginNumber = 3;
    // An unknown name must leave the list alone.
    manager.removeAccountInfo("nobody");
    EXPECT_EQ(manager.savedAccounts.size(), 2u);
    manager.removeAccountInfo("x");
    // "x" is the account in use, so removing it also ends its login: id, name and first token are
    // cleared. The login number is not part of that and keeps its 3.
    EXPECT_EQ(manager.accountId, 0);
    EXPECT_EQ(manager.accountName, "");
    EXPECT_EQ(manager.firstLoginText, "");
    EXPECT_EQ(manager.loginNumber, 3);
}

// Runs sign-ins and registration through success, refusal and a failed connection, then searches
// the complete log for the secrets used. The values are unusual enough that a match can only come
// from them.
TEST_F(AccountManagerTest, NoPasswordTokenOrSessionIdReachesTheLog)
{
    platform::setUcSdk(std::make_unique<SessionSdk>());
    server.reply("/ZLoginServer1/uc/sidLogin.jsp", "0;77;Ann;hunter2pass;TOKEN-9f8e;TEXT-2;TEXT-3;0");
    server.reply("/ZLoginServer1/brisel/register.jsp", "0;78;TOKEN-9f8e;TEXT-2");
    // The password is both sent in the request and returned in the reply, so either direction
    // could bring it into the log.
    accounts().accountLogin("ann", "hunter2pass", {result.get(), &ResultRecorder::onResult});
    accounts().accountLoginUCsdk({result.get(), &ResultRecorder::onResult});
    accounts().accountRegister("ann", "hunter2pass", "hunter2pass", "", {result.get(), &ResultRecorder::onResult});
    ASSERT_TRUE(settle());
    // Failed requests too: refused, cut and never answered.
    server.route("/ZLoginServer1/uc/sidLogin.jsp", [](auto&, auto& response) { response.status = 403; });
    accounts().accountLogin("ann", "hunter2pass", {result.get(), &ResultRecorder::onResult});
    accounts().refreshServerList(1, 0, {});
    ASSERT_TRUE(settle());
    ZUtility::instance()->setLoginBase("http://127.0.0.1:1/");
    accounts().accountLoginUCsdk({result.get(), &ResultRecorder::onResult});
    accounts().refreshServerList(1, 0, {});
    ASSERT_TRUE(settle());
    accounts().saveAccountFile();
    const std::string all = wholeLog();
    for (const char* secret : {"hunter2pass", "TOKEN-9f8e", "SID-SECRET-4711", "password="})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in:\n" << all;
    // Something must have been logged at all; with an empty log the searches above would pass
    // without proving anything.
    EXPECT_NE(all.find("uc url 11"), std::string::npos);
}

class AccountFileOnDisk : public LoginTest {
protected:
    std::filesystem::path accountFile() const { return updateDir / "gameInfo.dat"; }

    // Keeps the permission bits together with the set-id and sticky bits, so an unexpected special
    // bit also fails the comparison.
    static unsigned mode(const std::filesystem::path& path)
    {
        // Zeroed first: if stat fails, the mode reads as 0 and matches neither expected value.
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    void writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the manager can read the file right after.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

// Without an account file the start counts as the first: old downloads are removed and a new file
// is written, readable and writable by its owner only.
TEST_F(AccountFileOnDisk, AFirstStartEmptiesTheFolderAndWritesAPrivateFile)
{
    const auto outside = folder.path() / "outside";
    writeFile(outside / "keep.txt", "mine");
    writeFile(updateDir / "data" / "8.dat", "old");
    // The link leads out of the update folder; emptying the folder must remove the link and leave
    // its target alone.
    std::filesystem::create_directory_symlink(outside, updateDir / "link");
    ZAccountManager::instance();
    EXPECT_FALSE(std::filesystem::exists(updateDir / "data" / "8.dat"));
    // symlink_status looks at the link itself, where a plain exists would follow it.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(updateDir / "link")));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt")) << "a link was followed";
    // 32 bytes are an account file without accounts or servers: 4 for the counts and 28 for the
    // settings.
    EXPECT_EQ(std::filesystem::file_size(accountFile()), 32u);
    EXPECT_EQ(mode(accountFile()), 0600u);
    EXPECT_EQ(mode(updateDir), 0700u);
}

TEST_F(AccountFileOnDisk, AFileThatCannotBeReadWipesNothing)
{
    writeFile(updateDir / "data" / "8.dat", "new");
    // A directory in the file's place exists but cannot be read as a file. This must not be taken
    // for a first start, which would delete the downloads.
    std::filesystem::create_directories(accountFile());
    ZAccountManager::instance();
    EXPECT_TRUE(std::filesystem::exists(updateDir / "data" / "8.dat"));
}

TEST_F(AccountFileOnDisk, AnEmptyUpdatePathIsNeverWiped)
{
    engine::files::setUpdateResPath("");
    // The instance is made anew so that it starts with the empty path; its login base went with
    // the old one and is set again.
    ZUtility::destroy();
    ZUtility::instance()->setLoginBase(server.base());
    writeFile(updateDir / "data" / "8.dat", "new");
    ZAccountManager::instance();
    EXPECT_TRUE(std::filesystem::exists(updateDir / "data" / "8.dat"));
}

// Covers two starts in a row. The file's version differs from the client's at first, so the
// downloads go; that start writes the client's version, so the next one leaves them.
TEST_F(AccountFileOnDisk, AnotherClientVersionWipesOnceAndKeepsTheAccounts)
{
    login::AccountFileData data;
    data.accounts = {{"ann", "pw"}, {"bob", "pw2"}};
    data.recentServerIds = {4};
    // The last three settings are the version, here 1.1.0, while the client is 1.0.0. The others
    // are the player's choices and must survive the wipe.
    data.settings = {0, 1, 1, 0, 1, 1, 0};
    writeFile(accountFile(), login::writeAccountFile(data));
    writeFile(updateDir / "data" / "8.dat", "for 1.1");
    ZAccountManager::instance();
    EXPECT_FALSE(std::filesystem::exists(updateDir / "data" / "8.dat"));
    EXPECT_EQ(ZAccountManager::instance()->accountName, "ann");
    EXPECT_EQ(ZAccountManager::instance()->accountPassword, "pw");
    EXPECT_EQ(ZUtility::instance()->musicOn, 0);
    EXPECT_EQ(ZUtility::instance()->versionMinor, 0) << "the client's version never comes from the file";

    // Destroying the manager makes the next call read the file again, as a second start would.
    ZAccountManager::destroy();
    writeFile(updateDir / "data" / "8.dat", "for 1.0");
    ZAccountManager::instance();
    EXPECT_TRUE(std::filesystem::exists(updateDir / "data" / "8.dat"));
    const auto reread = login::readAccountFile(updateFile("gameInfo.dat"));
    // Bob's password is gone because the file keeps only the first account's.
    EXPECT_EQ(reread.accounts, (std::vector<SAMAccountInfo>{{"ann", "pw"}, {"bob", ""}}));
    EXPECT_EQ(reread.recentServerIds, (std::vector<int32_t>{4}));
    // Only the middle version number changed, from 1 to 0; the player's settings are as they were
    // written.
    EXPECT_EQ(reread.settings, (login::Settings{0, 1, 1, 0, 1, 0, 0}));
}

}
