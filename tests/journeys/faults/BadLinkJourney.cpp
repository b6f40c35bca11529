// The requests that a player waits for, on a bad link: refused, never answered, and cut before the reply. Each time
// the player gets the server's words or the network prompt, the waiting overlay goes, a retry carries on, and then
// the client and the server agree on the player's state.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <functional>
#include <string>

namespace faults {
namespace {

using Kind = ZPublicBuyPrompt::EZPBPType;

enum class Fault { Refused, Silent, Cut };

class BadLink;

struct Request {
    localserver::MessageId id;
    /// Opens what sends the request and sends it, as the player does.
    std::function<void(BadLink&)> send;
};

template <class T>
T* onScene()
{
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (auto* each = dynamic_cast<T*>(child.get()))
            return each;
    return nullptr;
}

std::string textOf(const engine::Node& node)
{
    std::string text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        text += label->string();
    for (const auto& child : node.children())
        text += textOf(*child);
    return text;
}

ZPlayer& state()
{
    return *ZPlayerManager::instance()->player;
}

/// Signing in again gets a fresh ticket, as from the login server.
class FreshTickets : public hub::TicketAccount {
public:
    localserver::Server* game = nullptr;
    int64_t accountId = 0;
    void loginAgain(ZLoginRoute /*route*/, LoginDone done) override
    {
        const localserver::Ticket ticket = game->issueTicket(accountId);
        login.tokens = {ticket.token1, ticket.token2, ticket.token3};
        done(nullptr);
    }
};

class BadLink : public hub::SignedIn, public ::testing::WithParamInterface<std::tuple<int, Fault>> {
protected:
    BadLink() : SignedIn("faults") {}

    static const Request& request() { return requests()[std::get<0>(GetParam())]; }
    static const std::vector<Request>& requests()
    {
        static const std::vector<Request> all{
            {{11, 3}, [](BadLink& journey) { journey.buy(Kind::Gold); }},
            {{11, 3}, [](BadLink& journey) { journey.buy(Kind::Stamina); }},
            {{11, 3}, [](BadLink& journey) { journey.buy(Kind::Energy); }},
        };
        return all;
    }

    void buy(Kind kind)
    {
        ZPublicBuyPrompt::show(kind, {});
        player.wait(0.1);
        tapButton("promptOk");
    }

    bool agrees()
    {
        const auto stored = *server.role(accountId);
        return state().diamonds == stored.profile.diamonds && state().gold == stored.profile.gold &&
               state().energy == stored.profile.energy && state().stamina == stored.profile.stamina;
    }

    FreshTickets fresh;
};

TEST_P(BadLink, ThePlayerIsToldTheOverlayEndsARetryCarriesOnAndBothSidesAgree)
{
    const Fault fault = std::get<1>(GetParam());
    signIn([](localserver::Role& role) {
        role.profile.vipLevel = 0;
        role.profile.diamonds = 500;
        role.profile.gold = 0;
        role.profile.stamina = 10;
        role.shops.purchases = {};
    });
    fresh.login = account.login;
    fresh.server = account.server;
    fresh.game = &server;
    fresh.accountId = accountId;
    ZNetManager::instance()->setAccount(&fresh);
    auto settings = ZNetManager::instance()->settings();
    settings.timeOut = std::chrono::milliseconds(3000);
    ZNetManager::instance()->setSettings(settings);
    const int before = server.requests(request().id);

    switch (fault) {
    case Fault::Refused: server.refuse(request().id, 9, "The market is closed for the night.", 1); break;
    case Fault::Silent:
    case Fault::Cut: server.hold(request().id); break;
    }
    request().send(*this);
    ASSERT_TRUE(server.waitForRequests(request().id, before + 1));

    if (fault == Fault::Refused) {
        ASSERT_TRUE(stepUntil([] { return onScene<ZPromptUI>() != nullptr; })) << "no word of the refusal";
        EXPECT_EQ(textOf(*onScene<ZPromptUI>()->richText()), "The market is closed for the night.");
        EXPECT_EQ(ZWaitUI::existing(), nullptr);
        player.shoot("bad-link-refused");
        tapButton("promptOk");
        player.app().step(2);
        // The dialog stays: its OK tries again, and this time the server takes it.
        tapButton("promptOk");
        ASSERT_TRUE(stepUntil([] { return onScene<ZPublicBuyPrompt>() == nullptr && !ZWaitUI::existing(); }));
    } else {
        if (fault == Fault::Cut) {
            player.app().step(2);
            ASSERT_TRUE(server.cut(accountId));
        }
        ASSERT_TRUE(stepUntil([] { return ZNetPrompt::isShown(); }, std::chrono::seconds(20))) << "no network prompt";
        EXPECT_EQ(ZWaitUI::existing(), nullptr) << "the overlay outlived the prompt";
        player.shoot(fault == Fault::Cut ? "bad-link-cut" : "bad-link-silent");
        // The held reply is lost with its connection; the server has done the request all the same.
        server.cut(accountId);
        server.release();
        server.allow(request().id);
        player.tap(*ZNetPrompt::current()->retryButton());
        ASSERT_TRUE(stepUntil([this] { return !ZNetPrompt::isShown() && server.connected(accountId); }))
            << "the retry did not sign in again";
        ASSERT_TRUE(stepUntil([] { return !ZWaitUI::existing(); }));
    }
    ASSERT_TRUE(stepUntil([this] { return agrees(); })) << "client and server disagree after the fault";

    // Play goes on: the same request now goes through, and both sides still agree.
    const int64_t diamonds = state().diamonds;
    request().send(*this);
    ASSERT_TRUE(stepUntil([diamonds] { return state().diamonds < diamonds && !ZWaitUI::existing(); }))
        << "the request after the retry did not go through";
    ASSERT_TRUE(stepUntil([this] { return agrees(); }));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, Fault>>& info)
{
    static const char* const faultNames[] = {"Refused", "NeverAnswered", "CutBeforeTheReply"};
    static const char* const names[] = {"BuyingGold", "BuyingStamina", "BuyingEnergy"};
    return std::string(names[std::get<0>(info.param)]) + faultNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Requests, BadLink,
                         ::testing::Combine(::testing::Range(0, 3),
                                            ::testing::Values(Fault::Refused, Fault::Silent, Fault::Cut)),
                         caseName);

}
}
