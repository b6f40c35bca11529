// The endless trial: the frame of the mode, its title, rules and ranking buttons and two buttons; only the back and
// rules buttons act, and it asks the server nothing.
#pragma once

#include "engine/scene/Node.h"

class ZEndlessTrial : public engine::Node {
public:
    static ZEndlessTrial* create();

    void backCallFunc(engine::Node* sender);
    void backButtonEffect(engine::Node* sender);
    void shuoMingBtn(engine::Node* sender);
    void rankingBtnCallFunc(engine::Node* sender);
    void leftBtnCallFunc(engine::Node* sender);
    void rightBtnCallFunc(engine::Node* sender);

    /// Builders of two data panels that no screen shows.
    void addUpDataInfo();
    void addDownDataInfo();

private:
    void init();

    engine::Node* dataPanel_ = nullptr;
};
