// The hub's rules that need no screen: the orders of tasks and mails, the mail preview's walk over its text, the
// reward pictures by kind and the guide rows that the tips borrow.
#include "ZData/records/ZMailRecords.h"
#include "ZData/records/ZRewardRecords.h"
#include "mainscene/hubui/ZRewardSlot.h"
#include "mainscene/mail/ZEmailViewItem.h"
#include "mainscene/mail/ZEmailViewUI.h"
#include "mainscene/settings/ZStrategy.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "mainscene/tips/ZNGBattleAngerTip.h"
#include "mainscene/tips/ZNGOpenModulePrompt.h"
#include "mainscene/tips/ZNGTaskTip.h"

#include <gtest/gtest.h>

namespace {

// Reduces tasks to their ids in the given order, so that a failed comparison prints plain numbers.
std::vector<int> idsOf(const std::vector<SPDailyTask>& tasks)
{
    std::vector<int> ids;
    for (const auto& t : tasks)
        ids.push_back(t.taskId);
    return ids;
}

TEST(HubRules, TasksWithAWaitingRewardComeFirstThenTheLowestId)
{
    // The third value decides first: 9 and 3 have 1 and go ahead of 7, then the lower id wins.
    EXPECT_EQ(idsOf(ZEveryTaskUI::orderTasks({{7, 0, 0}, {9, 0, 1}, {3, 0, 1}})), (std::vector<int>{3, 9, 7}));
    // A larger third value goes ahead of a smaller one, whatever the ids: task 4 with 2 comes
    // before task 1 with 1.
    EXPECT_EQ(idsOf(ZEveryTaskUI::orderTasks({{5, 0, 0}, {2, 0, 0}, {4, 0, 2}, {1, 0, 1}})),
              (std::vector<int>{4, 1, 2, 5}));
    EXPECT_TRUE(ZEveryTaskUI::orderTasks({}).empty());
}

// Sets only the fields that the ordering test needs; the others keep their defaults.
ZSystemEmailData mail(int64_t id, bool read, int64_t time)
{
    ZSystemEmailData m;
    m.mailId = id;
    m.read = read;
    m.time = time;
    return m;
}

TEST(HubRules, ReadMailsComeFirstAndOlderBeforeNewerWithinEach)
{
    // Times are mixed across the two groups, so sorting by time alone would give 3, 4, 1, 2 and
    // fail.
    const auto ordered =
        ZEmailViewUI::orderMails({mail(1, false, 300), mail(2, true, 500), mail(3, false, 100), mail(4, true, 200)});
    std::vector<int64_t> ids;
    for (const auto& m : ordered)
        ids.push_back(m.mailId);
    // The table fills from the bottom, so the newest unread mail shows on top.
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 2, 3, 1}));
}

TEST(HubRules, TheUtf8WalkTakesWholeCharactersAndNeverPassesTheEnd)
{
    struct Case {
        unsigned char lead;
        size_t length;
    };
    // The lead byte alone gives the length. 0xBF is a continuation byte and cannot start a
    // character; it counts as 1, so the walk still moves on over broken text.
    for (const Case& c : {Case{'a', 1}, Case{0xC3, 2}, Case{0xE4, 3}, Case{0xF0, 4}, Case{0xBF, 1}}) {
        EXPECT_EQ(ZEmailViewItem::characterLength(c.lead), c.length) << int(c.lead);
    }
    // A text cut in the middle of its last character: the walk stops at the end of the bytes.
    const std::string cut = std::string("ab") + "\xE4\xB8";
    // 0xE4 announces three bytes but two are there. The limit of 10,000 is far beyond the text, so
    // only the end of the bytes can stop the walk.
    EXPECT_EQ(ZEmailViewItem::previewOf(cut, 10'000), cut);
    // The same with nothing before it: 0xF0 announces four bytes and stands alone.
    const std::string lone = "\xF0";
    EXPECT_EQ(ZEmailViewItem::previewOf(lone, 10'000), lone);
    EXPECT_EQ(ZEmailViewItem::previewOf("", 10'000), "");
}

TEST(HubRules, EachPopupShowsTheKindsOfItsOwnTable)
{
    using hubui::RewardLook;
    // A row pairs a popup and a reward kind with the pictures expected. Empty strings mean that
    // the popup has no picture for that kind.
    struct Case {
        RewardLook look;
        int kind;
        const char* background;
        const char* icon;
    };
    // The same kind can differ between popups: 9 has pictures in Online and none in TaskPrompt.
    // Online kind 8 has a background without an icon, so the two must be checked apart.
    const Case cases[] = {
        {RewardLook::TaskPrompt, 4, "pic/publicBox.plist,pbOrangeBg.png", "pic/emailIcon.plist,ei0002.png"},
        {RewardLook::TaskPrompt, 5, "pic/publicBox.plist,pbOrangeBg.png", "pic/emailIcon.plist,ei0009.png"},
        {RewardLook::TaskPrompt, 14, "pic/publicBox.plist,pbOrangeBg.png", "pic/emailIcon.plist,ei0001.png"},
        {RewardLook::TaskPrompt, 3, "", ""},
        {RewardLook::TaskPrompt, 8, "", ""},
        {RewardLook::TaskPrompt, 9, "", ""},
        {RewardLook::Online, 8, "pic/exploreUI.plist,explBadge.png", ""},
        {RewardLook::Online, 9, "pic/publicBox.plist,pbOrangeBg.png", "pic/emailIcon.plist,ei0014.png"},
        {RewardLook::Online, 3, "", ""},
        {RewardLook::Mail, 12, "pic/publicBox.plist,pbOrangeBg.png", "pic/emailIcon.plist,ei0010.png"},
        {RewardLook::Mail, 10, "", ""},
        {RewardLook::Mail, 0, "", ""},
    };
    for (const Case& c : cases) {
        const auto pictures = hubui::rewardPictures(c.look, c.kind, 0);
        // The message names the popup and kind, since the failing line is the same for each row.
        EXPECT_EQ(pictures.background, c.background) << static_cast<int>(c.look) << " kind " << c.kind;
        EXPECT_EQ(pictures.icon, c.icon) << static_cast<int>(c.look) << " kind " << c.kind;
    }
}

TEST(HubRules, TipsBorrowTheirGuideRowsByType)
{
    EXPECT_EQ(ZNGTaskTip::guideRowOf(0), 48);
    EXPECT_EQ(ZNGTaskTip::guideRowOf(1), 37);
    EXPECT_EQ(ZNGTaskTip::guideRowOf(2), 64);
    EXPECT_EQ(ZNGTaskTip::guideRowOf(3), 62);
    EXPECT_EQ(ZNGTaskTip::guideRowOf(4), 104);
    // A type without a row of its own falls back to row 37, the same as type 1.
    EXPECT_EQ(ZNGTaskTip::guideRowOf(7), 37);
    EXPECT_EQ(ZNGBattleAngerTip::guideRowOf(1), 56);
    EXPECT_EQ(ZNGBattleAngerTip::guideRowOf(2), 57);
    // Types 1 and 2 have their own rows here, and 5 gets 55 instead.
    EXPECT_EQ(ZNGBattleAngerTip::guideRowOf(5), 55);
    // Types without a prompt give null, so a caller must check the result before reading its
    // steps.
    EXPECT_EQ(ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType{1}), nullptr);
    EXPECT_EQ(ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType{14}), nullptr);
    // ASSERT rather than EXPECT, because the next two lines read through this pointer.
    ASSERT_NE(ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType{11}), nullptr);
    EXPECT_EQ(ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType{11})->stepOnShow, 105);
    EXPECT_EQ(ZNGOpenModulePrompt::moduleOf(ZUtility::EZModuleOpenType{11})->stepAfterJump, 0);
}

TEST(HubRules, AStrategyShowsItsParagraphsUpToTheFirstEmptyOne)
{
    // An empty paragraph ends the text and is not just skipped: "hidden" after it must not show.
    EXPECT_EQ(ZStrategyDesc::paragraphsOf({"one", "two", "", "hidden"}), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(ZStrategyDesc::paragraphsOf({"", "hidden"}).empty());
    // Without an empty paragraph the list ends at its own size, and all three are kept.
    EXPECT_EQ(ZStrategyDesc::paragraphsOf({"all", "of", "them"}).size(), 3U);
}

}
