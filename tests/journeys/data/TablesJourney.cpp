// The game starts on the sample pack's design data; a table that a resource update left in the update folder is
// read in place of the packaged one.
#include "ZData/format/ZDataFile.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

support::Player::Options withDownloadedTips()
{
    ZDataFileWriter tips;
    tips.addRow(1, ZRowWriter().int32(1).text("A tip from the update."));
    tips.addRow(2, ZRowWriter().int32(2).text("Another one."));
    support::Player::Options options;
    options.area = "data";
    options.app.draw = false;
    options.updateFiles = {{"data/26.dat", tips.write()}};
    return options;
}

TEST(TablesJourney, TheSamplePackIsReadAndATableInTheUpdateFolderReplacesItsPackagedCopy)
{
    support::Player player(withDownloadedTips());
    auto& store = *ZStaticTableManager::instance();

    for (unsigned id = 1; id <= 35; ++id)
        EXPECT_GT(store.getTable(id)->getCount(), 0) << "table " << id << " is empty";
    // From the package: the first fire hero, the first player level and the first recharge offer.
    const auto* aurel = store.getRecord<ZHeroTable>(101);
    ASSERT_NE(aurel, nullptr);
    EXPECT_EQ(aurel->names.front(), "Aurel");
    ASSERT_EQ(aurel->levelCaps.size(), 14u);
    ASSERT_NE(store.getRecord<ZPlayerTable>(1), nullptr);
    EXPECT_EQ(store.getRecord<ZPlayerTable>(1)->maxStamina, 61);

    // From the update folder: only its two tips, none of the packaged ones.
    EXPECT_EQ(store.getTable<ZTipsTable>().getCount(), 2);
    ASSERT_NE(store.getRecord<ZTipsTable>(1), nullptr);
    EXPECT_EQ(store.getRecord<ZTipsTable>(1)->text, "A tip from the update.");
    EXPECT_EQ(store.getRecord<ZTipsTable>(3), nullptr);
}

}
