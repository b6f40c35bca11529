// A chat bubble around a message of a given size, in the dark style (0) or the white one (1). No screen creates one.
#pragma once

#include "engine/scene/Node.h"

/// Placed from its bottom-left corner; its content size is the message's plus a 10-point margin on every side.
class ZChatBox : public engine::Node {
public:
    static constexpr float kMargin = 10;

    static ZChatBox* create(int type, engine::Size size);

private:
    struct Pieces {
        const char* tail;
        const char* corner;
        const char* body;
        const char* edge;
    };
    void build(const Pieces& pieces, engine::Size size);
};
