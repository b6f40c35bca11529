/*
 * Finds out whether a newer application package exists and brings the update folder up to the
 * server's state. The resource check moves through resState: the brief list is fetched first, the
 * full list only when its checksum differs, and then the changed files one at a time. Each reply
 * starts the next request, while other code follows by polling the public state fields. The local
 * full list is rewritten after each stored file, so an interrupted update can go on from there.
 */
#include "login/update/ZResUpdateManager.h"

#include "ZUtility/ZUtility.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "login/ZLoginText.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kVersionQuery = "phoneType=1";
constexpr int kVersionFields = 8;

ZUtility& utility()
{
    return *ZUtility::instance();
}

/// A settings address followed by a name; empty without the address, so that the request fails instead of going
/// to the name alone.
std::string under(const std::string& base, std::string_view name)
{
    return base.empty() ? std::string() : base + std::string(name);
}

// Sums are made in 64 bits and cut to the range here: 3,000,000,000 becomes 2,147,483,647 instead
// of wrapping to a negative count.
int32_t clampToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool failed(const engine::HttpResponse& reply)
{
    if (reply.succeeded)
        return false;
    engine::logError("response failed");
    engine::logError("error buffer: {}", reply.error);
    return true;
}

}

ZResUpdateManager::ZResUpdateManager()
{
    sendNewPackRequest();
}

ZResUpdateManager::~ZResUpdateManager() = default;

// The address is captured by value, because callers pass temporaries that are gone when the reply
// arrives.
void ZResUpdateManager::get(const std::string& url, void (ZResUpdateManager::*handler)(const engine::HttpResponse&))
{
    engine::HttpRequest request;
    request.url = url;
    engine::http::send(std::move(request), {this, [this, handler, url](const engine::HttpResponse& reply) {
                                                // The error text may quote the address; it reaches the log only without
                                                // it.
                                                engine::HttpResponse safe = reply;
                                                safe.error = login::redactError(reply.error, url);
                                                (this->*handler)(safe);
                                            }});
}

void ZResUpdateManager::sendNewPackRequest()
{
    // Set before the request goes out, so that it cannot overwrite the result of a reply delivered
    // during the call.
    versionState = kVersionRequested;
    get(utility().versionInfoUrl + std::string(kVersionQuery),
        &ZResUpdateManager::sendNewPackRequestHttpRequestCompleted);
}

// A failed transfer, a first field that reads as 0 or too few fields changes nothing but
// versionState: the version numbers and the package address keep their earlier values.
void ZResUpdateManager::sendNewPackRequestHttpRequestCompleted(const engine::HttpResponse& reply)
{
    const std::string_view body = reply.body;
    // There is one field more than there are semicolons, so seven of them make the eight fields
    // needed, and an empty body counts as one field and is refused.
    const auto fields = std::count(body.begin(), body.end(), ';') + 1;
    if (failed(reply) || login::atoi(login::field(body, 1)) == 0 || fields < kVersionFields) {
        versionState = kVersionFailed;
        return;
    }
    versionText = login::field(body, 2);
    serverVersionMajor = login::atoi(login::field(body, 3));
    serverVersionMinor = login::atoi(login::field(body, 4));
    versionNumberA = login::atoi(login::field(body, 5));
    packageUrl = login::field(body, 6);
    versionNumberB = login::atoi(login::field(body, 7));
    packageSize = login::atoi(login::field(body, 8));
    utility().newPackUrl = packageUrl;
    utility().newPackSize = packageSize;
    // The patch number is not compared: a patch never needs a new package.
    const auto& own = utility();
    // Own version 1.4 needs a package when the server has 1.5 or 2.0. Own version 2.0 against 1.9
    // does not, because the minor numbers count only between equal major ones.
    newPackage = own.versionMajor < serverVersionMajor ||
                 (own.versionMajor == serverVersionMajor && own.versionMinor < serverVersionMinor);
    versionState = kVersionValid;
}

void ZResUpdateManager::startCalcDownLoadFile()
{
    // A check starts from idle only, so a call during a running check or download changes nothing.
    if (resState != kResIdle)
        return;
    checkFlag = true;
    resState = kBriefListRequested;
    bytesLeft = 0;
    get(under(utility().resBaseUrl, utility().crcBriefFile), &ZResUpdateManager::onCrcBriefHttpRequestCompleted);
}

void ZResUpdateManager::listFailed(const engine::HttpResponse& reply)
{
    // The outcome is already known; the call is made for the log lines it writes.
    static_cast<void>(failed(reply));
    resState = kListFailed;
    checkFlag = false;
    bytesLeft = 0;
}

// The brief list carries the checksum of the full list. When the local brief list holds the same
// one, nothing has changed and the full list is not requested at all.
void ZResUpdateManager::onCrcBriefHttpRequestCompleted(const engine::HttpResponse& reply)
{
    if (!reply.succeeded)
        return listFailed(reply);
    const std::string& full = utility().crcFullFile;
    serverBriefList.clear();
    parseCrcFile(reply.body, serverBriefList);
    const auto server = serverBriefList.find(full);
    if (server == serverBriefList.end()) {
        engine::logError("the brief resource list names no {}", full);
        stopFetching();
        return;
    }
    const std::string localBrief = utility().updateResPath + utility().crcBriefFile;
    localBriefList.clear();
    readLocalCrcFile(localBrief, localBriefList);
    // When the update folder has no usable list yet, the package's own lists are copied in and
    // read again. If that brings no entry either, the comparison below fails and the full list is
    // requested.
    if (!localBriefList.contains(full)) {
        copyCrcToUpdatePath();
        readLocalCrcFile(localBrief, localBriefList);
    }
    const auto local = localBriefList.find(full);
    if (local != localBriefList.end() && local->second.crc == server->second.crc) {
        bytesLeft = 0;
        resState = kUpToDate;
        return;
    }
    resState = kFullListRequested;
    get(under(utility().resBaseUrl, full), &ZResUpdateManager::onCrcHttpRequestCompleted);
}

// Collects the files whose name is missing from the local list or whose checksum differs. Files
// that only the local list names are left alone.
void ZResUpdateManager::onCrcHttpRequestCompleted(const engine::HttpResponse& reply)
{
    if (!reply.succeeded)
        return listFailed(reply);
    localFullList.clear();
    readLocalCrcFile(utility().updateResPath + utility().crcFullFile, localFullList);
    serverFullList.clear();
    parseCrcFile(reply.body, serverFullList);
    // A name that would land outside the update folder, or on the account file, makes the whole list unusable.
    for (const auto& [name, file] : serverFullList) {
        if (!isStorableName(name)) {
            engine::logError("the resource list names a file that cannot be stored: {}", name);
            stopFetching();
            return;
        }
    }
    filesToFetch.clear();
    int64_t total = 0;
    for (const auto& [name, file] : serverFullList) {
        const auto local = localFullList.find(name);
        if (local == localFullList.end() || local->second.crc != file.crc) {
            filesToFetch.push_back(file);
            total += file.size;
        }
    }
    resState = kFilesToFetch;
    bytesLeft = clampToInt32(total);
    if (total == 0) {
        resState = kUpToDate;
        writeCrcFile(utility().crcFullFile, localFullList);
        // The brief list is written last: its checksum is what lets the next check skip the full
        // list.
        writeCrcFile(utility().crcBriefFile, serverBriefList);
    }
}

void ZResUpdateManager::startDownLoadFile()
{
    if (resState != kFilesToFetch)
        return;
    resState = kFetching;
    updateResFile();
}

// Works through filesToFetch from the back: each stored file is removed and this method is called
// again until the list is empty. The brief list is written only then, so after an interruption its
// old checksum makes the next check compare the full lists again.
void ZResUpdateManager::updateResFile()
{
    if (filesToFetch.empty()) {
        resState = kUpToDate;
        writeCrcFile(utility().crcBriefFile, serverBriefList);
        bytesLeft = 0;
        return;
    }
    get(under(utility().resBaseUrl, filesToFetch.back().name), &ZResUpdateManager::onUpdateResHttpRequestCompleted);
}

void ZResUpdateManager::onUpdateResHttpRequestCompleted(const engine::HttpResponse& reply)
{
    // clearUpdateRes may have emptied the list while the request was under way; the late reply is
    // then dropped.
    if (filesToFetch.empty())
        return;
    if (failed(reply)) {
        stopFetching();
        return;
    }
    const SRUMFileInfo file = filesToFetch.back();
    // A file that cannot be stored stops the update: asking for it again at once would never end.
    if (!storeFile(file, reply.body)) {
        stopFetching();
        return;
    }
    const auto server = serverFullList.find(file.name);
    localFullList[file.name] = server != serverFullList.end() ? server->second : file;
    // Recorded as soon as the file is stored, so that an update broken off later does not fetch
    // this one again.
    writeCrcFile(utility().crcFullFile, localFullList);
    // Subtracts the listed size, not the length received, because bytesLeft was summed from the
    // listed sizes.
    bytesLeft = clampToInt32(int64_t{bytesLeft} - file.size);
    filesToFetch.pop_back();
    updateResFile();
}

bool ZResUpdateManager::storeFile(const SRUMFileInfo& file, const std::string& bytes)
{
    const std::string path = utility().updateResPath + file.name;
    // Without an update folder the path would be the bare name, so that case is refused along with
    // unusable names.
    if (utility().updateResPath.empty() || !isStorableName(file.name)) {
        engine::logError("openFileError {}", path);
        return false;
    }
    ZUtility::createPath(path);
    if (!engine::files::writeAtomically(path, bytes, 0600)) {
        engine::logError("write file length error, fileName:{}", path);
        return false;
    }
    return true;
}

// Ends a check or a download early. Idle lets a new check start, and the cleared checkFlag tells
// polling code that this one failed. filesToFetch may keep entries; the next full list comparison
// rebuilds it.
void ZResUpdateManager::stopFetching()
{
    resState = kResIdle;
    checkFlag = false;
    bytesLeft = 0;
}

// Unlike stopFetching, this sets checkFlag, so polling code does not take the reset for a failure.
void ZResUpdateManager::clearUpdateRes()
{
    resState = kResIdle;
    bytesLeft = 0;
    checkFlag = true;
    localBriefList.clear();
    serverBriefList.clear();
    localFullList.clear();
    serverFullList.clear();
    filesToFetch.clear();
}

// An entry reads name:crc:size and ends with a comma: "a.png:1F2B:300," gives the name a.png, the
// checksum text 1F2B and the size 300. A piece with fewer than two colons is skipped, and a
// repeated name keeps its last entry. The map is added to, not emptied, so callers wanting a fresh
// list clear it first.
void ZResUpdateManager::parseCrcFile(std::string_view text, FileMap& map)
{
    for (const std::string_view piece : login::terminatedPieces(text, ',')) {
        const size_t first = piece.find(':');
        const size_t second = first == std::string_view::npos ? first : piece.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        SRUMFileInfo file;
        file.name = piece.substr(0, first);
        file.crc = piece.substr(first + 1, second - first - 1);
        file.size = login::atoi(piece.substr(second + 1));
        map[file.name] = std::move(file);
    }
}

// Writes the form that parseCrcFile reads, with a comma after the last entry too. An empty map
// gives an empty text.
std::string ZResUpdateManager::crcFileText(const FileMap& map)
{
    std::string text;
    for (const auto& [name, file] : map)
        text += fmt::format("{}:{}:{},", file.name, file.crc, file.size);
    return text;
}

// A file that cannot be read leaves the map as it is, which callers see as having no local entry.
void ZResUpdateManager::readLocalCrcFile(const std::string& path, FileMap& map)
{
    if (const auto text = login::readFile(path))
        parseCrcFile(*text, map);
}

bool ZResUpdateManager::writeCrcFile(const std::string& name, const FileMap& map)
{
    const std::string& folder = utility().updateResPath;
    if (folder.empty())
        return false;
    const std::string path = folder + name;
    ZUtility::createPath(path);
    return engine::files::writeAtomically(path, crcFileText(map), 0600);
}

void ZResUpdateManager::copyCrcToUpdatePath()
{
    // Straight from the package: the lookup would find the update folder's own copy first.
    const std::string package = engine::files::packagePath();
    const std::string& folder = utility().updateResPath;
    if (package.empty() || folder.empty())
        return;
    for (const std::string& name : {utility().crcBriefFile, utility().crcFullFile}) {
        // Each list is copied on its own: if one cannot be read from the package, the other is
        // still tried.
        if (const auto bytes = login::readFile(package + name)) {
            ZUtility::createPath(folder + name);
            engine::files::writeAtomically(folder + name, *bytes, 0600);
        }
    }
}

// Accepts a relative path made of real names only: "pic/a.png" passes, while "/pic/a.png",
// "pic//a.png" and "../a.png" do not.
bool ZResUpdateManager::isStorableName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    if (name == utility().accountFile)
        return false;
    size_t start = 0;
    // The comparison includes the size itself to catch a trailing slash: for "pic/" the start
    // reaches 4, the last part is empty and the name is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
