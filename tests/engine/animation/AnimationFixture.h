// A running scene, a package folder for animation files, and a record of what armatures report.
#pragma once

#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/engine/TempDir.h"

#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

/// A small rig at 10 frames a second, so that a frame time of 0.1 s moves one animation frame.
/// "attack" does not loop and has events at 2, 4, 4 and 6; "walk" loops with events at 3 and 8.
inline constexpr const char* kHeroJson = R"({
  "name": "hero1", "sheets": [], "fps": 10,
  "bones": [
    { "name": "body", "parent": "", "picture": "hero1_body.png", "x": 0, "y": 60, "z": 0 },
    { "name": "arm", "parent": "body", "picture": "hero1_arm.png", "x": 10, "y": 0, "rotation": 90, "z": -1,
      "anchorX": 0, "anchorY": 0.5 },
    { "name": "tail", "parent": "body", "x": -5, "z": 2 }
  ],
  "movements": [
    { "name": "attack", "frames": 10, "loop": false,
      "tracks": {
        "body": [ { "frame": 0, "x": 0, "opacity": 255 }, { "frame": 8, "x": 8, "opacity": 55 } ],
        "arm": [ { "frame": 0 }, { "frame": 4, "rotation": 40 } ]
      },
      "events": [ { "frame": 6, "name": "c" }, { "frame": 2, "name": "a", "bone": "arm" },
                  { "frame": 4, "name": "b" }, { "frame": 4, "name": "b2" } ] },
    { "name": "walk", "frames": 10, "loop": true,
      "events": [ { "frame": 3, "name": "step" }, { "frame": 8, "name": "step2" } ] },
    { "name": "turn", "frames": 4, "loop": true,
      "tracks": { "body": [ { "frame": 0, "rotation": 90, "scaleX": 2, "scaleY": 2 } ] } }
  ]
})";

/// Records the events it is given, and can act on them from inside the handler.
class Listener : public engine::Node {
public:
    std::vector<std::string> journal;
    /// Called with each journal line right after it is written.
    std::function<void(const std::string&)> react;

    void listenTo(engine::Armature& armature)
    {
        armature.animation().setMovementHandler({this, &Listener::onMovement});
        armature.animation().setFrameEventHandler({this, &Listener::onFrameEvent});
    }

    void onMovement(engine::Armature*, engine::MovementEvent event, const std::string& movement)
    {
        static constexpr const char* kinds[] = {"start", "complete", "loop"};
        note(std::string(kinds[static_cast<int>(event)]) + ":" + movement);
    }
    void onFrameEvent(const std::string& bone, const std::string& name, int origin, int current)
    {
        note(name + (bone.empty() ? "" : "/" + bone) + "@" + std::to_string(origin) + "," + std::to_string(current));
    }

private:
    void note(const std::string& line)
    {
        journal.push_back(line);
        if (react)
            react(line);
    }
};

class AnimationTest : public SceneTest {
protected:
    AnimationTest()
    {
        engine::files::setPackagePath(dir.path().string());
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            if (kind == engine::LogKind::MissingContent)
                missing.emplace_back(line);
        });
        auto texture = engine::Texture::fromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
        for (const char* frame : {"hero1_body.png", "hero1_arm.png"})
            engine::FrameCache::instance().add(
                frame, engine::SpriteFrame::create(texture, {{0, 0}, {4, 4}}, false, {0, 0}, {4, 4}));
    }
    ~AnimationTest() override
    {
        engine::AnimationCache::instance().purge();
        engine::FrameCache::instance().removeAll();
        engine::setLogSink({});
    }

    void writeFile(const std::string& name, std::string_view bytes) { dir.write(name, bytes); }

    /// Loads the rig as "ea/hero1.ExportJson" and adds an armature of it to the scene.
    engine::Armature* addHero()
    {
        writeFile("ea/hero1.ExportJson", kHeroJson);
        EXPECT_TRUE(engine::AnimationCache::instance().load("ea/hero1.ExportJson"));
        auto* armature = engine::Armature::create("hero1");
        if (armature) {
            scene->addChild(armature);
            listener->listenTo(*armature);
        }
        return armature;
    }

    /// Steps frames of 0.1 s: one animation frame each.
    void frames(int count = 1) { step(count, 0.1f); }

    support::TempDir dir;
    std::vector<std::string> missing;
    engine::Ref<Listener> listener = engine::makeRef<Listener>();
};

}
