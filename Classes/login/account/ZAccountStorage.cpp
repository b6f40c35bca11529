// The account file: read once when the manager is made, written after every game login and at shutdown. Each write
// makes a new file and renames it over the old one, so a cut write never leaves a short file that would read as
// version 0.0, wipe the downloads and mute the sound.
#include "login/account/ZAccountManager.h"

#include "ZUtility/ZUtility.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "login/ZLoginText.h"
#include "login/account/ZAccountFile.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

ZUtility& utility()
{
    return *ZUtility::instance();
}

/// Only the game's own folder for downloads is ever emptied: never an empty path or the root.
bool isWipeableFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(folder, error);
    const auto path = std::filesystem::path(folder).lexically_normal();
    return !error && std::filesystem::is_directory(status) && path != path.root_path();
}

}

std::string ZAccountManager::accountFilePath()
{
    const std::string& folder = utility().updateResPath;
    return folder.empty() ? std::string() : folder + utility().accountFile;
}

void ZAccountManager::deleteAllDownResFiles()
{
    const std::string folder = engine::files::updateResPath();
    if (!isWipeableFolder(folder)) {
        engine::logError("the update folder is not wiped: {}", folder.empty() ? "none is set" : "not a folder");
        return;
    }
    ZUtility::deleteFile(folder);
}

void ZAccountManager::loadAccountFile()
{
    auto& own = utility();
    const std::string path = accountFilePath();
    std::error_code error;
    const bool missing =
        !path.empty() && std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
    const auto bytes = path.empty() ? std::nullopt : login::readFile(path);
    fileUnreadable_ = !missing && !bytes;
    // A first start begins with an empty folder; a file that is there but cannot be read wipes nothing.
    if (missing)
        deleteAllDownResFiles();
    if (bytes) {
        const auto data = login::readAccountFile(*bytes);
        savedAccounts = data.accounts;
        recentServers.clear();
        for (const int32_t id : data.recentServerIds) {
            SAMServerInfo server;
            server.id = id;
            recentServers.push_back(server);
        }
        own.musicOn = data.settings[0];
        own.soundOn = data.settings[1];
        own.battleMusicOn = data.settings[2];
        own.battleSoundOn = data.settings[3];
        if (data.settings[4] != own.versionMajor || data.settings[5] != own.versionMinor)
            deleteAllDownResFiles();
    }
    if (!savedAccounts.empty()) {
        accountName = savedAccounts.front().name;
        accountPassword = savedAccounts.front().password;
    }
    // Written again at once, with the client's own version, so that a version change wipes only once.
    if (!fileUnreadable_)
        saveAccountFile();
}

void ZAccountManager::saveAccountFile()
{
    const std::string path = accountFilePath();
    if (path.empty())
        return;
    const auto& own = utility();
    login::AccountFileData data;
    data.accounts = savedAccounts;
    for (const auto& server : recentServers)
        data.recentServerIds.push_back(server.id);
    data.settings = {own.musicOn,      own.soundOn,      own.battleMusicOn, own.battleSoundOn,
                     own.versionMajor, own.versionMinor, own.versionPatch};
    ZUtility::createPath(path);
    // The file holds a password as it is: the folder is for its owner alone, and so is the file.
    ::chmod(own.updateResPath.c_str(), S_IRWXU);
    if (!engine::files::writeAtomically(path, login::writeAccountFile(data), S_IRUSR | S_IWUSR))
        engine::logError("the account file could not be written");
    else
        fileUnreadable_ = false;
}
