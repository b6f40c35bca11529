// Emitters: where each is packed, and the picture that a recipe paints for it.
#include "tests/tools/packer/PackFixture.h"

#include <gmock/gmock.h>

namespace packer::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Particles : public PackFixture {};

TEST_F(Particles, AnEmitterIsPackedUnderParticleOrBesideTheAnimations)
{
    // The two recipes differ in folder only where it matters: the property list follows the
    // source's folder, particle/ or ea/, while the painted picture goes to particle/ for both.
    write("particles/spark.yaml", "picture: spark 16x16 color=gold shape=star\n");
    write("particles/ea/glow.yaml", "picture: spark 16x16 color=#6fd8ff shape=glow\nmaxParticles: 7\n");
    PackReport report = pack();
    ASSERT_TRUE(report.ok()) << problemsOf(report, source());
    auto files = packed();
    struct Case {
        const char* plist;
        const char* picture;
    };
    for (Case c : {Case{"particle/spark.plist", "particle/spark.png"}, Case{"ea/glow.plist", "particle/glow.png"}}) {
        ASSERT_TRUE(files.contains(c.plist)) << c.plist;
        // The property list must name the picture by its path from the output folder, since the
        // two may lie in different folders.
        EXPECT_THAT(files.at(c.plist), HasSubstr(std::string("<string>") + c.picture + "</string>")) << c.plist;
        EXPECT_TRUE(files.contains(c.picture)) << c.picture;
    }
    EXPECT_THAT(files.at("ea/glow.plist"), HasSubstr("<integer>7</integer>"));
    // The emitter from ea/ must not be packed a second time under particle/.
    EXPECT_FALSE(files.contains("particle/glow.plist"));
}

TEST_F(Particles, TwoEmittersOfOneNameAreRefused)
{
    // Both would paint particle/glow.png.
    write("particles/ea/glow.yaml", "picture: spark 16x16 color=gold shape=star\n");
    write("particles/glow.yaml", "picture: spark 16x16 color=#6fd8ff shape=glow\n");
    PackReport report = pack();
    // The blame falls on particles/glow.yaml, the later of the two paths in sorted order.
    EXPECT_EQ(problemsOf(report, source()), "particles/glow.yaml:1: another emitter is already named glow\n");
    // Nothing was packed before, so the refused run must leave no file at all, not even a
    // manifest.
    EXPECT_THAT(packed(), IsEmpty());
}

}
}
