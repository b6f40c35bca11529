// Stand-in of the sprite cache until the real one is merged.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"

#include <string>

// Offers sprites and armatures by name or by a comma-separated text, keeping no state of its own.
class ZSpriteManager : public ZSingleton<ZSpriteManager> {
public:
    // `permanent` has no effect.
    void addPlistFile(const std::string& sheet, bool permanent);
    engine::Sprite* spriteFromPlistFile(const std::string& frame);
    engine::Sprite* parseSpriteFormPlistFile(const std::string& spec);
    // `spec` is a file and a percentage; null when the file does not load.
    engine::Armature* parseAndAddRoleArmatureRes(const std::string& spec, float scale, engine::Color colour);
    void removeRoleArmatureRes(const std::string& spec, bool isSpec);
};
