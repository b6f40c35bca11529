/*
 * Writes good and damaged pictures, sheets and emitter files into the fixture's folder, loads them
 * through the engine's caches, and checks both the result and the lines logged on the way. The
 * fixture gathers those lines in `missing` and `other`; a loop over broken files clears `missing`
 * before each case so that it can demand exactly one line for each. Helpers build the input in
 * memory: real JPEG bytes, PNGs with a chosen row filter, and emitter plists with replaceable
 * parts. Damage is made at computed offsets in otherwise whole files, so that each case fails at a
 * known stage of loading.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using namespace engine;
using namespace rendertest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContentLoading : public RenderTest {
public:
    // Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives
    // an empty string.
    std::string bytesOf(const std::string& name) const
    {
        std::ifstream file(folder.path() / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    /// A real JPEG of a busy picture, so that most of its bytes are picture data.
    std::string jpegBytes() const
    {
        // The casts wrap large values into a byte, which makes neighbouring pixels differ
        // strongly. At x = 10, y = 20 the red value is 370 ^ 220 = 430, stored as 174.
        const Image image = picture(64, 64, [](int x, int y) {
            return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 37 ^ y * 11), static_cast<uint8_t>(x * y),
                                          static_cast<uint8_t>(y * 53), 255};
        });
        auto* pixels = const_cast<uint8_t*>(image.rgba.data());
        // The surface borrows the pixels without copying them, so `image` must live until the
        // surface is freed. The row length is 64 * 4 = 256 bytes.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 64, 64, 32, 256, SDL_PIXELFORMAT_RGBA32);
        const std::string path = (folder.path() / "made.jpg").string();
        EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 90), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
        return bytesOf("made.jpg");
    }
};

TEST_F(ContentLoading, WholePngAndJpegPicturesLoadOnce)
{
    // Red 255 at alpha 128 becomes 255 * 128 / 255 = 128 once premultiplied, which is the first
    // byte expected below.
    writePicture("a.png", solidPicture(6, 4, {255, 0, 0, 128}));
    writeFile("b.jpg", jpegBytes());
    Texture* png = TextureCache::instance().load("a.png");
    Texture* jpeg = TextureCache::instance().load("b.jpg");
    ASSERT_TRUE(png);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(png->size(), Size(6, 4));
    EXPECT_EQ(jpeg->size(), Size(64, 64));
    // Kept premultiplied.
    EXPECT_THAT(std::vector<uint8_t>(png->pixels().begin(), png->pixels().begin() + 4), ElementsAre(128, 0, 0, 128));
    // The same pointer and an unchanged count show that the second load is answered from the
    // cache.
    EXPECT_EQ(TextureCache::instance().load("a.png"), png);
    EXPECT_EQ(TextureCache::instance().count(), 2u);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ContentLoading, BrokenPicturesGiveNullAndOneLineEach)
{
    writePicture("whole.png", solidPicture(32, 32, {0, 255, 0, 255}));
    const std::string png = bytesOf("whole.png");
    const std::string jpeg = jpegBytes();
    std::string hugePng = png;
    // The width starts at byte 16, after the 8-byte signature, the chunk's 4-byte length and its
    // 4-byte type. It is stored high byte first, so 32 turns into 0x7F000020.
    hugePng[16] = '\x7f'; // width in the header: over two billion
    std::string garbledPng = png;
    // Six bytes skip the four letters of the chunk type and the two-byte zlib header, so the
    // damage falls in the compressed stream itself.
    const size_t data = png.find("IDAT") + 6;
    for (size_t i = data; i < data + 8; ++i)
        garbledPng[i] = static_cast<char>(~garbledPng[i]);

    // The cases fail at different depths. "header-only" keeps just the 8-byte signature, while
    // "noise" keeps 33 bytes, the signature plus the whole 25-byte header chunk, and turns to junk
    // where the next chunk should start.
    const std::pair<const char*, std::string> cases[] = {
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"header-only.png", png.substr(0, 8)},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"noise.png", png.substr(0, 33) + std::string(200, '\x5a')},
        {"huge.png", hugePng},
        {"garbled.png", garbledPng},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2)},
        {"bitmap.bmp", "BM" + std::string(60, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        writeFile(name, bytes);
        missing.clear();
        EXPECT_FALSE(TextureCache::instance().load(name)) << name;
        EXPECT_THAT(missing, ElementsAre(HasSubstr(std::string("missing picture: ") + name))) << name;
        // A sprite asked for by the same name must fail as well: the earlier failure leaves
        // nothing usable in the cache.
        EXPECT_FALSE(Sprite::createWithFile(name)) << name;
    }
    missing.clear();
    EXPECT_FALSE(Sprite::createWithFile("absent.png"));
    EXPECT_THAT(missing, ElementsAre("missing picture: absent.png"));
    // Failed loads must not leave empty entries behind, or a later count or lookup would take them
    // for textures.
    EXPECT_EQ(TextureCache::instance().count(), 0u);
}

/// A PNG of `image` whose rows all use one filter (0 none, 1 left, 2 up, 3 average, 4 Paeth).
std::string pngWithFilter(const Image& image, int filter)
{
    // libpng takes filters as flag bits and not as the numbers 0 to 4, so the number is looked up
    // here. `filter` must stay within 0..4, the bounds of the table.
    static constexpr int kFlags[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng delivers the file in pieces through a plain function pointer. The lambda therefore
    // captures nothing and reaches `bytes` through the io pointer, which means the string must
    // outlive the writing.
    png_set_write_fn(
        png, &bytes,
        [](png_structp out, png_bytep data, size_t length) {
            static_cast<std::string*>(png_get_io_ptr(out))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // With a single flag set, libpng has no choice to make from row to row. The filter is set
    // before the first row is written so that it holds for the whole picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFlags[filter]);
    png_write_info(png, info);
    // Rows lie one after another without padding, width * 4 bytes each: row 2 of a picture 37 wide
    // starts at byte 296.
    for (int row = 0; row < image.height; ++row)
        png_write_row(png, image.rgba.data() + static_cast<size_t>(row) * image.width * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Sheets are decoded on worker threads, by a decoder of their own for plain RGBA: every row filter must give back
// the picture's own pixels, premultiplied.
TEST_F(ContentLoading, SheetPicturesDecodedInTheBackgroundMatchEveryRowFilter)
{
    // Alpha varies from pixel to pixel as well, so the comparison covers the premultiplying at
    // many strengths and not just the undoing of the filter.
    const Image busy = picture(37, 23, [](int x, int y) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 37 ^ y * 11), static_cast<uint8_t>(x * y),
                                      static_cast<uint8_t>(y * 53 + x), static_cast<uint8_t>(x * 7 + y * 13)};
    });
    std::vector<uint8_t> expected = busy.rgba;
    // Adding 127 before dividing rounds to the nearest value. Colour 10 at alpha 90 is 900 / 255 =
    // 3.53 and gives 1027 / 255 = 4, where plain division would give 3. The pixels are compared
    // exactly, so the rounding has to agree with the decoder's.
    for (size_t i = 0; i < expected.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            expected[i + c] = static_cast<uint8_t>((expected[i + c] * expected[i + 3] + 127) / 255);
    for (int filter = 0; filter <= 4; ++filter) {
        // Picture, sheet and frame get a new name for every filter. A sheet that is already loaded
        // is not read again, so a reused name would test the first filter five times.
        const std::string name = "pic/filter" + std::to_string(filter);
        writeFile(name + ".png", pngWithFilter(busy, filter));
        writeFile(name + ".plist", sheetPlist("filter" + std::to_string(filter) + ".png",
                                              {{"f" + std::to_string(filter) + ".png", "{{0,0},{37,23}}"}}));
        ASSERT_TRUE(FrameCache::instance().addSheet(name + ".plist")) << filter;
        Texture* texture = FrameCache::instance().peek("f" + std::to_string(filter) + ".png")->texture();
        EXPECT_EQ(texture->width(), 37);
        EXPECT_FALSE(texture->isOpaque());
        EXPECT_EQ(texture->pixels(), expected) << "filter " << filter;
    }
    EXPECT_THAT(missing, IsEmpty());
}

// Damage that only the decoding finds shows once the picture is used: a line, and a picture that draws nothing.
TEST_F(ContentLoading, ASheetPictureThatFailsToDecodeDrawsNothingWithOneLine)
{
    const std::string whole = pngWithFilter(solidPicture(16, 16, {10, 20, 30, 255}), 2);
    const size_t type = whole.find("IDAT");
    // The chunk length stands in the four bytes before the type, high byte first. The lower two
    // are enough for so small a picture: bytes 0x01 and 0x23 give 291. The casts keep bytes above
    // 127 from turning negative.
    const size_t length = static_cast<uint8_t>(whole[type - 1]) | static_cast<uint8_t>(whole[type - 2]) << 8;
    // Garbled compressed data under a checksum that matches it, and whole data under one that does not.
    std::string garbled = whole;
    for (size_t i = type + 6; i < type + 14; ++i)
        garbled[i] = static_cast<char>(~garbled[i]);
    // The checksum covers the four type letters and the data but not the length field. It is
    // worked out again over the garbled bytes so that the chunk passes its check and the damage
    // shows only on decompressing.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = type; i < type + 4 + length; ++i) {
        crc ^= static_cast<uint8_t>(garbled[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    crc = ~crc;
    // The checksum follows the data directly and is stored high byte first, so the shifts run 24,
    // 16, 8, 0.
    for (size_t i = 0; i < 4; ++i)
        garbled[type + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    std::string badCheck = whole;
    // Flipping one bit in the last checksum byte leaves the compressed data itself whole.
    badCheck[type + 4 + length + 3] ^= 1;
    const std::pair<const char*, std::string> cases[] = {{"garbled", garbled}, {"checksum", badCheck}};
    for (const auto& [name, bytes] : cases) {
        writeFile(std::string("pic/") + name + ".png", bytes);
        writeFile(std::string("pic/") + name + ".plist",
                  sheetPlist(std::string(name) + ".png", {{std::string(name) + "-frame.png", "{{0,0},{16,16}}"}}));
        missing.clear();
        // Adding the sheet still succeeds, because this damage is found only by decoding. The
        // checks that follow use the texture in three ways, yet one line must be logged in total.
        ASSERT_TRUE(FrameCache::instance().addSheet(std::string("pic/") + name + ".plist")) << name;
        Texture* texture = FrameCache::instance().peek(std::string(name) + "-frame.png")->texture();
        EXPECT_EQ(texture->glName(), 0u) << name;
        EXPECT_EQ(texture->alphaAt(3, 3), 0) << name;
        EXPECT_TRUE(texture->pixels().empty()) << name;
        EXPECT_THAT(missing, ElementsAre(HasSubstr(std::string("missing picture: pic/") + name))) << name;
    }
}

TEST_F(ContentLoading, TheUpdateFolderIsSearchedBeforeThePackage)
{
    support::TempDir update;
    writePicture("pic.png", solidPicture(2, 2, {0, 0, 255, 255}));
    // The two pictures share a name but differ in size, so the width tells which folder won: 4 for
    // the update folder, 2 for the other.
    ASSERT_TRUE(savePng(solidPicture(4, 4, {255, 0, 0, 255}), (update.path() / "pic.png").string()));
    files::setSearchPaths({update.path().string()});
    Texture* texture = TextureCache::instance().load("pic.png");
    // Search paths are global, so they are reset before the first check that could leave the test
    // early.
    files::setSearchPaths({});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
}

TEST_F(ContentLoading, BrokenSheetsGiveNoFramesAndOneLineEach)
{
    writePicture("pic/small.png", solidPicture(8, 8, {255, 255, 255, 255}));
    // Each sheet made here also holds a valid frame, so the count of 0 below shows that one bad
    // frame rejects the whole sheet.
    const auto sheet = [](std::string frame, bool rotated = false) {
        return sheetPlist("small.png", {{"good.png", "{{0,0},{4,4}}"}, {"bad.png", std::move(frame), rotated}});
    };
    // The picture is 8 x 8. "outside" reaches 6 + 4 = 10. "turned-outside" would fit upright, at 5
    // + 2 = 7 across, but a rotated frame takes its height as width in the picture and reaches 5 +
    // 8 = 13.
    const std::pair<const char*, std::string> cases[] = {
        {"not-xml", "<plist><dict><key>frames"},
        {"no-frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"outside", sheet("{{6,6},{4,4}}")},
        {"turned-outside", sheet("{{5,0},{2,8}}", true)},
        {"negative", sheet("{{-1,0},{4,4}}")},
        {"words", sheet("{{a,b},{c,d}}")},
        {"short", sheet("{{0,0},{4}}")},
        {"no-picture", sheetPlist("gone.png", {{"good.png", "{{0,0},{4,4}}"}})},
    };
    for (const auto& [name, text] : cases) {
        const std::string plist = std::string("pic/") + name + ".plist";
        writeFile(plist, text);
        missing.clear();
        other.clear();
        EXPECT_FALSE(FrameCache::instance().addSheet(plist)) << name;
        EXPECT_EQ(missing.size(), 1u) << name;
        EXPECT_THAT(other, IsEmpty()) << name;
        EXPECT_FALSE(FrameCache::instance().hasSheet(plist)) << name;
        EXPECT_EQ(FrameCache::instance().count(), 0u) << name;
    }
    missing.clear();
    EXPECT_FALSE(FrameCache::instance().addSheet("pic/absent.plist"));
    EXPECT_THAT(missing, ElementsAre("missing sheet: pic/absent.plist"));
}

TEST_F(ContentLoading, LoadingALoadedSheetReadsNothing)
{
    writeSheet("menu", solidPicture(8, 8, {255, 255, 255, 255}),
               {{"ok.png", "{{0,0},{4,4}}"}, {"cancel.png", "{{4,0},{4,4}}"}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/menu.plist"));
    SpriteFrame* ok = FrameCache::instance().peek("ok.png");
    ASSERT_TRUE(ok);
    // With both files gone, a second reading could not succeed, so the next call has to be
    // answered from what is loaded.
    std::filesystem::remove(folder.path() / "pic/menu.plist");
    std::filesystem::remove(folder.path() / "pic/menu.png");

    EXPECT_TRUE(FrameCache::instance().addSheet("pic/menu.plist"));
    EXPECT_EQ(FrameCache::instance().peek("ok.png"), ok);
    EXPECT_EQ(FrameCache::instance().count(), 2u);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ContentLoading, RemovingASheetKeepsFramesThatAnotherSheetReplaced)
{
    writeSheet("one", solidPicture(8, 8, {255, 255, 255, 255}),
               {{"shared.png", "{{0,0},{4,4}}"}, {"only-one.png", "{{4,0},{4,4}}"}});
    writeSheet("two", solidPicture(8, 8, {255, 255, 255, 255}), {{"shared.png", "{{0,4},{4,4}}"}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/one.plist"));
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/two.plist"));
    FrameCache::instance().removeSheet("pic/one.plist");
    EXPECT_FALSE(FrameCache::instance().peek("only-one.png"));
    ASSERT_TRUE(FrameCache::instance().peek("shared.png"));
    // The top edge tells the two frames apart: 0 in sheet "one", 4 in sheet "two". The later sheet
    // owns the shared name, so removing the first must not take it away.
    EXPECT_EQ(FrameCache::instance().peek("shared.png")->rect().minY(), 4);
    EXPECT_FALSE(FrameCache::instance().hasSheet("pic/one.plist"));
}

TEST_F(ContentLoading, AMissingFrameGivesNoSpriteAndOneLine)
{
    writeSheet("menu", solidPicture(8, 8, {255, 255, 255, 255}), {{"ok.png", "{{0,0},{4,4}}"}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/menu.plist"));
    EXPECT_FALSE(Sprite::createWithFrameName("okay.png"));
    EXPECT_THAT(missing, ElementsAre("missing frame: okay.png"));

    auto* sprite = Sprite::createWithFrameName("ok.png");
    missing.clear();
    EXPECT_FALSE(sprite->setDisplayFrameName("gone.png"));
    // A failed change keeps the frame the sprite already had, so it goes on drawing.
    EXPECT_EQ(sprite->displayFrame(), FrameCache::instance().peek("ok.png"));
    EXPECT_THAT(missing, ElementsAre("missing frame: gone.png"));
}

// The count is passed as text so that a case can put in a word or a huge number. `extra` goes in
// after the standard keys, so the bad-colour case repeats startColor with two numbers where the
// first has four.
std::string emitterPlist(const std::string& texture, const std::string& maxParticles, const std::string& extra = {})
{
    return "<plist><dict><key>texture</key><string>" + texture + "</string><key>maxParticles</key><integer>" +
           maxParticles +
           "</integer><key>duration</key><real>-1</real><key>emissionRate</key><real>200</real>"
           "<key>life</key><real>1</real><key>speed</key><real>40</real><key>angleVariance</key><real>180</real>"
           "<key>startSize</key><real>6</real><key>endSize</key><real>2</real>"
           "<key>startColor</key><string>255,200,0,255</string><key>endColor</key><string>255,0,0,0</string>" +
           extra + "</dict></plist>";
}

TEST_F(ContentLoading, BrokenEmittersGiveNullAndOneLineEach)
{
    // The picture exists, so a case that names it has to fail because of its plist text.
    writePicture("dot.png", solidPicture(4, 4, {255, 255, 255, 255}));
    const std::pair<const char*, std::string> cases[] = {
        {"not-xml", "<plist><dict>"},
        {"no-texture", emitterPlist("", "10")},
        {"no-count", emitterPlist("dot.png", "none")},
        {"zero-count", emitterPlist("dot.png", "0")},
        {"bad-number", emitterPlist("dot.png", "10", "<key>gravityY</key><real>down</real>")},
        {"bad-colour", emitterPlist("dot.png", "10", "<key>startColor</key><string>1,2</string>")},
        {"no-picture", emitterPlist("gone.png", "10")},
    };
    for (const auto& [name, text] : cases) {
        const std::string file = std::string("particle/") + name + ".plist";
        writeFile(file, text);
        missing.clear();
        other.clear();
        EXPECT_FALSE(ParticleEmitter::create(file)) << name;
        EXPECT_EQ(missing.size(), 1u) << name;
        EXPECT_THAT(other, IsEmpty()) << name;
    }
    missing.clear();
    EXPECT_FALSE(ParticleEmitter::create("particle/absent.plist"));
    EXPECT_THAT(missing, ElementsAre("missing particle: particle/absent.plist"));
}

TEST_F(ContentLoading, EmitterReadsItsFileAndHoldsItsCount)
{
    writePicture("dot.png", solidPicture(4, 4, {255, 255, 255, 255}));
    writeFile("particle/fire.plist", emitterPlist("dot.png", "50", "<key>additive</key><true/>"));
    writeFile("particle/greedy.plist", emitterPlist("dot.png", "2000000000"));
    auto* fire = ParticleEmitter::create("particle/fire.plist");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->settings().maxParticles, 50u);
    EXPECT_FLOAT_EQ(fire->settings().startColor[1], 200);
    EXPECT_TRUE(fire->settings().additive);
    EXPECT_EQ(fire->blendFunc(), (BlendFunc{1, 1}));
    auto* greedy = ParticleEmitter::create("particle/greedy.plist");
    ASSERT_TRUE(greedy);
    // An oversized count is lowered and not refused: the file asks for two billion and still gives
    // an emitter.
    EXPECT_LE(greedy->settings().maxParticles, 10000u);

    auto* scene = Scene::create();
    scene->addChild(fire);
    director().runWithScene(scene);
    // Sixty steps make one second. At 200 a second the 50 places are filled after about 0.25
    // seconds, or 15 steps, and the rest of the loop checks that the limit holds.
    for (int frame = 0; frame < 60; ++frame)
        director().mainLoop(1 / 60.0f, false);
    // 200 a second would make 200 in a second; the file allows 50.
    EXPECT_EQ(fire->particleCount(), 50u);
    EXPECT_THAT(missing, IsEmpty());
}

}
