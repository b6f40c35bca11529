/*
 * Checks background loading through the animation cache: loads are requested with a callback
 * target, then frames are stepped until the answers arrive. No result is delivered before a frame
 * runs, so the tests request first and then poll with stepUntil. They lean on delivery in the
 * order of the requests, which fixes the content of the result list and lets a later load prove
 * that an earlier one was dealt with.
 */
#include "AnimationFixture.h"

#include <chrono>
#include <thread>

using namespace engine;
using enginetest::AnimationTest;
using enginetest::kHeroJson;

namespace {

/// Notes the results of loads it asked for.
class Requester : public Node {
public:
    std::vector<bool> results;
    void loaded(bool ok) { results.push_back(ok); }
};

class AnimationAsync : public AnimationTest {
protected:
    /// Steps frames until `done` holds; the worker thread takes its own time.
    template <class Done>
    bool stepUntil(Done done)
    {
        // The limit is real time, while step() advances the game's frames, so a load that never
        // arrives ends in false after ten seconds instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        return true;
    }
};

TEST_F(AnimationAsync, ALoadDeliversOnTheMainThreadInAFrame)
{
    writeFile("ea/hero1.ExportJson", kHeroJson);
    writeFile("ea/bad.ExportJson", "{ \"bones\": ");
    auto requester = makeRef<Requester>();
    AnimationCache::instance().loadAsync("ea/hero1.ExportJson", {requester.get(), &Requester::loaded});
    AnimationCache::instance().loadAsync("ea/absent.ExportJson", {requester.get(), &Requester::loaded});
    AnimationCache::instance().loadAsync("ea/bad.ExportJson", {requester.get(), &Requester::loaded});
    // Holds even when the worker has already finished, because results are handed over while a
    // frame is stepped.
    EXPECT_FALSE(AnimationCache::instance().isLoaded("ea/hero1.ExportJson")) << "nothing before a frame";
    EXPECT_TRUE(requester->results.empty());
    ASSERT_TRUE(stepUntil([&] { return requester->results.size() == 3; }));
    EXPECT_EQ(requester->results, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(AnimationCache::instance().isLoaded("ea/hero1.ExportJson"));
    EXPECT_TRUE(Armature::create("hero1"));
    ASSERT_EQ(missing.size(), 2u) << "one line for each file that failed";
    EXPECT_EQ(missing[0], "missing animation: ea/absent.ExportJson");

    // A loaded file still answers in a frame, not at once.
    AnimationCache::instance().loadAsync("ea/hero1.ExportJson", {requester.get(), &Requester::loaded});
    EXPECT_EQ(requester->results.size(), 3u);
    ASSERT_TRUE(stepUntil([&] { return requester->results.size() == 4; }));
    EXPECT_TRUE(requester->results.back());
}

TEST_F(AnimationAsync, ALoadWhoseRequesterDiedIsCancelled)
{
    writeFile("ea/hero1.ExportJson", kHeroJson);
    writeFile("ea/other.ExportJson", kHeroJson);
    auto doomed = makeRef<Requester>();
    auto survivor = makeRef<Requester>();
    AnimationCache::instance().loadAsync("ea/hero1.ExportJson", {doomed.get(), &Requester::loaded});
    AnimationCache::instance().loadAsync("ea/other.ExportJson", {survivor.get(), &Requester::loaded});
    // The weak reference shows that the callback does not keep its target alive: dropping the one
    // strong reference destroys the requester while its load is still pending.
    Weak<Requester> gone = doomed;
    doomed.reset();
    ASSERT_FALSE(gone);
    // Loads are delivered in order, so once the second has arrived the first has been dealt with.
    ASSERT_TRUE(stepUntil([&] { return !survivor->results.empty(); }));
    EXPECT_FALSE(AnimationCache::instance().isLoaded("ea/hero1.ExportJson"));
    EXPECT_TRUE(AnimationCache::instance().isLoaded("ea/other.ExportJson"));

    // Without any target the load simply happens.
    AnimationCache::instance().loadAsync("ea/hero1.ExportJson", {});
    ASSERT_TRUE(stepUntil([&] { return AnimationCache::instance().isLoaded("ea/hero1.ExportJson"); }));
}

}
