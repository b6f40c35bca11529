/*
 * Buys products over two channels: orders and receipts go over the game connection, payment
 * notices over HTTP to a sign-in server that works on the same game server. An order comes first,
 * because its id is what a notice pays for. A notice counts only with the sign-in server's own
 * signature; it then credits the role and pushes the new totals to the open game connection. The
 * receipt status shows the result, 2 while unpaid and 0 once credited.
 */
#include "localserver/login/LoginServer.h"
#include "tests/localserver/support/ServerFixture.h"

#include <httplib.h>

namespace {

using namespace testing_server;
using localserver::MessageId;

constexpr MessageId kProductList{12, 1};
constexpr MessageId kOrder{12, 3};
constexpr MessageId kReceipt{12, 5};
constexpr MessageId kProfile{3, 2};
constexpr MessageId kShopState{11, 2};

class Purchase : public ServerTest {
protected:
    // The sign-in server takes a reference to the game server here, before the body runs, so the
    // base class must make its server in its constructor and not in SetUp.
    Purchase() : signIn(*server, {}), http("127.0.0.1", signIn.port())
    {
        player = newPlayer("buyer");
        client = connect();
        login(*client, player);
    }

    // Places an order and returns its id, the last field of the reply after a 32-bit status and
    // the echoed product id. The checks do not stop the test, so a refused order shows up as
    // failed expectations first.
    std::string orderOf(int32_t productId)
    {
        ZByteBuffer body;
        body.writeInt(productId);
        body.writeString("text");
        body.writeString("name");
        body.writeString("000000");
        body.writeString("XianZai");
        body.writeString("device");
        body.writeString("ios");
        client->send(kOrder, body.bytes());
        ZByteBuffer reply(bodyOf(client->receiveUntil(kOrder.reply()), kOrder.reply()));
        EXPECT_EQ(reply.readInt(), 0);
        EXPECT_EQ(reply.readInt(), productId);
        return reply.readString();
    }

    // Asks how an order stands and returns the status alone: 2 for not paid, 0 for credited.
    int32_t receiptStatus(const std::string& orderId)
    {
        ZByteBuffer body;
        body.writeInt(101);
        body.writeString(orderId);
        body.writeString("");
        body.writeString("channel-order");
        client->send(kReceipt, body.bytes());
        ZByteBuffer reply(bodyOf(client->receiveUntil(kReceipt.reply()), kReceipt.reply()));
        return reply.readInt();
    }

    /// The now-pay notice of an order, signed by the sign-in server as the client's signing request gets it.
    std::string notice(const std::string& order)
    {
        // The answer's body is the signed form of the order text. It is posted on unchanged, since
        // altering a field would no longer match the signature.
        const auto signedOrder =
            http.Post("/ZLoginServer1/xianzai/Sign.jsp", order, "application/x-www-form-urlencoded");
        return http
            .Post("/ZLoginServer1/xianzai/getReceiptData.jsp", signedOrder->body, "application/x-www-form-urlencoded")
            ->body;
    }

    int64_t diamonds() { return server->role(player.account)->profile.diamonds; }

    // Must stay declared before http: members are built in this order, and http needs the port
    // that signIn has opened.
    localserver::LoginServer signIn;
    httplib::Client http;
    Player player;
    std::unique_ptr<Client> client;
};

TEST_F(Purchase, ListsEveryProductWithAShortStatus)
{
    client->send(kProductList, "");
    ZByteBuffer reply(bodyOf(client->receiveUntil(kProductList.reply()), kProductList.reply()));
    // Status and count are 16 bits here, while the replies to orders and receipts start with a
    // 32-bit status.
    EXPECT_EQ(reply.readShort(), 0);
    const int16_t count = reply.readShort();
    ASSERT_EQ(count, 7);
    EXPECT_EQ(reply.readInt(), 101);
    EXPECT_EQ(reply.readString(), "orv.gems.60");
    EXPECT_EQ(reply.readString(), "60 diamonds");
    EXPECT_EQ(reply.readString(), "6");
}

TEST_F(Purchase, ANoticeCreditsItsOrderOnceAndPushesTheTotals)
{
    const int64_t before = diamonds();
    const std::string order = orderOf(101);
    EXPECT_EQ(receiptStatus(order), 2) << "nothing is paid yet";

    // Product 101 costs "6" in the list and the notice says 600, so the amount is in hundredths.
    EXPECT_EQ(notice("mhtOrderNo=" + order + "&mhtOrderAmt=600"), "success=Y");
    // Read straight after the HTTP answer: the credit is stored before the notice is answered.
    EXPECT_EQ(diamonds(), before + 60);
    const auto pushed = client->receiveUntil(kShopState);
    const auto ids = idsOf(pushed);
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[ids.size() - 2], kProfile);

    // A repeated notice is answered with success again but adds nothing, so a sender that repeats
    // itself can stop.
    EXPECT_EQ(notice("mhtOrderNo=" + order + "&mhtOrderAmt=600"), "success=Y");
    EXPECT_EQ(diamonds(), before + 60) << "credited once";
    EXPECT_EQ(receiptStatus(order), 0);
}

TEST_F(Purchase, RefusesNoticesThatTheServerDidNotSign)
{
    const int64_t before = diamonds();
    const std::string order = orderOf(102);
    // Posted without the signing step, with a made-up signature, for an order that does exist.
    const auto forged = http.Post("/ZLoginServer1/xianzai/getReceiptData.jsp",
                                  "mhtOrderNo=" + order + "&mhtSignature=00", "application/x-www-form-urlencoded");
    EXPECT_EQ(forged->body, "success=N&reason=signature");
    // This one is properly signed but names no order, which gives a different reason and shows
    // that the two checks are separate.
    EXPECT_EQ(notice("mhtOrderNo=unknown"), "success=N&reason=order");
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(receiptStatus(order), 2);
}

}
