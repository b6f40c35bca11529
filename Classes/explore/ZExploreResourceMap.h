// The resource exploration map: the day's resource points on a map, each with its kind and, while heroes are out
// on it, its progress. The player searches the map once for points, taps one to send heroes or to take a diamond
// point at once, and may pay diamonds for new points.
#pragma once

#include "engine/scene/Node.h"
#include "explore/ZExploreContainer.h"

#include <cstdint>
#include <vector>

class ZButton;
class ZByteBuffer;
namespace engine {
class Label;
class Sprite;
}

class ZExploreResourceMap : public engine::Node {
public:
    static ZExploreResourceMap* create();

    void sendExploreEnter(engine::Node* sender);
    void magnifierCallBack(engine::Node* sender);
    void getServerMsgCallBack(ZByteBuffer* reply);
    void showSrcPoint();
    void addResourceInfo();
    void refreshResourceInfo(float dt);
    void refreshResourceInfoForOb(engine::Node* sender);
    void refreshCallBack(engine::Node* sender);
    void buttonCallBack(engine::Node* sender);
    void sendRereshCmd();
    void refreshServerMsgFunc(ZByteBuffer* reply);
    void refreshDiamond();
    void helpCallBack(engine::Node* sender);

    /// The shown fraction of an exploration under way: a started one shows a sliver, a finished one all of it.
    static float progressOf(int64_t elapsed, int64_t total);

    size_t pointCount() const { return points_.size(); }
    engine::Node* point(size_t index) const { return points_.at(index); }
    int pointId(size_t index) const { return ids_.at(index); }
    bool searching() const { return search_.running(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void decorate(engine::Node& point, int index);
    void release(bool keepPressed);
    int pointAt(engine::Point inMap) const;

    std::vector<engine::Ref<engine::Node>> points_;
    /// The ids of the records the points show; a record is looked up by id each time, as a push may replace it.
    std::vector<int> ids_;
    int pressed_ = -1;
    engine::Ref<engine::Sprite> highlight_;
    engine::Ref<engine::Label> price_;
    int32_t refreshPrice_ = 0;
    ZExploreSearch search_;
    bool furnished_ = false;
};
