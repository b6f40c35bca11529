/*
 * Maps a server state to the picture, text key and recent-row colour that ZServerList draws.
 */
#include "login/screens/ZServerState.h"

ZServerStateLook serverStateLook(int32_t state)
{
    constexpr engine::Color kGrey{150, 150, 150};
    constexpr engine::Color kGreen{0, 255, 0};
    constexpr engine::Color kYellow{255, 255, 0};
    constexpr engine::Color kRed{255, 0, 0};
    switch (state) {
    case 1: return {"luServerState4.png", "weihu", kGrey};
    case 2: return {"luServerState1.png", "tuijian", kGreen};
    case 3: return {"luServerState1.png", "xinqu", kGreen};
    case 4:
    case 5: return {"luServerState1.png", "liuchang", kGreen};
    case 6: return {"luServerState2.png", "yongji", kYellow};
    case 7: return {"luServerState3.png", "baoman", kRed};
    // A state outside 1 to 7, such as 0, gets empty strings and white, so it shows no word.
    default: return {};
    }
}
