// The layout elements of the settings menu and the sound settings.
#pragma once

#include "ZUtility/ui/ZElementId.h"

namespace settingsui {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBackButton{147002};
constexpr ElementId kPage{168001};
constexpr ElementId kItem{168002};
constexpr ElementId kRowBg{168003};
constexpr ElementId kRowPicture{168004};

constexpr ElementId kSoundCover{169000};
constexpr ElementId kSoundBg{169001};
constexpr ElementId kSoundTitle{169002};
constexpr ElementId kEffectsLabel{169003};
constexpr ElementId kMusicLabel{169004};
constexpr ElementId kEffectsTrack{169005};
constexpr ElementId kMusicTrack{169006};
constexpr ElementId kKnobOn{169007};
constexpr ElementId kKnobOff{169008};
constexpr ElementId kOnText{169009};
constexpr ElementId kOffText{169010};
constexpr ElementId kConfirm{169011};
/// The music switch's hit areas borrow the sizes of the battle menu's knobs.
constexpr ElementId kMusicOnSize{133019};
constexpr ElementId kMusicOffSize{133020};

/// The settings menu's popups stand on the running scene at this z.
constexpr int kPopupZ = 98;

}
