// One row of the defence records.
#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaLinks.h"
#include "ZArena/ZArenaRace.h"
#include "ZArena/ZArenaRank.h"
#include "ZArena/ZDefensiveRecord.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

// Carries the record id first and the attacker's player id second, as revengeBtm() sends them.
constexpr ZNetMsg kRevengeMsg{3, 58};

constexpr ElementId kItem{202002};
constexpr ElementId kHead{202004};
constexpr ElementId kHeadPicture{202006};
constexpr ElementId kLevelBadge{202005};
constexpr ElementId kStar{202007};
constexpr ElementId kBox1{202008};
constexpr ElementId kLevel{202009};
constexpr ElementId kName{202010};
constexpr ElementId kGrade{202011};
constexpr ElementId kBox2{202012};
constexpr ElementId kOutcome{202013};
constexpr ElementId kScore{202014};
constexpr ElementId kTimeCaption{202015};
constexpr ElementId kTime{202016};
constexpr ElementId kRevenge{202017};

constexpr engine::Point kLeft{0, 0.5f};
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kRed{255, 0, 0};
// Neighbouring stars overlap by this much; rowLeft() and the step in build() must use the same
// value, or the row no longer starts where its length requires.
constexpr float kStarOverlap = 8;

// Scales width and height separately, so the sprite fills the element's box without keeping its
// proportions: a 50 x 100 picture in a 100 x 100 box gets the scales 2 and 1. A null sprite adds
// nothing, so callers can pass a lookup's result straight in.
engine::Sprite* stretchOn(engine::Node& parent, engine::Sprite* sprite, ElementId element)
{
    if (!sprite)
        return nullptr;
    const engine::Size box = ui::size(element);
    sprite->setScaleX(box.width / sprite->contentSize().width);
    sprite->setScaleY(box.height / sprite->contentSize().height);
    ui::place(*sprite, element);
    parent.addChild(sprite);
    return sprite;
}

}

// The grade is a zero-based index: with three pictures, grades 0 to 2 give a name, while -1 and 3
// give an empty string, which build() takes as no portrait.
std::string ZRecordItem::headPictureOf(const std::vector<std::string>& heads, int grade)
{
    if (grade < 0 || static_cast<size_t>(grade) >= heads.size())
        return {};
    return heads[static_cast<size_t>(grade)];
}

// The row keeps its own copy of the record, because the button and touch handlers read it long
// after the caller's may have gone.
ZRecordItem::ZRecordItem(const SPArenaDefensePlayerInfo* record)
{
    if (record) {
        record_ = *record;
        recordId_ = record->recordId;
    }
}

ZRecordItem* ZRecordItem::create(const SPArenaDefensePlayerInfo& record)
{
    auto* row = engine::make<ZRecordItem>(&record);
    row->build();
    return row;
}

void ZRecordItem::build()
{
    setContentSize(ui::size(kItem));
    auto* sprites = ZSpriteManager::instance();
    // The sheets are registered before the first picture is requested, since most names below give
    // a frame without its sheet.
    for (const char* sheet : {"pic/arenaUI.plist", "pic/heroUI.plist", "pic/heroCenter.plist"})
        sprites->addPlistFile(sheet, false);
    // Only the stretch to the element's size is wanted here; the position is overwritten with the
    // row's own origin.
    if (auto* bg = ui::addSprite(*this, kItem, "piItemBg.png", ui::Fit::Stretch))
        bg->setPosition(0, 0);
    // The first slot stands for the attacker throughout the row, and OnClick() opens this same
    // hero.
    const auto& slot = record_.attacker.heroes[0];
    const auto* hero = ZStaticTableManager::instance()->getRecord<ZHeroTable>(static_cast<unsigned>(slot.heroCode));
    // An unknown hero code ends the build here: the row keeps its background alone, with no button
    // and no touch area set.
    if (!hero)
        return;
    stretchOn(*this, ZUtility::getHeroInSideBox(slot.grade), kHead);
    // The grade comes from the server: a grade beyond the row's pictures shows the frames alone.
    const std::string head = headPictureOf(hero->headIcons, slot.grade);
    if (!head.empty())
        stretchOn(*this, sprites->parseSpriteFormPlistFile(head), kHeadPicture);
    // The outer box shares the head's area with the inner box and is added after the portrait, so
    // the portrait sits between the two.
    stretchOn(*this, ZUtility::getHeroOutSideBox(slot.grade), kHead);
    ui::addSprite(*this, kLevelBadge, "hcLvBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kLevelBadge, ui::format("%d", slot.level), {.size = 20});
    // Stars are stored from zero, so a value of 2 shows three. With a star width of 30 the step is
    // 22, and from a left edge of 100 the centres are 115, 137 and 159.
    const int n = slot.star + 1;
    const float w = ui::size(kStar).width;
    float x = ZStarUI::rowLeft(ui::point(kStar).x, n, w, kStarOverlap) + w / 2;
    // The position advances in the loop header, so a picture that fails to load leaves a gap and
    // does not shift the later stars.
    for (int k = 0; k < n; ++k, x += w - kStarOverlap)
        if (auto* star = ui::addSprite(*this, kStar, "piStar1.png", ui::Fit::Stretch))
            star->setPosition(x, ui::point(kStar).y);
    ui::addSprite(*this, kBox1, "arnBox1.png", ui::Fit::Stretch);
    ui::addLabel(*this, kLevel, ui::format("Lv.%d", slot.level), {.size = 22, .anchor = kLeft});
    ui::addLabel(*this, kName, record_.attacker.name,
                 {.size = 22, .color = ZUtility::getColorFromVipLevel(record_.attacker.vipLevel), .anchor = kLeft});
    // The score change is held in hundredths: 1250 means 12.5 points.
    const std::string grade =
        ZArenaRaceContainer::queryGridLitImgFromTable(static_cast<float>(record_.scoreChange / 100.0));
    if (!grade.empty())
        ui::addSprite(*this, kGrade, grade);
    ui::addSprite(*this, kBox2, "arnBox2.png", ui::Fit::Stretch);
    const bool won = record_.won != 0;
    const engine::Color colour = won ? kYellow : kRed;
    ui::addLabel(*this, kOutcome, ui::text(won ? "shengli" : "shibai"), {.size = 22, .color = colour, .anchor = kLeft});
    const std::string change = ui::textf("duoshaojifen", record_.scoreChange / 100.0);
    // The sign comes from the outcome and not from the number, so the score change has to be a
    // magnitude: 1250 on a lost row puts a minus before the text for 12.5.
    ui::addLabel(*this, kScore, (won ? "+" : "-") + change, {.size = 22, .color = colour, .anchor = kLeft});
    ui::addLabel(*this, kTimeCaption, ui::text("gongjishijian"), {.size = 22, .anchor = kLeft});
    ui::addLabel(*this, kTime, ZUtility::getTimeStr(record_.attackTime), {.size = 22, .anchor = kLeft});
    // Only a lost row offers revenge. A flag of exactly 1 shows the finished picture; other values
    // give the button.
    if (!won) {
        if (record_.revenged == 1) {
            ui::addSprite(*this, kRevenge, "arnFCText.png");
        } else {
            auto* button = ZButtonManager::createButton(ButtonType::Revenge, ui::point(kRevenge), ui::size(kRevenge),
                                                        {this, &ZRecordItem::revengeBtm}, ui::kDialogPriority);
            button->setName("arenaRevenge");
            addChild(button);
        }
    }
    // Kept in the row's own coordinates, which is why OnClickBefore() converts the touch before
    // testing it.
    touchRect_ = engine::Rect::around(ui::point(kHead), ui::size(kHead));
}

// With no challenges left, the player is asked to buy some and the method stops; buyChallengeNum()
// sends no revenge itself. Otherwise the request goes out with the ids copied from the record.
void ZRecordItem::revengeBtm(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    if (ZPlayerManager::instance()->player->arenaChallengesLeft <= 0) {
        ZArenaContainer::askToBuyAttempts({this, &ZRecordItem::buyChallengeNum});
        return;
    }
    // The waiting overlay opens before the request is sent, so it is already up when a reply can
    // arrive.
    ZWaitUI::openWait();
    net::send(kRevengeMsg, recordId_, record_.attacker.playerId);
}

void ZRecordItem::buyChallengeNum(engine::Node* /*sender*/)
{
    ZArenaContainer::buyAttempts(ZArenaContainer::kDefenceTab, nullptr);
}

// Notes whether the press began on the head and darkens it if so. OnClickAfter() takes the shade
// away, and OnClick() acts on the note.
void ZRecordItem::OnClickBefore(const engine::Touch& touch)
{
    if (!touchRect_.contains(convertToNodeSpace(touch.location))) {
        touched_ = false;
        return;
    }
    // A shade still present is reused; adding another would lose the pointer to the first, and
    // OnClickAfter() could no longer remove it.
    if (!highlight_) {
        auto* mask = ZUtility::createSprite(0, 0, 0, 125, static_cast<int>(touchRect_.size.width),
                                            static_cast<int>(touchRect_.size.height));
        mask->setPosition(touchRect_.center());
        addChild(mask, 10);
        highlight_ = mask;
    }
    touched_ = true;
}

// Leaves the touched flag alone, so OnClick() can still tell where the press began, whichever of
// the two runs first.
void ZRecordItem::OnClickAfter()
{
    if (highlight_) {
        highlight_->removeFromParent();
        highlight_ = nullptr;
    }
}

void ZRecordItem::OnClick()
{
    // The hero is built afresh from the record's slot, and its ownership passes to the view that
    // shows it.
    if (touched_)
        fblinks::showOtherHero(std::make_unique<ZHero>(heroInfoOf(record_.attacker.heroes[0])));
}
