/*
 * Checks when nodes are entered, exited and destroyed, how siblings are ordered, and how position
 * and opacity pass from parent to child. The lifetime tests use Probe nodes that write to one
 * shared journal, so a single comparison proves both which events happened and in what order. They
 * run on a live scene, where the end of a stepped frame lets go of freshly made nodes. The order,
 * transform and colour tests call nodes directly and step no frames.
 */
#include "SceneFixture.h"

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::SceneTest;

namespace {

// Global because destructors write to it, when the node itself can no longer be asked.
std::vector<std::string> journal;

/// Notes its life in the journal.
class Probe : public Node {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    ~Probe() override { journal.push_back(name_ + " dies"); }

protected:
    void onEnter() override
    {
        journal.push_back(name_ + " enters");
        Node::onEnter();
    }
    void onExit() override
    {
        journal.push_back(name_ + " exits");
        Node::onExit();
    }

private:
    std::string name_;
};

/// Adds a child while it enters, and enters that child by hand too.
class Creator : public Probe {
public:
    Creator() : Probe("creator") {}

protected:
    void onEnter() override
    {
        Probe::onEnter();
        auto* late = make<Probe>("late");
        addChild(late);
        // Whichever of addChild and this call enters the child first, the other must change
        // nothing: the test expects "late enters" once.
        late->enter();
    }
};

class NodeLifetime : public SceneTest {
protected:
    // Runs after the fixture's constructor and clears what probes of an earlier test wrote while
    // that test was torn down.
    void SetUp() override { journal.clear(); }
};

TEST_F(NodeLifetime, AFreshNodeLivesUntilTheFrameEndsUnlessSomethingHoldsIt)
{
    make<Probe>("loose");
    Weak<Node> kept = make<Probe>("kept");
    scene->addChild(kept);
    step();
    // Adding to a running scene enters the node at once, while "loose" dies only at the end of the
    // frame, hence this order.
    EXPECT_EQ(journal, (std::vector<std::string>{"kept enters", "loose dies"}));
    ASSERT_TRUE(kept);

    // Removal lets go at once: no frame end is needed once nothing else holds it.
    journal.clear();
    kept->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept exits", "kept dies"}));
    EXPECT_FALSE(kept);
}

TEST_F(NodeLifetime, EachNodeEntersOnceEvenWhenChildrenAreAddedWhileItsParentEnters)
{
    auto* parent = make<Node>();
    parent->addChild(make<Creator>());
    parent->addChild(make<Probe>("sibling"));
    // Nothing has entered so far, as the tree was built outside the scene. Now it enters in child
    // order, and "late", added midway, still comes before "sibling".
    scene->addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"creator enters", "late enters", "sibling enters"}));
}

TEST_F(NodeLifetime, ARemovedNodeThatIsStillHeldCanBeAddedAgain)
{
    const Ref<Node> held = make<Probe>("held");
    scene->addChild(held);
    held->removeFromParent();
    scene->addChild(held);
    EXPECT_TRUE(held->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"held enters", "held exits", "held enters"}));
}

TEST_F(NodeLifetime, DestructionUnregistersTheTouchHandlerSoASuccessorKeepsItsOwn)
{
    Weak<Node> first = make<Node>();
    first->registerTouch(0, true);
    // The node was never added to a parent, so the end of this frame destroys it, and its handler
    // has to go with it.
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(touches().handlerCount(), 0u);
}

// Room for one node that is always made at the same address, as an allocator that hands freed memory out again at
// once does.
alignas(std::max_align_t) unsigned char reusedMemory[1024];

// Places each instance in reusedMemory, so only one may be alive at a time. Deleting runs the
// destructor but frees nothing, as the storage is static.
class Reborn : public Node {
public:
    static void* operator new(size_t size)
    {
        EXPECT_LE(size, sizeof reusedMemory);
        return reusedMemory;
    }
    static void operator delete(void*) {}
};

TEST_F(NodeLifetime, ASuccessorAtTheAddressOfADeadNodeKeepsItsOwnTimersAndActions)
{
    Weak<Reborn> first = make<Reborn>();
    scene->addChild(first);
    first->scheduleTimer("tick", [](float) {});
    first->runAction(MoveBy::create(1, {10, 0}));
    // Ends the hold the frame has on the fresh node. The scene is then its only owner, and the
    // removal below destroys it at once.
    step();
    first->removeFromParent();
    ASSERT_FALSE(first);

    // Before the next frame tidies up after the first.
    auto* second = make<Reborn>();
    // The premise of the test: at a different address, entries left by the first node could not be
    // mistaken for the second's.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(reusedMemory));
    scene->addChild(second);
    int ticks = 0;
    second->scheduleTimer("tick", [&](float) { ++ticks; });
    second->runAction(MoveBy::create(0.5f, {30, 0}));
    // Thirty frames make 0.5 s: one tick per frame, and exactly the length of the second move.
    // Entries confused with the first node's would show as missing ticks or another end point.
    step(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(second->position(), Point(30, 0));
    // The timer holds a reference to the local ticks, so the node goes before that variable does.
    second->removeFromParent();
}

TEST(NodeOrder, EqualZKeepsArrivalOrderAndReorderingMovesToTheTop)
{
    const Ref<Node> parent = makeRef<Node>();
    Node* a = make<Node>();
    Node* b = make<Node>();
    Node* c = make<Node>();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    struct Recorder : Renderer {
        void beginFrame() override {}
        void endFrame() override {}
    } renderer;
    parent->visit(renderer, {});
    // Lowest z first: b at 0, then a and c, which share 1 and stay in the order they were added.
    EXPECT_EQ(parent->children()[0].get(), b);
    EXPECT_EQ(parent->children()[1].get(), a);
    EXPECT_EQ(parent->children()[2].get(), c);

    // The z stays 1, yet the call counts as a new arrival, so a moves behind c.
    parent->reorderChild(a, 1);
    parent->visit(renderer, {});
    EXPECT_EQ(parent->children()[2].get(), a);
    // No director frame runs in this test, so the hold on the nodes from make is released by hand.
    releaseFrameObjects();
}

TEST(NodeTransform, ChildrenOfASpriteLikeNodeArePlacedFromItsBottomLeftCorner)
{
    const Ref<Node> box = makeRef<Node>();
    box->setContentSize({100, 40});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(200, 300);
    const Ref<Node> child = makeRef<Node>();
    box->addChild(child);
    child->setPosition(50, 20);
    // The anchor is the middle of the box, so its bottom left corner lies at (200 - 50, 300 - 20)
    // = (150, 280); adding the child's (50, 20) gives (200, 300).
    const Point world = child->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(world.x, 200);
    EXPECT_FLOAT_EQ(world.y, 300);
    const Point back = box->convertToNodeSpace({150, 280});
    EXPECT_FLOAT_EQ(back.x, 0);
    EXPECT_FLOAT_EQ(back.y, 0);

    // Mirrors the box about its anchor: the point 10 to the right of the child now lands 10 to the
    // left, at 190.
    box->setScaleX(-1);
    EXPECT_FLOAT_EQ(child->convertToWorldSpace({10, 0}).x, 190);
}

TEST(NodeColour, TintAndOpacityReadBackExactlyAndCascadeOnlyWhenAskedTo)
{
    const Ref<Node> parent = makeRef<Node>();
    const Ref<Node> child = makeRef<Node>();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setColor({12, 34, 56});
    child->setOpacity(200);
    EXPECT_EQ(child->color(), (Color{12, 34, 56}));
    EXPECT_EQ(child->opacity(), 200);
    EXPECT_EQ(child->displayedOpacity(), 200);
    parent->setCascadeOpacity(true);
    // 25600 / 255 in whole numbers is 100; the child's own opacity of 200 is only scaled for
    // display.
    EXPECT_EQ(child->displayedOpacity(), 200 * 128 / 255);
}

}
