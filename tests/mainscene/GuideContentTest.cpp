// The sample pack's guide steps as a new player meets them: every prompt can be read (it is shown at all, and its
// lines break where its text says, never inside a word), and the two guided battles last until their last lesson
// with the anger that each lesson's gesture needs, and the guide's level-up steps come after the claim of its
// tasks, not after the battles before them.
#include "tests/ZUtility/widgets/WidgetFixture.h"

#include "ZData/ZBattle/ZBattleGuide.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/text/Label.h"
#include "mainscene/guide/ZNGMStepNode.h"

#include <set>
#include <string>
#include <vector>

namespace {

using widgettest::WidgetTest;

class GuideContent : public WidgetTest {
protected:
    GuideContent() { ZStaticTableManager::instance()->readAllTableAllRecord(); }
    ~GuideContent() override { ZStaticTableManager::destroy(); }

    static std::vector<std::pair<unsigned, const ZNewGuideTable*>> rows()
    {
        std::vector<std::pair<unsigned, const ZNewGuideTable*>> all;
        for (const auto& [step, row] : ZStaticTableManager::instance()->getTable<ZNewGuideTable>().getRecord())
            all.emplace_back(step, row);
        return all;
    }

    static int32_t percent(int step)
    {
        const auto script = zbattle::guideScript(step);
        EXPECT_TRUE(script) << "step " << step << " has no battle script";
        if (!script)
            return 0;
        EXPECT_EQ(script->mode, 0) << "step " << step;
        return script->amount;
    }

    static int32_t angerGain(int step)
    {
        const auto script = zbattle::guideScript(step);
        return script ? script->angerGain : 0;
    }
};

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

TEST_F(GuideContent, EveryPromptIsShownAndBreaksOnlyWhereItsTextSays)
{
    size_t prompts = 0;
    for (const auto& [step, row] : rows()) {
        if (row->promptText == "0" || row->promptText.empty())
            continue;
        ++prompts;
        const engine::Ref<ZNGMStepNode> overlay(ZNGMStepNode::show(step));
        ASSERT_NE(overlay->promptLayer(), nullptr) << "step " << step << ": the prompt is never shown";
        const ZRichText* words = nullptr;
        for (const auto& child : overlay->promptLayer()->children())
            if (const auto* text = dynamic_cast<const ZRichText*>(child.get()))
                words = text;
        ASSERT_NE(words, nullptr) << "step " << step;
        std::set<float> lines;
        std::string shown;
        for (const auto& piece : words->children())
            if (const auto* label = dynamic_cast<const engine::Label*>(piece.get());
                label && !label->string().empty()) {
                lines.insert(label->position().y);
                shown += label->string();
            }
        // A line that the box cut would split a word or start with a space.
        EXPECT_EQ(lines.size(), occurrences(row->promptText, "\\n") + 1)
            << "step " << step << " wraps by itself: \"" << shown << "\"; break it with \\n between words";
        // A break written where the box had just cut leaves an empty line.
        if (lines.size() > 2) {
            const float pitch = *std::next(lines.begin()) - *lines.begin();
            for (auto at = lines.begin(); std::next(at) != lines.end(); ++at)
                EXPECT_FLOAT_EQ(*std::next(at) - *at, pitch) << "step " << step << " has an empty line";
        }
    }
    EXPECT_GT(prompts, 30u);
}

TEST_F(GuideContent, TheGuidedBattlesLastUntilTheirLastLessonAndFillTheAngerItNeeds)
{
    // The first battle: three taps in each of two rounds (each hero twice), the ally, then one special a hero.
    // The first special runs while the ally's step is the last finished one, so it takes the ally's script.
    int32_t beforeLast = 0;
    for (int step : {25, 26, 27, 28, 29, 30, 31, 31, 33})
        beforeLast += percent(step);
    EXPECT_LT(beforeLast, 100) << "an enemy could fall before the last special, which leaves the guide behind";
    EXPECT_GE(percent(34), 100) << "the last lesson should end its target";
    EXPECT_GE(angerGain(25) + angerGain(28), 100) << "a hero's two taps must fill its anger for its special";

    // The second battle: a charge a hero, one special a hero and the ally, then the one-key attack ends it.
    EXPECT_GE(angerGain(52), 100);
    EXPECT_GE(angerGain(53), 100);
    EXPECT_GE(angerGain(54), 100);
    EXPECT_LT(percent(55) + percent(56) + percent(57), 100);
    EXPECT_GE(percent(59), 100);
    // After the one-key attack the battle is fought as any other: a script on its last step would also drive the
    // enemies' attacks.
    EXPECT_FALSE(zbattle::guideScript(61));
}

// The guide shows the level-up popup of its own steps when its task is claimed, after the stage of that task: had
// the stage alone raised the level, the popup would have come in the battle and the guide would wait for ever.
TEST_F(GuideContent, EachGuideTaskAndNotItsStageRaisesTheLevel)
{
    // The local server gives ten experience a point of stamina that a won stage costs.
    constexpr int64_t kExpPerStamina = 10;
    const auto& store = *ZStaticTableManager::instance();
    const auto experience = [&](unsigned task) {
        const auto* row = store.getRecord<ZTaskTable>(task);
        int64_t sum = 0;
        for (size_t k = 0; row && k < row->rewardKinds.size() && k < row->rewardCounts.size(); ++k)
            if (row->rewardKinds[k] == 12)
                sum += row->rewardCounts[k];
        return sum;
    };
    int64_t exp = 0;
    int32_t level = 1;
    for (const auto& [stage, task] : {std::pair{10101u, 20u}, std::pair{10102u, 21u}}) {
        const auto* won = store.getRecord<ZFbPointTable>(stage);
        const auto* need = store.getRecord<ZPlayerTable>(static_cast<unsigned>(level));
        ASSERT_NE(won, nullptr);
        ASSERT_NE(need, nullptr);
        exp += kExpPerStamina * won->staminaCost;
        EXPECT_LT(exp, need->expNeed) << "stage " << stage << " alone raises level " << level;
        exp += experience(task);
        EXPECT_GE(exp, need->expNeed) << "the claim of task " << task << " leaves level " << level;
        exp -= need->expNeed;
        ++level;
    }
}

}
