// The resource base: the two lists and the files of the pack, served from its root and from nowhere else. The lists
// are made from the files at each request, so that they always match what is served, also after a file changed.
#include "ZData/format/ZResourceList.h"
#include "localserver/login/LoginServer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace localserver {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBase = "/res/orv/iosas_android_1.0.0/";
constexpr const char* kBriefList = ZResourceList::kBriefList;
constexpr const char* kFullList = ZResourceList::kFullList;

std::optional<std::string> readWhole(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

/// The file below the root that a relative name means; nothing for a name that would leave the root, even
/// through a link.
std::optional<fs::path> insideRoot(const fs::path& root, std::string_view name)
{
    if (root.empty() || name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path relative = fs::path(std::string(name)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    std::error_code error;
    const fs::path canonicalRoot = fs::canonical(root, error);
    const fs::path file = fs::weakly_canonical(canonicalRoot / relative, error);
    if (error)
        return std::nullopt;
    const auto [rootEnd, fileAt] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), file.begin(), file.end());
    if (rootEnd != canonicalRoot.end())
        return std::nullopt;
    return file;
}

/// "name:check:size," for every listed file below the root, in name order.
std::string fullList(const fs::path& root)
{
    std::vector<std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // A link is never served, so it is never listed either.
        if (it->is_symlink() || !it->is_regular_file())
            continue;
        const std::string name = fs::relative(it->path(), root).generic_string();
        if (!ZResourceList::isListed(name))
            continue;
        if (const auto bytes = readWhole(it->path()))
            entries.push_back(ZResourceList::entry(name, *bytes));
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const auto& entry : entries)
        text += entry;
    return text;
}

std::string listText(const fs::path& root, const std::string& name)
{
    const std::string full = fullList(root);
    return name == kFullList ? full : ZResourceList::briefList(full);
}

void resource(LoginRequest& request)
{
    const std::string name = request.http.matches[1];
    const fs::path& root = request.login.options().resourceRoot;
    if (name == kBriefList || name == kFullList) {
        request.response.set_content(listText(root, name), "text/plain");
        return;
    }
    const auto file = insideRoot(root, name);
    const auto bytes = file ? readWhole(*file) : std::nullopt;
    if (!bytes) {
        request.response.status = 404;
        return;
    }
    request.response.set_content(*bytes, "application/octet-stream");
}

const LoginRoute::Register kResources{LoginRoute::Method::Get, std::string(kBase) + "(.+)", resource};

}
}
