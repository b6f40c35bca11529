// Game rules that several screens ask: whether a module is open, rules texts, battle music, evolution notices.
#include "ZUtility/ZUtility.h"

#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/caches/ZStringManager.h"

#include <array>

namespace {

enum ModuleCondition { kByLevel = 1, kByStage = 2 };

// The enum's number is the record key, so renumbering a module would read another module's rule.
const ZModuleOPenTable* moduleRow(ZUtility::EZModuleOpenType module)
{
    return ZStaticTableManager::instance()->getRecord<ZModuleOPenTable>(static_cast<unsigned>(module));
}

const ZPlayer* player()
{
    // Uses existing() so that asking about a rule never creates the player manager. The result is
    // null without a manager or while it holds no player.
    const auto* manager = ZPlayerManager::existing();
    return manager ? manager->player.get() : nullptr;
}

}

bool ZUtility::moduleIsOpen(EZModuleOpenType module)
{
    const auto* row = moduleRow(module);
    const auto* self = player();
    // Without a rule or a player the module counts as closed, yet moduleDescText returns no text
    // then. An empty description therefore does not prove that a module is open.
    if (!row || !self)
        return false;
    if (row->conditionKind == kByLevel)
        return self->level >= row->threshold;
    // A stage with a record counts, even one still without stars.
    if (row->conditionKind == kByStage)
        return self->getFBPointState(row->threshold) >= 0;
    // An unknown condition kind is closed as well, and has no description either.
    return false;
}

std::string ZUtility::moduleDescText(EZModuleOpenType module)
{
    const auto* row = moduleRow(module);
    const auto* self = player();
    if (!row || !self)
        return {};
    // Unlike moduleIsOpen, a stage without stars still counts as closed here; screens rely on both as they are.
    const bool closed = (row->conditionKind == kByLevel && self->level < row->threshold) ||
                        (row->conditionKind == kByStage && self->getFBPointState(row->threshold) < 1);
    return closed ? GBKToUTF8(row->lockedText) : std::string();
}

std::vector<std::string> ZUtility::getRulesStringToType(int type)
{
    const auto& rules = ZStaticTableManager::instance()->getTable<ZRulesTable>();
    std::vector<std::string> texts;
    // Keys are taken to run from 1 to the record count; a missing key in between is skipped.
    for (int key = 1; key <= rules.getCount(); ++key) {
        const auto* row = rules.getRecord(static_cast<unsigned>(key));
        if (row && row->rulesType == type)
            texts.push_back(row->text);
    }
    return texts;
}

std::string ZUtility::getMusicNameToIndex(int index)
{
    // Indexes 8 and 9 share one track, and the next group starts its own numbering: 12 gives
    // "music/huodong_3.mp3". Anything outside 1 to 15 gives an empty name.
    if (index >= 1 && index <= 7)
        return fmt::format("music/battle_bg_{}.mp3", index);
    if (index == 8 || index == 9)
        return "music/battle_bg_8.mp3";
    if (index >= 10 && index <= 14)
        return fmt::format("music/huodong_{}.mp3", index - 9);
    return index == 15 ? "music/battle_jjc.mp3" : "";
}

std::string ZUtility::getStringFromEvoNum(int grade)
{
    if (grade < 0 || grade > 12)
        return {};
    // The number shown is the following grade, so 12 names grade 13. Grade 13 is the last in the
    // picture tables and gets no notice.
    return ZStringManager::instance()->getStr("xuyaoxianjiangyingxingxioangjinjiezhi") + std::to_string(grade + 1);
}
