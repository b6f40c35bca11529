// Throwaway stand-in for the display-text table until the real one is on the main line: a key reads as itself, so
// tests see which text was chosen.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <string>
#include <string_view>

class ZStringManager : public ZSingleton<ZStringManager> {
public:
    std::string getStr(std::string_view key) const { return std::string(key); }
};
