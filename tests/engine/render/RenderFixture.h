// A hidden window with a real ES 2 context, the director drawing through a renderer, and the log of misses.
#pragma once

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace rendertest {

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c)
    {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kBlackRgb{0, 0, 0};

/// A picture of `width` x `height` pixels where `paint(x, y)` (y down) gives each pixel's RGBA.
template <class Paint>
engine::Image picture(int width, int height, Paint paint)
{
    engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<uint8_t, 4> rgba = paint(x, y);
            std::copy(rgba.begin(), rgba.end(), image.rgba.begin() + (static_cast<ptrdiff_t>(y) * width + x) * 4);
        }
    return image;
}

/// One frame of a sheet as the packer writes it.
struct SheetFrame {
    std::string name;
    std::string frame; ///< "{{x,y},{w,h}}"
    bool rotated = false;
    std::string offset = "{0,0}";
    std::string sourceSize; ///< Empty: the frame's size.
};

inline std::string sheetPlist(const std::string& picture, const std::vector<SheetFrame>& frames)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& f : frames) {
        text += "<key>" + f.name + "</key><dict><key>frame</key><string>" + f.frame + "</string>";
        text += "<key>offset</key><string>" + f.offset + "</string><key>rotated</key>";
        text += f.rotated ? "<true/>" : "<false/>";
        if (!f.sourceSize.empty())
            text += "<key>sourceSize</key><string>" + f.sourceSize + "</string>";
        text += "</dict>";
    }
    return text + "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
           "</string></dict></dict></plist>";
}

inline engine::Image solidPicture(int width, int height, std::array<uint8_t, 4> rgba)
{
    return picture(width, height, [rgba](int, int) { return rgba; });
}

class RenderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        surface = engine::GLSurface::open(kWidth, kHeight, "render test", false);
        ASSERT_TRUE(surface) << "no ES 2 context";
        director().setFrameSize({kWidth, kHeight});
        director().setDesignResolution({kWidth, kHeight});
        director().setRenderer(&renderer);
        engine::files::setPackagePath(folder.path().string());
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            if (kind == engine::LogKind::MissingContent)
                missing.emplace_back(line);
            else
                other.emplace_back(line);
        });
    }

    void TearDown() override
    {
        director().purge();
        director().setRenderer(nullptr);
        engine::FrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::setLogSink({});
    }

    static engine::Director& director() { return engine::Director::instance(); }

    /// Writes a picture below the package folder.
    void writePicture(const std::string& name, const engine::Image& image) const
    {
        ASSERT_TRUE(engine::savePng(image, (folder.path() / name).string()));
    }

    void writeFile(const std::string& name, std::string_view bytes) const { folder.write(name, bytes); }

    /// Writes pic/NAME.png and pic/NAME.plist.
    void writeSheet(const std::string& name, const engine::Image& image, const std::vector<SheetFrame>& frames) const
    {
        writePicture("pic/" + name + ".png", image);
        writeFile("pic/" + name + ".plist", sheetPlist(name + ".png", frames));
    }

    /// A blue backdrop over the whole window.
    static engine::Scene* sceneOverBlue();

    /// Runs `scene` for one drawn frame and reads the window back.
    engine::Image show(engine::Scene* scene)
    {
        if (scene != director().runningScene())
            director().runWithScene(scene);
        director().mainLoop(1 / 60.0f);
        return renderer.readFramebuffer();
    }

    /// The colour at a design point (y up), from a frame read back at the design size.
    static Rgb at(const engine::Image& image, int x, int y)
    {
        const uint32_t p = image.pixel(x, image.height - 1 - y);
        return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255)};
    }

    support::TempDir folder;
    std::unique_ptr<engine::GLSurface> surface;
    engine::Renderer renderer;
    std::vector<std::string> missing;
    std::vector<std::string> other;
};

inline engine::Scene* RenderTest::sceneOverBlue()
{
    auto* scene = engine::Scene::create();
    auto* backdrop = engine::Sprite::createSolid({0, 0, 255}, 255, {kWidth, kHeight});
    backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(backdrop, -1);
    return scene;
}

/// A test name from a case's description.
inline std::string caseName(std::string_view what)
{
    std::string name;
    for (const char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

/// Each channel within `tolerance`, for blending and filtering that round either way.
MATCHER_P2(NearColor, expected, tolerance, "")
{
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

}
