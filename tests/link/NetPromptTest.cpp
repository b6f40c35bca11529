/*
 * Checks the network prompt on a real scene: a single instance, its hold on touches, its retry
 * button and its end with the scene. Touches go straight into the dispatcher, and a popup node
 * underneath counts those that get past the prompt. No test here connects, so a send is enough to
 * raise a prompt.
 */
#include "LinkFixture.h"

#include "engine/input/Touch.h"

using namespace linktest;

namespace {

class Retries : public engine::Object {
public:
    void retry(engine::Node* sender)
    {
        ++calls;
        lastSender = sender;
        // Runs while the button is still delivering its tap, which lets a test change the prompt
        // from inside that call.
        if (then)
            then();
    }
    int calls = 0;
    engine::Node* lastSender = nullptr;
    std::function<void()> then;
};

/// A popup below the prompt, at the priority that popups use.
class Below : public engine::Node {
public:
    bool onTouchBegan(engine::Touch&) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

class NetPrompt : public LinkTest {
protected:
    NetPrompt()
    {
        below = engine::make<Below>();
        runningScene()->addChild(below, 100);
        // Registered before any prompt exists, so the prompt has to win by its priority and not by
        // being first.
        below->registerTouch(-128, true);
    }

    static size_t promptsOnScene()
    {
        size_t prompts = 0;
        for (const auto& child : runningScene()->children())
            prompts += dynamic_cast<ZNetPrompt*>(child.get()) != nullptr;
        return prompts;
    }

    const engine::Ref<Retries> first = engine::makeRef<Retries>();
    const engine::Ref<Retries> second = engine::makeRef<Retries>();
    Below* below = nullptr;
};

TEST_F(NetPrompt, ShowingTwiceMakesOneCentredPromptThatKeepsTheFirstRetry)
{
    auto* prompt = ZNetPrompt::showNetPrompt({first.get(), &Retries::retry});
    EXPECT_EQ(ZNetPrompt::showNetPrompt({second.get(), &Retries::retry}), prompt);
    step();
    EXPECT_EQ(promptsOnScene(), 1u);
    EXPECT_EQ(prompt->zOrder(), ZNetPrompt::kSceneZ);
    // Half of the 640 by 960 design resolution.
    EXPECT_EQ(prompt->position(), engine::Point(320, 480));
    tap(*prompt->retryButton());
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(first->lastSender, prompt->retryButton());
    EXPECT_EQ(second->calls, 0);
}

TEST_F(NetPrompt, SwallowsEveryTouchOutsideItsButton)
{
    auto* prompt = ZNetPrompt::showNetPrompt({first.get(), &Retries::retry});
    auto& touches = engine::Director::instance().touchDispatcher();
    // Two opposite corners and the centre. The centre lies on the prompt but off its button, so
    // the retry must stay silent there too.
    for (const auto at : {engine::Point(5, 5), engine::Point(320, 480), engine::Point(635, 955)}) {
        touches.began(2, at);
        touches.ended(2, at);
    }
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(first->calls, 0);
    // A press that slides off the button does nothing either.
    const auto button = prompt->retryButton()->convertToWorldSpace(prompt->retryButton()->contentSize().center());
    touches.began(3, button);
    touches.ended(3, {5, 5});
    EXPECT_EQ(first->calls, 0);

    ZNetPrompt::removeNetPrompt();
    step();
    touches.began(4, {5, 5});
    // The same corner now reaches the popup, which shows that the zero above was the prompt's
    // doing.
    EXPECT_EQ(below->touches, 1);
}

// The retry takes the prompt down and a failure at once puts a new one up, inside the button's own callback.
TEST_F(NetPrompt, RemovedAndShownAgainInsideItsOwnButtonCallback)
{
    first->then = [this] {
        // Removes the prompt whose button is calling, so the button has to survive until its
        // callback returns.
        ZNetPrompt::removeNetPrompt();
        EXPECT_FALSE(ZNetPrompt::isShown());
        ZNetPrompt::showNetPrompt({second.get(), &Retries::retry});
    };
    auto* prompt = ZNetPrompt::showNetPrompt({first.get(), &Retries::retry});
    tap(*prompt->retryButton());
    ASSERT_TRUE(ZNetPrompt::isShown());
    step();
    EXPECT_EQ(promptsOnScene(), 1u);
    // Fetched afresh, because `prompt` points to the one removed in the callback.
    tap(*ZNetPrompt::current()->retryButton());
    EXPECT_EQ(second->calls, 1);
}

TEST_F(NetPrompt, ReplacingTheSceneEndsTheOfflineState)
{
    ZNetPrompt::showNetPrompt({first.get(), &Retries::retry});
    engine::Director::instance().replaceScene(engine::Scene::create());
    // The new scene takes over on the next frame. The fixture still holds a reference to the old
    // one, so the offline state must end without that scene being destroyed.
    step();
    EXPECT_FALSE(ZNetPrompt::isShown());
    net().sendMsg(ZNetMsg{6, 33}.request());
    EXPECT_TRUE(ZNetPrompt::isShown());
}

}
