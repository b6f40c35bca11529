// Figures: a rig's bones and movements with a variant's parameters, pose changes and tracks, in the animation JSON.
#include "tests/tools/packer/PackFixture.h"

#include <nlohmann/json.hpp>

namespace packer::testing {
namespace {

using Json = nlohmann::json;

// Every test here starts from one rig and one figure built on it, the smallest pair that shows
// which values come from the rig and which from the variant.
class Animations : public PackFixture {
protected:
    void SetUp() override
    {
        // The $body and $weapon in the pictures stand for entries of params. A variant may replace
        // an entry, and whatever it leaves out keeps the value given here.
        write("animations/rigs/biped.yaml", R"(fps: 24
params: { body: red, weapon: "box 6x40 color=steel" }
bones:
  - { name: root }
  - { name: body, parent: root, y: 50, z: 2, anchor: [0.5, 0], picture: "rounded 40x60 color=$body" }
  - { name: weapon, parent: body, x: 20, y: 30, rotation: 15, z: 3, picture: "$weapon" }
movements:
  - name: attack
    frames: 12
    tracks:
      body: [ { frame: 0, rotation: 0 }, { frame: 6, rotation: 10, opacity: 200 }, { frame: 12, rotation: 0 } ]
    events: [ { frame: 6, name: hit } ]
)");
        // The knight overrides only body, so its weapon is still the rig's steel box. It changes
        // the weapon's pose and adds a weapon track to attack, which in the rig moves the body
        // alone.
        write("animations/heroes/knight.yaml", R"(rig: biped
params: { body: blue }
bones:
  weapon: { rotation: 40, anchor: [0.5, 0.25] }
movements:
  attack:
    weapon: [ { frame: 0, rotation: 0 }, { frame: 6, rotation: 90 } ]
)");
    }

    // The name is that of the figure's source file without its ending: knight.yaml becomes
    // ea/knight.ExportJson. Text that is not valid JSON makes parse throw, which fails the test.
    Json exported(const std::string& name) const { return Json::parse(packedFile("ea/" + name + ".ExportJson")); }
};

TEST_F(Animations, VariantFillsTheRigAndChangesItsPoseAndTracks)
{
    PackReport report = pack();
    ASSERT_TRUE(report.ok()) << problemsOf(report, source());
    Json knight = exported("knight");
    EXPECT_EQ(knight["name"], "knight");
    EXPECT_EQ(knight["sheets"], Json::array({"ea/knight.plist"}));
    EXPECT_EQ(knight["fps"], 24);

    const Json& bones = knight["bones"];
    ASSERT_EQ(bones.size(), 3u);
    // The rig gives root nothing but a name, so comparing the whole object pins every default at
    // once, and also that a bone without a picture gets no picture key.
    EXPECT_EQ(bones[0], Json::parse(R"({"name": "root", "parent": "", "x": 0, "y": 0, "rotation": 0, "scaleX": 1,
                                        "scaleY": 1, "z": 0, "anchorX": 0.5, "anchorY": 0.5})"));
    EXPECT_EQ(bones[1]["picture"], "knight_body.png");
    EXPECT_EQ(bones[2]["parent"], "body");
    // The variant's 40 replaces the rig's 15; adding the two would give 55.
    EXPECT_EQ(bones[2]["rotation"], 40);
    EXPECT_EQ(bones[2]["anchorY"], 0.25);

    const Json& attack = knight["movements"][0];
    EXPECT_EQ(attack["loop"], false);
    // Index 1 is the key at frame 6. A key holds just the values its source gave: opacity for the
    // body, none for the weapon.
    EXPECT_EQ(attack["tracks"]["body"][1], Json::parse(R"({"frame": 6, "rotation": 10, "opacity": 200})"));
    EXPECT_EQ(attack["tracks"]["weapon"][1], Json::parse(R"({"frame": 6, "rotation": 90})"));
    EXPECT_EQ(attack["events"], Json::parse(R"([{"frame": 6, "name": "hit"}])"));

    // The body took the variant's colour: a blue picture in the figure's own sheet.
    std::string sheet = packedFile("ea/knight.plist");
    EXPECT_NE(sheet.find("<key>knight_body.png</key>"), std::string::npos);
    EXPECT_NE(sheet.find("<key>knight_weapon.png</key>"), std::string::npos);
    EXPECT_NE(sheet.find("<string>knight.png</string>"), std::string::npos);
}

TEST_F(Animations, MistakesAreBlamedOnTheFileThatMadeThem)
{
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    // Events and track keys have different upper ends. With 10 frames an event may stand at 0..9,
    // so 10 is refused, while the rig in SetUp has a key at frame 12 of a movement of 12 frames.
    const Case cases[] = {
        {"animations/heroes/knight.yaml", "rig: biped\nparams:\n  body: mauve\n",
         "animations/heroes/knight.yaml:3: color=mauve is no colour; use #rrggbb, #rrggbbaa or a palette name"},
        {"animations/heroes/knight.yaml", "rig: triped\n",
         "animations/heroes/knight.yaml:1: no rig 'triped' in animations/rigs/"},
        {"animations/heroes/knight.yaml", "rig: biped\nmovements:\n  attack:\n    tail: [ { frame: 0 } ]\n",
         "animations/heroes/knight.yaml:4: no bone 'tail'"},
        {"animations/rigs/biped.yaml",
         "bones:\n  - { name: root }\nmovements:\n  - name: run\n    frames: 10\n    tracks:\n      root: [ { frame: 4 "
         "}, { frame: 2 } ]\n",
         "animations/rigs/biped.yaml:7: key frames must come in rising frame order"},
        {"animations/rigs/biped.yaml",
         "bones:\n  - { name: root }\nmovements:\n  - name: run\n    frames: 10\n    events: [ { frame: 10, name: end "
         "} ]\n",
         "animations/rigs/biped.yaml:6: 10 is outside 0..9"},
        {"animations/rigs/biped.yaml", "bones:\n  - { name: arm, parent: body }\nmovements: []\n",
         "animations/rigs/biped.yaml:2: the parent 'body' must be declared before its children"},
    };
    for (const Case& c : cases) {
        // All cases share one source folder, so both good files are written again first. Without
        // this the broken file of one case would still be there in the next.
        SetUp();
        write(c.file, c.text);
        PackReport report = pack();
        // With no problems at all, find gives npos, npos + 1 wraps to 0 and the left side is
        // empty, so a case that is wrongly accepted fails here.
        std::string problems = problemsOf(report, source());
        // A broken rig also leaves its figures without one; only the first line is the mistake itself.
        EXPECT_EQ(problems.substr(0, problems.find('\n') + 1), std::string(c.problem) + "\n") << c.text;
    }
}

}
}
