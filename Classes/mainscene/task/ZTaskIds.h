// The layout elements, messages and guide steps of the daily-task strip and the task prompt.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "ZUtility/ui/ZElementId.h"

namespace taskui {

// The prompt.
constexpr ElementId kCover{197000};
constexpr ElementId kPromptBg{197001};
constexpr ElementId kPromptName{197002};
constexpr ElementId kPromptDescription{197003};
constexpr ElementId kPromptState{197004};
constexpr ElementId kRewardCells[] = {ElementId{197005}, ElementId{197010}, ElementId{197011}};
constexpr ElementId kCellBox{197006};
constexpr ElementId kCellFrame{197007};
constexpr ElementId kCellIcon{197008};
constexpr ElementId kCellCount{197009};
constexpr ElementId kReceiveButton{193012};
constexpr ElementId kCloseButton{193013};

// The strip.
constexpr ElementId kStrip{197014};
constexpr ElementId kStripBg{197015};
constexpr ElementId kStripListButton{197016};
constexpr ElementId kStripName{197017};
constexpr ElementId kStripDescription{197018};
constexpr ElementId kStripCountdown{197019};
constexpr ElementId kStripGo{197020};
constexpr ElementId kStripDone{197021};
constexpr ElementId kStripDetail{197022};
constexpr ElementId kStripDetailDone{197023};

constexpr ZNetMsg kClaimMsg{8, 15};
constexpr ZNetMsg kClaimReplyMsg{8, 16};

// Guide steps: the detail button, the receive button and the go button of the two guided tasks.
constexpr int kGuideTaskDetail1 = 37;
constexpr int kGuideTaskDetail2 = 63;
constexpr int kGuideReceive1 = 38;
constexpr int kGuideReceive2 = 64;
constexpr int kGuideGo = 48;
/// Past this last finished step the task tips may show.
constexpr int kGuideLastStep = 72;

/// The early daily tasks that the task tips point at.
constexpr bool isTipTask(int id)
{
    return id == 3 || id == 4 || id == 5;
}

}
