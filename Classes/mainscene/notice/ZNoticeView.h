// The notice board: the login server's announcements as a popup with a close button and a clipped, scrollable
// column of rows; tapping a row unfolds its body and folds the others.
#pragma once

#include "engine/scene/Node.h"
#include "login/account/ZAccountRecords.h"

#include <cstdint>
#include <vector>

class ZNoticeItem;
class ZWinScrollBar;

class ZNoticeContainer : public engine::Node {
public:
    static constexpr float kRowGap = 10;
    static constexpr float kLeastMove = 5;
    static constexpr int64_t kLongestTapMs = 500;

    static ZNoticeContainer* create(const std::vector<SPNoteItemInfo>& notes, ZWinScrollBar* const* bar);
    ZNoticeContainer(const std::vector<SPNoteItemInfo>& notes, ZWinScrollBar* const* bar);

    void refreshItemPos();
    engine::Size getMaxSize() const;
    /// Moves every row by `dy` and lays them out again; a move under five points is ignored.
    void scrollBy(float dy);
    /// A tap at a point of the list: folds or unfolds the row under it.
    void tapAt(engine::Point local);

    const std::vector<engine::Ref<ZNoticeItem>>& rows() const { return rows_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    float extentOf(const ZNoticeItem& row) const;

    std::vector<engine::Ref<ZNoticeItem>> rows_;
    bool moved_ = false;
    int64_t touchBeganMs_ = 0;
    ZWinScrollBar* const* bar_;
};

class ZNoticeView : public engine::Node {
public:
    static ZNoticeView* create(const std::vector<SPNoteItemInfo>& notes);
    explicit ZNoticeView(const std::vector<SPNoteItemInfo>& notes);

    void closeCallback(engine::Node* sender);
    ZNoticeContainer* list() const { return list_; }
    ZWinScrollBar* scrollBar() const { return bar_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    engine::Ref<ZNoticeContainer> list_;
    ZWinScrollBar* bar_ = nullptr;
    engine::Ref<ZWinScrollBar> barRef_;
};
