/*
 * Checks which codes have a lower and an upper battle picture, which classes these are, and how
 * they are scaled and placed. Each test asks the ZBattleBgManager singleton for its pictures and
 * destroys it at the end, so that no manager is carried over into the next test.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "ZBattle/ZBattleBackgrounds.h"
#include "ZBattle/ZBattleBgManager.h"
#include "ZBattle/ZBattleElements.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/scene/Scene.h"

namespace toolkit {
namespace {

class Backgrounds : public ToolkitTest {
protected:
    // Sets the ui type before each test, so that none depends on what ran earlier.
    Backgrounds() { ZUIPositionManager::instance()->setUiType(0); }

    ZBattleBgManager& backgrounds() { return *ZBattleBgManager::instance(); }
};

TEST_F(Backgrounds, EachCodeGivesItsPicturesAndUnknownCodesNone)
{
    struct Case {
        int code;
        bool lower;
        bool upper;
    };
    // Some codes have a lower picture alone and some have both; 6004 and 9104 lie one past codes
    // that exist, so near misses are covered too.
    const Case cases[] = {
        {6003, true, false}, {1001, true, false}, {1002, true, true},   {4002, true, false},  {9101, true, true},
        {9103, true, true},  {0, false, false},   {6004, false, false}, {9104, false, false}, {91001, false, false},
    };
    for (const Case& c : cases) {
        const engine::Ref<engine::Node> lower = backgrounds().getBattleBgDown(c.code);
        const engine::Ref<engine::Node> upper = backgrounds().getBattleBgUp(c.code);
        EXPECT_EQ(lower != nullptr, c.lower) << c.code;
        EXPECT_EQ(upper != nullptr, c.upper) << c.code;
    }
    ZBattleBgManager::destroy();
}

TEST_F(Backgrounds, TheUpperPictureIsTheBookFrameOfTheSamePlace)
{
    const engine::Ref<engine::Node> lower = backgrounds().getBattleBgDown(1002);
    const engine::Ref<engine::Node> upper = backgrounds().getBattleBgUp(1002);
    EXPECT_NE(dynamic_cast<ZBBZhanChui2Down*>(lower.get()), nullptr);
    EXPECT_NE(dynamic_cast<ZBBZhanChui2Up*>(upper.get()), nullptr);
    // The casts above would also pass if the upper class derived from the lower one; this rules
    // that out.
    EXPECT_EQ(dynamic_cast<ZBBZhanChui2Down*>(upper.get()), nullptr);
    EXPECT_TRUE(content.misses().empty());
    ZBattleBgManager::destroy();
}

TEST_F(Backgrounds, APictureFillsTheFieldsHeightAtItsPlace)
{
    const engine::Size field = ui::size(battle::kField);
    for (const int code : {1002, 6003, 9102}) {
        for (const engine::Ref<engine::Node>& node : {engine::Ref<engine::Node>(backgrounds().getBattleBgDown(code)),
                                                      engine::Ref<engine::Node>(backgrounds().getBattleBgUp(code))}) {
            // Code 6003, for one, has no upper picture.
            if (!node)
                continue;
            ASSERT_GT(node->contentSize().height, 0) << code;
            // A picture 480 high in a field 960 high, say, needs a scale of 2, and the same scale
            // across keeps its proportions.
            EXPECT_FLOAT_EQ(node->contentSize().height * node->scaleY(), field.height) << code;
            EXPECT_FLOAT_EQ(node->scaleX(), node->scaleY()) << code;
            EXPECT_EQ(node->position(), ui::point(battle::kField)) << code;
        }
    }
    ZBattleBgManager::destroy();
}

}
}
