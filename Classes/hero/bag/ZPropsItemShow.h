// One cell of the bag: an item's icon in its quality frame with its count; a tap opens the item prompt.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"

#include <cstdint>

namespace engine {
class Sprite;
}
class ZItem;

class ZPropsItemShow : public ZScrollItem {
public:
    static ZPropsItemShow* create(const ZItem& item, engine::Node* owner, engine::Callback<engine::Node*> onClose);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;

    int32_t itemCode() const { return itemCode_; }
    int64_t itemId() const { return itemId_; }

private:
    void build(const ZItem& item);

    engine::Weak<engine::Node> owner_;
    engine::Callback<engine::Node*> onClose_;
    engine::Ref<engine::Sprite> pressCover_;
    int32_t quality_ = 0;
    int32_t itemCode_ = 0;
    int64_t itemId_ = 0;
};
