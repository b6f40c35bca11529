// The soul-stone panel of a hero still to recruit: its name and description, its soul stone with the stones owned
// against those needed, and where the stones drop.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

class ZGoList;
class ZScrollPage;

class ZItemInfo : public engine::Node {
public:
    static ZItemInfo* create(int recruitKey);
    void createInitAll();
    void createInit1();
    void createInit2() {}
    void createInit3() {}
    void confirmBtnCallFunc(engine::Node* sender);
    void removeThisNode();

    const std::vector<engine::Ref<ZGoList>>& rows() const { return rows_; }
    int32_t stonesOwned() const { return owned_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::vector<engine::Ref<ZGoList>> rows_;
    engine::Ref<ZScrollPage> page_;
    int32_t recruitKey_ = 0;
    int32_t owned_ = 0;
    bool built_ = false;
};
