/*
 * Turns a row of the guide table into a finger on a tip node. The row's texts are split into
 * numbers, flipped from a y counted from the top to one counted from the bottom, and moved by
 * borderShift(). The caller gets the rectangle and the animation spec it must later release.
 */
#include "mainscene/tips/ZNGTipFinger.h"

#include "ZData/rows/ZGuideRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"

#include <charconv>
#include <vector>

namespace tips {

namespace {

std::vector<float> numbersOf(std::string_view text)
{
    std::vector<float> numbers;
    for (const std::string& part : ZUtility::parseString(text, ',')) {
        int value = 0;
        // Only a leading whole number counts: "12.5" gives 12. A part without one is dropped and
        // later numbers move up, so "10,x,30" gives two numbers.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error == std::errc{} && end != part.data())
            numbers.push_back(static_cast<float>(value));
    }
    return numbers;
}

}

engine::Point borderShift()
{
    const auto* z = ZUtility::instance();
    // A design height of 1136 gives a shift of -(1136 - 960) / 2 = -88.
    if (z->screenFitType == 1)
        return {0, -(z->designHeight - 960) / 2};
    if (z->screenFitType == 2)
        return {(z->designWidth - 640) / 2, 0};
    return {};
}

std::optional<Finger> addFinger(engine::Node& tip, int step)
{
    const auto* row = zstate::findRow<ZNewGuideTable>(static_cast<unsigned>(step));
    if (!row)
        return std::nullopt;
    const float height = ZUtility::instance()->designHeight;
    const engine::Point shift = borderShift();
    Finger finger;
    // With that height and shift, a table y of 200 becomes 1136 - 200 - 88 = 848. Fewer than four
    // numbers leave the rectangle at its default, and the finger is still shown.
    if (const auto r = numbersOf(row->touchRect); r.size() >= 4)
        finger.rect = {{r[0] + shift.x, height - r[1] + shift.y}, {r[2], r[3]}};
    const std::vector<std::string> animation = ZUtility::parseString(row->pointer, ';');
    const std::vector<float> at = numbersOf(row->pointerPos);
    if (at.size() < 2)
        return std::nullopt;
    const std::string spec = animation.empty() ? std::string() : animation.front();
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, 1.0f, engine::kWhite)) {
        if (animation.size() >= 2)
            armature->animation().play(animation[1]);
        armature->setPosition(at[0] + shift.x, height - at[1] + shift.y);
        tip.addChild(armature);
        // Only a reference taken is given back when the tip goes.
        finger.spec = spec;
    }
    return finger;
}

}
