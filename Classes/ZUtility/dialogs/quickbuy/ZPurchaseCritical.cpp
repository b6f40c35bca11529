/*
 * Plays the animation for a multiplied purchase and clears it away afterwards. `show` offers the
 * multiplier to the main layer's hook first and falls back to `play` on the running scene. `play`
 * finds the animation in the table, reuses the one already on the parent under its tag or loads a
 * new one, and starts its movement; `remove` takes it off again.
 */
#include "ZUtility/dialogs/quickbuy/ZPurchaseCritical.h"

#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <array>

namespace {

struct Animation {
    int multiplier;
    const char* spec;
    const char* movement;
    int tag; ///< of the animation on its parent
};

// The tag is how `play` finds an animation that is still running, so each needs its own: 10800
// plus the multiplier.
constexpr std::array<Animation, 3> kAnimations{{
    {2, "ea/GM_2baoji.ExportJson,100,100", "baoji_2", 10802},
    {3, "ea/GM_3baoji.ExportJson,100,100", "baoji_3", 10803},
    {10, "ea/GM_10baoji.ExportJson,100,100", "baoji_10", 10810},
}};

// Takes the node off first, then asks the sprite manager, if there is one, to drop what belongs to
// its spec.
void remove(engine::Node& animation, const Animation& which)
{
    animation.removeFromParent(true);
    if (auto* sprites = ZSpriteManager::existing())
        sprites->removeRoleArmatureRes(which.spec, true);
}

}

void ZPurchaseCritical::show(int multiplier)
{
    // A hook that returns false leaves the animation to the code below.
    if (const auto& main = ZScreenHooks::hooks().mainLayer.playBuyTiliMoneyEnergyBaojiAnr; main && main(multiplier))
        return;
    auto& director = engine::Director::instance();
    if (auto* scene = director.runningScene())
        play(*scene, multiplier, director.winSize().center());
}

void ZPurchaseCritical::play(engine::Node& parent, int multiplier, engine::Point at)
{
    const Animation* which = nullptr;
    for (const Animation& animation : kAnimations)
        if (animation.multiplier == multiplier)
            which = &animation;
    // A multiplier of 1, for example, matches no entry, so whatever is still playing under the
    // three tags is removed.
    if (!which) {
        for (const Animation& animation : kAnimations)
            if (auto* shown = parent.getChildByTag(animation.tag))
                remove(*shown, animation);
        return;
    }
    auto* shown = dynamic_cast<engine::Armature*>(parent.getChildByTag(which->tag));
    if (!shown) {
        shown = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(which->spec, 1, engine::kWhite);
        if (!shown)
            return;
        // `which` points into the constant table, so it is still valid when the movement ends.
        // `LoopComplete` counts as the end too, so a looping movement goes after one round.
        shown->animation().setMovementHandler(
            {shown, [shown, which](engine::Armature*, engine::MovementEvent event, const std::string&) {
                 if (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete)
                     remove(*shown, *which);
             }});
        // Only a new animation is placed; one that is restarted keeps its position, whatever `at`
        // says.
        shown->setPosition(at);
        parent.addChild(shown, kParentZ, which->tag);
    }
    // One still on screen simply starts again.
    shown->animation().play(which->movement);
}
