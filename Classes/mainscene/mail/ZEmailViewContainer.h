// The mail screen: its frame with one tab and a back button, around the mail list.
#pragma once

#include "engine/scene/Node.h"

class ZEmailViewUI;
class ZTagList;

class ZEmailViewContainer : public engine::Node {
public:
    static ZEmailViewContainer* create(int tab);
    explicit ZEmailViewContainer(int tab);

    /// Replaces the list with a new one of the same visibility, when there is a list.
    void refreshEamilList();
    void showMailList(engine::Node* sender);
    void backBtn(engine::Node* sender);
    void backEffectEnd(engine::Node* sender);
    void darkenEnd(engine::Node* sender);

    ZEmailViewUI* list() const { return list_; }

protected:
    void onEnter() override;

private:
    int tab_;
    engine::Ref<ZTagList> tabs_;
    engine::Ref<ZEmailViewUI> list_;
};
