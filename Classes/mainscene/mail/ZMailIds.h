// The layout elements and messages of the mail screen and the mail popup.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "ZUtility/ui/ZElementId.h"

namespace mailui {

constexpr ElementId kScreenBg{147001};
constexpr ElementId kBackButton{147002};
constexpr ElementId kList{147003};
constexpr ElementId kCell{147004};
// The row elements are shared: each ZEmailViewItem places its own pictures and labels by these
// same ids, so changing one changes that part in all rows.
constexpr ElementId kRowBg{147005};
constexpr ElementId kRowEnvelope{147007};
constexpr ElementId kRowNew{147008};
constexpr ElementId kRowTitle{147009};
constexpr ElementId kRowClip{147010};
constexpr ElementId kRowDate{147011};
constexpr ElementId kRowContentLabel{147012};
constexpr ElementId kRowPreview{147013};
constexpr ElementId kWarningIcon{147014};
constexpr ElementId kTabBar{167013};

constexpr ElementId kPopupCover{149000};
constexpr ElementId kPopupContent{149001};
constexpr ElementId kPopupClose{149002};
constexpr ElementId kPopupText{149003};
constexpr ElementId kPopupDateWithAttachments{149004};
constexpr ElementId kPopupAttachmentsBg{149005};
// Listed one by one because the ids are not consecutive: 149007 to 149009 belong to the parts of a
// slot, so first id plus index would hit those instead.
constexpr ElementId kSlots[] = {ElementId{149006}, ElementId{149010}, ElementId{149011}, ElementId{149012}};
constexpr ElementId kSlotBg{149007};
constexpr ElementId kSlotIcon{149008};
constexpr ElementId kSlotCount{149009};
constexpr ElementId kPopupDate{149013};
constexpr ElementId kPopupButton{149014};

// Sent with the 64-bit mail id when a row is tapped, and only if that row's copy of the mail is
// unread.
constexpr ZNetMsg kReadMsg{9, 5};
constexpr ZNetMsg kClaimMsg{9, 9};
constexpr ZNetMsg kClaimReplyMsg{9, 10};

}
