// The game launched headless, as the player's device runs it, with a scene to open the shared popups on; taps go
// through the touch dispatcher. A catcher below everything counts the touches that the popups let through.
#pragma once

#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/engine/Screen.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogtest {

/// Takes every touch that reaches its priority, as a screen's button or list would.
class Catcher : public engine::Node {
public:
    explicit Catcher(int priority = -128) { registerTouch(priority, true); }
    ~Catcher() override { unregisterTouch(); }
    bool onTouchBegan(engine::Touch&) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        catcher = engine::make<Catcher>();
        scene().addChild(catcher);
    }

    static engine::Scene& scene() { return *engine::Director::instance().runningScene(); }
    static ZPlayer& state() { return *ZPlayerManager::instance()->player; }

    /// A standard button or any node drawn around its origin: the tap lands there.
    void tapCentreOf(const engine::Node& node)
    {
        ASSERT_TRUE(support::isShown(node)) << "\"" << node.name() << "\" is not on screen";
        player.tapAt(node.convertToWorldSpace({0, 0}));
    }
    void tapNamed(std::string_view name)
    {
        const engine::Node* node = support::findByName(name);
        ASSERT_NE(node, nullptr) << "nothing named " << name << " on screen";
        tapCentreOf(*node);
    }
    /// A tap where nothing but the popups and the catcher are.
    void tapEmptyCorner() { player.tapAt({20, 20}); }

    /// Every label's text in the node, in order, joined: what a rich text reads.
    static std::string textOf(const engine::Node& node)
    {
        std::string text;
        if (const auto* label = dynamic_cast<const engine::Label*>(&node))
            text += label->string();
        for (const auto& child : node.children())
            text += textOf(*child);
        return text;
    }

    /// Children of the running scene of that type.
    template <class T>
    static std::vector<T*> onScene()
    {
        std::vector<T*> found;
        for (const auto& child : scene().children())
            if (auto* each = dynamic_cast<T*>(child.get()))
                found.push_back(each);
        return found;
    }

    support::Player player{"toolkit"};
    engine::Ref<Catcher> catcher;
};

/// Counts what a callback got.
class Listener : public engine::Object {
public:
    void heard(engine::Node* sender)
    {
        ++calls;
        last = sender;
    }
    int calls = 0;
    engine::Node* last = nullptr;
};

}
