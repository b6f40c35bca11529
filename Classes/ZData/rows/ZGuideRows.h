// Rows of the tables around the player's way through the game: the paged activity list, module unlocks, name
// parts, guide steps, strategy-guide entries, the starting heroes and tips.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One entry of the paged activity list.
struct ZMainActiveListDataTable {
    static constexpr ZTableId kTableId = ZTableId::MainActiveListData;

    int32_t id = 0;
    int32_t value1 = 0;
    std::string picture;
    /// 1: the entry is listed.
    int32_t shown = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        value1 = buf->readInt();
        // The one text column of any table that skips the code-page hook.
        picture = buf->readString();
        shown = buf->readInt();
        return 0;
    }
};

/// The unlock rule of one module, keyed by the module type. A module without a row is closed.
struct ZModuleOPenTable {
    static constexpr ZTableId kTableId = ZTableId::ModuleOpen;

    int32_t moduleType = 0;
    /// 1 open from a player level, 2 open once the player has a record of a stage, anything else never open.
    int32_t conditionKind = 0;
    /// The level or the stage id.
    int32_t threshold = 0;
    int32_t value1 = 0;
    std::string lockedText;

    template <class Buffer>
    int read(Buffer* buf)
    {
        moduleType = buf->readInt();
        conditionKind = buf->readInt();
        threshold = buf->readInt();
        value1 = buf->readInt();
        lockedText = buf->readStringFromDat();
        return 0;
    }
};

/// Name parts.
struct ZNameSelectTable {
    static constexpr ZTableId kTableId = ZTableId::NameSelect;

    int32_t id = 0;
    std::string text1;
    std::string text2;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        text1 = buf->readStringFromDat();
        text2 = buf->readStringFromDat();
        return 0;
    }
};

/// One step of the new-player guide, keyed by the step number.
struct ZNewGuideTable {
    static constexpr ZTableId kTableId = ZTableId::NewGuide;

    int32_t step = 0;
    /// An animation spec and a movement name joined by ";".
    std::string pointer;
    /// "x,y"; without two values there is no pointer.
    std::string pointerPos;
    /// "x,y,w,h" of the area that lets touches through, from the top left of the fitted design area.
    std::string touchRect;
    /// Comma list: the scripted values of a guided battle step, or the chapter id of step 48.
    std::string battleScript;
    /// "0" for none.
    std::string promptText;

    template <class Buffer>
    int read(Buffer* buf)
    {
        step = buf->readInt();
        pointer = buf->readStringFromDat();
        pointerPos = buf->readStringFromDat();
        touchRect = buf->readStringFromDat();
        battleScript = buf->readStringFromDat();
        promptText = buf->readStringFromDat();
        return 0;
    }
};

/// One strategy-guide entry.
struct ZRaiderTable {
    static constexpr ZTableId kTableId = ZTableId::Raider;

    int32_t id = 0;
    std::string title;
    /// Shown up to the first empty one.
    std::vector<std::string> paragraphs;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        title = buf->readStringFromDat();
        paragraphs = ZRowColumns::textList(buf);
        return 0;
    }
};

/// One of the three heroes offered at role creation, keys 1 to 3.
struct ZSelectHeroTable {
    static constexpr ZTableId kTableId = ZTableId::SelectHero;

    int32_t id = 0;
    int32_t heroCode = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string picture1;
    std::string picture2;
    /// Rewards joined by ";", each "kind,id,count".
    std::string guideRewards;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        heroCode = buf->readInt();
        value1 = buf->readInt();
        value2 = buf->readInt();
        picture1 = buf->readStringFromDat();
        picture2 = buf->readStringFromDat();
        guideRewards = buf->readStringFromDat();
        return 0;
    }
};

/// One tip, keys 1 to the row count.
struct ZTipsTable {
    static constexpr ZTableId kTableId = ZTableId::Tips;

    int32_t id = 0;
    std::string text;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        text = buf->readStringFromDat();
        return 0;
    }
};
