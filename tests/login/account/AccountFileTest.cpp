/*
 * Fixes the byte layout of the saved account file by comparing the writer's output with
 * hand-written bytes and reading it back. Writer and reader work on the same data structure but
 * are not exact mirrors: passwords after the first are lost, and one setting is reduced to a flag.
 */
#include "login/account/ZAccountFile.h"

#include <gtest/gtest.h>

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values)
        out += static_cast<char>(value);
    return out;
}

TEST(AccountFile, KeepsOnlyTheFirstPassword)
{
    login::AccountFileData data;
    data.accounts = {{"ab", "pw"}, {"c", "secret"}};
    data.recentServerIds = {7, 258};
    data.settings = {1, 0, 1, 1, 1, 2, 3};
    // Counts and text lengths take two bytes, ids and settings four, low byte first: 258 becomes
    // 2, 1, 0, 0. The second account ends in 0, 0, an empty password.
    const std::string expected = bytes({2, 0, 2, 0, 'a', 'b', 2, 0, 'p', 'w', 1, 0, 'c', 0, 0,    // accounts
                                        2, 0, 7, 0, 0,   0,   2, 1, 0,   0,                       // servers
                                        1, 0, 0, 0, 0,   0,   0, 0, 1,   0,   0, 0, 1,   0, 0, 0, // sound
                                        1, 0, 0, 0, 2,   0,   0, 0, 3,   0,   0, 0});             // version
    EXPECT_EQ(login::writeAccountFile(data), expected);

    const auto read = login::readAccountFile(expected);
    EXPECT_EQ(read.accounts, (std::vector<SAMAccountInfo>{{"ab", "pw"}, {"c", ""}}));
    EXPECT_EQ(read.recentServerIds, (std::vector<int32_t>{7, 258}));
    EXPECT_EQ(read.settings, data.settings);
}

TEST(AccountFile, AnEmptyFileIsTwoCountsAndSevenSettings)
{
    // Two counts of two bytes and seven settings of four.
    EXPECT_EQ(login::writeAccountFile({}).size(), 4u + 28u);
}

TEST(AccountFile, ReadsShortFilesAsZerosAndBattleMusicAsAFlag)
{
    // The data ends after the name; the missing password and settings read as empty and 0.
    const auto cut = login::readAccountFile(bytes({1, 0, 1, 0, 'x'}));
    ASSERT_EQ(cut.accounts.size(), 1u);
    EXPECT_EQ(cut.accounts[0].name, "x");
    EXPECT_EQ(cut.settings, (login::Settings{0, 0, 0, 0, 0, 0, 0}));

    login::AccountFileData loud;
    loud.settings = {1, 1, 5, 1, 1, 0, 0};
    EXPECT_EQ(login::readAccountFile(login::writeAccountFile(loud)).settings[2], 1);
}

}
