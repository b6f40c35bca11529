// Mail of the player, as the server sends it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

/// One system mail with up to four attachments. The first text on the wire is the mail's content, the second its
/// title.
struct ZSystemEmailData {
    struct SAttachment {
        /// A reward kind; 0 marks an empty slot.
        int16_t kind = 0;
        int32_t id = 0;
        int32_t count = 0;
    };

    int64_t mailId = 0;
    std::string content;
    bool read = false;
    /// Milliseconds.
    int64_t time = 0;
    std::string title;
    std::array<SAttachment, 4> attachments{};
    bool hasAttachments = false;

    ZSystemEmailData() = default;
    explicit ZSystemEmailData(ZByteBuffer* buf);
};

/// A mail of news lines. Nothing sends one.
struct ZPlayerEmailData {
    struct SPEDInfo {
        int16_t kind = 0;
        int64_t value = 0;
        std::string text;
    };

    int64_t mailId = 0;
    std::string name;
    int16_t value1 = 0;
    int32_t value2 = 0;
    bool read = false;
    std::vector<SPEDInfo> lines;

    ZPlayerEmailData() = default;
    explicit ZPlayerEmailData(ZByteBuffer* buf);
    void addNewsInfo(SPEDInfo line) { lines.push_back(std::move(line)); }
};
