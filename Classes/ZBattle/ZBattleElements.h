// The layout elements, pictures and animations of the battle screen that more than one of its files use.
#pragma once

#include "ZUtility/ui/ZElementId.h"

#include <string>
#include <string_view>
#include <vector>

namespace battle {

inline constexpr const char* kSheet = "pic/battle.plist";
inline constexpr const char* kImageSheet = "pic/battleImage.plist";
inline constexpr const char* kCalcSheet = "pic/battleCalc.plist";

constexpr ElementId kScreen{102000};
constexpr ElementId kField{100071};
/// Figures 0..5 stand at this element plus their position.
constexpr ElementId kFirstFigure{100012};
/// Cards alternate player and enemy from this element.
constexpr ElementId kFirstCard{100021};
constexpr ElementId kSwipeArea{100030};
constexpr ElementId kNumberOffset{100099};
constexpr ElementId kLabelOffset{100101};
constexpr ElementId kFriendGauge{100038};

// The animations the scene loads by name, each released when its node goes.
inline constexpr const char* kAutoArmature = "ea/battle_zidong.ExportJson,100";
inline constexpr const char* kFriendGlowArmature = "ea/Yuanzhuanniu.ExportJson,100";
inline constexpr const char* kSlideArmature = "ea/attack_Slide_down.ExportJson,100";
inline constexpr const char* kStartArmature = "ea/battle_start.ExportJson,100";
inline constexpr const char* kFirstArmature = "ea/Frist.ExportJson,100";
inline constexpr const char* kAimArmature = "ea/UI_miaozhun.ExportJson,60";
inline constexpr const char* kBossArmature = "ea/Find_Boss.ExportJson,100";
inline constexpr const char* kKnockOutArmature = "ea/battle_ko.ExportJson,100";

/// The card element of a position 0..5: the two sides' elements alternate.
constexpr ElementId cardElement(int pos)
{
    return ElementId{kFirstCard.value + (pos < 3 ? 2 * pos : 2 * (pos - 3) + 1)};
}

/// The parts of a text between separators; an empty text has none.
inline std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

constexpr ElementId figureElement(int pos)
{
    return ElementId{kFirstFigure.value + pos};
}

}
