// Where an item drops: a row names the dungeon kind, the chapter and the stage, and its go button leads to that
// chapter's stage list. `ZGoList` rows stand in the soul-stone panel, `ZTravelList` rows in the item prompt.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/ui/ZElementId.h"

#include <cstdint>
#include <string>
#include <vector>

class ZItemInfo;
class ZPropsPrompt;

/// What both rows share: the parsed source "chapter,stage" and the rows it names.
class ZDropSourceRow : public ZScrollItem {
public:
    void OnClick() override {}
    void goBtnCallFunc(engine::Node* sender);
    virtual void goBtnCallFuncEffect(engine::Node* sender) = 0;

    int32_t chapterKey = 0;
    int32_t stageId = 0;
    std::string stageList;
    std::string chapterName;
    /// 1 normal, 2 elite, 3 hero.
    int32_t dungeonKind = 0;
    int32_t chapterId = 0;
    /// Whether the stage can be played: it has a record.
    bool open = false;

protected:
    struct Elements {
        const char* sheet;
        ElementId background, label, button;
    };
    void build(std::string_view source, const Elements& elements);
    /// The battle manager's chapter becomes the row's.
    void rememberChapter() const;
    /// The stage list of the row's chapter replaces the current screen.
    void openStageList(const std::string& stages, const std::string& chapter, int kind, int stage) const;
};

class ZGoList : public ZDropSourceRow {
public:
    static ZGoList* create(std::string_view source, ZItemInfo* owner);
    void goBtnCallFuncEffect(engine::Node* sender) override;

private:
    engine::Weak<ZItemInfo> owner_;
};

class ZTravelList : public ZDropSourceRow {
public:
    static ZTravelList* create(std::string_view source, ZPropsPrompt* owner, int openerKind, int itemCode);
    void goBtnCallFuncEffect(engine::Node* sender) override;

private:
    engine::Weak<ZPropsPrompt> owner_;
    int32_t openerKind_ = 0;
    int32_t itemCode_ = 0;
};

/// The sources of a ";"-separated list, in order; empty pieces are skipped.
std::vector<std::string> dropSourcesOf(std::string_view text);
