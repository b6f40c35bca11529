// Keeps the resources current without a new package: asks the login server for the newest package version, compares
// the resource lists with the copies in the update folder, and fetches changed files into it one by one, recording
// each at once so that an interrupted update resumes where it stopped.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/http/HttpClient.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Main thread only; the scenes read the states from their timers and the manager never opens a scene.
class ZResUpdateManager : public ZSingleton<ZResUpdateManager> {
public:
    /// One resource file of a list.
    struct SRUMFileInfo {
        std::string name = " ";
        /// Opaque: compared for equality only.
        std::string crc;
        int32_t size = 0;
        bool operator==(const SRUMFileInfo&) const = default;
    };
    using FileMap = std::map<std::string, SRUMFileInfo>;

    enum EResState : int32_t {
        kResIdle = 0,
        kBriefListRequested = 1,
        kFullListRequested = 2,
        kFilesToFetch = 3,
        kFetching = 4,
        kUpToDate = 5,
        kListFailed = 6,
        kListFailureShown = 7,
    };
    enum EVersionState : int32_t {
        kVersionIdle = 0,
        kVersionRequested = 1,
        kVersionValid = 2,
        kVersionFailed = 3,
    };

    /// Sends the version request at once.
    ZResUpdateManager();
    ~ZResUpdateManager() override;

    int32_t resState = kResIdle;
    /// Cleared by any failed list or file request, a brief list without the full list's entry, or a file that
    /// cannot be stored.
    bool checkFlag = true;
    int32_t bytesLeft = 0;
    FileMap localBriefList;
    FileMap serverBriefList;
    FileMap localFullList;
    FileMap serverFullList;
    /// In name order; fetched from the end.
    std::vector<SRUMFileInfo> filesToFetch;
    std::string versionText;
    int32_t serverVersionMajor = 0;
    int32_t serverVersionMinor = 0;
    int32_t versionNumberA = 0;
    std::string packageUrl;
    int32_t versionNumberB = 1;
    int32_t packageSize = 0;
    bool newPackage = false;
    int32_t versionState = kVersionIdle;

    void sendNewPackRequest();
    /// Only from the idle resource state.
    void startCalcDownLoadFile();
    /// Only once the files to fetch are known.
    void startDownLoadFile();
    void updateResFile();
    void clearUpdateRes();

    /// Entries "name:check:size," in any number; a piece without two colons is skipped, a later entry of a name
    /// replaces an earlier one, and anything after the last comma is ignored.
    static void parseCrcFile(std::string_view text, FileMap& map);
    /// The list text of a map, in name order.
    static std::string crcFileText(const FileMap& map);
    /// Reads a file through the file lookup and parses it; a missing file leaves the map as it was.
    static void readLocalCrcFile(const std::string& path, FileMap& map);
    /// Writes a list into the update folder as a new file that replaces the old one whole. False when it could not.
    static bool writeCrcFile(const std::string& name, const FileMap& map);
    /// Copies the packaged lists into the update folder, each only when it can be read.
    static void copyCrcToUpdatePath();

    /// Whether a name from a server list may be written below the update folder: a relative path of plain parts,
    /// never the account file.
    static bool isStorableName(std::string_view name);

    // Replies.
    void sendNewPackRequestHttpRequestCompleted(const engine::HttpResponse& reply);
    void onCrcBriefHttpRequestCompleted(const engine::HttpResponse& reply);
    void onCrcHttpRequestCompleted(const engine::HttpResponse& reply);
    void onUpdateResHttpRequestCompleted(const engine::HttpResponse& reply);

private:
    void get(const std::string& url, void (ZResUpdateManager::*handler)(const engine::HttpResponse&));
    void listFailed(const engine::HttpResponse& reply);
    void stopFetching();
    bool storeFile(const SRUMFileInfo& file, const std::string& bytes);
};
