// The shop's quick-buy list: one row per good of the quick-buy table, whose buy button opens the quick-buy dialog
// for stamina, gold or energy.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZScrollPage;
struct ZShopTable;

/// A row: the good's id (its table key) and kind (1 stamina, 2 gold, 3 energy).
class ZSVShopItem : public ZScrollItem {
public:
    static ZSVShopItem* create();

    void resetShowInfo(const ZShopTable* row);
    void buyCallback(engine::Node* sender);

    int32_t goodsId() const { return id_; }
    int32_t kind() const { return kind_; }

private:
    int32_t id_ = 0;
    int32_t kind_ = 0;
};

class ZSVShopContainer : public engine::Node {
public:
    /// Look-ups of the quick-buy table at most: the list ends at the first missing key.
    static constexpr int kMaxLookUps = 100;

    static ZSVShopContainer* create();
    ZSVShopContainer();
    ~ZSVShopContainer() override;

    void playListEnterEffect(ZSenderCallback done);
    void playListExitEffect(ZSenderCallback done);
    void stopListEffects();

    const std::vector<engine::Ref<ZSVShopItem>>& rows() const { return rows_; }

protected:
    void onEnter() override;

private:
    engine::Ref<ZScrollPage> page_;
    std::vector<engine::Ref<ZSVShopItem>> rows_;
};
