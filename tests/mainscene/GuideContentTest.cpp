// The sample pack's guide steps as a new player meets them: every prompt can be read (it is shown at all, and its
// lines break where its text says or between words, never inside one), and the guide's level-up steps come after
// the claim of its tasks, not after the battles before them.
#include "tests/ZUtility/widgets/WidgetFixture.h"

#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/text/Label.h"
#include "mainscene/guide/ZNGMStepNode.h"

#include <functional>
#include <map>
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
};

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
        // The lines from the top, each the pieces that stand on it.
        std::map<float, std::string, std::greater<>> lineTexts;
        for (const auto& piece : words->children())
            if (const auto* label = dynamic_cast<const engine::Label*>(piece.get()); label && !label->string().empty())
                lineTexts[label->position().y] += label->string();
        std::set<float> lines;
        std::string shown;
        for (const auto& [y, line] : lineTexts) {
            lines.insert(y);
            shown += (shown.empty() ? "" : " ") + line;
        }
        // Where the box cuts a line it must cut between words: read line after line, the words are the text's own.
        std::string written;
        std::vector<std::string> parts;
        std::vector<engine::Color> colours;
        ZStringManager::parsingColorString(row->promptText, parts, colours);
        for (const std::string& part : parts)
            written += part;
        for (size_t at = written.find("\\n"); at != std::string::npos; at = written.find("\\n", at))
            written.replace(at, 2, " ");
        EXPECT_EQ(shown, written) << "step " << step << " splits a word or starts a line with a space";
        // A break written where the box had just cut leaves an empty line.
        if (lines.size() > 2) {
            const float pitch = *std::next(lines.begin()) - *lines.begin();
            for (auto at = lines.begin(); std::next(at) != lines.end(); ++at)
                EXPECT_FLOAT_EQ(*std::next(at) - *at, pitch) << "step " << step << " has an empty line";
        }
    }
    EXPECT_GT(prompts, 30u);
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
