/*
 * Checks the lookups that turn a grade, level or index into a colour, a picture, a music file or a
 * rule text. Lookups that depend on their argument alone are tested without a fixture; those that
 * load sheets or read tables and strings run under ToolkitTest, which drops the managers and
 * caches after each test. GameRules writes its own tables into a temporary folder on the search
 * path, has the table manager read them, and then asks ZUtility for the answers.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "ZData/format/ZDataFile.h"
#include "engine/render/Sprite.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using engine::Color;

// These are the colours of kinds 0 to 4 in rising order. Numbers outside that range fall back to
// white.
constexpr Color kWhite{255, 255, 255};
constexpr Color kGreen{0, 255, 18};
constexpr Color kBlue{0, 192, 255};
constexpr Color kPurple{240, 0, 255};
constexpr Color kOrange{255, 138, 0};

TEST(QualityColours, ByKindAndByGrade)
{
    // kind is the colour that getColorValue(), getSkillColorValue() and getEquipColorValue()
    // share. heroGrade and heroKind read the same number as an evolution number, where several
    // neighbours share one grade.
    struct Case {
        int value;
        Color kind, heroGrade;
        int heroKind;
    };
    // Evolution numbers group as 1 to 3 green, 4 to 7 blue, 8 to 12 purple and 13 orange, with
    // white elsewhere. So 4 is orange as a plain kind, but blue with heroKind 2 as an evolution
    // number.
    const Case cases[] = {
        {-1, kWhite, kWhite, 0}, {0, kWhite, kWhite, 0},   {1, kGreen, kGreen, 1},   {2, kBlue, kGreen, 1},
        {3, kPurple, kGreen, 1}, {4, kOrange, kBlue, 2},   {5, kWhite, kBlue, 2},    {7, kWhite, kBlue, 2},
        {8, kWhite, kPurple, 3}, {12, kWhite, kPurple, 3}, {13, kWhite, kOrange, 4}, {14, kWhite, kWhite, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZUtility::getColorValue(c.value), c.kind);
        EXPECT_EQ(ZUtility::getSkillColorValue(c.value), c.kind);
        EXPECT_EQ(ZUtility::getEquipColorValue(c.value), c.kind);
        EXPECT_EQ(ZUtility::getHeroColorValue(c.value), c.heroGrade);
        EXPECT_EQ(ZUtility::getHeroColorFromEvoNum(c.value), c.heroKind);
    }
}

TEST(QualityFrames, ByGradeAndQuality)
{
    // inSide and outSide follow the grouping of evolution numbers, while item and skill take the
    // number as a plain quality. They part outside 0 to 4: item falls back to the orange plate,
    // even for -1, and skill to the white one.
    struct Case {
        int value;
        const char* inSide;
        const char* outSide;
        const char* item;
        const char* skill;
    };
    // The inner plate changes only with the grade, but the outer box also counts the steps within
    // it. The first two numbers of a grade share box 1 and each further one gets the next box: 4
    // and 5 give pbBlueBox1, 6 gives pbBlueBox2 and 7 gives pbBlueBox3.
    const Case cases[] = {
        {-1, "pbWriteBg.png", "pbWriteBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {0, "pbWriteBg.png", "pbWriteBox1.png", "pbWriteBg.png", "pbWriteBg.png"},
        {1, "pbGreenBg.png", "pbGreenBox1.png", "pbGreenBg.png", "pbGreenBg.png"},
        {2, "pbGreenBg.png", "pbGreenBox1.png", "pbBlueBg.png", "pbBlueBg.png"},
        {3, "pbGreenBg.png", "pbGreenBox2.png", "pbPurpleBg.png", "pbPurpleBg.png"},
        {4, "pbBlueBg.png", "pbBlueBox1.png", "pbOrangeBg.png", "pbOrangeBg.png"},
        {5, "pbBlueBg.png", "pbBlueBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {6, "pbBlueBg.png", "pbBlueBox2.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {7, "pbBlueBg.png", "pbBlueBox3.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {8, "pbPurpleBg.png", "pbPurpleBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {9, "pbPurpleBg.png", "pbPurpleBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {10, "pbPurpleBg.png", "pbPurpleBox2.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {11, "pbPurpleBg.png", "pbPurpleBox3.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {12, "pbPurpleBg.png", "pbPurpleBox4.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {13, "pbOrangeBg.png", "pbOrangeBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
        {14, "pbWriteBg.png", "pbWriteBox1.png", "pbOrangeBg.png", "pbWriteBg.png"},
    };
    // A picture is named by its sheet and its frame with a comma between them, so the sheet's part
    // is the same for all four functions.
    const std::string sheet = "pic/publicBox.plist,";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZUtility::heroInSideBoxPicture(c.value), sheet + c.inSide);
        EXPECT_EQ(ZUtility::heroOutSideBoxPicture(c.value), sheet + c.outSide);
        EXPECT_EQ(ZUtility::itemBoxPicture(c.value), sheet + c.item);
        EXPECT_EQ(ZUtility::skillBoxPicture(c.value), sheet + c.skill);
    }
    // The frame's number is the index plus one, so index 3 gives fcFbBg4.png. An index outside 0
    // to 3 falls back to the first background.
    const std::pair<int, const char*> backgrounds[] = {
        {-1, "fcFbBg1.png"}, {0, "fcFbBg1.png"}, {1, "fcFbBg2.png"},
        {2, "fcFbBg3.png"},  {3, "fcFbBg4.png"}, {4, "fcFbBg1.png"},
    };
    for (const auto& [index, frame] : backgrounds)
        EXPECT_EQ(ZUtility::fbBgPicture(index), std::string("pic/fbChoose.plist,") + frame) << index;
}

// The fixture is needed here because making these sprites loads sheets into the shared caches and
// enters them in ZSpriteManager, all of which must be gone before the next test.
class QualitySprites : public ToolkitTest {};

TEST_F(QualitySprites, ComeFromTheSampleSheets)
{
    auto& frames = engine::FrameCache::instance();
    const engine::Ref<engine::Sprite> ring = ZUtility::getHeroOutSideBox(14);
    ASSERT_TRUE(ring);
    // Comparing with the frame in the cache proves that the sprite shows that very frame of the
    // sheet. Both 14 and -1 lie outside the grades, so they share the white box.
    EXPECT_EQ(ring->displayFrame(), frames.peek("pbWriteBox1.png"));
    EXPECT_EQ(engine::Ref<engine::Sprite>(ZUtility::getHeroOutSideBox(-1))->displayFrame(), ring->displayFrame());
    EXPECT_EQ(engine::Ref<engine::Sprite>(ZUtility::getHeroInSideBox(13))->displayFrame(),
              frames.peek("pbOrangeBg.png"));
    EXPECT_EQ(engine::Ref<engine::Sprite>(ZUtility::getItemBox(2))->displayFrame(), frames.peek("pbBlueBg.png"));
    EXPECT_EQ(engine::Ref<engine::Sprite>(ZUtility::getSkillBox(9))->displayFrame(), frames.peek("pbWriteBg.png"));
    EXPECT_EQ(engine::Ref<engine::Sprite>(ZUtility::getFbBg(3))->displayFrame(), frames.peek("fcFbBg4.png"));
    // The sheets stay until the next screen change.
    EXPECT_THAT(ZSpriteManager::instance()->tempSheets(),
                testing::ElementsAre("pic/fbChoose.plist", "pic/publicBox.plist"));
}

TEST_F(QualitySprites, OneColourSpritesAndTheirOpaquePixels)
{
    // The fourth argument is the alpha and the last two are the size. Byte 3 of the pixels is the
    // alpha of the first pixel, hence the 200 below.
    const engine::Ref<engine::Sprite> cover = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    EXPECT_EQ(cover->contentSize(), engine::Size(10, 10));
    EXPECT_EQ(cover->texture()->pixels()[3], 200);
    EXPECT_TRUE(ZUtility::isClickRealSprite(cover, {0, 0}));
    // Points are measured from the middle of the sprite, so a picture 10 wide reaches from -5 to
    // 5: 4.5 is still inside and 5.5 is not.
    EXPECT_TRUE(ZUtility::isClickRealSprite(cover, {-4.5f, 4.5f}));
    EXPECT_FALSE(ZUtility::isClickRealSprite(cover, {5.5f, 0})) << "outside the picture";
    const engine::Ref<engine::Sprite> faint = ZUtility::createSprite(255, 255, 255, 4, 10, 10);
    EXPECT_FALSE(ZUtility::isClickRealSprite(faint, {0, 0})) << "an alpha of 4 is not opaque";
    const engine::Ref<engine::Sprite> plate = ZUtility::getHeroInSideBox(1);
    // The rounded plate's corner is transparent, its middle opaque.
    EXPECT_TRUE(ZUtility::isClickRealSprite(plate, {0, 0}));
    EXPECT_FALSE(ZUtility::isClickRealSprite(plate, {54, 54}));
    // A null sprite is allowed and counts as not hit.
    EXPECT_FALSE(ZUtility::isClickRealSprite(nullptr, {0, 0}));
}

TEST(BattleMusic, ByIndex)
{
    // The number in the file name follows the index up to 8, and 9 repeats track 8. From 10 on the
    // other series starts again at 1, so 14 gives huodong_5. Index 0 and those outside the range
    // give an empty name.
    const std::pair<int, std::string> cases[] = {
        {0, ""},
        {1, "music/battle_bg_1.mp3"},
        {7, "music/battle_bg_7.mp3"},
        {8, "music/battle_bg_8.mp3"},
        {9, "music/battle_bg_8.mp3"},
        {10, "music/huodong_1.mp3"},
        {14, "music/huodong_5.mp3"},
        {15, "music/battle_jjc.mp3"},
        {16, ""},
        {-1, ""},
    };
    for (const auto& [index, file] : cases)
        EXPECT_EQ(ZUtility::getMusicNameToIndex(index), file) << index;
}

/// Tables that a test writes into a folder searched before the sample pack.
class GameRules : public ToolkitTest {
protected:
    // The base constructor has already cleared the search paths, and the member tables exists
    // before this body runs, so its folder can be set here.
    GameRules() { engine::files::setSearchPaths({tables.path().string()}); }
    // This body runs before the member tables is destroyed, so the search path does not outlive
    // the folder it names.
    ~GameRules() override { engine::files::setSearchPaths({}); }

    // Puts a table in the data folder under its table number and makes the manager's table read
    // all its rows. The order matters: readAll() must find the file on disk, and the test must
    // call write() before it asks ZUtility anything that depends on the table.
    void write(ZTableId id, const ZDataFileWriter& file)
    {
        tables.write("data/" + std::to_string(tableNumber(id)) + ".dat", file.write());
        ZStaticTableManager::instance()->getTable(tableNumber(id))->readAll();
    }

    support::TempDir tables;
};

TEST_F(GameRules, VipNameColours)
{
    ZDataFileWriter vip;
    // Key VIP level + 1; its fourth column is the name-colour grade, green being 2.
    for (int32_t key = 1; key <= 7; ++key)
        vip.addRow(static_cast<uint32_t>(key), ZRowWriter().int32(key).int32(key - 1).int32(0).int32(key));
    write(ZTableId::Vip, vip);
    // The grade column equals the key, so level 1 reads key 2 with grade 2, green, and level 4
    // reads key 5, orange. Grades 6 and 7 have no colour and level 40 has no row; both end in
    // white.
    const std::pair<int, Color> cases[] = {
        {0, kWhite}, {1, kGreen}, {2, kBlue}, {3, kPurple}, {4, kOrange}, {5, kWhite}, {6, kWhite}, {40, kWhite},
    };
    for (const auto& [level, colour] : cases)
        EXPECT_EQ(ZUtility::getColorFromVipLevel(level), colour) << level;
}

TEST_F(GameRules, ModulesOpenByLevelOrByAStageRecord)
{
    ZDataFileWriter modules;
    // The kind decides how the threshold is read: kind 1 compares it with the player's level, and
    // kind 2 looks it up as a key in stageStars. The text is what moduleDescText() returns while
    // the module counts as closed.
    const auto row = [](int32_t module, int32_t kind, int32_t threshold, std::string_view text) {
        return ZRowWriter().int32(module).int32(kind).int32(threshold).int32(0).text(text);
    };
    modules.addRow(1, row(1, 1, 10, "Opens at level 10."));
    modules.addRow(2, row(2, 2, 10101, "Opens after the first stage."));
    // Kind 7 has no rule. The threshold of 1 would be met by the player's level, so only the kind
    // can keep this module closed.
    modules.addRow(3, row(3, 7, 1, "Never."));
    write(ZTableId::ModuleOpen, modules);

    // ZUtility reads the same player object through the manager, so changing a field here takes
    // effect at the next call without reading the table again.
    ZPlayer& self = player();
    self.level = 9;
    EXPECT_FALSE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{1}));
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{1}), "Opens at level 10.");
    // The threshold itself is enough: 9 keeps the module closed, 10 opens it, and the description
    // then becomes empty.
    self.level = 10;
    EXPECT_TRUE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{1}));
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{1}), "");

    EXPECT_FALSE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{2}));
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{2}), "Opens after the first stage.");
    // A record without stars opens the module, yet the description still calls it closed.
    self.stageStars[10101] = 0;
    EXPECT_TRUE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{2}));
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{2}), "Opens after the first stage.");
    // For kind 2 moduleIsOpen() asks only whether the entry exists, while moduleDescText() also
    // looks at its stars; two stars satisfy both.
    self.stageStars[10101] = 2;
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{2}), "");

    EXPECT_FALSE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{3}));
    // An unknown kind and a missing row both give an empty text although the module is closed, so
    // an empty text alone does not mean that a module is open.
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{3}), "");
    EXPECT_FALSE(ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType{4})) << "no row";
    EXPECT_EQ(ZUtility::moduleDescText(ZUtility::EZModuleOpenType{4}), "");
}

TEST_F(GameRules, RulesTextsOfOneKindInKeyOrder)
{
    ZDataFileWriter rules;
    const auto row = [](int32_t id, int32_t kind, std::string_view text) {
        return ZRowWriter().int32(id).int32(kind).text(text);
    };
    // Keys 1 to the row count are walked; a key beyond the count is not reached.
    rules.addRow(3, row(3, 1, "third")).addRow(1, row(1, 1, "first")).addRow(2, row(2, 2, "other"));
    rules.addRow(9, row(9, 1, "beyond"));
    write(ZTableId::Rules, rules);
    // Four rows make the walk cover keys 1 to 4. Key 4 has no row and is passed over, key 9 is not
    // reached, and the result follows the keys although the rows were added as 3, 1, 2, 9.
    EXPECT_THAT(ZUtility::getRulesStringToType(1), testing::ElementsAre("first", "third"));
    EXPECT_THAT(ZUtility::getRulesStringToType(2), testing::ElementsAre("other"));
    EXPECT_THAT(ZUtility::getRulesStringToType(5), testing::IsEmpty());
}

TEST_F(GameRules, EvolutionNoticeForGradesZeroToTwelve)
{
    const std::string notice = ZStringManager::instance()->getStr("xuyaoxianjiangyingxingxioangjinjiezhi");
    // With an empty notice the comparisons below would check no more than the number, so a missing
    // string stops the test here.
    ASSERT_FALSE(notice.empty());
    // The number shown is the grade plus one, so grade 12 ends in 13. Grades outside 0 to 12 give
    // no notice at all, not even the text without a number.
    EXPECT_EQ(ZUtility::getStringFromEvoNum(0), notice + "1");
    EXPECT_EQ(ZUtility::getStringFromEvoNum(12), notice + "13");
    EXPECT_EQ(ZUtility::getStringFromEvoNum(13), "");
    EXPECT_EQ(ZUtility::getStringFromEvoNum(-1), "");
}

}
}
