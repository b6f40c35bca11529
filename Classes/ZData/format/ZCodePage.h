// The code-page hooks for texts that go to or come from the server and the data files.
#pragma once

#include <string>
#include <string_view>

struct ZCodePage {
    /// Every text is UTF-8 on this platform, so nothing is converted.
    static std::string strTransform(std::string_view text, std::string_view /*from*/, std::string_view /*to*/)
    {
        return std::string(text);
    }

    static std::string GBKToUTF8(std::string_view text) { return strTransform(text, "gb2312", "utf-8"); }
    static std::string UTF8ToGBK(std::string_view text) { return strTransform(text, "utf-8", "gb2312"); }
};
