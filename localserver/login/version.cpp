// The package version, and the package behind its address: a file that the client only stores.
#include "localserver/login/LoginServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

namespace localserver {
namespace {

constexpr const char* kPackagePath = "/ZLoginServer1/package/client.apk";

std::string packageBytes(const LoginServer& login)
{
    const auto& file = login.options().packageFile;
    if (file.empty())
        return "This stands in for a new package of the game.\n";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void versionInfo(LoginRequest& request)
{
    const std::string package = packageBytes(request.login);
    request.answer(fmt::format("1;Version {}.{};{};{};0;{}{};1;{}", request.login.packageMajor(),
                               request.login.packageMinor(), request.login.packageMajor(), request.login.packageMinor(),
                               request.login.base(), kPackagePath + 1, package.size()));
}

void package(LoginRequest& request)
{
    request.response.set_content(packageBytes(request.login), "application/octet-stream");
}

const LoginRoute::Register kVersion{LoginRoute::Method::Get, "/ZLoginServer1/VersionInfo", versionInfo};
const LoginRoute::Register kPackage{LoginRoute::Method::Get, kPackagePath, package};

}
}
