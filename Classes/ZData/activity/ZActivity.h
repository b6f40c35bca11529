// The activity dungeons that the activity list shows, grouped as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

class ZActivity {
public:
    /// One activity dungeon.
    struct SASmallFbData {
        int64_t fbId = 0;
        /// The picture frame of its name.
        std::string name;
        /// 1 when open.
        int32_t state = 0;
        int32_t attacksLeft = 0;
        /// Comma list of the dungeon stage ids.
        std::string stageIds;
        /// Picture frame of its icon.
        std::string icon;
        /// With colour mark-up.
        std::string description;
        /// The label on the right of the entry.
        std::string label;
        /// The battle type of its stages.
        int32_t battleType = 0;
        /// Shown while the entry is closed.
        std::string closedText;
    };

    /// One group of activity dungeons.
    struct SABigFbData {
        int32_t groupId = 0;
        /// Picture frame of the group's name.
        std::string name;
        std::vector<SASmallFbData> dungeons;
    };

    std::vector<SABigFbData> groups;

    void refreshActivityInfo(ZByteBuffer* buf);
    void deleateActivityInfo() { groups.clear(); }
    /// Activities have no countdown of their own; the player's tick calls it all the same.
    void refreshCountdown(float /*dt*/) {}
};
