// Files and folders: making paths, emptying the update folder, copying.
#include "ZUtility/ZUtility.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kPathLimit = 4096;

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// Uses lstat, so a link reports its own kind and is neither a folder nor a regular file here.
// emptyFolder depends on this to unlink a link instead of descending into its target. A missing
// path gives false.
bool statIs(const std::string& path, mode_t kind)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

/// Empties a folder depth first; each emptied sub-folder goes too.
void emptyFolder(const std::string& folder)
{
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        // Following "." would recurse into the same folder again, and ".." would climb out of it.
        if (ZUtility::isSpecialDir(entry->d_name))
            continue;
        std::string path;
        ZUtility::getFullFilePath(folder, entry->d_name, path);
        if (path.size() >= kPathLimit)
            continue;
        if (ZUtility::isDir(path)) {
            emptyFolder(path);
            // rmdir removes only an empty folder, so the recursion must come first. A folder that
            // still holds a skipped, overlong path stays.
            rmdir(path.c_str());
        } else {
            unlink(path.c_str());
        }
    }
}

}

int ZUtility::createPath(const std::string& path)
{
    // For "a/b/c.txt" this makes "a", then "a/b". A leading slash is skipped because the text
    // before it is empty. An existing folder is no error, and any other failure is logged while
    // the loop goes on.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (slash == 0)
            continue;
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            engine::logError("mkdir error:{}", folder);
    }
    return 1;
}

bool ZUtility::isDir(const std::string& path)
{
    return statIs(path, S_IFDIR);
}

bool ZUtility::isFile(const std::string& path)
{
    return statIs(path, S_IFREG);
}

bool ZUtility::isSpecialDir(std::string_view name)
{
    return name == "." || name == "..";
}

void ZUtility::getFullFilePath(std::string_view dir, std::string_view name, std::string& out)
{
    out = dir;
    if (out.empty() || out.back() != '/')
        out += '/';
    out += name;
}

int ZUtility::deleteFile(const std::string& path)
{
    if (path.size() >= kPathLimit)
        return 1;
    if (isDir(path))
        emptyFolder(path);
    else
        unlink(path.c_str());
    return 1;
}

void ZUtility::copyFile(const std::string& from, const std::string& to)
{
    // The source is opened first, so that a missing one leaves the destination untouched instead
    // of truncated.
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}
