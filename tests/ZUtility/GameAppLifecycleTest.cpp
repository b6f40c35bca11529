/*
 * Launches the game's application on a headless engine and checks its life from start to shutdown:
 * the managers it makes, the screen fit, the addresses, the update folder, pausing and the
 * background. The fixture owns the engine and the application, and a test calls start before it
 * looks at a manager. Settings that the launch reads, such as the update path, have to be in place
 * before that call. The managers are global, so the tests reach them through existing(), which
 * reports a missing one instead of making it.
 */
#include "ZData/explore/ZFMapManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZItem.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/Application.h"
#include "tests/support/engine/HeadlessApp.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using support::HeadlessApp;

/// The game's application on the headless engine, made and launched as the host does.
class Application : public ::testing::Test {
protected:
    // The ASSERT leaves only this function, so after a failed launch the calling test goes on with
    // its next line.
    void start(platform::LaunchSettings settings = {})
    {
        app = platform::createApplication(settings);
        ASSERT_TRUE(app->launched());
        // Runs one frame, so that a test finds the application after its first step and not just
        // after its launch.
        headless.step();
    }
    // The application goes first, while the engine it runs on still exists. For a test that has
    // already reset it, this does nothing.
    ~Application() override { app.reset(); }

    // Members are built in this order, so the engine is there before start makes the application.
    // The 720 x 1280 frame is taller than the design, which the fit and border tests depend on.
    HeadlessApp headless{HeadlessApp::Options{.frame = {720, 1280}}};
    std::unique_ptr<platform::Application> app;
};

TEST_F(Application, StartsTheManagersFitsTheScreenAndRunsAScene)
{
    start({"http://127.0.0.1:8123"});
    EXPECT_TRUE(ZScrollBarManager::existing());
    EXPECT_TRUE(ZStringManager::existing());
    EXPECT_TRUE(ZNetManager::existing());
    EXPECT_TRUE(ZPlayerManager::existing());
    EXPECT_TRUE(ZTimerManager::existing());
    EXPECT_TRUE(ZFMapManager::existing());
    EXPECT_TRUE(ZObjectManager::existing());
    // Fatal, unlike the checks above, because the next line dereferences the pointer.
    ASSERT_TRUE(ZUtility::existing());
    const ZUtility& utility = *ZUtility::existing();
    // The login server's address from the launch settings is put in front of each path.
    EXPECT_EQ(utility.serverListUrl, "http://127.0.0.1:8123/ZLoginServer1/serverInfo.jsp?requestInfo=10");
    EXPECT_EQ(utility.versionInfoUrl, "http://127.0.0.1:8123/ZLoginServer1/VersionInfo?");
    EXPECT_EQ(utility.resBaseUrl, "http://127.0.0.1:8123/res/orv/iosas_android_1.0.0/");

    // Every table is read, the layout is loaded and the screen fitted.
    EXPECT_GT(ZStaticTableManager::existing()->getTable(27)->getCount(), 0);
    EXPECT_GT(ZUIPositionManager::existing()->fileCount(), 0u);
    EXPECT_EQ(utility.screenFitType, 1);
    // The width is fitted to 640 points, and the height follows from the frame: 1280 * 640 / 720 =
    // 1137.8, held as 1137.
    EXPECT_EQ(headless.director().winSize(), engine::Size(640, 1137));
    EXPECT_THAT(ZSpriteManager::existing()->permanentSheets(),
                testing::ElementsAre("pic/publicImage.plist", "pic/pushButton.plist", "pic/utility.plist"));
    EXPECT_DOUBLE_EQ(headless.director().animationInterval(), 1.0 / 60);
    ASSERT_TRUE(headless.director().runningScene());
    EXPECT_TRUE(headless.director().runningScene()->isRunning());
}

TEST_F(Application, BarsCoverWhatTheDesignLeavesOfATallScreen)
{
    start();
    auto* scene = headless.director().runningScene();
    auto* middle = engine::Node::create();
    // The bars are added to this node, so it stands on the screen's centre, with the meadow and
    // the bars placed around it.
    middle->setPosition(headless.director().winSize().center());
    scene->addChild(middle);
    // The sheet is loaded first, because the next line asks for the picture by its bare frame
    // name.
    ZSpriteManager::existing()->addPlistFile("pic/backdrops.plist", false);
    middle->addChild(ZSpriteManager::existing()->spriteFromPlistFile("bgMeadow.png"));
    ZUtility::existing()->addScreenSideSprite(middle, 10, 0);
    headless.step();
    const engine::Image screen = headless.screen();
    headless.shoot("toolkit", "border-bars");
    // 1137 points on 1280 pixels: the bars cover the 88 points above and below the meadow.
    const auto at = [&](int y) { return screen.pixel(360, y) >> 8; };
    // Column 360 is the middle of the 720 pixels. A bar of 88 points is about 99 pixels high, so
    // rows 40 and 1240, each 40 from an edge, fall inside the bars and row 640 falls on the
    // meadow. The shift drops the low eight bits of a pixel before the comparison.
    EXPECT_NE(at(40), at(640)) << "the top bar is not the meadow";
    EXPECT_EQ(at(40), at(1240)) << "both bars are drawn alike at the screen's edge";
}

TEST_F(Application, WithoutALoginServerEveryAddressIsEmpty)
{
    start();
    EXPECT_EQ(ZUtility::existing()->serverListUrl, "");
    EXPECT_EQ(ZUtility::existing()->ucLoginUrl, "");
}

TEST_F(Application, TheUpdateFolderIsMadeAndSearchedBeforeThePackage)
{
    // The test makes neither of the two levels itself, so the start has to create the whole path.
    const auto folder = headless.dataDir() / "deeper" / "update";
    engine::files::setUpdateResPath(folder.string() + "/");
    start();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A newer text table, as a download would leave it. Made after the start: a first start, which finds no account
    // file, empties the folder.
    std::filesystem::create_directories(folder / "str");
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the table is read again.
        std::ofstream(folder / "str" / "string.plist")
            << R"(<?xml version="1.0"?><plist version="1.0"><dict><key>queding</key><string>Fine</string></dict></plist>)";
    }
    // The manager made at the start holds the package's texts. Only a new one, made by instance()
    // on the next line, reads the table again and finds "Fine" in the update folder.
    ZStringManager::destroy();
    EXPECT_EQ(ZStringManager::instance()->getStr("queding"), "Fine");
}

TEST_F(Application, WithoutAnUpdateFolderThePackageStillServes)
{
    engine::files::setUpdateResPath("");
    start();
    // "OK" is the package's own text for the key that the update folder's table replaces with
    // "Fine" in the test above.
    EXPECT_EQ(ZStringManager::existing()->getStr("queding"), "OK");
    EXPECT_GT(ZUIPositionManager::existing()->fileCount(), 0u);
}

TEST_F(Application, ShutdownDeletesEveryManager)
{
    start();
    app.reset();
    // existing() does not create a manager, so these checks cannot bring one back; instance()
    // would.
    EXPECT_FALSE(ZScrollBarManager::existing());
    EXPECT_FALSE(ZUtility::existing());
    EXPECT_FALSE(ZStringManager::existing());
    EXPECT_FALSE(ZUIPositionManager::existing());
    EXPECT_FALSE(ZSpriteManager::existing());
    EXPECT_FALSE(ZNetManager::existing());
    EXPECT_FALSE(ZPlayerManager::existing());
    EXPECT_FALSE(ZTimerManager::existing());
    EXPECT_FALSE(ZStaticTableManager::existing());
    EXPECT_FALSE(ZFMapManager::existing());
    EXPECT_FALSE(ZObjectManager::existing());
    // The engine outlives the application. Two more frames show that nothing left in its schedule
    // still reaches a deleted manager.
    headless.step(2);
}

/// Counts its own per-frame updates.
class Ticker : public engine::Node {
public:
    void update(float) override { ++ticks; }
    int ticks = 0;
};

TEST_F(Application, WhileThePauseHoldsTheScreensTheLinksTickStillRuns)
{
    start();
    auto* ticker = engine::make<Ticker>();
    // Without this the engine would not call update, and the counts below would stay at 0 whether
    // paused or not.
    ticker->scheduleUpdate();
    headless.director().runningScene()->addChild(ticker);
    // A spare animation instance: the tick lets one go each frame.
    auto* sprites = ZSpriteManager::existing();
    const engine::Ref<engine::Armature> spare =
        sprites->parseAndAddRoleArmatureRes("ea/hero_fox.ExportJson,100", 1, engine::kWhite);
    ASSERT_TRUE(spare);
    sprites->removeRoleArmatureRes("ea/hero_fox.ExportJson,100", true);
    headless.step();
    // Taken after an unpaused frame, as the base for both checks: three paused frames must add
    // nothing, and the one frame after resume exactly 1.
    const int ticks = ticker->ticks;
    headless.director().pause();
    headless.step(3);
    EXPECT_EQ(ticker->ticks, ticks);
    EXPECT_TRUE(sprites->cachedArmatures().empty()) << "the spare went during the pause";
    headless.director().resume();
    headless.step();
    EXPECT_EQ(ticker->ticks, ticks + 1);
}

TEST_F(Application, TheBackgroundPausesSoundOnlyWhenMusicIsOn)
{
    start();
    engine::audio::playMusic("music/normal_1.mp3");
    // The tests run with the dummy sound driver, which plays into nowhere but keeps the music's state.
    ASSERT_TRUE(engine::audio::isMusicPlaying());
    // Changing the flag does not stop the track, so music that still plays in the background shows
    // that the pause was skipped. The director stops animating either way.
    ZUtility::existing()->musicOn = 0;
    app->enteredBackground();
    EXPECT_TRUE(engine::audio::isMusicPlaying()) << "with music off nothing is paused";
    EXPECT_FALSE(headless.director().isAnimating());
    app->enteredForeground();
    EXPECT_TRUE(headless.director().isAnimating());

    // Same track, now with the flag on: the background pauses it and the foreground resumes it.
    // The return to the foreground above matters, since this round has to begin with the
    // application active.
    ZUtility::existing()->musicOn = 1;
    app->enteredBackground();
    EXPECT_FALSE(engine::audio::isMusicPlaying());
    app->enteredForeground();
    EXPECT_TRUE(engine::audio::isMusicPlaying());
    // Playback belongs to free functions and not to the fixture, so the track is stopped here
    // rather than left for a later test.
    engine::audio::stopMusic();
}

}
