// The arena's and the activities' requests on a server without a content pack: what each sends back and in which
// order, what it stores, and the refusals that change nothing.
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

namespace testing_server {
namespace {

// Pairs of module and command. The pushes have ids of their own, so a test can check which of them
// came before a reply.
constexpr MessageId kArena{3, 50};
constexpr MessageId kOpponent{3, 52};
constexpr MessageId kCurrencies{3, 6};
constexpr MessageId kSeek{3, 51};
constexpr MessageId kSeekReply{3, 55};
constexpr MessageId kRefresh{3, 53};
constexpr MessageId kRefreshReply{3, 54};
constexpr MessageId kRanking{3, 56};
constexpr MessageId kRankingReply{3, 57};
constexpr MessageId kRevengeOpponent{3, 58};
constexpr MessageId kRevengeOpponentReply{3, 59};
constexpr MessageId kBuy{11, 27};
constexpr MessageId kBuyReply{11, 28};
constexpr MessageId kChallenge{4, 7};
constexpr MessageId kChallengeReply{4, 8};
constexpr MessageId kRevenge{4, 9};
constexpr MessageId kRevengeReply{4, 10};
constexpr MessageId kActivityData{8, 50};
constexpr MessageId kActivities{8, 51};
constexpr MessageId kBattleOver{4, 3};
constexpr MessageId kBattleOverReply{4, 4};
constexpr MessageId kRift{4, 13};
constexpr MessageId kRiftReply{4, 14};

// Starts each test with ann logged in and limits small enough to run out within it. Scores are
// stored in hundredths, so 9550 is 95.5 points. One refresh is free, the next costs 30 of the 50
// diamonds, and the 20 left do not pay for a third. Two challenges are left to spend.
class ArenaHandlers : public ServerTest {
protected:
    ArenaHandlers()
    {
        ann = newPlayer("ann");
        EXPECT_TRUE(server->changeRole(ann.account, [](Role& role) {
            role.profile.diamonds = 50;
            role.arena.score = 9550;
            role.arena.challengesLeft = 2;
            role.arena.freeRefreshes = 1;
            role.arena.refreshPrice = 30;
            role.arena.challengePrice = 20;
        }));
        client = connect();
        login(*client, ann);
    }

    // Sends one request and collects what arrives up to and including the frame with the id
    // `until`. Pushes sent ahead of the reply are therefore in the result in arrival order, which
    // is what the idsOf checks compare.
    std::vector<Frame> ask(MessageId id, MessageId until, const Bytes& body = Bytes())
    {
        client->send(id, body.str());
        return client->receiveUntil(until);
    }

    /// The reply's body after its module and command.
    static std::string body(const std::vector<Frame>& frames) { return frames.back().body; }

    // Returns a copy of the role as it is now, so a value kept from it does not follow later
    // requests. Call it again after a request to see the change.
    Role stored() { return *server->role(ann.account); }

    Player ann;
    std::unique_ptr<Client> client;
};

TEST_F(ArenaHandlers, SeekingPushesTheNearestRivalBeforeAnEmptyReply)
{
    const auto frames = ask(kSeek, kSeekReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kOpponent, kSeekReply}));
    EXPECT_EQ(body(frames), "");
    const std::string opponent = bodyOf(frames, kOpponent);
    // Status 0, then the player id, and the name of the computer player nearest to 95.5 points.
    EXPECT_EQ(toHex(opponent.substr(0, 2)), toHex(hex("00 00")));
    // The name starts at byte 10, after the 2-byte status and the 8-byte id, and has a 2-byte
    // length before its 5 letters. The string needs the explicit size 7 because it contains a zero
    // byte. The literal is split because B is a hex digit and would otherwise be read as part of
    // the \x00 escape.
    EXPECT_EQ(opponent.substr(10, 7), std::string("\x05\x00"
                                                  "Brook",
                                                  7));
    EXPECT_NE(stored().arena.opponentId, 0);
}

TEST_F(ArenaHandlers, ARefreshUsesTheFreeOneThenChargesAndRefusesWhenDiamondsAreShort)
{
    ask(kSeek, kSeekReply);
    const int64_t first = stored().arena.opponentId;
    auto frames = ask(kRefresh, kRefreshReply);
    // The free refresh pushes the currencies too, although no diamonds are taken.
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kOpponent, kCurrencies, kRefreshReply}));
    EXPECT_EQ(toHex(body(frames)), toHex(Bytes().i16(0).i16(0)));
    EXPECT_NE(stored().arena.opponentId, first) << "another rival";

    frames = ask(kRefresh, kRefreshReply);
    EXPECT_EQ(toHex(body(frames)), toHex(Bytes().i16(0).i16(0)));
    // The free refresh is used up, so this one costs 30: 50 - 30 = 20.
    EXPECT_EQ(stored().profile.diamonds, 20);

    const int64_t before = stored().arena.opponentId;
    frames = ask(kRefresh, kRefreshReply);
    // 20 diamonds are less than the price of 30. The refusal is the reply alone, with status 2 and
    // no opponent push, and the stored rival stays the same.
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kRefreshReply}));
    EXPECT_EQ(toHex(body(frames).substr(0, 2)), toHex(hex("02 00")));
    EXPECT_EQ(stored().profile.diamonds, 20);
    EXPECT_EQ(stored().arena.opponentId, before);
}

// Without a VIP row for the player's level there is no allowance to buy against: none may be bought.
TEST_F(ArenaHandlers, BuyingAnAttemptWithoutAVipRowIsRefusedAndChangesNothing)
{
    const auto frames = ask(kBuy, kBuyReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kBuyReply}));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("04 00 00 00")));
    EXPECT_EQ(stored().arena.challengesLeft, 2);
    EXPECT_EQ(stored().profile.diamonds, 50);
}

TEST_F(ArenaHandlers, APracticeFightSpendsNoAttemptAndAChallengeDoes)
{
    // The body's number chooses the kind of fight: 0 is a counted challenge, 1 is practice.
    // Without a rival from an earlier seek, the answer is status 1 and no attempt is spent, as the
    // count of 2 further down shows.
    auto frames = ask(kChallenge, kChallengeReply, Bytes().i32(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("01 00 00 00"))) << "no rival yet";
    ask(kSeek, kSeekReply);

    frames = ask(kChallenge, kChallengeReply, Bytes().i32(1));
    // The checked prefix is 34 bytes: eight 4-byte numbers and the 2-byte count of random values.
    // A win would bring 973, a loss would cost 500, and the honour is 20.
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kArena, kChallengeReply}));
    // Status, stage id, six reward values (the loss, the win against a rival 5.5 points lower and the honour),
    // then 200 random values.
    EXPECT_EQ(toHex(body(frames).substr(0, 34)),
              toHex(Bytes().i32(0).i32(0).i32(0).i32(0).i32(0).i32(500).i32(973).i32(20).i16(200)));
    EXPECT_EQ(stored().arena.challengesLeft, 2);

    // Two counted challenges take the attempts from 2 to 0, so the third is refused with status 3.
    // The second is accepted although the first never had its result reported.
    ask(kChallenge, kChallengeReply, Bytes().i32(0));
    ask(kChallenge, kChallengeReply, Bytes().i32(0));
    EXPECT_EQ(stored().arena.challengesLeft, 0);
    frames = ask(kChallenge, kChallengeReply, Bytes().i32(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("03 00 00 00")));
}

TEST_F(ArenaHandlers, ACountedFightsResultMovesBothScoresOnceAndSendsTheNewScoreFirst)
{
    ask(kSeek, kSeekReply);
    const int64_t rival = stored().arena.opponentId;
    // Read before the fight, because the result changes the rival's score as well as ann's.
    const int64_t rivalScore = server->roleOfPlayer(rival)->arena.score;
    ask(kChallenge, kChallengeReply, Bytes().i32(0));
    // No battle friend to add, won, and a record that the arena does not read.
    const Bytes won = Bytes().i32(0).i32(0).i16(0);
    auto frames = ask(kBattleOver, kBattleOverReply, won);
    // The new currencies and score go out before the reply, so a client that acts on the reply
    // already has them.
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kArena, kBattleOverReply}));
    EXPECT_EQ(toHex(body(frames).substr(0, 8)), toHex(Bytes().i32(0).i32(0))) << "status, then won";
    // 9550 + 973 = 10523 in hundredths, or 105.23 points.
    EXPECT_EQ(stored().arena.score, 9550 + 973);
    EXPECT_EQ(stored().profile.arenaHonour, 20);
    const auto defender = server->roleOfPlayer(rival);
    ASSERT_EQ(defender->arena.defences.size(), 1u);
    const localserver::DefenceRecord& record = defender->arena.defences.front();
    EXPECT_EQ(record.attackerId, stored().playerId);
    EXPECT_EQ(record.won, 0) << "the defence was lost";
    // The amount is stored without a sign; `won` tells which way it went. Here `won` is 0, so the
    // rival's score falls by 500.
    EXPECT_EQ(record.scoreChange, 500) << "as a magnitude";
    EXPECT_EQ(defender->arena.score, rivalScore - 500);

    // The result sent again after a re-login gets the same answer and counts nothing twice.
    frames = ask(kBattleOver, kBattleOverReply, won);
    // The challenge was settled by the first result, so with no new challenge the same body adds
    // neither score nor a second defence record.
    EXPECT_EQ(stored().arena.score, 9550 + 973);
    EXPECT_EQ(server->roleOfPlayer(rival)->arena.defences.size(), 1u);

    // A lost fight costs the loss score and brings half the honour.
    ask(kChallenge, kChallengeReply, Bytes().i32(0));
    // The second number is 1 for a lost fight. From 10523 the score falls by 500 to 10023, and
    // half of the 20 honour raises the total from 20 to 30. The new challenge before it is what
    // lets this result count.
    ask(kBattleOver, kBattleOverReply, Bytes().i32(0).i32(1));
    EXPECT_EQ(stored().arena.score, 9550 + 973 - 500);
    EXPECT_EQ(stored().profile.arenaHonour, 30);
    // The record is written from the defender's side, so ann's loss is the rival's win.
    EXPECT_EQ(server->roleOfPlayer(rival)->arena.defences.back().won, 1);
}

TEST_F(ArenaHandlers, RevengeNeedsALostDefenceAgainstThatPlayer)
{
    ask(kSeek, kSeekReply);
    const int64_t rival = stored().arena.opponentId;
    // Ann has no defence records yet, so there is nothing to avenge: status 5, and no attempt is
    // spent.
    auto frames = ask(kRevenge, kRevengeReply, Bytes().i64(rival).i32(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("05 00 00 00")));

    ASSERT_TRUE(server->changeRole(ann.account, [&](Role& role) {
        // Written straight into ann's own role, as if the rival had attacked her and won. Revenge
        // needs both values: `won` 0 for a lost defence and `revenged` 0 for one still open.
        role.arena.defences.push_back({.id = 9, .attackerId = rival, .revenged = 0, .scoreChange = 120, .won = 0});
    }));
    frames = ask(kRevengeOpponent, kRevengeOpponentReply, Bytes().i64(9).i64(rival));
    EXPECT_EQ(toHex(body(frames).substr(0, 16)), toHex(Bytes().i64(rival).i64(rival)));
    // The player id is right and the record id is wrong, so the lookup has to match the record and
    // not just the attacker.
    frames = ask(kRevengeOpponent, kRevengeOpponentReply, Bytes().i64(8).i64(rival));
    EXPECT_EQ(toHex(body(frames).substr(0, 8)), toHex(Bytes().i64(0))) << "an unknown record names no one";

    frames = ask(kRevenge, kRevengeReply, Bytes().i64(rival).i32(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("00 00 00 00")));
    // Revenge draws on the same attempts as a challenge: 2 - 1 = 1.
    EXPECT_EQ(stored().arena.challengesLeft, 1);

    // A won revenge marks its record avenged, and the same attacker can be avenged no more.
    ask(kBattleOver, kBattleOverReply, Bytes().i32(0).i32(0).i16(0));
    EXPECT_EQ(stored().arena.defences.front().revenged, 1);
    frames = ask(kRevenge, kRevengeReply, Bytes().i64(rival).i32(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("05 00 00 00")));
}

TEST_F(ArenaHandlers, TheRankingListsEveryoneByScoreWithThePlayersOwnRank)
{
    const auto frames = ask(kRanking, kRankingReply);
    const std::string list = body(frames);
    // Ann at 95.5 points stands behind the computer players at 520, 310 and 160.
    EXPECT_EQ(toHex(list.substr(0, 12)), toHex(Bytes().i64(4).i32(5)));
    // The first row starts at byte 12 with its rank. Eight more bytes follow before the name at
    // byte 24.
    EXPECT_EQ(toHex(list.substr(12, 4)), toHex(Bytes().i32(1)));
    EXPECT_EQ(list.substr(24, 6), std::string("\x04\x00"
                                              "Vale",
                                              6));
}

TEST_F(ArenaHandlers, TheActivityDataIsMadeOnceAndTheRiftStaysShutWithoutItsModuleRow)
{
    auto frames = ask(kActivityData, kActivities);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kActivities}));
    // The first number, 6, is the same as the count of groups found in the stored role below.
    EXPECT_EQ(toHex(bodyOf(frames, kActivities).substr(0, 8)), toHex(Bytes().i32(6).i32(17)));
    EXPECT_EQ(stored().activities.groups.size(), 6u);

    frames = ask(kRift, kRiftReply, Bytes().i16(0));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("01 00 00 00")));
    frames = ask(kRift, kRiftReply, Bytes().i16(2));
    EXPECT_EQ(toHex(body(frames).substr(0, 4)), toHex(hex("02 00 00 00")));
}

}
}
