// The sample pack, read back through the engine's own loaders: whatever the packer writes, the client can use.
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/PropertyList.h"
#include "engine/render/SpriteFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lists one folder of the pack, without its subfolders, as names relative to the pack, such as
// `pic/a.plist`. A directory has no fixed order, so the names are sorted to keep runs alike.
std::vector<std::string> packedFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(CONTENT_DIR) / folder))
        if (entry.path().extension() == extension)
            names.push_back(folder + "/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gathers each log line that is more than information. The tests compare the list with an empty
// one, so a failure prints the lines themselves.
class PackedContent : public ::testing::Test {
protected:
    PackedContent()
    {
        engine::files::setPackagePath(CONTENT_DIR);
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            if (kind != engine::LogKind::Info)
                problems.emplace_back(line);
        });
    }
    ~PackedContent() override { engine::setLogSink({}); }

    std::vector<std::string> problems;
};

TEST_F(PackedContent, EverySheetAndAnimationLoadsAndEveryFigureHasItsFourMovements)
{
    const auto sheets = packedFiles("pic", ".plist");
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(sheets.empty());
    for (const auto& sheet : sheets)
        EXPECT_TRUE(engine::FrameCache::instance().addSheet(sheet)) << sheet;

    const auto figures = packedFiles("ea", ".ExportJson");
    ASSERT_GE(figures.size(), 3u);
    for (const auto& file : figures) {
        ASSERT_TRUE(engine::AnimationCache::instance().load(file)) << file;
        // Needs the load above, since `create` is given only the stem and no path to read from.
        const engine::Ref<engine::Armature> figure = engine::Armature::create(engine::AnimationCache::stemOf(file));
        ASSERT_TRUE(figure) << file;
        // Heroes and monsters share the rig and its four movements; their standing-only copies and the effects have
        // movements of their own.
        const std::string stem = engine::AnimationCache::stemOf(file);
        // By this rule `hero_1` needs the four movements, while `hero_1_stand` needs just one of
        // any name, despite its prefix.
        const bool rigged = (stem.starts_with("hero_") || stem.starts_with("monster_")) && !stem.ends_with("_stand");
        if (!rigged) {
            EXPECT_FALSE(figure->data().movements.empty()) << file;
            continue;
        }
        for (const char* movement : {"stand", "run", "attack", "die"})
            EXPECT_TRUE(figure->animation().hasMovement(movement)) << file << " " << movement;
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(PackedContent, EverySoundPlays)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto sounds = packedFiles("music", ".mp3");
    ASSERT_FALSE(sounds.empty());
    for (const auto& sound : sounds) {
        const int effect = engine::audio::playEffect(sound);
        EXPECT_NE(effect, 0) << sound;
        // The mixer has a few channels only: each sound gives its own back.
        engine::audio::stopEffect(effect);
        // Music takes the place of the music before it, so it needs no stop between rounds.
        engine::audio::playMusic(sound, false);
        EXPECT_TRUE(engine::audio::isMusicPlaying()) << sound;
    }
    // Comes before the last check, so that problems logged while closing count as well.
    engine::audio::end();
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(PackedContent, TheTextTableReadsAsADictionary)
{
    const auto texts = engine::readPropertyList("str/string.plist");
    // A file that cannot be read gives an empty value, which is no dictionary, so this covers
    // reading as well as the type.
    EXPECT_TRUE(texts.isDict());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}
