// Sheets: trimmed frames that never overlap, whose pixels are the pictures' own, described by the property list.
#include "tools/packer/sheets/Sheet.h"
#include "tools/packer/paint/Painter.h"

#include <gmock/gmock.h>

#include <regex>

namespace packer::testing {
namespace {

// A transparent picture with one opaque rectangle, its colour varying per pixel so that a misplaced copy shows.
Picture pictureWithRect(std::string name, int width, int height, int x, int y, int w, int h)
{
    Picture picture{std::move(name), Canvas(width, height)};
    // Cairo asks for a flush before its pixels are touched directly, and for mark_dirty
    // afterwards, so that it does not go on working with stale contents.
    cairo_surface_flush(picture.canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(picture.canvas.surface());
    // The stride is in bytes and may be more than four times the width, so rows are found through
    // it before the cast to 32-bit pixels.
    int stride = cairo_image_surface_get_stride(picture.canvas.surface());
    for (int row = y; row < y + h; ++row) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(row) * stride);
        // Alpha is full, green grows by 7 a row and blue by 5 a column. Rows up to 36 and columns
        // up to 51 stay within their byte; larger ones would spill into the next channel. A width
        // and height of 0 leave the picture fully transparent.
        for (int column = x; column < x + w; ++column)
            pixels[column] =
                0xff000000u | static_cast<std::uint32_t>((row * 7) << 8) | static_cast<std::uint32_t>(column * 5);
    }
    cairo_surface_mark_dirty(picture.canvas.surface());
    return picture;
}

// Reads the raw 32-bit value, alpha included, so comparing two pixels is exact. It does not flush;
// a surface that was just drawn on needs that first.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
}

// Looks frames up by name, so the tests do not depend on the order in which the sheet lists them.
// The reference points into the sheet and is good only as long as the sheet lives.
const Frame& frameNamed(const Sheet& sheet, const std::string& name)
{
    auto it = std::find_if(sheet.frames.begin(), sheet.frames.end(), [&](const Frame& f) { return f.name == name; });
    EXPECT_NE(it, sheet.frames.end()) << name;
    return *it;
}

TEST(Sheet, TrimsTransparentEdgesAndGivesWholeOffsets)
{
    std::vector<Picture> pictures;
    // The side margins are 4 and 26, the upper and lower ones 2 and 22. Both pairs differ by an
    // even number, so the centre moves by whole pixels and the trim can be exact.
    pictures.push_back(pictureWithRect("even.png", 40, 30, 4, 2, 10, 6));
    // Margins of 4 and 27 differ by an odd number: the trim widens by a pixel on the left.
    pictures.push_back(pictureWithRect("odd.png", 41, 30, 4, 2, 10, 6));
    pictures.push_back(pictureWithRect("empty.png", 8, 8, 0, 0, 0, 0));
    // A digit strip or a bar keeps its whole box.
    pictures.push_back(pictureWithRect("kept.png", 40, 30, 4, 2, 10, 6));
    pictures.back().trim = false;
    Sheet sheet = packSheet(pictures);

    const Frame& even = frameNamed(sheet, "even.png");
    EXPECT_EQ(std::tie(even.width, even.height, even.sourceWidth, even.sourceHeight), std::make_tuple(10, 6, 40, 30));
    // Centre of the trimmed box (9, 5) against (20, 15), y up.
    EXPECT_EQ(std::tie(even.offsetX, even.offsetY), std::make_tuple(-11, 10));
    const Frame& odd = frameNamed(sheet, "odd.png");
    // An exact trim would be 10 wide with its centre at 9 against 20.5, an offset of -11.5.
    // Starting one pixel further left makes it 11 wide with the centre at 8.5, which gives a whole
    // -12.
    EXPECT_EQ(std::tie(odd.width, odd.offsetX), std::make_tuple(11, -12));
    const Frame& empty = frameNamed(sheet, "empty.png");
    // An empty picture has nothing to keep, yet its frame is one pixel each way and not zero, and
    // it still remembers the source size.
    EXPECT_EQ(std::tie(empty.width, empty.height, empty.sourceWidth), std::make_tuple(1, 1, 8));
    const Frame& kept = frameNamed(sheet, "kept.png");
    EXPECT_EQ(std::tie(kept.width, kept.height, kept.offsetX, kept.offsetY), std::make_tuple(40, 30, 0, 0));

    // The pixels in the sheet are the trimmed pictures' own.
    cairo_surface_flush(sheet.picture.get());
    // The frame's corner in the sheet matches (4, 2) in the picture, where the rectangle starts.
    // The colours differ from pixel to pixel, so a copy shifted by one fails at once.
    for (int y = 0; y < even.height; ++y) {
        for (int x = 0; x < even.width; ++x)
            ASSERT_EQ(pixel(sheet.picture.get(), even.x + x, even.y + y),
                      pixel(pictures[0].canvas.surface(), 4 + x, 2 + y));
    }
}

TEST(Sheet, FramesOfPaintedPicturesDoNotOverlapAndMatchThePropertyList)
{
    std::vector<Picture> pictures;
    // The shapes are mixed on purpose of variety: wide, tall, square and small, four copies of
    // each, making 28 pictures that have to be fitted together.
    const char* recipes[] = {"rounded 120x40 color=green", "panel 300x90",          "badge 24x24",
                             "box 64x64 color=red",        "bar 180x22 part=track", "box 16x200 color=blue",
                             "rounded 90x90 color=gold"};
    // Numbers the pictures through both loops, p0.png to p27.png. Names must be unique, since the
    // frames are found by name further down.
    int n = 0;
    for (const char* recipe : recipes) {
        for (int copy = 0; copy < 4; ++copy)
            pictures.push_back({fmt::format("p{}.png", n++), paintRecipe(Recipe::parse(recipe, "test", 1))});
    }
    Sheet sheet = packSheet(pictures);
    ASSERT_EQ(sheet.frames.size(), pictures.size());
    // The sheet ends at the margin of its outermost frames, whatever power of two held them.
    int right = 0, top = 0;
    for (const Frame& frame : sheet.frames)
        right = std::max(right, frame.x + frame.width), top = std::max(top, frame.y + frame.height);
    EXPECT_EQ(sheet.width, right + 2);
    EXPECT_EQ(sheet.height, top + 2);

    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const Frame& a = sheet.frames[i];
        // One free pixel on every side of a frame leaves room for its repeated edge inside the
        // sheet.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width + 1, sheet.width);
        EXPECT_LE(a.y + a.height + 1, sheet.height);
        // Starting at i + 1 compares each pair once and never a frame with itself.
        for (std::size_t j = i + 1; j < sheet.frames.size(); ++j) {
            const Frame& b = sheet.frames[j];
            // Two pixels apart at least, so that neither frame's repeated edge reaches the other.
            bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                         b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }

    std::string plist = sheetPlist(sheet, "s.png").document();
    // The groups are the name, then frame x, y, width and height, the offset's two numbers, which
    // may be negative, and the source size. The pattern also fixes the order of the keys and
    // demands that rotated is false.
    std::regex entry(
        R"(<key>(p\d+\.png)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>\s*)"
        R"(<key>offset</key>\s*<string>\{(-?\d+),(-?\d+)\}</string>\s*<key>rotated</key>\s*<false/>\s*)"
        R"(<key>sourceSize</key>\s*<string>\{(\d+),(\d+)\}</string>)");
    std::size_t described = 0;
    for (auto it = std::sregex_iterator(plist.begin(), plist.end(), entry); it != std::sregex_iterator();
         ++it, ++described) {
        // The name read from the property list picks the frame, so the numbers are compared with
        // the right one whatever the order of the entries.
        const Frame& frame = frameNamed(sheet, (*it)[1]);
        std::vector<int> written;
        for (int group = 2; group <= 9; ++group)
            written.push_back(std::stoi((*it)[group]));
        EXPECT_THAT(written, ::testing::ElementsAre(frame.x, frame.y, frame.width, frame.height, frame.offsetX,
                                                    frame.offsetY, frame.sourceWidth, frame.sourceHeight));
    }
    // An entry that departs from the pattern is skipped by the search without a sound; this count
    // is what turns such a gap into a failure.
    EXPECT_EQ(described, sheet.frames.size());
    // In the format string {{ and }} print single braces, so a sheet of 256 by 128 is looked for
    // as {256,128}.
    EXPECT_NE(plist.find(fmt::format("<string>{{{},{}}}</string>", sheet.width, sheet.height)), std::string::npos);
}

TEST(Sheet, PicturesBeyondTheLargestSheetAreRefused)
{
    std::vector<Picture> pictures;
    for (int i = 0; i < 5; ++i)
        pictures.push_back({fmt::format("big{}.png", i), paintRecipe(Recipe::parse("box 1024x1024", "test", 1))});
    // Five pictures of 1024 by 1024 come to 5242880 pixels. When they do not fit, packSheet has to
    // throw instead of dropping a frame or returning a sheet that is too large.
    EXPECT_THROW(packSheet(pictures), std::length_error);
}

}
}
