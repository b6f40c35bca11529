// The dungeon chapter map: three tabs (normal, elite, hero dungeons), each a list of the chapters the player has
// reached, newest on top. Tapping a chapter opens its stage list, leaving a way back to this tab and scroll place.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>
#include <vector>

struct ZfbMapPointTable;
class ZScrollPage;
class ZTagList;
namespace engine {
class Sprite;
}

/// One chapter row: its picture, the frame of its tab and, once every stage has a star, the cleared mark.
class ZFBPointItem : public ZScrollItem {
public:
    static ZFBPointItem* create(const ZfbMapPointTable& chapter, int tab);

    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;
    void onClickListExitEffect(engine::Node* sender);
    void onClickEffect(engine::Node* sender);

    int chapterId() const { return chapterId_; }
    int tab() const { return tab_; }
    bool cleared() const { return cleared_; }

private:
    void init(const ZfbMapPointTable& chapter, int tab);

    int chapterId_ = 0;
    std::string name_;
    std::string stages_;
    int tab_ = 0;
    float scrollFraction_ = 0;
    bool cleared_ = false;
    engine::Ref<engine::Sprite> picture_;
};

class ZFBPointUI : public engine::Node {
public:
    static ZFBPointUI* create(int tab, float scrollFraction);

    void createInit1();
    void createInit2();
    void createInit3();
    void createInit4();
    void createInit5();
    void createInitAll();

    /// Appends the three chapter lists of a row of the dungeon map.
    void readStaticTable(int row);
    void clickTagButton(int tab);
    void TabButtonCallBack1(engine::Node* sender);
    void TabButtonCallBack2(engine::Node* sender);
    void TabButtonCallBack3(engine::Node* sender);
    void playListEnterEffect1(engine::Node* sender);
    void playListEnterEffect2(engine::Node* sender);
    void playListEnterEffect3(engine::Node* sender);
    void playListExitEffect1(engine::Node* sender);
    void playListExitEffect2(engine::Node* sender);
    void playListExitEffect3(engine::Node* sender);
    /// Slides the rows out once; every later leave is ignored.
    void playCurListExitEffect(engine::Callback<engine::Node*> done);
    void leftUpCallBack(engine::Node* sender);
    void leftUpListEffectCallBack(engine::Node* sender);
    void leftUpEffectCallBack(engine::Node* sender);
    /// A way to the activity list that no button of this screen offers.
    void rightUpCallBack(engine::Node* sender);
    void rightUpListEffectCallBack(engine::Node* sender);
    void rightUpEffectCallBack(engine::Node* sender);

    int currentTab() const { return curTab_; }
    bool leaving() const { return leaving_; }
    ZScrollPage* page() const { return page_; }
    const std::vector<engine::Ref<ZFBPointItem>>& rows(int tab) const { return rows_.at(static_cast<size_t>(tab)); }

protected:
    void onEnter() override;

private:
    void fillAndSlideIn();
    void enterDone();

    int curTab_ = 0;
    int startTab_ = 0;
    float startFraction_ = 0;
    std::vector<std::string> chapterLists_;
    std::array<std::vector<engine::Ref<ZFBPointItem>>, 3> rows_;
    engine::Ref<ZScrollPage> page_;
    engine::Ref<ZTagList> tags_;
    bool effectRunning_ = false;
    bool leaving_ = false;
};
