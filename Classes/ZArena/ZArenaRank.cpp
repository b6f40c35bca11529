/*
 * Turns the server's ranking into a scrolling list, with the player's own rank beside it. The
 * reply is read into entries first; the page then makes one row per entry, and the row keeps the
 * hero data it needs to answer touches later. A touch passes through three steps that share the
 * row's state: the press picks a slot and darkens it, the release clears the mask, and the click
 * opens the hero of the remembered slot.
 */
#include "ZArena/ZArenaRank.h"

#include "ZArena/ZAreanaHeroItem.h"
#include "ZArena/ZArenaLinks.h"
#include "ZArena/ZArenaRace.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/objects/ZHero.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kView{203001};
constexpr ElementId kMyRankBg{203002};
constexpr ElementId kItem{203003};
constexpr ElementId kMyRankCaption{203004};
constexpr ElementId kMyRank{203005};
constexpr ElementId kSlot{203007};
constexpr ElementId kSlotNext{203008};
constexpr ElementId kRowLevel{203011};
constexpr ElementId kRowName{203012};
constexpr ElementId kRowGrade{203013};
constexpr ElementId kRowRank{203014};
constexpr ElementId kRowRankDigits{203015};
constexpr ElementId kRowScore{203016};
constexpr ElementId kRowPower{203017};
constexpr ElementId kCardFrame{199007};
constexpr ElementId kCrown{199026};

constexpr engine::Point kLeft{0, 0.5f};
constexpr engine::Point kRight{1, 0.5f};

// A name with a comma is parsed as a picture description, any other is taken as a frame name. The
// result can be null, which the row checks.
engine::Sprite* pictureOf(const std::string& picture)
{
    auto* sprites = ZSpriteManager::instance();
    if (picture.find(',') != std::string::npos)
        return sprites->parseSpriteFormPlistFile(picture);
    return sprites->spriteFromPlistFile(picture);
}

}

// Copies the five values that a ranking slot has; the rest of the info keeps its defaults. An
// empty slot passes its id 0 on, and the rows rely on that to recognise it.
SPHeroInfo heroInfoOf(const SPArenaPlayerInfo::SHero& slot)
{
    SPHeroInfo info;
    info.heroId = slot.heroId;
    info.heroCode = slot.heroCode;
    info.level = slot.level;
    info.values[SPHeroInfo::Grade] = slot.grade;
    info.values[SPHeroInfo::Star] = slot.star;
    return info;
}

void SPArenaRankAllInfo::initRankInfo(ZByteBuffer* buf)
{
    // Cleared first, so that reading a second reply into the same object does not append to the
    // old ranking.
    entries.clear();
    // The reads must keep this order, as the buffer moves on with each one: own rank, number of
    // entries, then a rank and the player's data for each entry.
    ownRank = buf->readLong();
    const int32_t count = buf->readInt();
    for (int32_t i = 0; buf->hasEntry(i, count); ++i) {
        auto& entry = entries.emplace_back();
        entry.rank = buf->readInt();
        entry.player.initInfo(buf);
    }
}

ZArenaRankContainer* ZArenaRankContainer::create(const SPArenaRankAllInfo& ranking)
{
    auto* page = engine::make<ZArenaRankContainer>();
    page->init(ranking);
    return page;
}

// Rows appear in the order of the entries; nothing is sorted here. Each row is held in rows_ as
// well as handed to the scroll page.
void ZArenaRankContainer::init(const SPArenaRankAllInfo& ranking)
{
    std::vector<ZScrollItem*> rows;
    for (const auto& entry : ranking.entries) {
        auto* row = ZArenaRankItem::create(entry);
        rows_.emplace_back(row);
        rows.push_back(row);
    }
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kItem));
    page_->addItemList(rows);
    ui::place(*page_, kView);
    page_->setName("arenaRankList");
    addChild(page_);
    ui::addSprite(*this, kMyRankBg, "arnMyRankBK.png", ui::Fit::Stretch);
    ui::addSprite(*this, kMyRankCaption, "arnMyRankText.png");
    // An own rank of 0 means that the player is not ranked, and a text takes the place of the
    // number.
    const std::string own =
        ranking.ownRank != 0 ? ui::format("%lld", static_cast<long long>(ranking.ownRank)) : ui::text("wu");
    ui::addLabel(*this, kMyRank, own, {.size = 24, .anchor = kLeft})->setName("arenaMyRank");
}

void ZArenaRankContainer::scrollEnterEffect(ZSenderCallback done)
{
    page_->playOnEnterEffect(std::move(done));
}

void ZArenaRankContainer::scrollLeaveEffect(ZSenderCallback done)
{
    page_->playOnExitEffect(std::move(done));
}

// Stopping takes no time, so the callback runs at once, with this page as sender, instead of being
// passed on to the scroll page. It may be empty.
void ZArenaRankContainer::scrollStopEffect(ZSenderCallback done)
{
    page_->stopEnterAndExitEffect();
    if (done)
        done(this);
}

ZArenaRankItem* ZArenaRankItem::create(const SPArenaRankPlayerInfo& entry)
{
    auto* row = engine::make<ZArenaRankItem>();
    row->init(entry);
    return row;
}

void ZArenaRankItem::init(const SPArenaRankPlayerInfo& entry)
{
    const auto& player = entry.player;
    setContentSize(ui::size(kItem));
    for (const char* sheet : {"pic/arenaUI.plist", "pic/number.plist"})
        ZSpriteManager::instance()->addPlistFile(sheet, false);
    // The element's own position belongs to the page's layout; inside the row the background has
    // to start at the origin.
    ui::addSprite(*this, kItem, "arnRankItemBK.png", ui::Fit::Stretch)->setPosition(0, 0);
    ui::addLabel(*this, kRowLevel, ui::format("LV.%d", player.level), {.size = 22, .anchor = kLeft});
    ui::addLabel(*this, kRowName, player.name,
                 {.size = 22, .color = getNameColorByVipLev(player.vipLevel), .anchor = kLeft});
    // For a stored score of 123450 the band is looked up with 1234.5.
    const auto scaled = static_cast<float>(static_cast<double>(player.arenaScore) / 100.0);
    if (auto* grade = pictureOf(ZArenaRaceContainer::queryGridLitImgFromTable(scaled))) {
        ui::place(*grade, kRowGrade);
        addChild(grade);
    }
    const float step = ui::point(kSlotNext).x - ui::point(kSlot).x;
    // Shrinks or enlarges the hero cards to the slot: a slot 90 wide and a card frame 120 wide
    // give 0.75.
    const float scale = ui::size(kSlot).width / ui::size(kCardFrame).width;
    int64_t power = 0;
    // The slot number is the index into both heroes_ and rects_, so a touched rectangle leads
    // straight to its hero. An empty slot is stored too, but gets no card and keeps a rectangle
    // without width.
    for (size_t p = 0; p < 3; ++p) {
        heroes_[p] = heroInfoOf(player.heroes[p]);
        if (heroes_[p].heroId == 0)
            continue;
        const ZHero hero(heroes_[p]);
        const engine::Point at{ui::point(kSlot).x + static_cast<float>(p) * step, ui::point(kSlot).y};
        // The middle hero, index 1, is the one with the crown, which is then moved to its layout
        // position.
        auto* card = ZAreanaHeroItem::create(&hero, p == 1, true);
        if (p == 1)
            card->resetCrownPos(ui::point(kCrown));
        card->setPosition(at);
        card->setScale(scale);
        addChild(card);
        // All heroes present in the row count here, not just the middle one as on the race page.
        power += hero.combatPower;
        rects_[p] = engine::Rect::around(at, ui::size(kSlot));
    }
    addChild(getRankSp(entry.rank));
    // This format drops trailing zeros: 123400 is shown as 1234 and 123450 as 1234.5.
    ui::addLabel(*this, kRowScore, ui::format("%g", static_cast<double>(player.arenaScore) / 100.0),
                 {.size = 24, .anchor = kRight});
    auto* number = ZNumberManager::createNumber(ZNumberManager::ENMNBType::CombatPower, ui::format("%lld", power), 24,
                                                ZNumberManager::ENMNBDirection::FromRight);
    ui::place(*number, kRowPower);
    addChild(number);
}

// Ranks 1 to 3 get a medal picture, 0 gets the picture for no rank, and other values get digits.
// If a picture is missing, an empty node is returned, so the caller can add the result without a
// check.
engine::Node* ZArenaRankItem::getRankSp(int rank)
{
    if (rank >= 1 && rank <= 3) {
        auto* medal = ZSpriteManager::instance()->spriteFromPlistFile("arnNum" + std::to_string(rank) + "st.png");
        if (medal) {
            medal->setAnchorPoint(kRight);
            ui::place(*medal, kRowRank);
            return medal;
        }
    } else if (rank == 0) {
        if (auto* none = ZSpriteManager::instance()->spriteFromPlistFile("arnWU.png")) {
            none->setAnchorPoint(kRight);
            ui::place(*none, kRowRank);
            return none;
        }
    } else {
        auto* digits = ZNumberManager::createNumber(ZNumberManager::ENMNBType::Rank, ui::format("%d", rank), 26,
                                                    ZNumberManager::ENMNBDirection::FromRight);
        ui::place(*digits, kRowRankDigits);
        return digits;
    }
    return engine::Node::create();
}

// Takes over red, green and blue only; anything else in the colour falls back to its default.
engine::Color ZArenaRankItem::getNameColorByVipLev(int vipLevel)
{
    const engine::Color colour = ZUtility::getColorFromVipLevel(vipLevel);
    return {colour.r, colour.g, colour.b};
}

// Expects a point in the row's own coordinates and gives the slot under it, or -1. The width test
// leaves out empty slots, whose rectangles were never set.
int ZArenaRankItem::slotAt(engine::Point inRow) const
{
    for (size_t p = 0; p < rects_.size(); ++p)
        if (rects_[p].size.width > 0 && rects_[p].contains(inRow))
            return static_cast<int>(p);
    return -1;
}

void ZArenaRankItem::OnClickBefore(const engine::Touch& touch)
{
    // While a mask is still showing, a further press counts as a miss and also cancels the pending
    // click. The touch arrives in world coordinates and has to be converted for slotAt.
    const int slot = highlight_ ? -1 : slotAt(convertToNodeSpace(touch.location));
    if (slot < 0) {
        touched_ = false;
        return;
    }
    const auto& rect = rects_[static_cast<size_t>(slot)];
    // A black mask at 125 of 255, a little under half opaque, placed at z 10 above the cards,
    // which are added without a z of their own.
    auto* mask =
        ZUtility::createSprite(0, 0, 0, 125, static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    mask->setPosition(rect.center());
    addChild(mask, 10);
    highlight_ = mask;
    touchedSlot_ = slot;
    touched_ = true;
}

// Clears only the mask. The touched slot stays remembered, so OnClick works whether it comes
// before or after this call. The pointer has to be reset, or the next press would be refused.
void ZArenaRankItem::OnClickAfter()
{
    if (highlight_) {
        highlight_->removeFromParent();
        highlight_ = nullptr;
    }
}

// Does nothing when the press missed the heroes. Otherwise it builds a fresh hero from the stored
// slot data and hands its ownership to the detail screen, so that screen does not depend on this
// row staying alive.
void ZArenaRankItem::OnClick()
{
    if (!touched_ || touchedSlot_ < 0)
        return;
    fblinks::showOtherHero(std::make_unique<ZHero>(heroes_[static_cast<size_t>(touchedSlot_)]));
}
