// The layout file "ui/ui": the box of every screen element by element id, from which every position and size on
// every screen comes. An element id is the layout file number x 1000 plus the element's number in that file.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

/// One element's box: its top-left corner from its parent's top-left corner, y down, in design points.
struct ZUIPositionData {
    int32_t id = 0;
    int32_t parentId = 0; ///< 0 for none
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// The elements of one layout file.
class ZUIPositionFile {
public:
    explicit ZUIPositionFile(int32_t fileId);

    int32_t fileId() const { return fileId_; }
    /// The element's centre from its parent's centre, y up; (0, 0) without the element, a parent, or a parent in
    /// this file.
    engine::Point getLocalPoint(int32_t id) const;
    /// (0, 0) without the element.
    engine::Size getSize(int32_t id) const;
    /// Replaces an element of the same id.
    void addPositionData(std::unique_ptr<ZUIPositionData> data);
    const ZUIPositionData* find(int32_t id) const;

private:
    int32_t fileId_;
    std::unordered_map<int32_t, std::unique_ptr<ZUIPositionData>> elements;
};

/// Empty until `setUiType` reads the file. A missing element logs one missing-element line. Main thread only.
class ZUIPositionManager : public ZSingleton<ZUIPositionManager> {
public:
    /// Only type 0 is used.
    enum class EUIPMType : int32_t { Default = 0 };

    ZUIPositionManager();
    ~ZUIPositionManager() override;

    /// Reads the layout of one type from "ui/ui"; a missing or malformed file leaves nothing loaded.
    void setUiType(int32_t type);
    /// Reads the layout of one type from the bytes of a layout file.
    void loadLayout(std::string_view bytes, int32_t type);

    engine::Point getLocalPoint(int32_t id) const;
    engine::Size getSize(int32_t id) const;
    /// The element's box, or null.
    const ZUIPositionData* find(int32_t id) const;
    size_t fileCount() const { return files.size(); }

    static constexpr int32_t fileOf(int32_t id) { return id / 1000 * 1000; }

private:
    const ZUIPositionFile* fileFor(int32_t id) const;

    int32_t winWidth = 0;
    int32_t winHeight = 0;
    EUIPMType type = EUIPMType::Default;
    std::unordered_map<int32_t, std::unique_ptr<ZUIPositionFile>> files;
};
