/*
 * Reads a binary layout into a two-level map, layout files by file id and then boxes by full
 * element id, and answers position and size queries from it. The manager picks the file from the
 * element id and leaves the rest to that file's object. Boxes are stored as read; the change to
 * centre-based, y-up points is made at each query. Loading drops the previous layout first, so box
 * pointers handed out earlier do not outlive it.
 */
#include "ZUtility/caches/ZUIPositionManager.h"

#include "ZData/format/ZByteBuffer.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/scene/Director.h"

#include <string>

namespace {

constexpr const char* kLayoutFile = "ui/ui";
constexpr size_t kBucketHint = 100;

void logMissingElement(int32_t id)
{
    engine::logMissing("element", std::to_string(id));
}

}

ZUIPositionFile::ZUIPositionFile(int32_t fileId) : fileId_(fileId)
{
    elements.reserve(kBucketHint);
}

const ZUIPositionData* ZUIPositionFile::find(int32_t id) const
{
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : found->second.get();
}

// A box at (10, 20) of 100 x 40 in a parent of 400 x 300 gives x = 10 + 50 - 200 = -140 and y =
// 150 - 20 - 20 = 110. The halves are integer divisions, so a width of 5 counts as 2.
engine::Point ZUIPositionFile::getLocalPoint(int32_t id) const
{
    const ZUIPositionData* element = find(id);
    if (!element) {
        logMissingElement(id);
        return {};
    }
    // An element without a parent is a normal case and returns before the parent lookup, which
    // would log id 0 as missing.
    if (element->parentId == 0)
        return {};
    const ZUIPositionData* parent = find(element->parentId);
    if (!parent) {
        logMissingElement(element->parentId);
        return {};
    }
    // Every half is a whole number, as the layout was drawn.
    return {element->x + element->width / 2 - parent->width / 2, parent->height / 2 - element->height / 2 - element->y};
}

engine::Size ZUIPositionFile::getSize(int32_t id) const
{
    const ZUIPositionData* element = find(id);
    if (!element) {
        logMissingElement(id);
        return {};
    }
    return {element->width, element->height};
}

void ZUIPositionFile::addPositionData(std::unique_ptr<ZUIPositionData> data)
{
    const int32_t id = data->id;
    // The map takes ownership. Storing a second box under the same id destroys the first, along
    // with the target of any pointer `find` gave out for it.
    elements.insert_or_assign(id, std::move(data));
}

ZUIPositionManager::ZUIPositionManager()
{
    const auto size = engine::Director::instance().winSize();
    winWidth = static_cast<int32_t>(size.width);
    winHeight = static_cast<int32_t>(size.height);
    files.reserve(kBucketHint);
}

ZUIPositionManager::~ZUIPositionManager() = default;

void ZUIPositionManager::setUiType(int32_t wanted)
{
    // Cleared before the read, so a failed read does not leave the former type's boxes in place.
    files.clear();
    type = static_cast<EUIPMType>(wanted);
    const auto bytes = engine::files::read(kLayoutFile);
    if (!bytes) {
        engine::logMissing("layout", kLayoutFile);
        return;
    }
    loadLayout(*bytes, wanted);
}

void ZUIPositionManager::loadLayout(std::string_view bytes, int32_t wanted)
{
    files.clear();
    type = static_cast<EUIPMType>(wanted);
    ZByteBuffer in(bytes);
    // The data starts with the position of a directory, whose entries hold a type, the offset of
    // that type's block and a short that is read only to step past it. If a type is listed twice,
    // the later entry wins.
    in.setReadPos(in.readInt());
    const int16_t entries = in.readShort();
    int32_t block = -1;
    for (int i = 0; in.hasEntry(i, entries); ++i) {
        const int32_t entryType = in.readInt();
        const int32_t offset = in.readInt();
        in.readShort();
        if (entryType == wanted)
            block = offset;
    }
    // Covers both a type that was not listed, where `block` is still -1, and an offset outside the
    // data.
    if (block < 0 || block >= static_cast<int32_t>(bytes.size())) {
        engine::logMissing("layout", fmt::format("{} of type {}", kLayoutFile, wanted));
        return;
    }
    in.setReadPos(block);
    // The block repeats its type at its start, which confirms that the offset led to the right
    // place.
    if (in.readShort() != wanted) {
        engine::logMissing("layout", fmt::format("{} of type {}", kLayoutFile, wanted));
        return;
    }
    const int16_t fileCount = in.readShort();
    for (int f = 0; in.hasEntry(f, fileCount); ++f) {
        // The id read here becomes the map key, and lookups need it to be a multiple of 1000:
        // elements of 131000 are numbered from there, such as 131001.
        auto file = std::make_unique<ZUIPositionFile>(in.readInt());
        const int16_t count = in.readShort();
        for (int e = 0; in.hasEntry(e, count); ++e) {
            auto data = std::make_unique<ZUIPositionData>();
            // These reads follow the order of the stored fields; moving one shifts the values of
            // all that follow.
            data->id = in.readInt();
            data->parentId = in.readInt();
            data->x = in.readShort();
            data->y = in.readShort();
            data->width = in.readShort();
            data->height = in.readShort();
            file->addPositionData(std::move(data));
        }
        const int32_t id = file->fileId();
        files.insert_or_assign(id, std::move(file));
    }
}

const ZUIPositionFile* ZUIPositionManager::fileFor(int32_t id) const
{
    const auto found = files.find(fileOf(id));
    return found == files.end() ? nullptr : found->second.get();
}

const ZUIPositionData* ZUIPositionManager::find(int32_t id) const
{
    const auto* file = fileFor(id);
    return file ? file->find(id) : nullptr;
}

engine::Point ZUIPositionManager::getLocalPoint(int32_t id) const
{
    // Logs here only when the whole file is absent; otherwise the file's object logs its own
    // misses, so one miss does not give two lines.
    if (const auto* file = fileFor(id))
        return file->getLocalPoint(id);
    logMissingElement(id);
    return {};
}

engine::Size ZUIPositionManager::getSize(int32_t id) const
{
    if (const auto* file = fileFor(id))
        return file->getSize(id);
    logMissingElement(id);
    return {};
}
