// The cache between the screens and the picture and animation files: sprite sheets kept for good or until the next
// screen change, sprites by frame or by "sheet,frame", and skeletal animations shared by reference count with spare
// instances for reuse.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Armature;
class Sprite;
}

/// A picture is named "pic/publicBox.plist,pbWriteBg.png"; an animation "ea/Battle_star.ExportJson,100" with a scale
/// in percent and maybe further fields. Main thread only.
class ZSpriteManager : public ZSingleton<ZSpriteManager> {
public:
    /// One reusable animation instance, held by the cache.
    struct SSMArmatureInfo {
        std::string file;
        engine::Ref<engine::Armature> node;
    };

    ZSpriteManager();
    ~ZSpriteManager() override;

    /// Adds the sheet's frames to the frame cache. A permanent sheet survives screen changes; a sheet once
    /// permanent stays so.
    void addPlistFile(const std::string& sheet, bool permanent);
    /// A sprite of a frame already in the frame cache; null when it is missing.
    engine::Sprite* spriteFromPlistFile(std::string_view frame);
    /// "sheet,frame": loads the sheet as temporary and gives a sprite of the frame; null without a comma.
    engine::Sprite* parseSpriteFormPlistFile(std::string_view spec);
    /// A sprite over the same texture that shows only `rect` (pixels from the frame's top-left corner, y down).
    engine::Sprite* getSpriteFromShowRect(engine::Sprite* sprite, engine::Rect rect);

    /// An animation node for a spec, scaled by its percent times `scale` and tinted; a spare instance of the same
    /// file is reused. Null with fewer than two comma parts, or when the animation cannot be made. Each success
    /// counts one reference that `removeRoleArmatureRes` gives back.
    engine::Armature* parseAndAddRoleArmatureRes(std::string_view spec, float scale, engine::Color colour);
    /// Drops one reference to an animation file: the spec's file when `isSpec`, otherwise `spec` is the file.
    void removeRoleArmatureRes(std::string_view spec, bool isSpec);

    /// Once a frame: releases at most one spare animation instance, and now and then logs the texture cache.
    void update();
    void removeOneUnusedArmatureFromCache();
    /// Drops the temporary sheets and every texture that nothing uses. At screen changes.
    void clearUnusedRes();
    /// Drops every animation, frame and texture, then loads the permanent sheets again. When a battle starts.
    void clearArmatureCache();
    /// Both do nothing: the home view keeps no hero animations of its own.
    void clearUnusedArmatureCache() {}
    void setMainSceneHeroArmature() {}

    const std::set<std::string>& tempSheets() const { return tempPlists; }
    const std::set<std::string>& permanentSheets() const { return permanentPlists; }
    /// The references counted for a file; 0 when it has none.
    int armatureReferences(std::string_view file) const;
    const std::vector<SSMArmatureInfo>& cachedArmatures() const { return armatureCache; }

private:
    engine::Armature* reuseSpare(const std::string& file, float scale, engine::Color colour);
    void countReference(const std::string& file);

    std::set<std::string> tempPlists;
    std::set<std::string> permanentPlists;
    std::map<std::string, int32_t, std::less<>> armatureRefs;
    std::vector<SSMArmatureInfo> armatureCache;
    int32_t spareLimit = 1;
    int64_t lastDumpTime = 0;
};
