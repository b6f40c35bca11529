// Every push of a login, from a role with something in every list, is read by the client to its last byte: the two
// sides agree on every field of every layout. A round trip alone would not show it, a byte left over or missing does.
#include "tests/journeys/data/DataJourney.h"

#include <map>

namespace datajourney {
namespace {

/// Applies each push as the player manager does, to the body followed by bytes of its own, and notes how many bytes
/// short of those the client stopped: fewer read than sent leaves more, more read than sent eats into them (a read
/// past the end of the bare body would only have given zeros).
class ReadToTheEnd : public engine::Object {
public:
    static constexpr int kTail = 64;

    void listen()
    {
        for (const auto& push : ZPlayerManager::pushes())
            ZNetManager::instance()->addNetMsgFunc(
                push.id(), Receiver(this, [this, push](ZByteBuffer* buf) { apply(push, *buf); }));
    }

    /// Bytes left unread (negative: read beyond the body), per push as it came.
    std::map<std::string, std::vector<int>> leftOver;

private:
    void apply(const ZPlayerManager::SPush& push, const ZByteBuffer& buf)
    {
        ZByteBuffer body(std::string(buf.bytes().substr(buf.readPos)) + std::string(kTail, '\x7f'));
        (ZPlayerManager::instance()->player.get()->*push.apply)(&body);
        leftOver[push.handler].push_back(body.remaining() - kTail);
    }

private:
    using Receiver = ZNetManager::Receiver;
};

class PushesJourney : public DataJourney {
protected:
    LocalServer::Account bob = server.newAccount("Bob", 105);
    LocalServer::Account ann =
        server.newAccount("Ann", kAurel, [this](Role& role) { fillEveryList(role, bob.playerId); });
    LocalAccount account{server, ann};
    engine::Ref<ReadToTheEnd> reader = engine::makeRef<ReadToTheEnd>();
};

TEST_F(PushesJourney, EveryPushOfALoginIsReadToItsLastByte)
{
    reader->listen();
    signIn(account);
    // The single mail and the stage update are not part of a login; the server sends them when something changes.
    for (const localserver::MessageId id : {localserver::MessageId{9, 2}, localserver::MessageId{7, 11}})
        ASSERT_TRUE(server->push(ann.id, id)) << id.text();
    catchUpWith(ann);

    for (const auto& push : ZPlayerManager::pushes()) {
        const auto heard = reader->leftOver.find(push.handler);
        ASSERT_NE(heard, reader->leftOver.end()) << push.module << "." << push.command << " never came";
        for (const int bytes : heard->second)
            EXPECT_EQ(bytes, 0) << push.module << "." << push.command
                                << (bytes > 0 ? " left bytes" : " read past its end");
    }
    // The values behind those bytes landed where they belong.
    const auto& me = state();
    EXPECT_EQ(me.friends.begin()->second->name, "Bob");
    EXPECT_EQ(me.arenaEnemy.playerId, bob.playerId);
    EXPECT_EQ(me.mysteriousShop.begin()->second.itemCode, 1101);
    EXPECT_EQ(me.loginRewards.size(), 1u) << "the received login reward is only its state";
    EXPECT_EQ(me.welfare->openBlocks.size(), 8u);
    EXPECT_EQ(me.activity->groups.size(), 1u);
    EXPECT_EQ(me.explore->friendVisits.begin()->second->friendName, "Friend");
    EXPECT_EQ(me.getHeroByHeroCode(102)->equips.size(), 2u);
}

}
}
