// The ranking page of the arena hall: one row per ranked player, with grade, score and three hero cards, and the
// player's own rank below. A touch on a card shows that hero.
#pragma once

#include "ZData/records/ZArenaRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <vector>

class ZScrollPage;
class ZByteBuffer;

/// One ranking entry.
struct SPArenaRankPlayerInfo {
    int32_t rank = 0;
    SPArenaPlayerInfo player;
};

/// The ranking list of 3.57: the player's own rank (0 for none) and the entries in server order.
struct SPArenaRankAllInfo {
    int64_t ownRank = 0;
    std::vector<SPArenaRankPlayerInfo> entries;

    void initRankInfo(ZByteBuffer* buf);
};

class ZArenaRankItem : public ZScrollItem {
public:
    static ZArenaRankItem* create(const SPArenaRankPlayerInfo& entry);

    static engine::Node* getRankSp(int rank);
    static engine::Color getNameColorByVipLev(int vipLevel);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;

    /// The slot of the card that a point of the row lies on, or -1.
    int slotAt(engine::Point inRow) const;
    /// Where the card of a slot lies in the row; empty for an empty slot.
    const engine::Rect& slotRect(size_t slot) const { return rects_.at(slot); }

private:
    void init(const SPArenaRankPlayerInfo& entry);

    std::array<SPHeroInfo, 3> heroes_{};
    std::array<engine::Rect, 3> rects_{};
    engine::Ref<engine::Node> highlight_;
    bool touched_ = false;
    int touchedSlot_ = -1;
};

class ZArenaRankContainer : public engine::Node {
public:
    static ZArenaRankContainer* create(const SPArenaRankAllInfo& ranking);

    void scrollEnterEffect(ZSenderCallback done);
    void scrollLeaveEffect(ZSenderCallback done);
    void scrollStopEffect(ZSenderCallback done);

    ZScrollPage* page() const { return page_; }
    const std::vector<engine::Ref<ZArenaRankItem>>& rows() const { return rows_; }

private:
    void init(const SPArenaRankAllInfo& ranking);

    ZScrollPage* page_ = nullptr;
    std::vector<engine::Ref<ZArenaRankItem>> rows_;
};

/// A hero of an arena summary: the slot's id, code, level, grade and stars, all other values 0.
SPHeroInfo heroInfoOf(const SPArenaPlayerInfo::SHero& slot);
