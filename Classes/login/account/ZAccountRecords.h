// The records that the login server's replies and the account file leave behind: game servers, saved accounts and
// announcements.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A game server's state; each has a display text and a colour.
enum EAMServerState : int32_t {
    kServerMaintenance = 1,
    kServerRecommended = 2,
    kServerNew = 3,
    kServerSmooth = 4,
    kServerSmooth2 = 5,
    kServerCrowded = 6,
    kServerFull = 7,
};

/// One game server. Id 0 means unknown.
struct SAMServerInfo {
    int32_t id = 0;
    std::string name;
    /// A dotted IPv4 address.
    std::string host;
    int32_t port = 0;
    int32_t state = kServerRecommended;
    bool operator==(const SAMServerInfo&) const = default;
};

/// One own account used on this device.
struct SAMAccountInfo {
    std::string name;
    std::string password;
    bool operator==(const SAMAccountInfo&) const = default;
};

/// One announcement.
struct SPNoteItemInfo {
    /// 0 a system notice, anything else an activity notice.
    int32_t kind = 0;
    std::string tag;
    std::string title;
    /// With the colour mark-up of the display texts.
    std::string body;
    /// Stored and not used.
    int64_t number = 0;
    /// 0 on the login screen only, 1 from the settings menu only, anything else both.
    int32_t place = 0;
    /// The servers it is meant for, each id mapped to itself; 0 means every server.
    std::map<int32_t, int32_t> servers;
    bool operator==(const SPNoteItemInfo&) const = default;
};

struct SPNoteInfo {
    int64_t date = 0;
    std::vector<SPNoteItemInfo> items;
    bool operator==(const SPNoteInfo&) const = default;
};
