/*
 * Runs ZResUpdateManager against a local server and real folders, from the version reply to the
 * stored files. The server's brief list, crc2.txt, carries the checksum of the full list, crc.txt,
 * which names each resource with its checksum and size. The tests change these lists or break
 * single replies, let the manager settle, then look at its state, the requests made and the files
 * left behind. Manager::destroy() plays a restart: the next update() builds a new manager, which
 * has only the files on disk to go by.
 */
#include "login/ZLoginText.h"
#include "tests/login/LoginFixture.h"

namespace {

using logintest::LoginTest;
using Manager = ZResUpdateManager;

// The path alone, without the query that the manager adds to its request.
constexpr const char* kVersionPath = "/ZLoginServer1/VersionInfo";
// Must match the resource path that ZUtility::setLoginBase builds, or the replies are not found
// and fetched() stays empty.
constexpr const char* kResBase = "/res/orv/iosas_android_1.0.0/";

class ResUpdateTest : public LoginTest {
protected:
    // The default world needs no update: the server's version 1.0.0 equals the one in ZUtility,
    // and the packaged brief list gives v1 for the full list. Tests override single replies from
    // here.
    ResUpdateTest()
    {
        server.reply(kVersionPath, "1;new;1;0;0;http://127.0.0.1/pack.apk;1;100");
        // The package as built: two tables.
        writePackage("crc2.txt", "crc.txt:v1:40,");
        writePackage("crc.txt", "data/8.dat:a:3,data/9.dat:b:3,");
    }

    void writePackage(const std::string& name, const std::string& bytes)
    {
        // Names may hold folders, and an ofstream does not make them.
        std::filesystem::create_directories((packageDir / name).parent_path());
        std::ofstream(packageDir / name, std::ios::binary) << bytes;
    }

    void serve(const std::string& name, std::string bytes) { server.reply(kResBase + name, std::move(bytes)); }

    /// The server's resources: a changed table, an unchanged one and a new picture.
    void serveChangedPack()
    {
        serve("crc2.txt", "crc.txt:v2:60,");
        serve("crc.txt", "data/8.dat:A:4,data/9.dat:b:3,pic/new.png:c:5,");
        serve("data/8.dat", "NEW8");
        serve("pic/new.png", "PNG!!");
    }

    Manager& update() { return *Manager::instance(); }

    // Resource requests in the order they were made, without the base path. Other requests, such
    // as the version one, are left out.
    std::vector<std::string> fetched() const
    {
        std::vector<std::string> names;
        for (const auto& target : server.targets())
            if (target.starts_with(kResBase))
                names.push_back(target.substr(std::string_view(kResBase).size()));
        return names;
    }

    /// Runs the check to its list, and on through the download when `download` is set.
    void check(bool download)
    {
        // A failed ASSERT here leaves only this helper and not the calling test, so the test's own
        // expectations still run.
        ASSERT_TRUE(settle());
        update().startCalcDownLoadFile();
        ASSERT_TRUE(settle());
        if (download) {
            update().startDownLoadFile();
            ASSERT_TRUE(settle());
        }
    }
};

TEST_F(ResUpdateTest, ReadsTheVersionReply)
{
    // Makes the running version 1.0.5, so that the cases below can differ from it in one part at a
    // time.
    ZUtility::instance()->versionPatch = 5;
    struct Case {
        std::function<void(const httplib::Request&, httplib::Response&)> answer;
        int32_t state;
        bool newPackage;
    };
    const auto body = [](const char* text) {
        return
            [text](const httplib::Request&, httplib::Response& response) { response.set_content(text, "text/plain"); };
    };
    // A higher major or minor number asks for a new package, but a higher patch alone does not:
    // 1.0.9 against 1.0.5 gives false. A first field of 0, seven fields instead of eight, or an
    // HTTP error make the request fail, and then 2.0.0 does not count as new.
    const std::vector<Case> cases{
        {body("1;t;1;1;0;http://h/p.apk;1;2048"), Manager::kVersionValid, true},
        {body("1;t;1;0;9;http://h/p.apk;1;2048"), Manager::kVersionValid, false},
        {body("1;t;2;0;0;u;1;1"), Manager::kVersionValid, true},
        {body("0;t;2;0;0;u;1;1"), Manager::kVersionFailed, false},
        {body("1;t;2;0;0;u;1"), Manager::kVersionFailed, false},
        {[](auto&, auto& response) { response.status = 503; }, Manager::kVersionFailed, false},
    };
    for (const auto& c : cases) {
        server.route(kVersionPath, c.answer);
        // Each case needs a new manager, because creating one sends the version request; the route
        // must be set before that.
        Manager::destroy();
        update();
        EXPECT_EQ(update().versionState, Manager::kVersionRequested);
        ASSERT_TRUE(settle());
        EXPECT_EQ(update().versionState, c.state);
        EXPECT_EQ(update().newPackage, c.newPackage);
    }
    // An explicit second request on the same manager: the sixth field becomes the package address
    // and the eighth its size.
    server.route(kVersionPath, body("1;t;1;1;0;http://h/p.apk;1;2048"));
    update().sendNewPackRequest();
    ASSERT_TRUE(settle());
    EXPECT_EQ(ZUtility::instance()->newPackUrl, "http://h/p.apk");
    EXPECT_EQ(ZUtility::instance()->newPackSize, 2048);
    EXPECT_EQ(server.targets().back(), "/ZLoginServer1/VersionInfo?phoneType=1");
}

TEST_F(ResUpdateTest, AFirstStartWithThePackagedListsIsUpToDateAtOnce)
{
    serve("crc2.txt", "crc.txt:v1:40,");
    check(false);
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    // The brief list has the packaged checksum v1, so the full list is not even asked for.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"crc2.txt"}));
    EXPECT_EQ(updateFile("crc.txt"), "data/8.dat:a:3,data/9.dat:b:3,");
}

TEST_F(ResUpdateTest, FetchesChangedFilesLastNameFirstAndRecordsThem)
{
    serveChangedPack();
    check(false);
    EXPECT_EQ(update().resState, Manager::kFilesToFetch);
    // Sizes come from the new full list: 4 for data/8.dat and 5 for pic/new.png. The unchanged
    // data/9.dat adds nothing.
    EXPECT_EQ(update().bytesLeft, 9);
    // Clears the two list requests, so that fetched() below shows the download alone.
    server.forget();
    update().startDownLoadFile();
    ASSERT_TRUE(settle());
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    EXPECT_TRUE(update().checkFlag);
    // The download goes through the names from the end, so pic/ comes before data/.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"pic/new.png", "data/8.dat"}));
    EXPECT_EQ(updateFile("data/8.dat"), "NEW8");
    EXPECT_EQ(updateFile("pic/new.png"), "PNG!!");
    EXPECT_EQ(updateFile("crc.txt"), "data/8.dat:A:4,data/9.dat:b:3,pic/new.png:c:5,");
    EXPECT_EQ(updateFile("crc2.txt"), "crc.txt:v2:60,");
    // The next start finds nothing to do.
    Manager::destroy();
    check(false);
    EXPECT_EQ(update().resState, Manager::kUpToDate);
}

TEST_F(ResUpdateTest, AnUpdateCutHalfWayLeavesOldOrNewFilesAndResumes)
{
    serveChangedPack();
    // data/8.dat is fetched last, so the failure comes when pic/new.png is already stored.
    server.route(std::string(kResBase) + "data/8.dat", [](auto&, auto& response) { response.status = 500; });
    check(true);
    EXPECT_EQ(update().resState, Manager::kResIdle);
    EXPECT_FALSE(update().checkFlag);
    EXPECT_EQ(updateFile("pic/new.png"), "PNG!!");
    EXPECT_FALSE(std::filesystem::exists(updateDir / "data/8.dat"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(updateDir))
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
    // The brief list must stay at v1 until every file has arrived. With v2 stored, the next start
    // would find equal lists and never fetch data/8.dat.
    EXPECT_EQ(updateFile("crc2.txt"), "crc.txt:v1:40,");

    // The next run fetches only what is still missing.
    Manager::destroy();
    serve("data/8.dat", "NEW8");
    server.forget();
    check(true);
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    // Both lists are read again, but pic/new.png is not fetched, so the first run must have
    // recorded it as done.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"crc2.txt", "crc.txt", "data/8.dat"}));
    EXPECT_EQ(updateFile("data/8.dat"), "NEW8");
}

TEST_F(ResUpdateTest, ATransferCutInTheMiddleWritesNothing)
{
    serveChangedPack();
    // An older copy in the update folder shows whether a broken transfer touches the file it was
    // to replace.
    std::filesystem::create_directories(updateDir / "data");
    std::ofstream(updateDir / "data/8.dat") << "OLD";
    server.route(std::string(kResBase) + "data/8.dat", [](const httplib::Request&, httplib::Response& response) {
        // Promises more than it sends, then hangs up.
        response.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
            // Sends 12 of the promised 1000 bytes; returning false then ends the transfer, so the
            // client sees a short body under a good status.
            sink.write("NEW8-PARTIAL", 12);
            return false;
        });
    });
    check(true);
    EXPECT_EQ(update().resState, Manager::kResIdle);
    EXPECT_EQ(updateFile("data/8.dat"), "OLD");
    EXPECT_EQ(updateFile("pic/new.png"), "PNG!!");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(updateDir))
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
}

TEST_F(ResUpdateTest, AFileThatCannotBeStoredStopsTheUpdateAndKeepsTheOldFile)
{
    serveChangedPack();
    std::filesystem::create_directories(updateDir / "data");
    std::ofstream(updateDir / "data/8.dat") << "OLD";
    // Its temporary file cannot be made.
    std::filesystem::create_directories(updateDir / "data/8.dat.part/x");
    check(true);
    EXPECT_EQ(update().resState, Manager::kResIdle);
    EXPECT_FALSE(update().checkFlag);
    EXPECT_EQ(updateFile("data/8.dat"), "OLD");
    // The full list must not record checksum A for a file that was not stored, or the next run
    // would skip it.
    EXPECT_EQ(login::readFile((updateDir / "crc.txt").string())->find("data/8.dat:A"), std::string::npos);
    // Two lists and two files, each asked for once: a storing error must end the run rather than
    // start a retry loop.
    EXPECT_EQ(fetched().size(), 4u) << "asked again and again";
}

TEST_F(ResUpdateTest, RefusesNamesThatLeaveTheFolder)
{
    struct Case {
        const char* name;
        bool storable;
    };
    // Refused are empty names, absolute paths, empty, "." or ".." parts, a trailing slash and the
    // account file, which an update must not overwrite.
    for (const auto& [name, storable] : std::initializer_list<Case>{{"data/8.dat", true},
                                                                    {"a.png", true},
                                                                    {"deep/er/file.x", true},
                                                                    {"", false},
                                                                    {"/etc/passwd", false},
                                                                    {"../up.txt", false},
                                                                    {"a/../../b", false},
                                                                    {"a/..", false},
                                                                    {"./gameInfo.dat", false},
                                                                    {"a//b", false},
                                                                    {"dir/", false},
                                                                    {"gameInfo.dat", false}})
        EXPECT_EQ(Manager::isStorableName(name), storable) << name;
    // The length is given because a plain literal would end at the zero byte and be tested as "a",
    // a good name.
    EXPECT_FALSE(Manager::isStorableName(std::string_view("a\0b", 3)));

    serve("crc2.txt", "crc.txt:v2:60,");
    serve("crc.txt", "pic/ok.png:c:5,../escape.txt:d:3,");
    serve("pic/ok.png", "PNG!!");
    // Answers at the place where "../" leads from the resource folder, so a manager that did ask
    // would get a file and could write it outside.
    server.reply("/res/orv/escape.txt", "BAD");
    check(true);
    EXPECT_EQ(update().resState, Manager::kResIdle);
    EXPECT_FALSE(update().checkFlag);
    EXPECT_FALSE(std::filesystem::exists(updateDir.parent_path() / "escape.txt"));
    // One bad name rejects the whole list before the download: even the good picture listed ahead
    // of it is not stored.
    EXPECT_FALSE(std::filesystem::exists(updateDir / "pic/ok.png"));
}

TEST_F(ResUpdateTest, ListsAndTheirCornerCases)
{
    Manager::FileMap map;
    // An entry without colons is skipped, the later a.png replaces the earlier one, and the last
    // entry is lost because no comma closes it. The written list is sorted by name.
    Manager::parseCrcFile("b.png:x:7,a.png:y:2,broken,c.png:z:1,a.png:w:3,last:q:9", map);
    EXPECT_EQ(Manager::crcFileText(map), "a.png:w:3,b.png:x:7,c.png:z:1,");

    // Changed entries of size 0 fetch nothing, and the new brief list is kept.
    serve("crc2.txt", "crc.txt:v3:60,");
    serve("crc.txt", "data/8.dat:Z:0,data/9.dat:b:3,");
    check(false);
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    // Keeping v3 matters although nothing was fetched: with the old brief list, each start would
    // read the full list again.
    EXPECT_EQ(updateFile("crc2.txt"), "crc.txt:v3:60,");

    // A brief list without the full list's entry is an update error.
    Manager::destroy();
    serve("crc2.txt", "other.txt:v3:60,");
    check(false);
    EXPECT_EQ(update().resState, Manager::kResIdle);
    EXPECT_FALSE(update().checkFlag);

    // A list that cannot be fetched.
    Manager::destroy();
    server.route(std::string(kResBase) + "crc2.txt", [](auto&, auto& response) { response.status = 404; });
    check(false);
    // A failed request has its own state, unlike the readable but useless list above, which ends
    // in kResIdle.
    EXPECT_EQ(update().resState, Manager::kListFailed);
    EXPECT_FALSE(update().checkFlag);
}

}
