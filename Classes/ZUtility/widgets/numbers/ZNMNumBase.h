// A number drawn with digit pictures instead of a font: damage and healing in battle, combat power, ranks, VIP
// levels, counts and prices. Each character of its text is a child sprite of the style's frames.
#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Draws nothing itself. The node is scaled so that the digits have the height asked for; `width` is the scaled
/// width of what it shows. `setNumber` rebuilds it from scratch.
class ZNMNumBase : public engine::Sprite {
public:
    /// The digit styles: style k draws the character c with the frame "nType(k+1)_c.png" of "pic/number.plist".
    enum class ENMNBType : int32_t {
        WaveCount = 0,
        CriticalDamage = 1,
        Blue = 2,
        Healing = 3,
        Damage = 4,
        CombatPower = 5,
        VipBadge = 6,
        FormationNumber = 7,
        Amount = 8,
        Teal = 9,
        VipPage = 10,
        FriendCount = 11,
        Green = 12,
        Purple = 13,
        StrengthenLevel = 14,
        VipRow = 15,
        Rank = 16,
        Balance = 17,
        CalendarDay = 18,
    };
    /// Where the row lies from the node's origin.
    enum class ENMNBDirection : int32_t { FromLeft = 0, Centred = 1, FromRight = 2, Overlapping = 3 };

    /// "nType6_" for style 5; a style outside 0-18 gives "nType1_".
    static std::string framePrefix(ENMNBType style);

    static ZNMNumBase* create(std::string_view prefix, int32_t height, ENMNBDirection direction);

    /// Each character is drawn with the frame prefix + character + ".png", a slash with the "%" frame; a character
    /// without a frame is left out.
    void setNumber(std::string_view text);
    /// In decimal, a negative value with a leading minus.
    void setNumber(int64_t value);

    const std::string& prefix() const { return prefix_; }
    int32_t height() const { return height_; }
    int32_t width() const { return width_; }
    ENMNBDirection direction() const { return direction_; }

private:
    std::string prefix_;
    int32_t height_ = 0;
    int32_t width_ = 0;
    ENMNBDirection direction_ = ENMNBDirection::FromLeft;
};
