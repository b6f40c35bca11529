// The purchase critical animations: a quick-buy that the server doubled, tripled or multiplied by ten.
#include "mainscene/ZMainScene.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"

namespace {

constexpr int kBaojiZ = 108;

// Ties a multiplier to the resource it loads and the movement it plays. The spec is used both to
// load the armature and to release it, so both calls must take it from here.
struct Baoji {
    int multiplier;
    const char* spec;
    const char* movement;
};

// A further multiplier needs more than a row here: baojiArmature, the two member picks and the
// handler pick each name 2, 3 and 10 themselves.
constexpr Baoji kBaojis[] = {
    {2, "ea/GM_2baoji.ExportJson,100,100", "baoji_2"},
    {3, "ea/GM_3baoji.ExportJson,100,100", "baoji_3"},
    {10, "ea/GM_10baoji.ExportJson,100,100", "baoji_10"},
};

// Gives null for a multiplier without a row; otherwise the pointer leads into the constant table
// and stays valid.
const Baoji* baojiOf(int multiplier)
{
    const auto* found = std::ranges::find(kBaojis, multiplier, &Baoji::multiplier);
    return found == std::end(kBaojis) ? nullptr : found;
}

}

engine::Armature* ZMainScene::baojiArmature(int multiplier) const
{
    switch (multiplier) {
    case 2: return baojiArmature2_;
    case 3: return baojiArmature3_;
    case 10: return baojiArmature10_;
    default: return nullptr;
    }
}

void ZMainScene::playBuyTiliMoneyEnergyBaojiAnr(int multiplier)
{
    const Baoji* baoji = baojiOf(multiplier);
    // A multiplier without an animation, such as 1, clears whatever is still on screen from
    // earlier purchases.
    if (!baoji) {
        for (const auto& each : kBaojis)
            dropBaoji(each.multiplier);
        return;
    }
    // The reference lets the code below fill the layer's own field. The last branch takes
    // everything except 2 and 3, so this pick relies on the table lookup above.
    auto& member = multiplier == 2 ? baojiArmature2_ : multiplier == 3 ? baojiArmature3_ : baojiArmature10_;
    if (!member) {
        member = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(baoji->spec, 1, engine::kWhite);
        if (!member)
            return;
        using Handler = void (ZMainScene::*)(engine::Armature*, engine::MovementEvent, const std::string&);
        // The event does not carry the multiplier, so each armature gets a handler that supplies
        // its own number.
        const Handler handler = multiplier == 2   ? &ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent1
                                : multiplier == 3 ? &ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent2
                                                  : &ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent3;
        member->animation().setMovementHandler({this, handler});
        member->setPosition(0, 0);
        addChild(member, kBaojiZ);
    }
    // An animation still on screen simply starts again.
    member->animation().play(baoji->movement, false);
}

void ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent1(engine::Armature* armature, engine::MovementEvent event,
                                                             const std::string& /*movement*/)
{
    onBaojiEvent(armature, 2, event);
}

void ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent2(engine::Armature* armature, engine::MovementEvent event,
                                                             const std::string& /*movement*/)
{
    onBaojiEvent(armature, 3, event);
}

void ZMainScene::onBuyTiliMoneyEnergyBaojiAnrAnimationEvent3(engine::Armature* armature, engine::MovementEvent event,
                                                             const std::string& /*movement*/)
{
    onBaojiEvent(armature, 10, event);
}

// The armature is compared with the one now held, so a late event from an animation already
// dropped cannot remove its successor.
void ZMainScene::onBaojiEvent(engine::Armature* armature, int multiplier, engine::MovementEvent event)
{
    const bool finished = event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete;
    if (finished && armature == baojiArmature(multiplier))
        dropBaoji(multiplier);
}

// Detaches the armature and clears the field before its resource is released. With a field set,
// the multiplier must have a row in kBaojis, since the lookup result is used without a test.
void ZMainScene::dropBaoji(int multiplier)
{
    auto& member = multiplier == 2 ? baojiArmature2_ : multiplier == 3 ? baojiArmature3_ : baojiArmature10_;
    if (!member)
        return;
    member->removeFromParent(true);
    member = nullptr;
    ZSpriteManager::instance()->removeRoleArmatureRes(baojiOf(multiplier)->spec, true);
}
