// The game starts on the sample pack's design data; a table that a resource update left in the update folder is
// read in place of the packaged one when the tables are read again, as the download scene does after an update.
#include "ZData/format/ZDataFile.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(TablesJourney, TheSamplePackIsReadAndATableInTheUpdateFolderReplacesItsPackagedCopy)
{
    support::Player::Options options;
    options.area = "data";
    options.app.draw = false;
    support::Player player(std::move(options));
    auto& store = *ZStaticTableManager::instance();

    for (unsigned id = 1; id <= 35; ++id)
        EXPECT_GT(store.getTable(id)->getCount(), 0) << "table " << id << " is empty";
    const auto* aurel = store.getRecord<ZHeroTable>(101);
    ASSERT_NE(aurel, nullptr);
    EXPECT_EQ(aurel->names.front(), "Aurel");
    EXPECT_EQ(aurel->levelCaps.size(), 14u);
    ASSERT_NE(store.getRecord<ZPlayerTable>(1), nullptr);
    EXPECT_EQ(store.getRecord<ZPlayerTable>(1)->maxStamina, 61);
    const int packagedTips = store.getTable<ZTipsTable>().getCount();
    ASSERT_GT(packagedTips, 2);

    // A download leaves a newer tips table in the update folder; the download scene reads every table again.
    ZDataFileWriter tips;
    tips.addRow(1, ZRowWriter().int32(1).text("A tip from the update."));
    tips.addRow(2, ZRowWriter().int32(2).text("Another one."));
    const auto file = player.app().dataDir() / "update" / "data" / "26.dat";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << tips.write();
    store.readAllTableAllRecord();

    // The update's two tips, none of the packaged ones; every other table still from the package.
    EXPECT_EQ(store.getTable<ZTipsTable>().getCount(), 2);
    ASSERT_NE(store.getRecord<ZTipsTable>(1), nullptr);
    EXPECT_EQ(store.getRecord<ZTipsTable>(1)->text, "A tip from the update.");
    EXPECT_EQ(store.getRecord<ZTipsTable>(3), nullptr);
    ASSERT_NE(store.getRecord<ZHeroTable>(101), nullptr);
    EXPECT_EQ(store.getRecord<ZHeroTable>(101)->names.front(), "Aurel");
}

}
