#include "tools/packer/layout/LayoutFile.h"

#include "tools/packer/core/Bytes.h"

namespace packer {

// Offset of the index, then the block, then the index with its one entry. The reader goes by the offsets, so the
// block may come first; its length in the index is a 16-bit field that readers skip, so it is clamped.
std::string writeLayoutFile(const std::map<std::int32_t, std::vector<LayoutElement>>& files)
{
    constexpr std::int16_t kLayoutType = 0;
    Bytes out;
    out.int32(0);
    const std::size_t blockOffset = out.size();
    out.int16(kLayoutType).int16(static_cast<std::int16_t>(files.size()));
    for (const auto& [fileId, elements] : files) {
        out.int32(fileId).int16(static_cast<std::int16_t>(elements.size()));
        for (const LayoutElement& e : elements)
            out.int32(e.id).int32(e.parent).int16(e.x).int16(e.y).int16(e.width).int16(e.height);
    }
    const std::size_t blockLength = out.size() - blockOffset;
    out.patchInt32(0, static_cast<std::int32_t>(out.size()));
    out.int16(1).int32(kLayoutType).int32(static_cast<std::int32_t>(blockOffset));
    out.int16(static_cast<std::int16_t>(std::min<std::size_t>(blockLength, 32767)));
    return std::move(out).str();
}

}
