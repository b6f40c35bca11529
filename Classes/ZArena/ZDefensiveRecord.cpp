/*
 * Lists the stored attacks on the player's defence and answers a revenge reply by opening the
 * formation screen for that enemy. The rows are built once, from the player's records at creation;
 * with no records a picture and a text take their place and page_ stays null, which the scroll
 * effects have to allow for. The revenge receiver is registered on entering the scene and taken
 * off on leaving.
 */
#include "ZArena/ZDefensiveRecord.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaLinks.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"

#include <utility>

namespace {

constexpr ZNetMsg kRevengeReply{3, 59};
constexpr ElementId kView{202001};
constexpr ElementId kItem{202002};
constexpr ElementId kEmptyBg{202003};
constexpr ElementId kEmptyText{202018};

}

ZDefensiveRecord* ZDefensiveRecord::create()
{
    auto* page = engine::make<ZDefensiveRecord>();
    page->init();
    return page;
}

ZDefensiveRecord::~ZDefensiveRecord()
{
    // The registered receiver holds a bare pointer to this page, so it must not outlive the page.
    arena::removeOwnHandler(kRevengeReply.id(), this);
}

// Exchange sort on the row pointers: times 5, 9, 7 become 9, 5, 7 and then 9, 7, 5. Rows with
// equal times may change their order among themselves.
void ZDefensiveRecord::sortByTime(std::vector<ZRecordItem*>& rows)
{
    for (size_t j = 0; j + 1 < rows.size(); ++j)
        for (size_t k = j + 1; k < rows.size(); ++k)
            if (rows[k]->attackTime() > rows[j]->attackTime())
                std::swap(rows[j], rows[k]);
}

void ZDefensiveRecord::init()
{
    ZSpriteManager::instance()->addPlistFile("pic/emptyUI.plist", false);
    std::vector<SPArenaDefensePlayerInfo> records;
    for (const auto& [id, record] : ZPlayerManager::instance()->player->defenceRecords)
        if (record)
            records.push_back(*record);
    if (records.empty()) {
        ui::addSprite(*this, kEmptyBg, "piPromptBg.png", ui::Fit::Stretch);
        ui::addSprite(*this, kEmptyText, "enNoDefense.png");
        return;
    }
    std::vector<ZRecordItem*> rows;
    for (const auto& record : records)
        rows.push_back(ZRecordItem::create(record));
    sortByTime(rows);
    // The page keeps its own references to the rows, in sorted order, beside handing them to the
    // scroll page.
    for (auto* row : rows)
        rows_.emplace_back(row);
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kItem));
    std::vector<ZScrollItem*> items(rows.begin(), rows.end());
    page_->addItemList(items);
    ui::place(*page_, kView);
    page_->setName("arenaDefenceList");
    addChild(page_);
}

void ZDefensiveRecord::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(
        kRevengeReply.id(), {this, [this](ZByteBuffer* reply) { S_defensiveRevengeMsgFunc(this, reply); }});
}

// The hall only hides this page when another tab opens, so the receiver stays for as long as the hall is shown.
void ZDefensiveRecord::onExit()
{
    arena::removeOwnHandler(kRevengeReply.id(), this);
    engine::Node::onExit();
}

void ZDefensiveRecord::scrollEnterEffect(ZSenderCallback done)
{
    // With no list there is no effect to wait for, so done is called at once; otherwise the caller
    // would never hear back.
    if (page_)
        page_->playOnEnterEffect(std::move(done));
    else if (done)
        done(this);
}

void ZDefensiveRecord::scrollLeaveEffect(ZSenderCallback done)
{
    if (page_)
        page_->playOnExitEffect(std::move(done));
    else if (done)
        done(this);
}

void ZDefensiveRecord::scrollStopEffect(ZSenderCallback done)
{
    if (page_)
        page_->stopEnterAndExitEffect();
    if (done)
        done(this);
}

void ZDefensiveRecord::defensiveRevengeMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // The enemy's id comes first in the reply and must be read before the player's data takes the
    // rest from the same buffer.
    const int64_t enemyId = reply->readLong();
    ZPlayerManager::instance()->player->refreshArenaRevengeEnemyPlayerInfo(reply);
    // The id is captured by value, so the screen can be created after this function has returned.
    arena::openScreen([enemyId] { return ZArenaBattelFormation::create(enemyId); });
}

void ZDefensiveRecord::buyChallengeTimesCallFunc(ZByteBuffer* reply)
{
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    arena::toast(ui::text("gxngmcg"), false);
}

void ZDefensiveRecord::S_defensiveRevengeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target of another type, or null, is ignored.
    if (auto* self = dynamic_cast<ZDefensiveRecord*>(target))
        self->defensiveRevengeMsgFunc(reply);
}
