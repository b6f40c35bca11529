#include "tools/packer/sheets/Sheet.h"

#include <stb_rect_pack.h>

#include <stdexcept>

namespace packer {

namespace {

// Each frame keeps this many pixels to its neighbours: one of its own edge repeated, the rest clear, so that
// filtering at the edge never samples another frame.
constexpr int kGap = 2;

struct Trim {
    int x = 0, y = 0, width = 1, height = 1;
};

// The smallest box holding every pixel that is not fully clear, widened by a pixel where needed so that the margins
// left and right (and above and below) differ by an even number: the offset is then a whole number.
Trim trimOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    int marginLeft = left, marginRight = width - 1 - right, marginTop = top, marginBottom = height - 1 - bottom;
    if ((marginLeft - marginRight) % 2 != 0)
        marginLeft > 0 ? --marginLeft : --marginRight;
    if ((marginTop - marginBottom) % 2 != 0)
        marginTop > 0 ? --marginTop : --marginBottom;
    return {marginLeft, marginTop, width - marginLeft - marginRight, height - marginTop - marginBottom};
}

// Places the rectangles in the smallest power-of-two sheet that holds them, trying sizes by area.
std::pair<int, int> place(std::vector<stbrp_rect>& rects)
{
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= kMaxSheetSide; w *= 2) {
        for (int h = w / 2; h <= std::min(kMaxSheetSide, w * 2); h *= 2)
            sizes.emplace_back(w, h);
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
    for (auto [w, h] : sizes) {
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
        stbrp_context context;
        stbrp_init_target(&context, w, h, nodes.data(), static_cast<int>(nodes.size()));
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1)
            return {w, h};
    }
    throw std::length_error(fmt::format("the pictures do not fit one {} x {} sheet; move some to another sheet",
                                        kMaxSheetSide, kMaxSheetSide));
}

// Copies the trimmed picture to (x, y) and repeats its outermost pixels one further.
void blit(cairo_t* cr, cairo_surface_t* picture, const Trim& trim, int x, int y)
{
    Surface part(cairo_surface_create_for_rectangle(picture, trim.x, trim.y, trim.width, trim.height));
    cairo_save(cr);
    cairo_rectangle(cr, x - 1, y - 1, trim.width + 2, trim.height + 2);
    cairo_clip(cr);
    cairo_set_source_surface(cr, part.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}

Sheet packSheet(const std::vector<Picture>& pictures)
{
    std::vector<Trim> trims;
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Canvas& canvas = pictures[i].canvas;
        trims.push_back(pictures[i].trim ? trimOf(canvas.surface()) : Trim{0, 0, canvas.width(), canvas.height()});
        rects.push_back({static_cast<int>(i), trims.back().width + 2 * kGap, trims.back().height + 2 * kGap, 0, 0, 0});
    }
    auto [width, height] = place(rects);
    // The sheet ends where its last frame's margin does: a client decodes every pixel of it when a screen opens, and
    // the pictures are clamped at their edges, so nothing needs the power-of-two size beyond.
    int usedWidth = 1, usedHeight = 1;
    for (const stbrp_rect& rect : rects)
        usedWidth = std::max(usedWidth, rect.x + rect.w), usedHeight = std::max(usedHeight, rect.y + rect.h);
    width = std::min(width, usedWidth);
    height = std::min(height, usedHeight);

    Sheet sheet;
    sheet.width = width;
    sheet.height = height;
    sheet.picture = makeSurface(width, height);
    Context cr(cairo_create(sheet.picture.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    for (const stbrp_rect& rect : rects) {
        const Picture& picture = pictures[static_cast<std::size_t>(rect.id)];
        const Trim& trim = trims[static_cast<std::size_t>(rect.id)];
        int x = rect.x + kGap, y = rect.y + kGap;
        blit(cr.get(), picture.canvas.surface(), trim, x, y);
        int sourceWidth = picture.canvas.width(), sourceHeight = picture.canvas.height();
        int marginRight = sourceWidth - trim.x - trim.width, marginBottom = sourceHeight - trim.y - trim.height;
        sheet.frames.push_back({picture.name, x, y, trim.width, trim.height, sourceWidth, sourceHeight,
                                (trim.x - marginRight) / 2, (marginBottom - trim.y) / 2});
    }
    cairo_surface_flush(sheet.picture.get());
    std::sort(sheet.frames.begin(), sheet.frames.end(), [](const Frame& a, const Frame& b) { return a.name < b.name; });
    return sheet;
}

PlistValue sheetPlist(const Sheet& sheet, const std::string& textureFileName)
{
    PlistValue frames;
    for (const Frame& frame : sheet.frames) {
        PlistValue entry;
        entry.set("frame", PlistValue::string(
                               fmt::format("{{{{{},{}}},{{{},{}}}}}", frame.x, frame.y, frame.width, frame.height)));
        entry.set("offset", PlistValue::string(fmt::format("{{{},{}}}", frame.offsetX, frame.offsetY)));
        entry.set("rotated", PlistValue::boolean(false));
        entry.set("sourceSize", PlistValue::string(fmt::format("{{{},{}}}", frame.sourceWidth, frame.sourceHeight)));
        frames.set(frame.name, std::move(entry));
    }
    PlistValue metadata;
    metadata.set("textureFileName", PlistValue::string(textureFileName));
    metadata.set("size", PlistValue::string(fmt::format("{{{},{}}}", sheet.width, sheet.height)));
    PlistValue root;
    root.set("frames", std::move(frames));
    root.set("metadata", std::move(metadata));
    return root;
}

}
