// The font that the text and widget tests draw with: the system's CJK font, which the content pack also ships.
#pragma once

namespace texttest {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}
