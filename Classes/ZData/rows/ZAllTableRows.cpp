// Builds every row reader here, inside the library that the local server shares, so that the rows stay free of
// client code.
#include "ZData/rows/ZAllTableRows.h"

#include "ZData/format/ZByteBuffer.h"

// Each read is a member template over the buffer type, and these lines generate its ZByteBuffer
// version in this file. That needs the full definition of ZByteBuffer, which the row headers do
// not include. The lines follow the order of ZAllTableRows, 35 in both, but the compiler checks
// only the list in the header against the table ids and kTableCount. A new row class therefore
// needs its own line here as well as its place in that list.
template int ZChargeShopTable::read(ZByteBuffer*);
template int ZEffortTable::read(ZByteBuffer*);
template int ZEquipTable::read(ZByteBuffer*);
template int ZfbMapTable::read(ZByteBuffer*);
template int ZfbMapPointTable::read(ZByteBuffer*);
template int ZFbPointTable::read(ZByteBuffer*);
template int ZFindTreasureTable::read(ZByteBuffer*);
template int ZHeroTable::read(ZByteBuffer*);
template int ZHeroEvConTable::read(ZByteBuffer*);
template int ZHeroGroupTable::read(ZByteBuffer*);
template int ZHeroLevelTable::read(ZByteBuffer*);
template int ZHeroRecruitTable::read(ZByteBuffer*);
template int ZItemTable::read(ZByteBuffer*);
template int ZMainActiveListDataTable::read(ZByteBuffer*);
template int ZModuleOPenTable::read(ZByteBuffer*);
template int ZMonsterTable::read(ZByteBuffer*);
template int ZNameSelectTable::read(ZByteBuffer*);
template int ZNewGuideTable::read(ZByteBuffer*);
template int ZPlayerTable::read(ZByteBuffer*);
template int ZRaiderTable::read(ZByteBuffer*);
template int ZSelectHeroTable::read(ZByteBuffer*);
template int ZSkillBuffTable::read(ZByteBuffer*);
template int ZSkillBuffOnlyTable::read(ZByteBuffer*);
template int ZSkillTable::read(ZByteBuffer*);
template int ZTaskTable::read(ZByteBuffer*);
template int ZTipsTable::read(ZByteBuffer*);
template int ZVipTable::read(ZByteBuffer*);
template int ZEquipSkillStrenPointTable::read(ZByteBuffer*);
template int ZShopTable::read(ZByteBuffer*);
template int ZAreanTable::read(ZByteBuffer*);
template int ZRulesTable::read(ZByteBuffer*);
template int ZfbStoryTable::read(ZByteBuffer*);
template int ZExplorePosTable::read(ZByteBuffer*);
template int ZChargeGiftTable::read(ZByteBuffer*);
template int ZFixedShopTable::read(ZByteBuffer*);
