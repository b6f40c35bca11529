// The rules popup that several modes share, a scrolled list of numbered rule lines, and its variant that ranks the
// players of the limited-time hero draw.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZScrollPage;

/// The caller places it at its element and adds it to its parent. It swallows the touches below it until its close
/// button removes it.
class ZArenaRaceExplain : public engine::Node {
public:
    /// The variant of `create(kind, lines)` that ranks the players of the limited-time hero draw.
    static constexpr int kDrawRanking = 0;

    /// The rules popup of the texts.
    static ZArenaRaceExplain* create(const std::vector<std::string>& lines);
    /// Kind 0: the ranking of the limited-time hero draw from the player's state, the lines unused; any other kind
    /// gives the frame alone.
    static ZArenaRaceExplain* create(int kind, const std::vector<std::string>& lines);

    void closeCallBack(engine::Node* sender);
    void closeSelf();

    const std::vector<std::string>& lines() const { return lines_; }
    ZScrollPage* scrollPage() const { return page_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    /// The cover, drawn from the popup's own element so that it covers the screen, and the touch handler.
    void addFrame(int popupElement, int closeElement);
    void buildRules();
    void buildDrawRanking();

    std::vector<std::string> lines_;
    engine::Weak<ZScrollPage> page_;
};

/// All the rule lines in one scrolled item, numbered, at least as tall as the view.
class ZArenaRaceExplainItem : public ZScrollItem {
public:
    static ZArenaRaceExplainItem* create(const std::vector<std::string>& lines);

    engine::Size getItemSize() const { return size_; }

private:
    void layOut(const std::vector<std::string>& lines);

    engine::Size size_;
    /// Where the next line goes while laying out.
    float y_ = 0;
};

/// One player of the draw ranking: the rank, the player's id and the amount paid.
class ZArenaRaceExplainItem2 : public ZScrollItem {
public:
    static ZArenaRaceExplainItem2* create(int rank, int playerId, int paid);
};
