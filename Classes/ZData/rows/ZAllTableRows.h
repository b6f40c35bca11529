// Every row class of the design data, and their list in table-id order.
#pragma once

#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZShopRows.h"
#include "ZData/rows/ZTableIds.h"
#include "ZData/rows/ZVipArenaRows.h"

#include <cstddef>

template <class... Rows>
struct ZTableRowList {
    static constexpr std::size_t size = sizeof...(Rows);

    /// Calls `visit.template operator()<Row>()` for each row class, in table-id order.
    template <class Visitor>
    static void forEach(Visitor&& visit)
    {
        (visit.template operator()<Rows>(), ...);
    }

    /// Whether the list holds the tables 1, 2, 3, ... in that order.
    static constexpr bool inIdOrder()
    {
        unsigned expected = 1;
        return ((tableNumber(Rows::kTableId) == expected++) && ...);
    }
};

using ZAllTableRows =
    ZTableRowList<ZChargeShopTable, ZEffortTable, ZEquipTable, ZfbMapTable, ZfbMapPointTable, ZFbPointTable,
                  ZFindTreasureTable, ZHeroTable, ZHeroEvConTable, ZHeroGroupTable, ZHeroLevelTable, ZHeroRecruitTable,
                  ZItemTable, ZMainActiveListDataTable, ZModuleOPenTable, ZMonsterTable, ZNameSelectTable,
                  ZNewGuideTable, ZPlayerTable, ZRaiderTable, ZSelectHeroTable, ZSkillBuffTable, ZSkillBuffOnlyTable,
                  ZSkillTable, ZTaskTable, ZTipsTable, ZVipTable, ZEquipSkillStrenPointTable, ZShopTable, ZAreanTable,
                  ZRulesTable, ZfbStoryTable, ZExplorePosTable, ZChargeGiftTable, ZFixedShopTable>;

static_assert(ZAllTableRows::size == kTableCount);
static_assert(ZAllTableRows::inIdOrder());
