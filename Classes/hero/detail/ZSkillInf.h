// An older full-screen skill screen of a hero: a frame with a title bar and a back button, and the plates of a
// skill page. It is built in steps like the other screens, but nothing in the game opens it any more.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class ZByteBuffer;
class ZHero;

class ZSkillInf : public engine::Node {
public:
    /// With `backRemoves` the back button only closes the screen; otherwise it goes back to the hero's detail.
    static ZSkillInf* create(int64_t heroId, int kind, bool backRemoves);

    void createInit1();
    void createInit2();
    void createInit3();
    void createInitAll();

    void setRefreshSkillInf() {}
    void clickLookItmeInfo(engine::Node* /*sender*/) {}
    void upgradeBtn(engine::Node* /*sender*/) {}
    void backBtn(engine::Node* sender);
    void heroSkillLevelMsgFunc(ZByteBuffer* reply);

    bool onTouchBegan(engine::Touch& touch) override;

    ZHero* hero() const;
    engine::Node* frame() const { return frame_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void afterDarkening(engine::Node* sender);

    int64_t heroId_ = 0;
    int kind_ = 0;
    bool backRemoves_ = false;
    engine::Ref<engine::Node> frame_;
};
