/*
 * Turns the player's mails into a table of rows, or into pictures when there are none. initViewUI
 * does the whole build and is also the refresh: it drops the old table and panel, copies and
 * orders the mails, and gives each row refreshEmailList as its callback. The mail popup is a child
 * of this node and not of the panel, so a rebuild leaves it open.
 */
#include "mainscene/mail/ZEmailViewUI.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollTable.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"
#include "mainscene/mail/ZEmailViewItem.h"
#include "mainscene/mail/ZMailIds.h"

using namespace mailui;

ZEmailViewUI* ZEmailViewUI::create()
{
    auto* list = engine::make<ZEmailViewUI>();
    list->setName("mailList");
    list->initViewUI();
    return list;
}

std::vector<ZSystemEmailData> ZEmailViewUI::orderMails(std::vector<ZSystemEmailData> mails)
{
    // After each outer pass, place i holds the mail that belongs there. For unread 5, read 9, read
    // 3 (numbers are times), the first pass gives read 3, unread 5, read 9, and the second
    // exchanges the last two. Mails with equal state and time are never exchanged with each other
    // directly.
    for (size_t i = 0; i < mails.size(); ++i) {
        for (size_t j = i + 1; j < mails.size(); ++j) {
            const bool before =
                (mails[j].read && !mails[i].read) || (mails[j].read == mails[i].read && mails[j].time < mails[i].time);
            if (before)
                std::swap(mails[i], mails[j]);
        }
    }
    return mails;
}

void ZEmailViewUI::initViewUI()
{
    ZSpriteManager::instance()->addPlistFile("pic/emailView.plist", false);
    rows_.clear();
    if (table_)
        table_->removeFromParent(true);
    // Stays null when there is no mail, which is how the scroll methods know that there is nothing
    // to animate.
    table_ = nullptr;
    if (listNode_)
        listNode_->removeFromParent(true);
    listNode_ = ui::addPanel(*this, kList);

    std::vector<ZSystemEmailData> mails;
    for (const auto& [id, mail] : ZPlayerManager::instance()->player->mails) {
        if (mail)
            mails.push_back(*mail);
    }
    if (mails.empty()) {
        addEmptyPictures();
        return;
    }
    std::vector<ZScrollCell*> cells;
    for (const auto& mail : orderMails(std::move(mails))) {
        auto* row = ZEmailViewItem::create(mail, this, {this, &ZEmailViewUI::refreshEmailList});
        rows_.emplace_back(row);
        cells.push_back(row);
    }
    table_ = ZScrollTable::create(ui::size(kList), ui::size(kCell));
    listNode_->addChild(table_);
    table_->addItemInfo(cells);
    ui::addSprite(*this, kWarningIcon, "evWarningIcon.png", ui::Fit::Stretch, 1);
}

void ZEmailViewUI::addEmptyPictures()
{
    auto* sprites = ZSpriteManager::instance();
    // The pictures are children of the panel, so the icon's x is made relative to it: icon 480 and
    // panel 400 give 80.
    const float x = ui::point(kWarningIcon).x - ui::point(kList).x;
    for (auto* picture : {sprites->spriteFromPlistFile("piPromptBg.png"),
                          sprites->parseSpriteFormPlistFile("pic/emptyUI.plist,euNoSysEmail.png")}) {
        if (!picture)
            continue;
        picture->setPosition(x, 0);
        listNode_->addChild(picture);
    }
    ui::addSprite(*this, kWarningIcon, "evWarningIcon.png", ui::Fit::Stretch, 1);
}

void ZEmailViewUI::refreshEmailList(engine::Node* /*sender*/)
{
    initViewUI();
}

void ZEmailViewUI::scrollEnterEffect(engine::Callback<engine::Node*> done)
{
    if (table_)
        table_->playOnEnterEffect(std::move(done));
    else if (done)
        done(this);
}

void ZEmailViewUI::scrollLeaveEffect(engine::Callback<engine::Node*> done)
{
    // Without a table the callback runs at once, so that the back button still gets out of an
    // empty list.
    if (table_)
        table_->playOnExitEffect(std::move(done));
    else if (done)
        done(this);
}

void ZEmailViewUI::scrollStopEffect()
{
    if (table_)
        table_->stopEnterAndExitEffect();
}
