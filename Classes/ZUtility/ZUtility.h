// The settings and small services that every part of the game reaches: the screen fit, the sound switches, the
// login-server addresses, values that screens leave for each other, the back-navigation stack, quality colours and
// frames, time and text helpers, files and folders, and module-open checks.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

/// Main thread only. Made at start-up by the application object and deleted at shutdown.
class ZUtility : public ZSingleton<ZUtility> {
public:
    /// The feature modules, each the key of its unlock rule in the module-open table.
    enum class EZModuleOpenType : int32_t {
        AutoPlay = 1,
        Equipment = 2,
        Skills = 3,
        EliteDungeon = 4,
        HeroDungeon = 5,
        TrialDungeon = 6,
        MysteriousShop = 7,
        SecondFormation = 8,
        ChallengeDungeon = 9,
        ThirdFormation = 10,
        Arena = 11,
        Exploration = 12,
        SpaceRift = 13,
    };

    /// The screens that back navigation can rebuild. The numbers are stored in records and fixed.
    enum class EZU_BackType : int32_t {
        None = 0,
        Home = 1,             ///< the home view; six flags, one per home widget
        HeroCenter = 2,       ///< the hero list
        ChapterMap = 3,       ///< a dungeon chapter map: tab, scroll fraction
        StageList = 4,        ///< the stages of a chapter: stage ids, chapter name
        InviteFriend = 6,     ///< the battle-friend choice: stage, battle type
        SubDungeons = 8,      ///< a sub-dungeon list: three texts, battle type
        Bag = 9,              ///< the bag: tab, prompt kind, prompt item
        HeroDetail = 12,      ///< hero detail: hero id, panel kind, panel slot, prompt item
        HeroEvolution = 15,   ///< hero id, prompt kind, prompt item
        Rewards = 18,         ///< tab, scroll fraction
        HeroAdvancement = 19, ///< hero id, prompt kind, prompt item
        HeroLevel = 20,       ///< hero id
        HeroEquipPiece = 21,  ///< hero id, equipment slot
        HeroSkillPiece = 22,  ///< hero id, skill slot
        ShopTreasure = 23,    ///< which treasure-draw button: 0 left, 1 right
        ShopMystery = 24,
        HeroEquipTab = 25,      ///< hero id
        HeroSkillTab = 26,      ///< hero id
        Friends = 27,           ///< friend id
        BattlePreparation = 28, ///< stage, battle type
        ShopQuickBuy = 29,
        Arena = 30,          ///< tab
        ArenaFormation = 31, ///< opponent id
        Exploration = 32,    ///< page
        HomeThenVip = 33,
        HomeView = 34,
        Activities = 35,
        EndlessChallenge = 36,
        SpaceRift = 37,
    };

    /// One back-navigation record: a screen and the texts it is built again from. Numbers are written as "%d" for
    /// ints, "%lld" for 64-bit ids and "%f" for fractions.
    struct SZUBackUIInfo {
        EZU_BackType backType = EZU_BackType::None;
        std::vector<std::string> params;
        bool operator==(const SZUBackUIInfo&) const = default;
    };

    ZUtility();
    ~ZUtility() override;

    // --- Back navigation. The stack's top is its last record.
    int32_t backStep = 0;               ///< the next stage of a replay; 0 when none runs
    int32_t backIndex = -1;             ///< the record being replayed; -1 none
    engine::Ref<engine::Node> backNode; ///< the screen that a staged replay is building
    std::vector<SZUBackUIInfo> uiBackInfos;

    // --- Screen fit.
    int32_t screenFitType = 0; ///< 0 not fitted, 1 width fit (bars above and below), 2 height fit (bars at the sides)
    engine::Point sideSpritePos1; ///< where the border bars go, from the screen's centre
    engine::Point sideSpritePos2;
    engine::Size sideSpriteSize; ///< the border area on each side
    float frameWidth = 640;      ///< the screen in pixels
    float frameHeight = 960;
    float designWidth = 640; ///< the fitted design size in points, whole numbers
    float designHeight = 960;

    // --- Addresses. They all hang off the login server's base address, a setting; there is no built-in host.
    std::string serverListUrl;
    std::string ucLoginUrl;
    std::string anySdkLoginUrl;
    std::string registerUrl;
    std::string passwordChangeUrl;
    std::string resBaseUrl;
    std::string crcBriefFile = "crc2.txt";
    std::string crcFullFile = "crc.txt";
    std::string accountFile = "gameInfo.dat";
    std::string updateResPath;
    std::string versionInfoUrl;
    std::string preDownloadUrl; ///< nothing sets it
    engine::Size roleArmatureSize{160, 330};

    // --- The seven settings that the account file keeps, in its order.
    int32_t musicOn = 1;
    int32_t soundOn = 1;
    int32_t battleMusicOn = 1;
    int32_t battleSoundOn = 1;
    int32_t versionMajor = 1;
    int32_t versionMinor = 0;
    int32_t versionPatch = 0;

    // --- Left by one screen for another.
    std::string newPackUrl;
    int32_t newPackSize = 0;
    /// Dungeon target for the stage list: 0 the first unplayed stage, -1 no selection, otherwise a stage.
    int32_t fbJumpTarget = 0;

    /// Sets the login server's base address, such as "http://127.0.0.1:8080/", and every address made from it. An
    /// empty base leaves every address empty, so that a request to one fails.
    void setLoginBase(std::string_view base);
    const std::string& loginBase() const { return loginBase_; }

    // --- Screen fit.
    /// Fits the 640 x 960 design to the screen and loads the layout file. Run once at launch.
    void initScreenConfig();
    float getScreenMinScale() const;
    /// The two bars that cover what the design leaves of the screen; nothing before the fit.
    void addScreenSideSprite(engine::Node* layer, int z, int tag) const;

    // --- Sprites.
    /// A sprite of a new width x height picture of one colour.
    static engine::Sprite* createSprite(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int width, int height);
    /// Whether a point, from the sprite's centre, lies on a pixel of its own picture with an alpha above 4.
    static bool isClickRealSprite(engine::Sprite* sprite, engine::Point point);
    static engine::Color getColorValue(int kind);
    static engine::Color getHeroColorValue(int grade);
    static engine::Color getSkillColorValue(int grade);
    static engine::Color getEquipColorValue(int grade);
    /// The quality kind of an evolution grade: 1 green, 2 blue, 3 purple, 4 orange, 0 none.
    static int getHeroColorFromEvoNum(int grade);
    static engine::Color getColorFromVipLevel(int level);
    static engine::Sprite* getHeroInSideBox(int grade);
    static engine::Sprite* getHeroOutSideBox(int grade);
    static engine::Sprite* getItemBox(int quality);
    static engine::Sprite* getSkillBox(int quality);
    static engine::Sprite* getFbBg(int index);
    /// The pictures behind those sprites, as sheet and frame joined by a comma.
    static std::string heroInSideBoxPicture(int grade);
    static std::string heroOutSideBoxPicture(int grade);
    static std::string itemBoxPicture(int quality);
    static std::string skillBoxPicture(int quality);
    static std::string fbBgPicture(int index);

    // --- Time.
    /// Wall-clock milliseconds.
    static int64_t getCurTime();
    /// Local "year-month-day hour:minute:second".
    static std::string getTimeStr(int64_t ms);
    /// Local "year-month-day".
    static std::string getTimeInfoStr(int64_t ms);
    /// How long ago a span was: under a minute, or whole minutes, hours or days with their unit.
    static std::string getOffTimeStr(int64_t ms);

    // --- Text.
    /// Every text is UTF-8 on this platform, so the code-page hooks change nothing.
    static std::string GBKToUTF8(std::string_view text);
    static std::string UTF8ToGBK(std::string_view text);
    static std::string strTransform(std::string_view text, std::string_view from, std::string_view to);
    /// Cut at every separator; empty pieces count, except one after the last separator.
    static std::vector<std::string> parseString(std::string_view text, char separator);
    static std::string replaceChar(std::string_view text, char from, char to);
    /// The first occurrence of `find` replaced.
    static std::string replaceStr(std::string_view text, std::string_view find, std::string_view replacement);
    /// A decimal text up to its first other character. A leading minus gives the two's complement, so that "-1" reads
    /// back as -1 once taken as a signed id.
    static uint64_t strToUi64(std::string_view text);
    static std::string longlongToStr(int64_t value);
    /// "red,green,blue" in decimal; white with fewer than three parts.
    static engine::Color getColorFromString(std::string_view text);
    /// A line break between every `n` characters.
    static std::string addEnterToStr(std::string_view text, int n);
    /// "ea/h1.ExportJson,a,b,c,d" gives "ea/h1_stand.ExportJson,c,d".
    static std::string armaturePathToStandPath(std::string_view spec);
    /// "ea/h1.ExportJson,a,b,c,d" gives "ea/h1_jump.ExportJson,d".
    static std::string armaturePathToEnterBattlePath(std::string_view spec);

    // --- Files and folders.
    /// Makes every missing folder up to each "/"; a last part without "/" is a file and not made. Returns 1.
    static int createPath(const std::string& path);
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);
    static bool isSpecialDir(std::string_view name);
    static void getFullFilePath(std::string_view dir, std::string_view name, std::string& out);
    /// Deletes a file, or everything inside a folder while the folder stays. Links are removed, never followed.
    static int deleteFile(const std::string& path);
    static void copyFile(const std::string& from, const std::string& to);

    // --- Game rules.
    static bool moduleIsOpen(EZModuleOpenType module);
    /// The module's text while it counts as closed for the description; otherwise empty.
    static std::string moduleDescText(EZModuleOpenType module);
    /// The rules texts of one kind, in key order.
    static std::vector<std::string> getRulesStringToType(int type);
    static std::string getMusicNameToIndex(int index);
    /// The notice that a hero must evolve first, for grades 0 to 12.
    static std::string getStringFromEvoNum(int grade);

    // --- Other.
    /// Reseeds the random generator with the second of the clock, then gives 0..n.
    static int getRand(int n);
    static void exitGame();
    /// Saves the running scene as "XXXXXX.png" and "XXXXXX.jpg" in the writable folder.
    void saveScreenShot() const;

    // --- Back navigation (the stack and its replay).
    void addUiBackInfo(SZUBackUIInfo record);
    /// The top record, or type 0 without parameters.
    SZUBackUIInfo getUiBackInfo() const;
    void removeLastUiBackInfo();
    /// Pops the top record only when it has this type.
    void removeBackInfo(EZU_BackType type);
    void clearUiBackInfo();
    /// Builds the screen of the top record again, all its stages in this one call, with effect sounds off.
    void jumpToBeforeUI();
    /// One stage of the replay.
    void uiBackUpdateFunc(float unused);

private:
    std::string loginBase_;
};
