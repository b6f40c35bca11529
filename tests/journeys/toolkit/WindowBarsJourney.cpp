// The game launched in a window narrower than its design, 540 x 960: the design fits the width, and border bars fill
// the strips above and below on every screen from the login to the home view.
#include "tests/journeys/login/SignInJourney.h"

#include "engine/render/Sprite.h"
#include "localserver/state/NewRole.h"
#include "login/screens/ZLoginUI.h"
#include "login/start/ZLogoScene.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace loginjourney {
namespace {

constexpr int kBarTag = 94;

struct Span {
    float bottom = 0;
    float top = 0;
};

/// How far a node reaches up and down on screen, rotation included.
Span verticalSpan(const engine::Node& node)
{
    const engine::Size size = node.contentSize();
    Span span{1e9f, -1e9f};
    for (const engine::Point corner : {engine::Point(0, 0), engine::Point(size.width, 0), engine::Point(0, size.height),
                                       engine::Point(size.width, size.height)}) {
        const float y = node.convertToWorldSpace(corner).y;
        span.bottom = std::min(span.bottom, y);
        span.top = std::max(span.top, y);
    }
    return span;
}

class NarrowWindow : public SignInJourney {
protected:
    NarrowWindow()
    {
        window = {540, 960};
        shotArea = "toolkit";
    }

    /// The layer's border bars: one filling the strip above the design, one the strip below.
    static void expectBars(const engine::Node& layer)
    {
        std::vector<const engine::Node*> bars;
        for (const auto& child : layer.children())
            if (child->tag() == kBarTag && dynamic_cast<const engine::Sprite*>(child.get()))
                bars.push_back(child.get());
        ASSERT_EQ(bars.size(), 2U) << "a screen without its two border bars";
        const engine::Size screen = engine::Director::instance().winSize();
        // The 640 x 960 design fits the width and stands in the middle of the taller screen.
        const float strip = (screen.height - 960) / 2;
        ASSERT_GT(strip, 80);
        std::vector<Span> spans;
        for (const auto* bar : bars) {
            EXPECT_TRUE(support::isShown(*bar));
            spans.push_back(verticalSpan(*bar));
        }
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.bottom < b.bottom; });
        // Each bar meets the design's edge and reaches past the screen's.
        EXPECT_LE(spans[0].bottom, 0) << "the lower bar does not reach the bottom edge";
        EXPECT_NEAR(spans[0].top, strip, 1) << "the lower bar does not meet the design";
        EXPECT_NEAR(spans[1].bottom, strip + 960, 1) << "the upper bar does not meet the design";
        EXPECT_GE(spans[1].top, screen.height) << "the upper bar does not reach the top edge";
    }
};

TEST_F(NarrowWindow, BorderBarsFillTheStripsFromTheLoginToTheHomeView)
{
    auto& player = launch();
    EXPECT_NEAR(engine::Director::instance().winSize().width, 640, 0.5);
    EXPECT_NEAR(engine::Director::instance().winSize().height, 640.0f * 960 / 540, 1);
    player.wait(1);
    ASSERT_NE(onScreen<ZLogoScene>(), nullptr);
    player.shoot("narrow-logo");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginUI>() != nullptr; })) << "the login screen never came";
    player.wait(1.5);
    closeNoticeBoard();
    expectBars(*onScreen<ZLoginUI>());
    player.shoot("narrow-login");

    openAccountDialog();
    signUp("wren7", "heron1234");
    const auto account = game.signIn("wren7", "heron1234");
    ASSERT_TRUE(account.has_value());
    game.createRole(*account, "Wren", 101);
    ASSERT_TRUE(game.changeRole(*account,
                                [](localserver::Role& role) { role.profile.guideStep = localserver::kGuideFinished; }));
    player.tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    player.wait(1);
    expectBars(*ZMainScene::getMainScene());
    player.shoot("narrow-home");
}

}
}
