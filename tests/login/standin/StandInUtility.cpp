/*
 * Gives the sign-in tests their addresses, clock, file helpers and exit. One login base feeds the
 * addresses that setLoginBase builds, so they change together, while the update folder comes from
 * the engine at construction. The file helpers drop errors and return 1 whatever happened.
 */
#include "ZUtility/ZUtility.h"

#include "engine/core/Clock.h"
#include "engine/file/Files.h"
#include "engine/scene/Director.h"

#include <filesystem>

ZUtility::ZUtility() : updateResPath(engine::files::updateResPath()) {}

// An empty base empties these addresses too, instead of leaving bare paths. Base "b" becomes "b/"
// and gives "b/ZLoginServer1/VersionInfo?".
void ZUtility::setLoginBase(std::string_view base)
{
    loginBase_ = base;
    if (!loginBase_.empty() && loginBase_.back() != '/')
        loginBase_ += '/';
    const auto address = [this](std::string_view path) {
        return loginBase_.empty() ? std::string() : loginBase_ + std::string(path);
    };
    serverListUrl = address("ZLoginServer1/serverInfo.jsp?requestInfo=10");
    ucLoginUrl = address("ZLoginServer1/uc/sidLogin.jsp?");
    anySdkLoginUrl = address("ZLoginServer1/anysdk/getLoginInfo.jsp?");
    registerUrl = address("ZLoginServer1/brisel/register.jsp?");
    passwordChangeUrl = address("ZLoginServer1/account/passwordChange.jsp?");
    resBaseUrl = address("res/orv/iosas_android_1.0.0/");
    versionInfoUrl = address("ZLoginServer1/VersionInfo?");
}

int64_t ZUtility::getCurTime()
{
    return engine::wallClockMs();
}

int ZUtility::createPath(const std::string& path)
{
    // Makes only the folders before the last slash: "a/b/c.txt" makes a/b, and a bare file name
    // makes nothing.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        std::error_code ignored;
        std::filesystem::create_directories(path.substr(0, slash), ignored);
    }
    return 1;
}

int ZUtility::deleteFile(const std::string& path)
{
    std::error_code ignored;
    // symlink_status does not follow links, so a link to a folder is itself removed and its target
    // keeps its content.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) {
        std::filesystem::remove(path, ignored);
        return 1;
    }
    // A folder is emptied but stays.
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    return 1;
}

void ZUtility::exitGame()
{
    engine::Director::instance().end();
}
