/*
 * Reads sheet property lists into frames and maps each frame's picture to its place on screen and
 * in the texture. addSheet finds the sheet's picture, checks every entry against the picture's
 * size, and only then enters the frames under their names. Names are shared by all sheets, so an
 * entry also records the sheet it came from, which removeSheet relies on. The cache and whoever
 * shows a frame hold separate references to it, and the frame in turn holds its texture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/PropertyList.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

// "{{x,y},{w,h}}" or "{x,y}": the numbers in order, however the braces sit.
std::vector<float> numbersIn(std::string_view text)
{
    std::vector<float> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        if (*at == '-' || *at == '+' || *at == '.' || (*at >= '0' && *at <= '9')) {
            float value = 0;
            // from_chars refuses a leading plus sign, so it is stepped over here.
            if (*at == '+')
                ++at;
            const auto [next, error] = std::from_chars(at, end, value);
            // One bad number discards the whole list, so readFrame sees a wrong count instead of
            // values shifted into the wrong places.
            if (error != std::errc() || next == at)
                return {};
            numbers.push_back(value);
            at = next;
        } else if (*at == '{' || *at == '}' || *at == ',' || *at == ' ') {
            ++at;
        } else {
            return {};
        }
    }
    return numbers;
}

Ref<SpriteFrame> readFrame(const PropertyValue& entry, Texture* texture, std::string& error)
{
    const auto rect = numbersIn(entry["frame"].asString());
    const auto offset = numbersIn(entry["offset"].asString("{0,0}"));
    const bool rotated = entry["rotated"].asBool();
    if (rect.size() != 4 || offset.size() != 2) {
        error = "unreadable frame or offset";
        return nullptr;
    }
    const Rect pixels{{rect[0], rect[1]}, {rect[2], rect[3]}};
    // A rotated frame takes its height across the picture and its width down it.
    const float across = rotated ? pixels.size.height : pixels.size.width;
    const float down = rotated ? pixels.size.width : pixels.size.height;
    // With {{10,20},{30,50}} and rotated set, the stored block spans x 10 to 60 and y 20 to 50,
    // and that span must fit the texture.
    if (pixels.size.width <= 0 || pixels.size.height <= 0 || pixels.minX() < 0 || pixels.minY() < 0 ||
        pixels.minX() + across > static_cast<float>(texture->width()) ||
        pixels.minY() + down > static_cast<float>(texture->height())) {
        error = "frame outside the picture";
        return nullptr;
    }
    const auto source = numbersIn(entry["sourceSize"].asString());
    const Size original = source.size() == 2 ? Size(source[0], source[1]) : pixels.size;
    // The difference of the two sizes is the trimmed margin that trimmedBox halves; it must not be
    // negative.
    if (original.width < pixels.size.width || original.height < pixels.size.height) {
        error = "source size smaller than the frame";
        return nullptr;
    }
    return SpriteFrame::create(texture, pixels, rotated, {offset[0], offset[1]}, original);
}

std::string pictureOf(std::string_view plist, const PropertyValue& sheet)
{
    const size_t slash = plist.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view{} : plist.substr(0, slash + 1));
    const std::string picture = sheet["metadata"]["textureFileName"].asString();
    if (!picture.empty())
        return folder + picture;
    std::string beside(plist);
    // Without a name in the metadata, "pic/ui.plist" loses its six-character ending and gives
    // "pic/ui.png".
    if (beside.ends_with(".plist"))
        beside.resize(beside.size() - 6);
    return beside + ".png";
}

}

// --- Frames

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, Rect pixels, bool rotated, Point offset, Size originalSize)
{
    if (!texture)
        return nullptr;
    auto frame = makeRef<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rect_ = pixels;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : pixels.size;
    return frame;
}

Ref<SpriteFrame> SpriteFrame::whole(Ref<Texture> texture)
{
    if (!texture)
        return nullptr;
    // Read before the move below, which leaves `texture` empty; arguments of one call have no
    // fixed order of evaluation.
    const Size size = texture->size();
    return create(std::move(texture), {{0, 0}, size}, false, {}, size);
}

Rect SpriteFrame::trimmedBox() const
{
    // The offset runs from the centre of the untrimmed picture to the centre of the stored part, y
    // up. An original of 100 x 80, a part of 60 x 40 and an offset of (5, -10) put the corner at
    // (25, 10).
    const Point corner{(originalSize_.width - rect_.size.width) / 2 + offset_.x,
                       (originalSize_.height - rect_.size.height) / 2 + offset_.y};
    return {corner, rect_.size};
}

Point SpriteFrame::texCoordAt(Point pixel) const
{
    // Turning the picture clockwise sends its top-left corner to the top-right of the stored block.
    const Point stored = rotated_ ? Point(rect_.size.height - pixel.y, pixel.x) : pixel;
    // For a rotated 30 x 50 frame, pixel (0, 0) is stored at (50, 0) and pixel (30, 50) at (0,
    // 30). Only the texture's size is used, so this need not wait for its decoding.
    return {(rect_.minX() + stored.x) / static_cast<float>(texture_->width()),
            (rect_.minY() + stored.y) / static_cast<float>(texture_->height())};
}

// --- The cache

FrameCache& FrameCache::instance()
{
    static FrameCache cache;
    return cache;
}

bool FrameCache::addSheet(std::string_view plist)
{
    if (hasSheet(plist))
        return true;
    const auto bytes = files::read(plist);
    if (!bytes) {
        logMissing("sheet", plist);
        return false;
    }
    // A malformed file has had its line from the reader; a well-formed one that is no sheet gets one here.
    const PropertyValue sheet = parsePropertyList(*bytes, plist);
    if (sheet.isEmpty())
        return false;
    const PropertyValue& frames = sheet["frames"];
    if (!frames.isDict()) {
        logMissing("sheet", fmt::format("{} (not a sheet)", plist));
        return false;
    }
    // Decoded while the screen that asked goes on building; its first frame waits for what it draws.
    Texture* texture = TextureCache::instance().loadInBackground(pictureOf(plist, sheet));
    if (!texture)
        return false;
    // Frames are gathered here first, so that an unreadable entry halfway through returns with
    // frames_ untouched. The picture stays in the texture cache even then.
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> loaded;
    for (const auto& [name, entry] : frames.entries()) {
        std::string error;
        auto frame = readFrame(entry, texture, error);
        if (!frame) {
            logMissing("sheet", fmt::format("{} (frame {}: {})", plist, name, error));
            return false;
        }
        loaded.emplace_back(name, std::move(frame));
    }
    // A name already present is taken over, sheet included; sprites that hold the former frame go
    // on showing it.
    for (auto& [name, frame] : loaded)
        frames_[name] = {std::move(frame), std::string(plist)};
    // Recorded last, so a sheet that failed is tried again on the next call instead of passing as
    // loaded.
    sheets_.emplace(plist);
    return true;
}

void FrameCache::removeSheet(std::string_view plist)
{
    const auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end())
        return;
    // If sheet B has taken over a name from sheet A, the entry says B and outlives the removal of
    // A. Removing B drops the name altogether; A's former frame does not come back.
    std::erase_if(frames_, [plist](const auto& entry) { return entry.second.sheet == plist; });
    sheets_.erase(sheet);
}

bool FrameCache::hasSheet(std::string_view plist) const
{
    return sheets_.contains(plist);
}

void FrameCache::add(std::string name, Ref<SpriteFrame> frame)
{
    if (frame)
        frames_[std::move(name)] = {std::move(frame), {}};
}

SpriteFrame* FrameCache::find(std::string_view name) const
{
    // The pointer is borrowed from the cache entry: a caller that keeps it past a removal or
    // replacement needs a Ref of its own.
    auto* frame = peek(name);
    if (!frame)
        logMissing("frame", name);
    return frame;
}

SpriteFrame* FrameCache::peek(std::string_view name) const
{
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

void FrameCache::removeAll()
{
    // Both must go together: a sheet still listed without its frames would make addSheet return
    // true and load nothing.
    frames_.clear();
    sheets_.clear();
}

}
