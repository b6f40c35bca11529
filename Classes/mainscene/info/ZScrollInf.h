// The marquee of the home view and most screens: a one-line ticker that scrolls the system messages the server
// pushes and, every 15 s, the next tip of the tips table. Only the first row moves; server messages queue right
// behind it, tips at the end.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

namespace engine {
class Label;
}

class ZScrollInf : public engine::Node {
public:
    struct STSystemMsg {
        /// Lower comes first.
        int32_t priority = 0;
        std::string text;
    };
    using Row = std::vector<engine::Ref<engine::Label>>;

    static constexpr int32_t kTipPriority = 4;
    static constexpr float kTipInterval = 15;

    static ZScrollInf* create();

    void setFontSize(int32_t size) { fontSize_ = size; }
    void systemMsgFunc(ZByteBuffer* push);
    /// The receiver that the network manager calls, with the marquee that registered it.
    static void S_systemMsgFunc(ZScrollInf* target, ZByteBuffer* push);
    void timerUpdate(float unused);
    /// Puts the queued messages after the first in ascending priority; the first keeps its place.
    void messageSort();
    /// Builds one row from the first queued message.
    void loadingMessage();

    const std::vector<STSystemMsg>& systemMsgList() const { return systemMsgList_; }
    const std::vector<Row>& rowList() const { return rowList_; }
    engine::Node* messageNode() const { return messageNode_; }

    void update(float dt) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();

    engine::Ref<engine::Node> messageNode_;
    /// Holds the rows' labels, placed from the strip's centre, inside the strip's clip.
    engine::Ref<engine::Node> labels_;
    int32_t fontSize_ = 22;
    std::vector<std::string> tipTexts_;
    size_t tipIndex_ = 0;
    std::vector<STSystemMsg> systemMsgList_;
    std::vector<Row> rowList_;
    int32_t rowEndX_ = 0;
    size_t insertCount_ = 0;
    bool isSystemMsg_ = false;
};
