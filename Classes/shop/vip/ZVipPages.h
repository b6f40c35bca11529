// The pages of the VIP window: the pager that wraps from the last level back to the first, one page per level with
// its privileges and gift pack, and the reward icons of a gift.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZButton;
class ZByteBuffer;
class ZVipDescribeItem;
struct ZVipTable;

namespace engine {
class Label;
class Sprite;
}

/// Holds the pages side by side in a moving node, with a copy of the first page at the end, and the dots below.
class ZVipDescribeContainer : public engine::Node {
public:
    enum Direction { None = 0, Later = 1, Earlier = 2 };
    static constexpr float kDragFactor = 1.5f;
    static constexpr float kSnapSeconds = 0.3f;

    static ZVipDescribeContainer* show();
    ZVipDescribeContainer();
    ~ZVipDescribeContainer() override;

    /// Buys the gift pack of a level: sends the request and waits for the reply.
    void getItem(int level);
    void refreshPagePoint(int index);
    void resiveContianerPos();
    void getLevelItemMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_getLevelItemMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// The pages in order, the copy of the first last.
    const std::vector<engine::Ref<ZVipDescribeItem>>& pages() const { return pages_; }
    size_t levels() const { return levels_; }
    float pageWidth() const { return width_; }
    engine::Node* movingNode() const { return moving_; }
    /// The page of the dots marked now.
    int markedDot() const { return marked_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<engine::Node> moving_;
    std::vector<engine::Ref<ZVipDescribeItem>> pages_;
    std::vector<std::pair<engine::Ref<engine::Sprite>, engine::Ref<engine::Sprite>>> dots_;
    size_t levels_ = 0;
    float width_ = 0;
    int direction_ = None;
    int pendingLevel_ = 0;
    int marked_ = -1;
};

class ZVipDescribeItem : public engine::Node {
public:
    static ZVipDescribeItem* show(const ZVipTable* row, ZVipDescribeContainer* container);
    ZVipDescribeItem(const ZVipTable* row, ZVipDescribeContainer* container);

    void getButtonCallback(engine::Node* sender);
    void buyCallBack(engine::Node* sender);
    void okButtonCallback(engine::Node* sender);
    /// Puts a new gift button in place of the old: buy for true, bought for false.
    void setButtonStatus(bool canBuy);
    void setGray();

    int level() const { return level_; }
    ZButton* giftButton() const { return button_; }

private:
    void addPrivileges(const ZVipTable& row);
    void addGift(const ZVipTable& row);

    int level_ = 0;
    int32_t price_ = 0;
    engine::Weak<ZVipDescribeContainer> container_;
    engine::Ref<ZButton> button_;
    engine::Ref<engine::Sprite> diamond_;
    engine::Ref<engine::Label> priceLabel_;
};

/// One reward of a gift: "kind,id,amount". Holding it shows the item's information.
class ZVipRewardItem : public engine::Node {
public:
    static ZVipRewardItem* create(const std::string& text);
    explicit ZVipRewardItem(const std::string& text);

    int32_t kind() const { return kind_; }
    int32_t id() const { return id_; }
    int32_t amount() const { return amount_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool inside(const engine::Touch& touch) const;

    int32_t kind_ = 0;
    int32_t id_ = 0;
    int32_t amount_ = 0;
};
