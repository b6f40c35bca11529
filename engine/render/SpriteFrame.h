// Named rectangles of sheet pictures, and the one cache that holds them by bare frame name.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrame : public Object {
public:
    static Ref<SpriteFrame> create(Ref<Texture> texture, Rect pixels, bool rotated, Point offset, Size originalSize);
    /// The whole texture as one frame.
    static Ref<SpriteFrame> whole(Ref<Texture> texture);

    Texture* texture() const { return texture_; }
    /// Where the frame lies in the texture, in pixels, y down from the top; unrotated size.
    Rect rect() const { return rect_; }
    /// Stored turned 90 degrees clockwise in the sheet.
    bool rotated() const { return rotated_; }
    Point offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    /// Where the stored pixels lie inside the untrimmed picture, in points from its bottom-left corner.
    Rect trimmedBox() const;
    /// Texture coordinates of a point of the stored picture, given in its unrotated pixels from its top-left corner.
    Point texCoordAt(Point pixel) const;

private:
    friend class Ref<SpriteFrame>;
    SpriteFrame() = default;
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

/// Frames stay usable by live sprites and animations after the cache lets go of them.
class FrameCache {
public:
    static FrameCache& instance();
    /// Loads "pic/x.plist" and its picture; loading a loaded sheet costs nothing. False, and one log line, when the
    /// sheet or its picture is missing or unreadable; then no frame of it is added.
    bool addSheet(std::string_view plist);
    /// Forgets the frames that came from the sheet, unless another sheet has replaced them since.
    void removeSheet(std::string_view plist);
    bool hasSheet(std::string_view plist) const;
    void add(std::string name, Ref<SpriteFrame> frame);
    /// Null, and one log line, when missing.
    SpriteFrame* find(std::string_view name) const;
    /// The same without the log line.
    SpriteFrame* peek(std::string_view name) const;
    void removeAll();
    size_t count() const { return frames_.size(); }

private:
    FrameCache() = default;
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };
    std::map<std::string, Entry, std::less<>> frames_;
    std::set<std::string, std::less<>> sheets_;
};

}
