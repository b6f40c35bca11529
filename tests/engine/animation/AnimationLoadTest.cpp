/*
 * Checks what the animation cache makes of a file and how long the result lives. Tests write a rig
 * into the fixture's package folder, load it by path, and then look at the parsed data or create
 * armatures by the file's stem. Bad input is produced by editing the good rig in one place, and
 * must give null and a single line in the fixture's record of missing content. The last tests
 * cover armatures that outlive their cached file, and the rule that turns a path into a stem.
 */
#include "AnimationFixture.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::AnimationTest;
using enginetest::kHeroJson;

namespace {

AnimationCache& cache()
{
    return AnimationCache::instance();
}

using AnimationLoad = AnimationTest;

TEST_F(AnimationLoad, AGoodFileGivesItsBonesMovementsAndEvents)
{
    writeFile("ea/hero1.ExportJson", kHeroJson);
    const auto data = cache().load("ea/hero1.ExportJson");
    ASSERT_TRUE(data);
    EXPECT_TRUE(missing.empty());
    EXPECT_FLOAT_EQ(data->fps, 10);

    ASSERT_EQ(data->bones.size(), 3u);
    // Bones keep the file's order, and a parent is stored as an index into the same list: 0 here
    // is "body". A bone without a parent has -1.
    const BoneData& arm = data->bones[1];
    EXPECT_EQ(arm.name, "arm");
    EXPECT_EQ(arm.parent, 0);
    EXPECT_EQ(arm.picture, "hero1_arm.png");
    EXPECT_EQ(arm.z, -1);
    EXPECT_EQ(arm.anchor, Point(0, 0.5f));
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[2].picture, "");

    const MovementData* attack = data->findMovement("attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->frames, 10);
    EXPECT_FALSE(attack->loop);
    EXPECT_TRUE(data->findMovement("walk")->loop);
    // Sorted by frame; one frame keeps the file's order.
    std::vector<std::string> events;
    for (const auto& event : attack->events)
        events.push_back(event.name + "@" + std::to_string(event.frame) + event.bone);
    // The file lists the events at 6, 2, 4 and 4. The bone's name is appended after the frame, so
    // "a@2arm" is event "a" at frame 2 on "arm", while the others name no bone.
    EXPECT_EQ(events, (std::vector<std::string>{"a@2arm", "b@4", "b2@4", "c@6"}));
    // A value that a key frame leaves out keeps the previous key frame's.
    const auto& body = attack->tracks[0];
    // Tracks are indexed like the bones: 0 is "body", 2 is "tail", which has no key frames in this
    // movement. The second body key sets only x and opacity, so y stays 0 and the scale stays 1.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_FLOAT_EQ(body[1].pose.y, 0);
    EXPECT_FLOAT_EQ(body[1].pose.scaleX, 1);
    EXPECT_FLOAT_EQ(body[1].pose.opacity, 55);
    EXPECT_TRUE(attack->tracks[2].empty());

    EXPECT_EQ(cache().load("ea/hero1.ExportJson"), data) << "a loaded file is not read again";
    EXPECT_TRUE(cache().isLoaded("ea/hero1.ExportJson"));
}

TEST_F(AnimationLoad, ArmaturesAreMadeByTheFileStemOnceItIsLoaded)
{
    writeFile("ea/hero1.ExportJson", kHeroJson);
    // Asking for a stem that is not loaded gives null without a log line; the check on the empty
    // record at the end covers this call and the two failing ones below.
    EXPECT_EQ(Armature::create("hero1"), nullptr) << "not loaded yet";
    ASSERT_TRUE(cache().load("ea/hero1.ExportJson"));
    Armature* armature = Armature::create("hero1");
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->stem(), "hero1");
    EXPECT_EQ(armature->bones().size(), 3u);
    ASSERT_TRUE(armature->bone("arm"));
    EXPECT_TRUE(armature->bone("arm")->picture());
    EXPECT_FALSE(armature->bone("tail")->picture());
    EXPECT_EQ(armature->bone("nothing"), nullptr);
    EXPECT_TRUE(armature->animation().hasMovement("walk"));
    EXPECT_FALSE(armature->animation().hasMovement("fly"));
    EXPECT_EQ(Armature::create("hero2"), nullptr);
    EXPECT_EQ(Armature::create("ea/hero1.ExportJson"), nullptr) << "by stem, not by file";
    EXPECT_TRUE(missing.empty());
}

TEST_F(AnimationLoad, AMissingFrameLeavesItsBoneWithoutAPicture)
{
    // The fixture registered both frames, so they are taken out before the armature looks them up.
    // "tail" names no picture and therefore adds no line, which leaves two.
    FrameCache::instance().removeAll();
    writeFile("ea/hero1.ExportJson", kHeroJson);
    ASSERT_TRUE(cache().load("ea/hero1.ExportJson"));
    Armature* armature = Armature::create("hero1");
    ASSERT_TRUE(armature);
    EXPECT_FALSE(armature->bone("body")->picture());
    EXPECT_EQ(missing.size(), 2u) << "one line for each missing frame";
}

struct BadFile {
    const char* what;
    std::string json;
};

// Returns the good rig with the first occurrence of one piece of text replaced. The text must
// match exactly, spaces included: if it is not found, the expectation reports it and replace then
// throws std::out_of_range, so a case cannot quietly test the unchanged rig.
std::string hero(std::string_view from, std::string_view to)
{
    std::string json = kHeroJson;
    const size_t at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return json.replace(at, from.size(), to);
}

TEST_F(AnimationLoad, AMissingCutOrCorruptFileGivesNullAndOneMissingLine)
{
    const std::string good = kHeroJson;
    // The replaced text is long enough to hit the intended place first. Some cases sit right at a
    // limit: the key frame changed from 4 to 0 follows another key at 0, so equal frames are
    // refused as well as falling ones, and the event at 11 lies beyond a movement of 10 frames.
    const std::vector<BadFile> cases = {
        {"cut", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not json", "\x89PNG\r\n"},
        {"not an object", "[1, 2]"},
        {"bones not a list", hero(R"("bones": [)", R"("bones": {"x": [)")},
        {"no fps", hero(R"("fps": 10,)", "")},
        {"fps zero", hero(R"("fps": 10)", R"("fps": 0)")},
        {"a bone without a name", hero(R"("name": "tail",)", "")},
        {"a second bone of one name", hero(R"("name": "tail")", R"("name": "arm")")},
        {"a parent that comes later",
         hero(R"("parent": "body", "picture": "hero1_arm.png")", R"("parent": "tail", "picture": "hero1_arm.png")")},
        {"a coordinate that is text", hero(R"("x": 10, "y": 0)", R"("x": "10", "y": 0)")},
        {"no frames", hero(R"("frames": 10, "loop": false)", R"("loop": false)")},
        {"zero frames", hero(R"("frames": 10, "loop": false)", R"("frames": 0, "loop": false)")},
        {"fractional frames", hero(R"("frames": 10, "loop": false)", R"("frames": 9.5, "loop": false)")},
        {"loop not true or false", hero(R"("loop": false)", R"("loop": "no")")},
        {"a track of an unknown bone", hero(R"("arm": [ { "frame": 0 })", R"("leg": [ { "frame": 0 })")},
        {"key frames out of order", hero(R"({ "frame": 4, "rotation": 40 })", R"({ "frame": 0, "rotation": 40 })")},
        {"a negative key frame", hero(R"({ "frame": 4, "rotation": 40 })", R"({ "frame": -4, "rotation": 40 })")},
        {"an event past the end", hero(R"({ "frame": 6, "name": "c" })", R"({ "frame": 11, "name": "c" })")},
        {"an event without a name", hero(R"({ "frame": 6, "name": "c" })", R"({ "frame": 6 })")},
        {"a second movement of one name", hero(R"("name": "turn")", R"("name": "walk")")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        // The cases share one record and one file name. Clearing the record makes the count belong
        // to this case alone, and since a failed load leaves nothing in the cache, the next case
        // is read from its own text.
        missing.clear();
        writeFile("ea/bad.ExportJson", bad.json);
        EXPECT_EQ(cache().load("ea/bad.ExportJson"), nullptr);
        ASSERT_EQ(missing.size(), 1u);
        // Only the path is looked for, which leaves the rest of the line free to differ between
        // kinds of damage. For an absent file the whole line is fixed, as checked after the loop.
        EXPECT_NE(missing[0].find("ea/bad.ExportJson"), std::string::npos) << missing[0];
        EXPECT_FALSE(cache().isLoaded("ea/bad.ExportJson"));
        EXPECT_EQ(Armature::create("bad"), nullptr);
    }
    missing.clear();
    EXPECT_EQ(cache().load("ea/absent.ExportJson"), nullptr);
    EXPECT_EQ(missing, (std::vector<std::string>{"missing animation: ea/absent.ExportJson"}));
}

TEST_F(AnimationLoad, LiveArmaturesOutliveUnloadAndPurge)
{
    Armature* first = addHero();
    ASSERT_TRUE(first);
    first->animation().play("walk");
    cache().unload("ea/hero1.ExportJson");
    EXPECT_FALSE(cache().isLoaded("ea/hero1.ExportJson"));
    EXPECT_EQ(Armature::create("hero1"), nullptr);
    // Twelve frames are one pass of the ten-frame "walk" plus two, so playback stands at 2 and the
    // second pass has not yet reached the event at 3. The unloaded file makes no difference to an
    // armature that already exists.
    frames(12);
    EXPECT_EQ(first->animation().currentFrame(), 2);
    EXPECT_EQ(listener->journal, (std::vector<std::string>{"start:walk", "step@3,3", "step2@8,8", "loop:walk"}));

    Armature* second = addHero();
    ASSERT_TRUE(second);
    second->animation().play("attack");
    cache().purge();
    EXPECT_FALSE(cache().isLoaded("ea/hero1.ExportJson"));
    // Twenty frames are more than the ten of "attack", so it runs to its end on data that the
    // cache has already let go.
    frames(20);
    EXPECT_TRUE(second->animation().isComplete());
}

TEST_F(AnimationLoad, TheStemOfAFileIsItsNameWithoutFolderAndExtension)
{
    EXPECT_EQ(AnimationCache::stemOf("ea/hero1.ExportJson"), "hero1");
    EXPECT_EQ(AnimationCache::stemOf("ha/ha073_stand.ExportJson"), "ha073_stand");
    EXPECT_EQ(AnimationCache::stemOf("loading.ExportJson"), "loading");
    EXPECT_EQ(AnimationCache::stemOf("ea/plain"), "plain");
}

}
