// The older item panel: an item's picture, name, count and description with a use button. The bag's item prompt
// took its place, and nothing opens it; it is kept working for whatever screen wants it again.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}
class ZByteBuffer;

class ZPropsInfo : public engine::Node {
public:
    static ZPropsInfo* create(int itemCode);

    void useBtnCallFunc(engine::Node* sender);
    void closeBtnCallFunc(engine::Node* sender);
    void usePropsMsgFunc(ZByteBuffer* reply);

    int32_t owned() const { return owned_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();

    int32_t itemCode_ = 0;
    int64_t itemId_ = 0;
    int32_t owned_ = 0;
    int32_t useLevel_ = 0;
    std::string name_;
    engine::Ref<engine::Label> countLabel_;
};
