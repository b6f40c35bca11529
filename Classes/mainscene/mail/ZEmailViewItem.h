// One row of the mail list: envelope, new mark, title, attachment clip, date and a preview of the text. A tap
// reports an unread mail as read and opens its popup.
#pragma once

#include "ZData/records/ZMailRecords.h"
#include "ZUtility/lists/ZScrollTable.h"
#include "ZUtility/widgets/ZWidgetStyle.h"

#include <string>

class ZEmailViewItem : public ZScrollCell {
public:
    /// `changed` is the list's refresh, for the popup to call.
    static ZEmailViewItem* create(const ZSystemEmailData& mail, engine::Node* target, ZSenderCallback changed);
    ZEmailViewItem(const ZSystemEmailData& mail, engine::Node* target, ZSenderCallback changed);

    /// As much of the text as fits `width` at the preview's size, character by character, and "..." when the whole
    /// text is wider. The walk never passes the text's end, however its last character is cut.
    static std::string previewOf(std::string_view content, float width);
    /// The byte length of the UTF-8 character that `lead` starts.
    static size_t characterLength(unsigned char lead);

    void OnClick() override;
    void OnClickAfter() override;
    bool isCanClick() override;

    /// A copy: a mail push replaces the player's list while the row shows.
    const ZSystemEmailData& mail() const { return mail_; }

private:
    void build();

    ZSystemEmailData mail_;
    engine::Weak<engine::Node> target_;
    ZSenderCallback changed_;
};
