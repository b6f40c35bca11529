/*
 * Turns a text into a row of digit sprites, one for each character that has a frame, and scales
 * the node as a whole so that the digits reach the height asked for. Creating a number only stores
 * the prefix, height and direction; nothing is shown and the width stays 0 until a text or value
 * is set. Integers are formatted and take the same path as texts.
 */
#include "ZUtility/widgets/numbers/ZNMNumBase.h"

#include "ZUtility/caches/ZSpriteManager.h"

#include <cmath>
#include <vector>

namespace {

// Digits of the overlapping direction sit this far into their left neighbour.
constexpr float kOverlap = 9;

std::string frameOf(const std::string& prefix, char character)
{
    return prefix + (character == '/' ? '%' : character) + ".png";
}

}

std::string ZNMNumBase::framePrefix(ENMNBType style)
{
    const auto index = static_cast<int32_t>(style);
    return fmt::format("nType{}_", index >= 0 && index <= 18 ? index + 1 : 1);
}

ZNMNumBase* ZNMNumBase::create(std::string_view prefix, int32_t height, ENMNBDirection direction)
{
    auto* number = engine::make<ZNMNumBase>();
    number->prefix_ = prefix;
    number->height_ = height;
    number->direction_ = direction;
    return number;
}

void ZNMNumBase::setNumber(int64_t value)
{
    setNumber(fmt::format("{}", value));
}

void ZNMNumBase::setNumber(std::string_view text)
{
    removeAllChildren();
    ZSpriteManager* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/number.plist", false);
    width_ = 0;
    // Any other direction shows nothing.
    const bool known = direction_ == ENMNBDirection::FromLeft || direction_ == ENMNBDirection::Centred ||
                       direction_ == ENMNBDirection::FromRight || direction_ == ENMNBDirection::Overlapping;
    const size_t count = known ? text.size() : 0;

    const bool fromRight = direction_ == ENMNBDirection::FromRight;
    std::vector<engine::Sprite*> digits;
    float previousX = 0;
    float previousWidth = 0;
    float widths = 0;
    for (size_t i = 0; i < count; ++i) {
        // From the right the text is walked backwards: "120" places 0 first, then 2 and 1 to its
        // left.
        const char character = text[fromRight ? text.size() - 1 - i : i];
        engine::Sprite* digit = sprites->spriteFromPlistFile(frameOf(prefix_, character));
        // Skipped before the running position is touched, so the neighbours close up over a
        // missing character.
        if (!digit)
            continue;
        const float own = digit->contentSize().width;
        float x = 0;
        // Positions are digit centres. With digits 20 wide, FromLeft gives 10, 30, 50, Overlapping
        // 10, 21, 32 and FromRight 0, -20, -40.
        if (fromRight)
            x = digits.empty() ? 0 : previousX - previousWidth / 2 - own / 2;
        else if (digits.empty())
            x = own / 2;
        else
            x = previousX + previousWidth / 2 + own / 2 - (direction_ == ENMNBDirection::Overlapping ? kOverlap : 0);
        digit->setPosition(x, 0);
        addChild(digit);
        digits.push_back(digit);
        previousX = x;
        previousWidth = own;
        widths += own;
        // The overlap is not taken off: the width counts every digit whole.
        width_ = static_cast<int32_t>(static_cast<float>(width_) + own);
    }
    // Centred digits were laid out as from the left; half the total moves 10, 30, 50 to -20, 0,
    // 20.
    if (direction_ == ENMNBDirection::Centred)
        for (engine::Sprite* digit : digits)
            digit->setPositionX(digit->position().x - widths / 2);

    // The digit placed last stands for the height of all; with none, 1 avoids a division by zero.
    const float digitHeight = digits.empty() ? 1 : digits.back()->contentSize().height;
    const float scale = static_cast<float>(height_) / (digitHeight > 0 ? digitHeight : 1);
    setScale(scale);
    width_ = static_cast<int32_t>(static_cast<float>(width_) * scale);
}
