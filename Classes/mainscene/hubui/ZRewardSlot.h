// The pictures of one reward in a slot: a background or quality box and an icon by reward kind, as the task
// prompt, the mail popup and the online-reward popup show them. Each popup knows a slightly different set of kinds.
#pragma once

#include "ZUtility/ui/ZElementId.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace hubui {

/// Which popup's table of kinds applies.
enum class RewardLook {
    TaskPrompt, ///< kinds 2, 4-7, 12-14
    Mail,       ///< also kind 3 (a hero head in a white frame), 8 (badges) and 9
    Online,     ///< also kinds 8 and 9; kind 3 shows nothing
};

/// The background and icon of a kind, as "sheet,frame" specs; empty when the kind shows none. Items and heroes look
/// up their rows; a missing row gives empty specs.
struct RewardPictures {
    std::string background;
    std::string icon;
    /// Drawn over the icon at the background's element (the hero's white frame).
    std::string frame;
};
RewardPictures rewardPictures(RewardLook look, int kind, int id);

/// Adds the pictures to `slot`, each stretched to its element; a picture that cannot be made is left out.
void addRewardPictures(engine::Node& slot, RewardLook look, int kind, int id, ElementId background, ElementId icon);

/// "x%d".
std::string amountText(int amount);

}
