// The mail list: one row per mail of the player, read mails first and older first within each, in a table view
// that fills from the bottom; with no mail, the empty-list pictures.
#pragma once

#include "ZData/records/ZMailRecords.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class ZEmailViewItem;
class ZScrollTable;

class ZEmailViewUI : public engine::Node {
public:
    static ZEmailViewUI* create();

    /// Read before unread, then older first, by the pairwise exchange of each place against every later one.
    static std::vector<ZSystemEmailData> orderMails(std::vector<ZSystemEmailData> mails);

    void initViewUI();
    /// The popup's callback: the rows again.
    void refreshEmailList(engine::Node* sender);
    void scrollEnterEffect(engine::Callback<engine::Node*> done);
    void scrollLeaveEffect(engine::Callback<engine::Node*> done);
    void scrollStopEffect();

    const std::vector<engine::Ref<ZEmailViewItem>>& rows() const { return rows_; }
    ZScrollTable* table() const { return table_; }

private:
    void addEmptyPictures();

    std::vector<engine::Ref<ZEmailViewItem>> rows_;
    engine::Ref<engine::Node> listNode_;
    engine::Ref<ZScrollTable> table_;
};
