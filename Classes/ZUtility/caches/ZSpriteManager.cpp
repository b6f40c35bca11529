/*
 * Loads sheets and animations on demand and decides when they may go. Sheets are recorded as
 * temporary or permanent, and `clearUnusedRes` drops the first set and adds the second again.
 * Animation data lives by a count per file: each caller holds one reference and each cached
 * instance another. An instance without a parent is a spare, which `parseAndAddRoleArmatureRes`
 * hands out again unless `update` has released it first. A caller therefore adds its node to a
 * parent before it asks for the same file again.
 */
#include "ZUtility/caches/ZSpriteManager.h"

#include "ZUtility/ZUtility.h"
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int64_t kTextureReportIntervalMs = 5000;

// Reads the number at the start, after spaces: " 80abc" gives 80. Text without a leading number
// gives 0.
int leadingInt(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// A hero's battle-entry animation whose standing animation is still in use keeps its data loaded: both are made
/// from one file of pictures.
bool sharesDataWithStanding(const std::string& file, const std::map<std::string, int32_t, std::less<>>& refs)
{
    const bool heroFile = file.size() > 4 && file[3] == 'h' && file[4] == 'a';
    const size_t jump = file.find("_jump");
    if (!heroFile || jump == std::string::npos)
        return false;
    // For example, "ea/ha1_jump.ExportJson" is looked up as "ea/ha1_stand.ExportJson"; the 5 is
    // the length of "_jump".
    std::string standing = file;
    standing.replace(jump, 5, "_stand");
    return refs.contains(standing);
}

}

ZSpriteManager::ZSpriteManager() = default;

ZSpriteManager::~ZSpriteManager() = default;

void ZSpriteManager::addPlistFile(const std::string& sheet, bool permanent)
{
    // A sheet that fails to load is recorded in neither set.
    if (!engine::FrameCache::instance().addSheet(sheet))
        return;
    if (permanent) {
        permanentPlists.insert(sheet);
        // A sheet is in one set at most; left among the temporary ones, it would be removed at the
        // next `clearUnusedRes`.
        tempPlists.erase(sheet);
    } else if (!permanentPlists.contains(sheet)) {
        tempPlists.insert(sheet);
    }
}

engine::Sprite* ZSpriteManager::spriteFromPlistFile(std::string_view frame)
{
    return engine::Sprite::createWithFrameName(frame);
}

engine::Sprite* ZSpriteManager::parseSpriteFormPlistFile(std::string_view spec)
{
    const auto parts = ZUtility::parseString(spec, ',');
    if (parts.size() < 2) {
        engine::logMissing("picture", spec);
        return nullptr;
    }
    // Asking for a temporary sheet here does not demote a permanent one.
    addPlistFile(parts[0], false);
    return spriteFromPlistFile(parts[1]);
}

engine::Sprite* ZSpriteManager::getSpriteFromShowRect(engine::Sprite* sprite, engine::Rect rect)
{
    if (!sprite || !sprite->displayFrame())
        return nullptr;
    const engine::SpriteFrame& frame = *sprite->displayFrame();
    const engine::Rect stored = frame.rect();
    engine::Rect pixels{stored.origin + rect.origin, rect.size};
    // Take a picture 100 by 40 stored at (10, 20) and a `rect` at (5, 8) of 30 by 12. Upright, the
    // part starts at (15, 28); turned, it starts at (10 + 40 - 8 - 12, 20 + 5) = (30, 25). The
    // size stays the upright one in both cases.
    if (frame.rotated()) {
        // The sheet holds the picture turned a quarter clockwise: its left edge is the stored top edge.
        pixels.origin =
            stored.origin + engine::Point(stored.size.height - rect.origin.y - rect.size.height, rect.origin.x);
    }
    auto part = engine::SpriteFrame::create(frame.texture(), pixels, frame.rotated(), {0, 0}, rect.size);
    return engine::Sprite::createWithFrame(part);
}

engine::Armature* ZSpriteManager::parseAndAddRoleArmatureRes(std::string_view spec, float scale, engine::Color colour)
{
    const auto parts = ZUtility::parseString(spec, ',');
    if (parts.size() < 2)
        return nullptr;
    const std::string& file = parts[0];
    // A spec percent of 75 with a `scale` of 2 gives 1.5.
    const float factor = static_cast<float>(leadingInt(parts[1])) / 100 * scale;
    // The caller's reference, counted before the spare is looked for, so that both ways out have
    // it.
    countReference(file);
    if (auto* spare = reuseSpare(file, factor, colour))
        return spare;

    engine::log("================load armature :{}", file);
    engine::AnimationCache::instance().load(file);
    auto* node = engine::Armature::create(engine::AnimationCache::stemOf(file));
    if (!node) {
        // Gives the caller's reference back, which also unloads the data when nobody else holds
        // the file.
        removeRoleArmatureRes(file, false);
        return nullptr;
    }
    node->setScale(factor);
    node->setColor(colour);
    armatureCache.push_back({file, node});
    // The second reference belongs to the cache entry. A first load thus counts 2; the caller's
    // release leaves 1, and the data stays until the spare is dropped too.
    countReference(file);
    return node;
}

engine::Armature* ZSpriteManager::reuseSpare(const std::string& file, float scale, engine::Color colour)
{
    for (auto& entry : armatureCache) {
        engine::Armature* node = entry.node;
        if (entry.file != file || node->parent())
            continue;
        node->setScale(1);
        node->setOpacity(255);
        node->setVisible(true);
        node->setScale(scale);
        node->setZOrder(0);
        node->setColor(colour);
        // The previous owner's handlers would call into a screen that is gone.
        node->animation().setMovementHandler({});
        node->animation().setFrameEventHandler({});
        return node;
    }
    return nullptr;
}

void ZSpriteManager::countReference(const std::string& file)
{
    ++armatureRefs[file];
}

int ZSpriteManager::armatureReferences(std::string_view file) const
{
    // Uses `find` because `[]` would add an entry for a file that was only asked about.
    const auto found = armatureRefs.find(file);
    return found == armatureRefs.end() ? 0 : found->second;
}

void ZSpriteManager::removeRoleArmatureRes(std::string_view spec, bool isSpec)
{
    std::string file(spec);
    if (isSpec) {
        const auto parts = ZUtility::parseString(spec, ',');
        // Such a spec never got a reference in `parseAndAddRoleArmatureRes`, so there is none to
        // drop.
        if (parts.size() < 2) {
            engine::logError("ZSpriteManager::removeRoleArmatureRes1");
            return;
        }
        file = parts[0];
    }
    const auto found = armatureRefs.find(file);
    // A file without an entry is only logged, so a count cannot fall below zero.
    if (found == armatureRefs.end()) {
        engine::log("remove armature {}, {}", file, isSpec ? 1 : 0);
        return;
    }
    if (--found->second > 0)
        return;
    // The entry goes at zero even when the data stays loaded for the standing animation.
    if (!sharesDataWithStanding(file, armatureRefs)) {
        engine::log("================release armature :{}", file);
        engine::AnimationCache::instance().unload(file);
    }
    armatureRefs.erase(found);
}

void ZSpriteManager::update()
{
    removeOneUnusedArmatureFromCache();
    const int64_t now = ZUtility::getCurTime();
    if (now - lastDumpTime > kTextureReportIntervalMs) {
        lastDumpTime = now;
        engine::log("texture cache: {} textures", engine::TextureCache::instance().count());
    }
}

void ZSpriteManager::removeOneUnusedArmatureFromCache()
{
    // With a limit of 1 this stops only for an empty cache, so even a lone spare is released.
    if (std::ssize(armatureCache) < spareLimit)
        return;
    const auto spare = std::find_if(armatureCache.begin(), armatureCache.end(),
                                    [](const auto& entry) { return !entry.node->parent(); });
    if (spare == armatureCache.end())
        return;
    // The name is copied because `erase` destroys the entry. The cache lets go of the instance
    // before its reference, as dropping the last one may unload the data.
    const std::string file = spare->file;
    armatureCache.erase(spare);
    removeRoleArmatureRes(file, false);
}

void ZSpriteManager::clearUnusedRes()
{
    auto& frames = engine::FrameCache::instance();
    for (const auto& sheet : tempPlists)
        frames.removeSheet(sheet);
    tempPlists.clear();
    // Needed after `clearArmatureCache`, which empties the whole frame cache before it calls this
    // method.
    for (const auto& sheet : permanentPlists)
        frames.addSheet(sheet);
    engine::TextureCache::instance().removeUnused();
}

void ZSpriteManager::clearArmatureCache()
{
    // Taken out first, so that dropping the references sees a cache that no longer holds them.
    const auto cached = std::move(armatureCache);
    // A moved-from vector has no guaranteed content; this makes it surely empty.
    armatureCache.clear();
    for (const auto& entry : cached)
        removeRoleArmatureRes(entry.file, false);
    // Also forgets references that callers still hold; giving one back later finds no entry and is
    // just logged, unless the file has been counted anew.
    armatureRefs.clear();
    engine::FrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
    engine::AnimationCache::instance().purge();
    clearUnusedRes();
}
