/*
 * Reads animation files, stores the parsed data by file name and counts which loaded files use
 * each sheet it brought in. A direct load reads, parses and installs in one call. An asynchronous
 * load queues a request for one worker thread, which reads and parses it and posts the result back
 * to the main thread for `deliver` to install. The mutex guards the request queue and the stop
 * flag; the maps of files, sheets and pending callbacks are left to the main thread and have no
 * lock.
 */
#include "engine/animation/AnimationCache.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

AnimationCache& AnimationCache::instance()
{
    static AnimationCache cache;
    return cache;
}

AnimationCache::~AnimationCache()
{
    {
        // The lock must be released before the join, because the worker needs it to wake and see
        // `stopping_`. A file being parsed is finished first; queued ones are dropped.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        requests_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

std::string AnimationCache::stemOf(std::string_view file)
{
    const size_t slash = file.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    // Cuts at the last dot only, so "a.b.json" gives "a.b". A name whose only dot comes first,
    // such as ".json", stays whole.
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

// Touches no member of the cache, so the worker can run it without the lock. `found` with null
// `data` means that the file was read but did not parse.
AnimationCache::Parsed AnimationCache::readAndParse(const std::string& file)
{
    Parsed parsed;
    parsed.attempted = true;
    const auto bytes = files::read(file);
    if (!bytes)
        return parsed;
    parsed.found = true;
    parsed.data = parseAnimation(*bytes, parsed.error);
    return parsed;
}

std::shared_ptr<const AnimationData> AnimationCache::install(const std::string& file, Parsed parsed)
{
    if (const auto found = files_.find(file); found != files_.end())
        return found->second.data;
    if (!parsed.data) {
        logMissing("animation", parsed.found ? fmt::format("{} ({})", file, parsed.error) : file);
        return nullptr;
    }
    loadSheets(*parsed.data);
    // The rising sequence number lets `findByStem` pick the file installed last.
    files_[file] = {parsed.data, stemOf(file), ++sequence_};
    return parsed.data;
}

std::shared_ptr<const AnimationData> AnimationCache::load(std::string_view file)
{
    if (const auto found = files_.find(file); found != files_.end())
        return found->second.data;
    const std::string name(file);
    return install(name, readAndParse(name));
}

void AnimationCache::loadSheets(const AnimationData& data)
{
    auto& frames = FrameCache::instance();
    for (const auto& sheet : data.sheets) {
        // Only sheets added here are counted; one that the frame cache already had from elsewhere
        // gets no entry and is never removed by this cache. Two files sharing an own sheet bring
        // its count to 2, and it goes when the second is unloaded.
        if (const auto own = ownSheets_.find(sheet); own != ownSheets_.end()) {
            ++own->second;
        } else if (!frames.hasSheet(sheet)) {
            // The frame cache logs a sheet it cannot read; the bones that need it then show nothing.
            if (frames.addSheet(sheet))
                ownSheets_.emplace(sheet, 1);
        }
    }
}

void AnimationCache::releaseSheets(const AnimationData& data)
{
    for (const auto& sheet : data.sheets) {
        const auto own = ownSheets_.find(sheet);
        if (own == ownSheets_.end() || --own->second > 0)
            continue;
        ownSheets_.erase(own);
        FrameCache::instance().removeSheet(sheet);
    }
}

void AnimationCache::unload(std::string_view file)
{
    const auto found = files_.find(file);
    if (found == files_.end())
        return;
    // Taken out before the erase because the sheet list is still needed. `file` may view the
    // erased key, as it does from `purge`, so it must not be used after this.
    const auto data = std::move(found->second.data);
    files_.erase(found);
    releaseSheets(*data);
}

bool AnimationCache::isLoaded(std::string_view file) const
{
    return files_.find(file) != files_.end();
}

std::shared_ptr<const AnimationData> AnimationCache::findByStem(std::string_view stem) const
{
    const Entry* latest = nullptr;
    for (const auto& [file, entry] : files_)
        if (entry.stem == stem && (!latest || entry.sequence > latest->sequence))
            latest = &entry;
    return latest ? latest->data : nullptr;
}

void AnimationCache::purge()
{
    while (!files_.empty())
        unload(files_.begin()->first);
}

// --- Loading on the worker thread

void AnimationCache::loadAsync(std::string file, Callback<bool> done)
{
    const unsigned id = ++nextRequest_;
    // Remembered now so that `deliver` can tell a callback whose target has died from one that was
    // empty from the start; the empty one does not cancel the load.
    const bool hadTarget = static_cast<bool>(done);
    pending_[id] = {std::move(done), hadTarget};
    if (isLoaded(file)) {
        postToMainThread([this, id, file = std::move(file)] { deliver(id, file, {}); });
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back({id, std::move(file)});
        if (!worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void AnimationCache::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_)
            return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        // Unlocked during the slow part, so the main thread can queue more requests meanwhile.
        lock.unlock();
        auto parsed = std::make_shared<Parsed>(readAndParse(request.file));
        postToMainThread(
            [this, id = request.id, file = std::move(request.file), parsed] { deliver(id, file, std::move(*parsed)); });
        lock.lock();
    }
}

void AnimationCache::deliver(unsigned id, const std::string& file, Parsed parsed)
{
    const auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    // Moved out and erased before the call, so the callback may start another load without
    // disturbing this entry.
    const Pending pending = std::move(found->second);
    pending_.erase(found);
    // Nobody is left to use a file whose requester has died, so it is not loaded at all.
    if (pending.hadTarget && !pending.done)
        return;
    // The file may have been loaded since the request, in which case the new parse is discarded.
    // It may also have been unloaded since; a request that skipped the worker then reads it here
    // through `load`.
    bool loaded = isLoaded(file);
    if (!loaded)
        loaded = (parsed.attempted ? install(file, std::move(parsed)) : load(file)) != nullptr;
    pending.done(loaded);
}

}
