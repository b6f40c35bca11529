/*
 * Implements the sprite, utility and layout calls directly on the engine's caches and factories.
 * The two parsing methods split a text at its first comma and load the resource before creating
 * anything from it, returning null when there is no comma.
 */
#include "ZUtility/ZSpriteManager.h"
#include "ZUtility/ZUIPositionManager.h"
#include "ZUtility/ZUtility.h"
#include "engine/animation/AnimationCache.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrame.h"

void ZSpriteManager::addPlistFile(const std::string& sheet, bool)
{
    engine::FrameCache::instance().addSheet(sheet);
}

engine::Sprite* ZSpriteManager::spriteFromPlistFile(const std::string& frame)
{
    return engine::Sprite::createWithFrameName(frame);
}

engine::Sprite* ZSpriteManager::parseSpriteFormPlistFile(const std::string& spec)
{
    const auto comma = spec.find(',');
    if (comma == std::string::npos)
        return nullptr;
    // "a.plist,b.png" adds the sheet "a.plist" first, so that the frame "b.png" can be found in
    // it.
    addPlistFile(spec.substr(0, comma), false);
    return spriteFromPlistFile(spec.substr(comma + 1));
}

engine::Armature* ZSpriteManager::parseAndAddRoleArmatureRes(const std::string& spec, float scale, engine::Color colour)
{
    const auto comma = spec.find(',');
    if (comma == std::string::npos)
        return nullptr;
    const std::string file = spec.substr(0, comma);
    if (!engine::AnimationCache::instance().load(file))
        return nullptr;
    auto* armature = engine::Armature::create(engine::AnimationCache::stemOf(file));
    if (!armature)
        return nullptr;
    // The number is a percentage: "hero,80" with `scale` 1.5 gives 80 / 100 * 1.5 = 1.2. Text that
    // is not a number makes `std::stof` throw.
    armature->setScale(std::stof(spec.substr(comma + 1)) / 100 * scale);
    armature->setColor(colour);
    return armature;
}

// Nothing is released: an animation loaded above stays in the cache.
void ZSpriteManager::removeRoleArmatureRes(const std::string&, bool) {}

int64_t ZUtility::getCurTime()
{
    return engine::wallClockMs();
}

engine::Sprite* ZUtility::createSprite(int r, int g, int b, int a, int width, int height)
{
    // The casts keep the low eight bits, so 256 becomes 0; pass 0 to 255.
    return engine::Sprite::createSolid({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)},
                                       static_cast<uint8_t>(a), {width, height});
}

engine::Point ZUIPositionManager::getLocalPoint(int)
{
    // Every id gets the same default point.
    return {};
}

engine::Size ZUIPositionManager::getSize(int)
{
    return {};
}
