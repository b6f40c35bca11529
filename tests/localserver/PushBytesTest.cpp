// The pushes of the player state as bytes, field by field, from a role whose every value is known.
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

namespace testing_server {
namespace {

using namespace localserver;

// Creates a player, lets a test set the role's values and logs in, so that the login pushes can be
// compared byte by byte with expected bodies built by hand. The bodies are compared as hex text,
// which makes a mismatch readable.
class PushBytes : public ServerTest {
protected:
    void SetUp() override
    {
        ann = newPlayer("ann");
        // The server assigns both ids, so they are read back here for use in the expected bytes.
        playerId = server->role(ann.account)->playerId;
        heroId = server->role(ann.account)->heroes.at(0).id;
    }

    /// Changes the role, signs in and returns what came.
    std::vector<Frame> loginAfter(const std::function<void(Role&)>& change)
    {
        // The change is stored before the login, because the login is what sends the state. The
        // client is kept as a member so that the connection stays open after this returns.
        EXPECT_TRUE(server->changeRole(ann.account, change));
        client = connect();
        auto frames = login(*client, ann);
        EXPECT_FALSE(frames.empty());
        return frames;
    }

    Player ann;
    int64_t playerId = 0;
    int64_t heroId = 0;
    std::unique_ptr<Client> client;
};

// Fills the role with mostly different numbers, so that two fields swapped in a push change its
// bytes. Score and rank belong to the arena part of the role but are sent among the profile's
// fields.
void setProfile(Role& role)
{
    auto& p = role.profile;
    p.level = 7;
    p.vipLevel = 2;
    p.exp = 1234;
    p.stamina = 40;
    // 125.5 seconds ahead; the stamina push carries 126, the seconds left rounded up.
    p.staminaNextMs = kNow + 125'500;
    p.gold = 5000;
    p.diamonds = 300;
    p.energy = 77;
    p.equipPointsCap = 10;
    p.equipPoints = 4;
    // 61.5 seconds ahead, sent as 62. Rounding down would let the client count to zero before the
    // point is there.
    p.equipPointNextMs = kNow + 61'500;
    p.equipPointsBought = 1;
    p.skillPointsCap = 8;
    p.skillPoints = 3;
    p.skillPointsBought = 2;
    p.giftsToGive = 5;
    p.giftsToReceive = 6;
    p.arenaHonour = 900;
    p.chargeTotal = 60;
    p.freeSweeps = 3;
    p.sweepsUsed = 1;
    p.chargeGiftStep = 2;
    p.growthFundBought = 1;
    p.spaceRiftCurrency = 11;
    p.exchangeCurrency2 = 12;
    p.soulStones = 13;
    p.exchangeCurrency3 = 14;
    p.badges = 15;
    role.arena.score = 12345;
    role.arena.rank = 17;
}

TEST_F(PushBytes, ProfileCurrenciesAndStamina)
{
    const auto frames = loginAfter(setProfile);
    // The uncommented values follow setProfile: gold 5000 and diamonds 300 after the stamina, then
    // the strengthen points with cap 10 and count 4, the skill points with cap 8 and count 3, and
    // gifts 5 and 6. The badges (15) are missing here, as they go out with the currencies only.
    const Bytes profile = Bytes()
                              .i64(playerId)
                              .text("ann")
                              .i64(playerId) // shown id
                              .i32(7)        // level
                              .i32(2)        // VIP
                              .i64(1234)     // experience
                              .i16(40)       // stamina
                              .i64(5000)
                              .i64(300)
                              .i64(0)
                              .i64(77) // energy
                              .i32(20) // friend limit
                              .i16(10)
                              .i16(4)
                              .i32(62) // seconds to the next strengthen point, rounded up
                              .i32(300)
                              .i32(1)
                              .i16(8)
                              .i16(3)
                              .i32(2)
                              .i16(5)
                              .i16(6)
                              .i64(900)   // honour
                              .i64(12345) // arena score
                              .i32(17)
                              .i32(60)
                              .i16(3)
                              .i16(1)
                              .i16(1) // gift codes on offer
                              .i16(2)
                              .i16(1)
                              .i16(0)
                              .i32(900) // arena score cap
                              .i64(11)
                              .i64(12)
                              .i64(13)
                              .i64(14);
    EXPECT_EQ(toHex(bodyOf(frames, {3, 2})), toHex(profile));

    // Much the same amounts in another layout: no name, level or caps, and experience comes first.
    // Skill points take 32 bits here but 16 in the profile, so the two bodies cannot share one
    // writer field by field.
    const Bytes currencies = Bytes()
                                 .i64(1234)
                                 .i64(5000)
                                 .i64(300)
                                 .i64(0)
                                 .i64(77)
                                 .i32(4) // strengthen points, 32 bits here
                                 .i32(3)
                                 .i32(1)
                                 .i32(2)
                                 .i16(5)
                                 .i16(6)
                                 .i64(900)
                                 .i64(12345)
                                 .i32(17)
                                 .i64(15) // badges
                                 .i16(1)
                                 .i16(0)
                                 .i64(11)
                                 .i64(12)
                                 .i64(13)
                                 .i64(14);
    EXPECT_EQ(toHex(bodyOf(frames, {3, 6})), toHex(currencies));
    // Seconds to the next point, then a fixed 300, then the stamina itself in 16 bits.
    EXPECT_EQ(toHex(bodyOf(frames, {3, 7})), toHex(Bytes().i32(126).i32(300).i16(40)));
}

// The role stores fewer formation rows than its formation count, and the pushes have to fill the
// gap, since the client is told two rows.
TEST_F(PushBytes, HeroesAndFormationsWithAtLeastTheFormationCountOfRows)
{
    const auto frames = loginAfter([&](Role& role) {
        role.profile.formationCount = 2;
        role.profile.formationHead = 1;
        auto& hero = role.heroes.at(0);
        hero.level = 12;
        // The cast comes before the shift because an int cannot be shifted by 40. The value would
        // be lost in a 32-bit field, so this proves the energy goes out in 64.
        hero.energy = int64_t{1} << 40; // past 32 bits
        // The values 1 to 16 differ from each other, so the comparison also checks their order.
        for (int k = 0; k < 16; ++k)
            hero.values[k] = k + 1;
    });
    // One hero: the count, its id, its kind, the level in 16 bits and the energy in 64, followed
    // by the sixteen values.
    Bytes heroes = Bytes().i16(1).i64(heroId).i32(kStartingHero).i16(12).i64(int64_t{1} << 40);
    for (int k = 1; k <= 16; ++k)
        heroes.i16(k);
    EXPECT_EQ(toHex(bodyOf(frames, {6, 6})), toHex(heroes));
    // The new role's hero leads the first row; the second row is padded in.
    EXPECT_EQ(toHex(bodyOf(frames, {5, 2})),
              toHex(Bytes().i16(1).i16(2).i64(0).i64(heroId).i64(0).i64(0).i64(0).i64(0)));
    // The space-rift and world-boss rows as texts, as many as the formations.
    ZByteBuffer activities(bodyOf(frames, {8, 51}));
    // No activity groups, so the texts follow the zero count directly.
    EXPECT_EQ(activities.readInt(), 0);
    // Each row is three numbers joined by commas, and rows are joined by semicolons. Two
    // formations give two rows; with a single one the text is just "0,0,0", as in the activity
    // test further down.
    EXPECT_EQ(activities.readString(), "0,0,0;0,0,0");
    EXPECT_EQ(activities.readString(), "0,0,0;0,0,0");
}

TEST_F(PushBytes, ANewRoleCanPlayItsFirstStage)
{
    // Logs in without loginAfter because the role must be exactly as the server creates it.
    client = connect();
    const auto frames = login(*client, ann);
    // Stars of the first stage at 0: reachable, not passed. Then empty stories, boss talks and chapters.
    EXPECT_EQ(toHex(bodyOf(frames, {7, 2})),
              toHex(Bytes().i16(1).i32(10101).i16(0).i16(0).i16(0).i16(0).i32(0).i32(0)));
    EXPECT_EQ(toHex(bodyOf(frames, {7, 14})), toHex(Bytes().i16(0).i16(0).i16(0)));
}

TEST_F(PushBytes, MailCarriesTheContentFirstAndTheTitleSecond)
{
    const auto frames = loginAfter([](Role& role) {
        // The fields are id, title, content, read mark, time and attachments. The title stands
        // before the content here, the reverse of the order in the push.
        role.mail.push_back({77, "Welcome", "Glad you came.", 1, kNow - 5000, {{4, 0, 100}, {2, 1101, 2}}});
    });
    // The mail has four attachment slots whatever it holds. The two given fill the first ones as
    // kind, id and amount, and the other two go out as zeros; leaving them out would shift
    // whatever mail came next.
    const Bytes mail = Bytes()
                           .i32(1) // rebuild an open list
                           .i32(1)
                           .i64(77)
                           .text("Glad you came.")
                           .i16(1)
                           .i64(kNow - 5000)
                           .text("Welcome")
                           .i16(4)
                           .i32(0)
                           .i32(100)
                           .i16(2)
                           .i32(1101)
                           .i32(2)
                           .i16(0)
                           .i32(0)
                           .i32(0)
                           .i16(0)
                           .i32(0)
                           .i32(0);
    EXPECT_EQ(toHex(bodyOf(frames, {9, 1})), toHex(mail));
}

TEST_F(PushBytes, WelfareHasEightPagesWithAbsoluteEndTimes)
{
    // Sent unchanged as a point in time, unlike the refresh and recovery times of other pushes,
    // which are sent as time left.
    const int64_t drawEnd = kNow + 3 * 24 * 3600 * 1000LL;
    const auto frames = loginAfter([&](Role& role) {
        // Clears the pages a new role starts with, so that only the three opened below are open.
        role.welfare = localserver::Welfare{};
        auto& signIn = role.welfare.page(WelfarePage::SignIn);
        signIn.open = 1;
        signIn.hot = 1;
        signIn.value1 = 3;
        signIn.value2 = 1;
        signIn.entries = {{1, 0, 4, 0, 500, "", "", {}}};
        auto& draw = role.welfare.page(WelfarePage::HeroDraw);
        draw.open = 1;
        draw.endMs = drawEnd;
        draw.value1 = 280;
        draw.value2 = 2500;
        draw.entries = {{9, 1001, 0, 0, 0, "card", "hero", {}}};
        // Sent as the card's last field, after its two texts.
        draw.entries[0].value2 = 5;
        auto& level = role.welfare.page(WelfarePage::LevelGifts);
        level.open = 1;
        // A level gift carries its rewards in a nested list: here 50 of kind 5 for level gift 2,
        // with 10 as its condition value.
        level.entries = {{2, 0, 10, 0, 0, "", "", {{5, 0, 50}}}};
    });
    // Every page starts with its number, 1 to 8, and an open mark. A closed page ends there, so
    // page 2 is just 2, 0. An open page goes on with its hot mark, its own values, a count and the
    // entries, whose layout depends on the page: page 1 sends five numbers (1, 0, 4, 0, 500), page
    // 3 sends three and then a reward count with the rewards, and page 7 sends two numbers, two
    // texts and a last number. One field too many or too few would misplace all later pages.
    const Bytes welfare = Bytes()
                              .i32(1)
                              .i32(1)
                              .i32(1)
                              .i32(3)
                              .i32(1)
                              .i32(1)
                              .i32(1)
                              .i32(0)
                              .i32(4)
                              .i32(0)
                              .i32(500)
                              .i32(2)
                              .i32(0) // gambling closed
                              .i32(3)
                              .i32(1)
                              .i32(0)
                              .i32(1)
                              .i32(2)
                              .i32(0)
                              .i32(10)
                              .i32(1)
                              .i32(5)
                              .i32(0)
                              .i32(50)
                              .i32(4)
                              .i32(0)
                              .i32(5)
                              .i32(0)
                              .i32(6)
                              .i32(0)
                              .i32(7)
                              .i32(1)
                              .i32(0)
                              .i64(drawEnd)
                              .i32(280)
                              .i32(2500)
                              .i32(1)
                              .i32(9)
                              .i32(1001)
                              .text("card")
                              .text("hero")
                              .i32(5)
                              .i32(8)
                              .i32(0);
    EXPECT_EQ(toHex(bodyOf(frames, {8, 33})), toHex(welfare));
}

TEST_F(PushBytes, ActivityTextsAreComplete)
{
    const auto frames = loginAfter([&](Role& role) {
        // One group with a single activity. The activity's id goes out in 64 bits, the group's in
        // 32.
        role.activities.groups = {
            {4, "grpPic", {{900001, "namePic", 1, 3, "10101,10102", "icon", "desc", "label", 3, "closed"}}}};
        role.activities.endlessFighters.heroes = {0, heroId, 0};
        // Index 1 fills the middle one of three enemy rows, so the expected body has a row of
        // zeros on either side of it.
        role.activities.endlessEnemies[1].code = 2002;
        role.activities.endlessEnemies[1].level = 9;
        role.activities.endlessEnemies[1].values[0] = 3;
        role.activities.endlessHp = {{heroId, 55}};
    });
    // The group comes first, then the texts. An enemy row has eighteen numbers, the code, the
    // level and sixteen values: 2002, 9, then 3 and fifteen zeros. Empty rows are still written
    // out in full. The remaining health is a text of hero id and value joined by a colon.
    const Bytes activities = Bytes()
                                 .i32(1)
                                 .i32(4)
                                 .text("grpPic")
                                 .i32(1)
                                 .i64(900001)
                                 .text("namePic")
                                 .i32(1)
                                 .i32(3)
                                 .text("10101,10102")
                                 .text("icon")
                                 .text("desc")
                                 .text("label")
                                 .i32(3)
                                 .text("closed")
                                 .text("0,0,0")
                                 .text("0,0,0")
                                 .i16(1)
                                 .i16(0)
                                 .i16(1)
                                 .text(fmt::format("0,{},0", heroId))
                                 .text("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")
                                 .text("2002,9,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")
                                 .text("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")
                                 .text(fmt::format("{}:55", heroId));
    EXPECT_EQ(toHex(bodyOf(frames, {8, 51})), toHex(activities));
}

TEST_F(PushBytes, RewardsTasksAndTheArena)
{
    const auto frames = loginAfter([&](Role& role) {
        // The first reward has state 2, already received, and the second state 0 with 1000 of kind
        // 4. In the push the state comes first, which tells the reader whether the rest of the
        // entry follows: the first entry is a single 2, the second goes on with 2, 5, a reward
        // count of 1 and the reward.
        role.rewards.loginRewards = {{1, 0, 2, {}}, {2, 5, 0, {{4, 0, 1000}}}};
        role.rewards.loginRewardCount1 = 1;
        role.rewards.loginRewardCount2 = 3;
        // Stored as a point in time but sent as the 90,000 ms still to go. The exact match relies
        // on the test clock standing at kNow.
        role.rewards.taskRefreshMs = kNow + 90'000;
        // The progress needs more than 32 bits, which proves that it is sent in 64.
        role.rewards.tasks = {{301, int64_t{5} << 33, 1}};
        role.arena.teams = {Team{{heroId, 0, 0}}};
        // 10,999 ms are sent as 11 seconds, rounded up as for the points of the profile, though in
        // a 64-bit field.
        role.arena.freeChallengeMs = kNow + 10'999;
        role.arena.challengesLeft = 4;
    });
    // A received entry is its state alone.
    EXPECT_EQ(toHex(bodyOf(frames, {8, 5})),
              toHex(Bytes().i16(2).i16(2).i16(0).i16(2).i16(5).i16(1).i16(4).i32(0).i32(1000).i16(1).i16(3)));
    // The refresh is a duration; the rebuild flag is set.
    EXPECT_EQ(toHex(bodyOf(frames, {8, 14})),
              toHex(Bytes().i64(90'000).i32(1).i32(1).i32(301).i64(int64_t{5} << 33).i16(1)));
    // Nine hero ids open the body, three teams of three. Only one team is stored, so the other six
    // ids are zeros. The challenges left (4) and the seconds to the free one (11) come later among
    // fields at zero.
    EXPECT_EQ(toHex(bodyOf(frames, {3, 50})), toHex(Bytes()
                                                        .i64(heroId)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i64(0)
                                                        .i16(4)
                                                        .i16(0)
                                                        .i32(0)
                                                        .i64(11)
                                                        .i16(0)
                                                        .i32(0)
                                                        .i16(0)
                                                        .i32(0)
                                                        .i16(0)));
    // No opponent matched: the client clears its record.
    EXPECT_EQ(toHex(bodyOf(frames, {3, 52})), toHex(hex("01 00")));
}

TEST_F(PushBytes, ExplorationSendsTheTimeRunSoFar)
{
    const auto frames = loginAfter([&](Role& role) {
        // The map id is the 2 that appears after the badges and two zeros in the expected body.
        role.exploration.resourceMapId = 2;
        ResourcePoint point;
        point.id = 5;
        point.kind = 1;
        point.state = 2;
        point.heroes = {0, heroId, 0};
        point.rewardKind = 2;
        // The five values go out in this order as 32-bit numbers, right after the 16-bit reward
        // kind.
        point.values = {1101, 3, 0, 600, 10};
        point.totalMs = 600'000;
        // Started 200 seconds ago. The push carries these 200,000 ms as time already run, next to
        // the total of 600,000, and not the starting time, so the client needs no clock of the
        // server to work out the 400,000 left.
        point.startedMs = kNow - 200'000;
        role.exploration.resources = {point};
    });
    // After the map's fields comes the number of points, here 1, then the point: id 5, kind 1,
    // state 2, and its heroes among five 64-bit numbers, of which only the middle one is set.
    const Bytes exploration = Bytes()
                                  .i64(0) // badges
                                  .i32(0)
                                  .i32(0)
                                  .i32(2)
                                  .i32(0)
                                  .i32(0)
                                  .i32(0)
                                  .i32(1)
                                  .i32(5)
                                  .i32(1)
                                  .i32(2)
                                  .i64(0)
                                  .i64(0)
                                  .i64(heroId)
                                  .i64(0)
                                  .i64(0)
                                  .i32(0)
                                  .i16(2)
                                  .i32(1101)
                                  .i32(3)
                                  .i32(0)
                                  .i32(600)
                                  .i32(10)
                                  .i64(600'000)
                                  .i64(200'000)
                                  .i32(0);
    EXPECT_EQ(toHex(bodyOf(frames, {13, 2})), toHex(exploration));
}

}
}
