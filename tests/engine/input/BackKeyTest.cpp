/*
 * Checks who hears a press of the back key when several screens have asked for it. Each Screen
 * writes its label to the shared `heard` list, and the tests compare that list after pressing. The
 * `screen` helper registers screens in the order they are made, so the last one made is on top
 * until another is added.
 */
#include "engine/input/BackKey.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> heard;

class Screen : public Node {
public:
    explicit Screen(std::string label) : label_(std::move(label)) {}
    void onBack() { heard.push_back(label_); }
    void closeOnBack()
    {
        heard.push_back(label_ + " closes");
        BackKey::instance().remove(this);
        removeFromParent();
    }

private:
    std::string label_;
};

class BackKeys : public enginetest::SceneTest {
protected:
    BackKeys() { heard.clear(); }
    // The BackKey instance outlives the fixture, so its handlers are dropped here and the next
    // test starts without them.
    ~BackKeys() override { keys.clear(); }

    Screen* screen(const std::string& label, void (Screen::*handler)() = &Screen::onBack)
    {
        auto* node = make<Screen>(label);
        scene->addChild(node);
        keys.add({node, handler});
        return node;
    }

    BackKey& keys = BackKey::instance();
};

TEST_F(BackKeys, ThePressGoesToTheLatestHandlerOnly)
{
    screen("home");
    screen("popup");
    EXPECT_TRUE(keys.press());
    EXPECT_THAT(heard, ElementsAre("popup"));
}

TEST_F(BackKeys, APopupThatClosesItselfHandsTheNextPressDown)
{
    screen("home");
    screen("popup", &Screen::closeOnBack);
    keys.press();
    step();
    keys.press();
    EXPECT_THAT(heard, ElementsAre("popup closes", "home"));
}

TEST_F(BackKeys, DeadAndOffStageHandlersArePassedOver)
{
    screen("home");
    Ref<Screen> kept = screen("kept aside");
    kept->removeFromParent();
    // Unlike `kept`, nothing in this test holds a Ref to this screen.
    screen("gone")->removeFromParent();
    step();
    EXPECT_TRUE(keys.press());
    EXPECT_THAT(heard, ElementsAre("home"));
    EXPECT_TRUE(keys.contains(kept)) << "it may come back on stage";

    scene->addChild(kept);
    keys.press();
    EXPECT_THAT(heard, ElementsAre("home", "kept aside"));
}

TEST_F(BackKeys, AddingAgainPutsAHandlerOnTopOnce)
{
    Screen* home = screen("home");
    screen("popup", &Screen::closeOnBack);
    // The order is now popup, home. The first press reaches home, and removing home once leaves
    // only popup; a leftover older entry would answer the final press.
    keys.add({home, &Screen::onBack});
    keys.press();
    keys.remove(home);
    keys.press();
    EXPECT_THAT(heard, ElementsAre("home", "popup closes"));
    EXPECT_FALSE(keys.press()) << "nobody is left";
}

TEST_F(BackKeys, WithoutHandlersNobodyHearsThePress)
{
    EXPECT_FALSE(keys.press());
    keys.add({});
    EXPECT_FALSE(keys.press());
    EXPECT_THAT(heard, IsEmpty());
}

}
