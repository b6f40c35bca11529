// Rows of the item tables: equipment kinds, item kinds and the price tiers of strengthen and skill points.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One equipment kind, keyed by its item code. Per-level lists are indexed by the piece's 0-based evolution level;
/// attrTypes, attrBases, attrGrowth and attrUnlockLevels are parallel, one entry per attribute the piece raises.
struct ZEquipTable {
    static constexpr ZTableId kTableId = ZTableId::Equip;

    int32_t itemCode = 0;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> strengthenSteps;
    /// The energy of a level's first strengthen step; later steps grow by strengthenGrowthPercents.
    std::vector<int32_t> strengthenEnergy;
    /// Per level: each strengthen step costs this percent of the step before it.
    std::vector<int32_t> strengthenGrowthPercents;
    std::vector<int32_t> evolveEnergy;
    std::vector<int32_t> evolveMaterialCodes;
    std::vector<int32_t> evolveMaterialCounts;
    /// 1 HP, 2 attack, 3 defence, 4 speed, 5 hit, 6 dodge, 7 crit, 8 toughness.
    std::vector<int32_t> attrTypes;
    std::vector<int32_t> attrBases;
    /// Per attribute: what one strengthen step adds, one entry per level from the attribute's unlock level on.
    std::vector<std::vector<int32_t>> attrGrowth;
    std::vector<int32_t> attrUnlockLevels;
    std::vector<int32_t> levelPercents;
    int32_t powerBase = 0;
    std::vector<int32_t> powerPerStep;
    std::vector<int32_t> powerPercents;

    template <class Buffer>
    int read(Buffer* buf)
    {
        using C = ZRowColumns;
        itemCode = buf->readInt();
        names = C::textList(buf);
        icons = C::textList(buf);
        strengthenSteps = C::intList(buf);
        strengthenEnergy = C::intList(buf);
        strengthenGrowthPercents = C::intList(buf);
        evolveEnergy = C::intList(buf);
        evolveMaterialCodes = C::intList(buf);
        evolveMaterialCounts = C::intList(buf);
        attrTypes = C::intList(buf);
        attrBases = C::intList(buf);
        attrGrowth = C::intLists(buf);
        attrUnlockLevels = C::intList(buf);
        levelPercents = C::intList(buf);
        powerBase = buf->readInt();
        powerPerStep = C::intList(buf);
        powerPercents = C::intList(buf);
        return 0;
    }
};

/// One item kind, keyed by its item code.
struct ZItemTable {
    static constexpr ZTableId kTableId = ZTableId::Item;

    int32_t itemCode = 0;
    int32_t kind = 0;
    std::string name;
    std::string icon;
    /// Chooses the frame and the colour of the name.
    int32_t quality = 0;
    std::string description;
    int32_t sellPrice = 0;
    int32_t value1 = 0;
    /// Not 0: promptText is a ";"-separated list shown as a scrolling list.
    int32_t promptListFlag = 0;
    std::string promptText;
    /// 0 the prompt shows the sell price, 1 a use button, 2 a resolve button.
    int32_t action = 0;
    /// What using the item gives: 1 diamonds, 2 energy, 3 gold.
    int32_t gainKind = 0;
    int32_t gainAmount = 0;
    int32_t useLevel = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        itemCode = buf->readInt();
        kind = buf->readInt();
        name = buf->readStringFromDat();
        icon = buf->readStringFromDat();
        quality = buf->readInt();
        description = buf->readStringFromDat();
        sellPrice = buf->readInt();
        value1 = buf->readInt();
        promptListFlag = buf->readInt();
        promptText = buf->readStringFromDat();
        action = buf->readInt();
        gainKind = buf->readInt();
        gainAmount = buf->readInt();
        useLevel = buf->readInt();
        return 0;
    }
};

/// Diamond prices of buying points: row 1 equipment strengthen points, row 2 skill points. Purchase number c + 1
/// costs the price of the last tier whose bounds hold it, both bounds inclusive.
struct ZEquipSkillStrenPointTable {
    static constexpr ZTableId kTableId = ZTableId::EquipSkillStrenPoint;

    int32_t id = 0;
    std::vector<int32_t> countFrom;
    std::vector<int32_t> countTo;
    std::vector<int32_t> prices;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        countFrom = ZRowColumns::intList(buf);
        countTo = ZRowColumns::intList(buf);
        prices = ZRowColumns::intList(buf);
        return 0;
    }
};
