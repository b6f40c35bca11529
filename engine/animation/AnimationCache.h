// Loads skeletal-animation files and their sheets, keeps them by file name, and hands their data to new armatures.
#pragma once

#include "engine/animation/AnimationData.h"
#include "engine/core/Callback.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

/// Main thread only. Armatures share ownership of their data, so unloading or purging never disturbs a live one.
class AnimationCache {
public:
    static AnimationCache& instance();
    ~AnimationCache();
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    /// Loads a file such as "ea/hero1.ExportJson" through the file search, and the sheets it names into the frame
    /// cache. Loading a loaded file costs nothing. Null, and one missing-content line, when the file is missing, cut
    /// or corrupt.
    std::shared_ptr<const AnimationData> load(std::string_view file);
    /// Reads and parses the file on a worker thread, then, on the main thread, loads its sheets and calls `done`
    /// with whether the file is loaded. When the target of `done` has died by then, nothing is loaded or called.
    void loadAsync(std::string file, Callback<bool> done);
    /// Forgets the file and lets go of the sheets that only it brought in.
    void unload(std::string_view file);
    bool isLoaded(std::string_view file) const;
    /// The data of the loaded file with this stem ("hero1" for "ea/hero1.ExportJson"); the latest when several have
    /// it. Null when none has.
    std::shared_ptr<const AnimationData> findByStem(std::string_view stem) const;
    /// Unloads every file. Loads still running go on and deliver as usual.
    void purge();

    /// "hero1" for "ea/hero1.ExportJson".
    static std::string stemOf(std::string_view file);

private:
    AnimationCache() = default;

    struct Entry {
        std::shared_ptr<const AnimationData> data;
        std::string stem;
        unsigned long sequence = 0;
    };
    struct Parsed {
        std::shared_ptr<const AnimationData> data;
        bool attempted = false; ///< False when the file was loaded already and nothing was read.
        bool found = false;
        std::string error;
    };
    struct Request {
        unsigned id = 0;
        std::string file;
    };
    struct Pending {
        Callback<bool> done;
        bool hadTarget = false;
    };

    static Parsed readAndParse(const std::string& file);
    std::shared_ptr<const AnimationData> install(const std::string& file, Parsed parsed);
    void deliver(unsigned id, const std::string& file, Parsed parsed);
    void loadSheets(const AnimationData& data);
    void releaseSheets(const AnimationData& data);
    void work();

    std::map<std::string, Entry, std::less<>> files_;
    /// Sheets that this cache brought into the frame cache, with the number of loaded files that use each.
    std::map<std::string, int, std::less<>> ownSheets_;
    unsigned long sequence_ = 0;
    std::unordered_map<unsigned, Pending> pending_;
    unsigned nextRequest_ = 0;

    // Shared with the worker thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    bool stopping_ = false;
    std::thread worker_;
};

}
