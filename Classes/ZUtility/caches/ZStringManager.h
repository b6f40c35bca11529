// The display-text table: every text a player reads is looked up here by a short key. Also splits texts with
// colour mark-up into their coloured pieces.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Loaded from "str/string.plist" when made. Main thread only.
class ZStringManager : public ZSingleton<ZStringManager> {
public:
    ZStringManager();
    ~ZStringManager() override;

    /// The text of a key; empty, and one missing-text line, when the key is missing.
    std::string getStr(std::string_view key) const;
    bool hasStr(std::string_view key) const { return texts.contains(key); }

    /// Appends the pieces of a text and their colours. A marked piece reads "[0XFFRRGGBB,text]" and shows the text up
    /// to any further comma in that colour; everything else, a malformed mark included, shows as it is in white.
    static void parsingColorString(std::string_view text, std::vector<std::string>& parts,
                                   std::vector<engine::Color>& colours);

private:
    std::map<std::string, std::string, std::less<>> texts;
};
