// The strategy guide of the settings, which no control opens: a list of the strategy table's titles, each opening
// its paragraphs in a clipped area that the player drags up and down; and the system message box of message 3.34,
// which nothing creates either.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZRichText;
class ZWinScrollBar;

/// A clipped area showing a tall content that a drag moves up and down, with a scroll bar.
class ZTextNode : public engine::Node {
public:
    static ZTextNode* create(engine::Size view, engine::Node* content, float contentHeight);
    ZTextNode(engine::Size view, engine::Node* content, float contentHeight);

    /// Moves the content by `dy`, kept between its top and its bottom.
    void moveBy(float dy);
    float offset() const { return offset_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<engine::Node> content_;
    engine::Ref<ZWinScrollBar> bar_;
    float contentHeight_;
    float offset_ = 0;
};

class ZGameStragegyItem : public ZScrollItem {
public:
    static ZGameStragegyItem* create(int rowId, const std::string& title);
    ZGameStragegyItem(int rowId, const std::string& title);
    void OnClick() override;
    int rowId() const { return rowId_; }

private:
    int rowId_;
};

class ZGameStragegyList : public engine::Node {
public:
    static ZGameStragegyList* create();
    ZGameStragegyList();
    void backBtn(engine::Node* sender);
    size_t rows() const { return rows_; }

private:
    size_t rows_ = 0;
};

class ZStrategyDesc : public engine::Node {
public:
    static ZStrategyDesc* create(int rowId);
    explicit ZStrategyDesc(int rowId);
    void backBtn(engine::Node* sender);
    /// The paragraphs shown: up to the first empty one.
    static std::vector<std::string> paragraphsOf(const std::vector<std::string>& paragraphs);
};

/// A message box of the server with one OK button.
class ZSystemUI : public engine::Node {
public:
    static ZSystemUI* create(int type, const std::string& title, const std::string& text);
    ZSystemUI(int type, const std::string& title, const std::string& text);
    void okBtn(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;
};
