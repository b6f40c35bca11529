// The account file "gameInfo.dat": the own accounts used on this device, the two most recent game servers and the
// seven sound and version settings, as one little-endian byte buffer without header or checksum.
//
// The file keeps the first account's password as it is, unencrypted: the format fixes it. The file is therefore made
// readable by its owner alone, in a folder that only its owner may enter.
#pragma once

#include "login/account/ZAccountRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace login {

/// Music, effects, battle music, battle effects, version major, minor, patch.
using Settings = std::array<int32_t, 7>;

struct AccountFileData {
    /// Most recent first. Only the first keeps its password in the file.
    std::vector<SAMAccountInfo> accounts;
    /// Most recent first.
    std::vector<int32_t> recentServerIds;
    Settings settings{1, 1, 1, 1, 1, 0, 0};
};

/// The file's bytes: count, then name and password of each account (empty passwords after the first), count, the
/// server ids, then the seven settings.
std::string writeAccountFile(const AccountFileData& data);
/// Values beyond the end of the bytes read as 0 or empty. A battle-music value other than 0 reads as 1.
AccountFileData readAccountFile(std::string_view bytes);

}
