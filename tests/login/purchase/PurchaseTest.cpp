/*
 * Follows a purchase from the product list through the game server's order to the channel's
 * payment and the final result. Requests travel over a real loopback connection and are read back
 * as bytes, whereas replies are built by the tests and handed straight to the reply handlers.
 * Closing the overlay, the result callback and dialogs all write to one event list, so a test
 * checks their order as well as their presence. The last test swaps in a recording app client and
 * a route on the fixture's HTTP server to cover the order signed by the login server.
 */
#include "ZData/net/ZLinkScreens.h"
#include "login/ZLoginScreens.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "platform/AppClient.h"
#include "tests/login/LoginFixture.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using logintest::LoginTest;
using Product = ZPurchaseManager::SPMProductInfo;

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values)
        out += static_cast<char>(value);
    return out;
}

/// A game server that only listens: it takes one client and collects what it sends.
class ListeningServer {
public:
    // Binds to port 0, so the system picks a free port, and getsockname then tells which. A fixed
    // port could clash with another process.
    ListeningServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ListeningServer()
    {
        if (client_ >= 0)
            ::close(client_);
        ::close(listener_);
    }
    ListeningServer(const ListeningServer&) = delete;
    ListeningServer& operator=(const ListeningServer&) = delete;

    int port() const { return port_; }
    bool accept()
    {
        // Waits at most five seconds, so a connection that does not come fails the test instead of
        // blocking it. The client can connect before this call, as the listening socket queues it.
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 5000) != 1)
            return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }
    /// Whatever has arrived, without waiting.
    std::string take()
    {
        std::string received;
        for (;;) {
            // A zero timeout makes this a mere question whether data is there. Before a client is
            // accepted client_ is -1, which poll ignores, and the result is empty.
            pollfd wait{client_, POLLIN, 0};
            if (::poll(&wait, 1, 0) != 1)
                return received;
            char chunk[4096];
            const ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
            // A closed connection stays readable with 0 bytes, so without this exit the loop would
            // spin.
            if (n <= 0)
                return received;
            received.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

class PurchaseTest : public LoginTest {
protected:
    PurchaseTest()
    {
        // Opening the overlay is counted apart and closing it is an event, so the event lists hold
        // what ends a purchase step.
        ZLinkScreens::setHooks({[this] { ++openWaits; }, [this] { events.push_back("closeWait"); }, [] {},
                                [] { return static_cast<engine::Scene*>(nullptr); }});
        ZLoginScreens::setHooks(
            {[this](const std::string& text, engine::Color) { events.push_back("dialog " + text); }, {}, {}});
        device->channel = "GooglePlay";
    }
    ~PurchaseTest() override
    {
        // The hooks capture this and would outlive the fixture.
        ZLinkScreens::setHooks({});
        ZLoginScreens::setHooks({});
    }

    ZPurchaseManager& purchases() { return *ZPurchaseManager::instance(); }

    ZPurchaseManager::ResultCallback recorder()
    {
        // The tests expect 0 for an accepted receipt and 1 for a failed purchase.
        return {owner.get(), [this](const int32_t* result) { events.push_back("result " + std::to_string(*result)); }};
    }

    /// A reply body as the handler gets it.
    static ZByteBuffer body(const std::string& raw) { return ZByteBuffer(raw); }

    static std::string productList(int16_t status, std::initializer_list<Product> products)
    {
        // Field order has to match what requestProductInfoMsgFunc reads: status, count, then for
        // each product its id, productText, name and price.
        ZByteBuffer reply;
        reply.writeShort(status);
        reply.writeShort(static_cast<int16_t>(products.size()));
        for (const auto& product : products) {
            reply.writeInt(product.id);
            reply.writeString(product.productText);
            reply.writeString(product.name);
            reply.writeString(product.price);
        }
        return reply.toData();
    }

    bool connect()
    {
        ZNetManager::Settings fast;
        fast.quietWait = std::chrono::milliseconds(20);
        ZNetManager::instance()->setSettings(fast);
        return ZNetManager::instance()->connect("127.0.0.1", game.port()) == 1 && game.accept() &&
               pumpUntil([] { return ZNetManager::instance()->isLinkUp(); });
    }

    /// Waits for `count` bytes at the game server.
    std::string sent(size_t count)
    {
        std::string received;
        // A message may arrive in pieces, so they are gathered until enough is there. The outcome
        // of the wait is ignored: on a timeout the shorter text fails the caller's comparison.
        pumpUntil([&] {
            received += game.take();
            return received.size() >= count;
        });
        return received;
    }

    engine::Ref<engine::Object> owner = engine::makeRef<engine::Object>();
    ListeningServer game;
    int openWaits = 0;
    std::vector<std::string> events;
};

// Integers go low byte first and text is preceded by a two-byte length, so "uc" is 2, 0, 'u', 'c'.
// The order carries id, productText and name but not the price, and ends in "ios", which is not
// among the arguments.
TEST_F(PurchaseTest, RequestsAreWrittenAsTheServerReadsThem)
{
    EXPECT_EQ(ZPurchaseManager::productListRequest("000000", "uc")->toData(),
              bytes({12, 0, 1, 0, 6, 0, '0', '0', '0', '0', '0', '0', 2, 0, 'u', 'c'}));
    EXPECT_EQ(ZPurchaseManager::orderRequest({7, "pt", "Gems", "6"}, "0", "uc", "D")->toData(),
              bytes({12,  0, 3, 0,   7, 0, 0,   0,   2, 0, 'p', 't', 4, 0,   'G', 'e', 'm',
                     's', 1, 0, '0', 2, 0, 'u', 'c', 1, 0, 'D', 3,   0, 'i', 'o', 's'}));
    EXPECT_EQ(ZPurchaseManager::receiptRequest(7, "o9", "c1")->toData(),
              bytes({12, 0, 5, 0, 7, 0, 0, 0, 2, 0, 'o', '9', 0, 0, 2, 0, 'c', '1'}));
}

TEST_F(PurchaseTest, TheFirstPurchaseAsksForTheListThenOrders)
{
    ASSERT_TRUE(connect());
    purchases().buyProuduct(7, recorder());
    EXPECT_EQ(openWaits, 1);
    const std::string list = ZPurchaseManager::productListRequest("000000", "GooglePlay")->toData();
    // Four bytes precede the body on the wire. The list request is 24 bytes long, so 28 are
    // awaited and the first four cut off.
    EXPECT_EQ(sent(list.size() + 4).substr(4), list);

    auto reply = body(productList(0, {{7, "pt", "Gems", "6"}, {8, "p8", "More", "30"}}));
    purchases().requestProductInfoMsgFunc(&reply);
    const std::string order =
        ZPurchaseManager::orderRequest({7, "pt", "Gems", "6"}, "000000", "GooglePlay", device->uid)->toData();
    EXPECT_EQ(sent(order.size() + 4).substr(4), order);
    EXPECT_TRUE(events.empty()) << "the overlay stays open until the order arrives";

    // A later purchase orders at once.
    purchases().buyProuduct(8, recorder());
    // Product 8 is known from the earlier list; a second list request would arrive first and break
    // the comparison.
    const std::string second =
        ZPurchaseManager::orderRequest({8, "p8", "More", "30"}, "000000", "GooglePlay", device->uid)->toData();
    EXPECT_EQ(sent(second.size() + 4).substr(4), second);
}

TEST_F(PurchaseTest, AListWithoutTheProductClosesTheOverlayBeforeTheDialog)
{
    purchases().pendingProductId = 7;
    purchases().buyProuduct(7, recorder());
    // Drops whatever starting the purchase recorded, so that the list below comes from the reply
    // alone.
    events.clear();
    auto reply = body(productList(0, {{8, "p8", "More", "30"}}));
    purchases().requestProductInfoMsgFunc(&reply);
    EXPECT_EQ(events, (std::vector<std::string>{"closeWait", "result 1", "dialog " + text("shangpinbucunzai")}));
    EXPECT_EQ(purchases().pendingProductId, 0);
}

TEST_F(PurchaseTest, RefusalsAndOrders)
{
    purchases().products[7] = {7, "pt", "Gems", "6"};
    purchases().pendingProductId = 7;
    // A refused list only closes the overlay; the purchase stays pending.
    auto refused = body(productList(3, {}));
    purchases().requestProductInfoMsgFunc(&refused);
    EXPECT_EQ(events, (std::vector<std::string>{"closeWait"}));
    EXPECT_EQ(purchases().pendingProductId, 7);

    purchases().buyProuduct(7, recorder());
    events.clear();
    ZByteBuffer refusal;
    refusal.writeInt(1);
    refusal.writeString("Sold out");
    purchases().requestBuildChargeOrderMsgFunc(&refusal);
    EXPECT_EQ(events, (std::vector<std::string>{"closeWait", "result 1", "dialog Sold out"}));

    // An order of the pending product starts the channel's payment: the store's, which the base object skips.
    purchases().buyProuduct(7, recorder());
    events.clear();
    // An accepted order is 0, the product id, the order number and a further text, where the
    // refusal above is 1 and its message.
    ZByteBuffer order;
    order.writeInt(0);
    order.writeInt(7);
    order.writeString("ORDER-77");
    order.writeString("unused");
    purchases().requestBuildChargeOrderMsgFunc(&order);
    EXPECT_EQ(purchases().orderId, "ORDER-77");
    // No result yet: the callback given to buyProuduct waits for the receipt's answer below.
    EXPECT_EQ(events, (std::vector<std::string>{"closeWait"}));

    // A receipt's answer.
    events.clear();
    ZByteBuffer receipt;
    receipt.writeInt(0);
    purchases().requestChargeOkReceiptMsgFunc(&receipt);
    EXPECT_EQ(events, (std::vector<std::string>{"closeWait", "result 0"}));

    // Product 0 and a failure without text: the callback alone.
    events.clear();
    // The empty callback replaces the recorder, so no result can show up here.
    purchases().buyProuduct(0, {});
    purchases().buyFail("");
    EXPECT_EQ(events, (std::vector<std::string>{"dialog " + text("shangpinbucunzai")}));
}

/// Records the now-pay order as the Java client gets it.
class OrderClient : public platform::AppClient {
public:
    std::vector<std::pair<std::string, std::string>> keys;
    std::string posted;
    void setPreSign(const std::string& key, const std::string& value) override { keys.emplace_back(key, value); }
    std::string getPreMsg() override { return "order-text"; }
    void postNowSdk(const std::string& signedText) override { posted = signedText; }
};

TEST_F(PurchaseTest, TheNowPayOrderIsSignedByTheLoginServer)
{
    auto client = std::make_unique<OrderClient>();
    // The platform takes ownership in the next line, so the pointer for the checks is taken first.
    auto* order = client.get();
    platform::setAppClient(std::move(client));
    device->channel = "XianZai";
    // Echoes the request body and its content type, so that the posted text proves both what was
    // sent and how it was labelled.
    server.route("/ZLoginServer1/xianzai/Sign.jsp", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("signed(" + request.body + ")" + request.get_header_value("Content-Type"), "text/plain");
    });
    ZAccountManager::instance()->recentServers = {{4, "S", "h", 1, 2}};
    purchases().products[7] = {7, "pt", "Gems", "6"};
    purchases().pendingProductId = 7;
    purchases().orderId = "ORDER-77";
    ZQuDaoSdkManager::instance()->startCharge();
    // The signature comes over HTTP, so the answer has to be in before the order is inspected.
    ASSERT_TRUE(settle());
    ASSERT_EQ(order->keys.size(), 13u);
    EXPECT_EQ(order->keys[2], (std::pair<std::string, std::string>{"mhtOrderNo", "ORDER-77"}));
    // The price "6" is sent in hundredths: 6 * 100 = 600.
    EXPECT_EQ(order->keys[6], (std::pair<std::string, std::string>{"mhtOrderAmt", "600"}));
    EXPECT_EQ(order->keys[9].second, server.base() + "ZLoginServer1/xianzai/getReceiptData.jsp");
    // The id of the first recent server, set to 4 above.
    EXPECT_EQ(order->keys[10], (std::pair<std::string, std::string>{"mhtReserved", "4"}));
    EXPECT_EQ(order->posted,
              "signed(order-text)application/x-www-form-urlencoded; charset=utf-8;Connection:Keep-Alive;");
    EXPECT_EQ(wholeLog().find("order-text"), std::string::npos);
}

}
