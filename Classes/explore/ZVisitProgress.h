// The progress of a friend visit under way: the friend and the heroes, the gains, the progress, and a button that
// finishes the visit at once for diamonds, a cost that follows the time left.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class ZByteBuffer;
class ZScrollBarBase;
class ZVisitFriendMap;
namespace engine {
class Label;
}

class ZVisitProgress : public engine::Node {
public:
    static ZVisitProgress* create(int recordId, ZVisitFriendMap* map, ZSenderCallback onFinished);

    void topUI();
    void centerUI();
    void downUI();
    void updateScrollPercentage(float dt);
    void finishBtn(engine::Node* sender);
    void finishFriendVisitMsgFunc(ZByteBuffer* reply);
    void closeBtn(engine::Node* sender);

    int32_t cost() const { return cost_; }
    std::string percentText() const;
    std::string costText() const;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int recordId, ZVisitFriendMap* map, ZSenderCallback onFinished);

    int recordId_ = 0;
    engine::Weak<ZVisitFriendMap> map_;
    ZSenderCallback onFinished_;
    int32_t cost_ = 1;
    int32_t soulStone_ = 0;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Label> percent_;
    engine::Ref<engine::Label> costLabel_;
    engine::Ref<ZScrollBarBase> bar_;
    engine::Weak<engine::Node> prompt_;
};
