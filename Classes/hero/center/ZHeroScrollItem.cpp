/*
 * Builds a hero card in one of two forms and decides what a tap on it does. The builders copy what
 * sorting and taps need into the card's fields, so it does not hold on to the hero or table row it
 * was made from. A tap on an owned hero darkens the screen and then opens the details; a recruit
 * card opens a confirmation when its stones suffice, otherwise the item information. Confirming
 * checks the gold, notes the hero on the list page and sends the request, whose reply that page
 * handles.
 */
#include "hero/center/ZHeroScrollItem.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/center/ZHeroListShowUI.h"
#include "login/sdk/ZAnySdkManager.h"

namespace {

constexpr ElementId kCardBg{122003};
constexpr ElementId kBox{122004};
constexpr ElementId kHead{122005};
constexpr ElementId kLevelBadge{122006};
constexpr ElementId kStars{122007};
constexpr ElementId kType{122008};
constexpr ElementId kName{122009};
constexpr ElementId kPowerBg{122010};
constexpr ElementId kPowerIcon{122011};
constexpr ElementId kPower{122012};
constexpr ElementId kRedPoint{122013};
constexpr ElementId kStoneBar{122014};
constexpr ZNetMsg kRecruitMsg{6, 27};
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGrey{125, 125, 125};
constexpr int kListStarOverlap = 15;

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

}

// Half the row's width, cut to a whole number, is taken off the centre to find the left edge.
// Three stars of width 30 with an overlap of 15 span 60, so their centres fall at -15, 0 and +15
// from the element's point. A star whose sprite fails leaves its place empty, and a count of 0
// draws nothing.
void addHeroStarRow(engine::Node& parent, int elementId, int count, int overlap)
{
    const ElementId element{elementId};
    const engine::Point at = ui::point(element);
    const float w = ui::size(element).width;
    const int star = count - 1;
    const int q = static_cast<int>((static_cast<float>(count) * w - static_cast<float>(star * overlap)) / 2);
    float x = at.x - static_cast<float>(q) + w / 2;
    for (int k = 0; k < count; ++k) {
        if (auto* sprite = ui::addSprite(parent, element, "piStar1.png", ui::Fit::Stretch))
            sprite->setPosition(x, at.y);
        x += w - static_cast<float>(overlap);
    }
}

ZHeroScrollItem* ZHeroScrollItem::create(const ZHero* hero, const ZHeroRecruitTable* row)
{
    auto* card = engine::make<ZHeroScrollItem>();
    // The sheet is loaded before either builder asks for its pictures by name.
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    if (hero)
        card->buildOwned(*hero);
    else if (row)
        card->buildRecruit(*row);
    return card;
}

// Gives null for a recruit card or a zero id, so callers must test the result before using it.
ZHero* ZHeroScrollItem::hero() const
{
    return owned && heroId != 0 ? me().getHeroByHeroId(heroId) : nullptr;
}

void ZHeroScrollItem::buildOwned(const ZHero& hero)
{
    owned = true;
    heroId = hero.id;
    heroCode = hero.heroCode;
    combatPower = hero.combatPower;
    name = hero.name;
    ui::addSprite(*this, kCardBg, "hcHeroBg.png", ui::Fit::Stretch);
    // The head goes in between the inner and the outer box, so that the outer one frames it.
    ui::addSprite(*this, kBox, ZUtility::heroInSideBoxPicture(hero.grade), ui::Fit::Stretch);
    ui::addSprite(*this, kHead, hero.headIcon, ui::Fit::Stretch);
    ui::addSprite(*this, kBox, ZUtility::heroOutSideBoxPicture(hero.grade), ui::Fit::Stretch);
    ui::addSprite(*this, kLevelBadge, "hcLvBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kLevelBadge, std::to_string(hero.level), {.size = 22});
    // The stored star counts from 0, so a hero with star 0 still shows one star.
    addHeroStarRow(*this, kStars.value, hero.star + 1, kListStarOverlap);
    ui::addSprite(*this, kType, ZHero::getHeroTypeSpriteName(hero.element), ui::Fit::Stretch);
    ui::addLabel(*this, kName, hero.name, {.size = 24, .color = ZUtility::getHeroColorValue(hero.grade)});
    ui::addSprite(*this, kPowerBg, "hcZhanBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kPowerIcon, "hcZhanSpr.png", ui::Fit::Stretch);
    // The cast makes the argument match %lld on platforms where int64_t is a plain long.
    ui::addLabel(*this, kPower, ui::format("%lld", static_cast<long long>(hero.combatPower)),
                 {.size = 22, .color = kYellow});
    if (hero.heroCenterShowPonint() != 0)
        ui::addSprite(*this, kRedPoint, "piRedInfo.png", ui::Fit::Stretch, 1);
}

void ZHeroScrollItem::buildRecruit(const ZHeroRecruitTable& row)
{
    owned = false;
    recruitRow = row;
    heroCode = row.heroCode;
    recruitKey = row.id;
    goldCost = row.goldCost;
    recruitGrade = row.grade;
    recruitStar = row.star;
    // Having exactly the needed number is enough: 20 of 20 is complete, 19 of 20 is not.
    stonesOwned = me().getItemNum(row.soulStoneCode);
    stonesComplete = stonesOwned >= row.stoneNeed;
    // The hero's table row may be absent; the card is then still built, with an empty name and no
    // head or type picture.
    const ZHeroTable* kind = zstate::findRow<ZHeroTable>(static_cast<unsigned>(row.heroCode));
    name = kind && !kind->names.empty() ? kind->names.front() : std::string();

    ui::addSprite(*this, kCardBg, "hcHeroBg.png", ui::Fit::Stretch);
    // Recruit cards use the grade 0 boxes and name colour whatever the row's grade, which is kept
    // only for the reveal.
    ui::addSprite(*this, kBox, ZUtility::heroInSideBoxPicture(0), ui::Fit::Stretch);
    if (kind && !kind->headIcons.empty())
        if (auto* head = ui::addSprite(*this, kHead, kind->headIcons.front(), ui::Fit::Stretch))
            head->setColor(stonesComplete ? engine::kWhite : kGrey);
    ui::addSprite(*this, kBox, ZUtility::heroOutSideBoxPicture(0), ui::Fit::Stretch);
    if (kind)
        ui::addSprite(*this, kType, ZHero::getHeroTypeSpriteName(kind->element), ui::Fit::Stretch);
    ui::addLabel(*this, kName, name, {.size = 24, .color = ZUtility::getColorValue(0)});
    if (stonesComplete)
        ui::addSprite(*this, kRedPoint, "hcRedBall.png", ui::Fit::Stretch, 1);
    // The casts avoid integer division, so 15 of 20 gives 0.75 and not 0. A need of zero counts as
    // full and avoids dividing by it.
    const float fraction = row.stoneNeed > 0 ? static_cast<float>(stonesOwned) / static_cast<float>(row.stoneNeed) : 1;
    if (auto* bar =
            ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::HeroAdv, fraction, ui::size(kStoneBar))) {
        ui::place(*bar, kStoneBar);
        addChild(bar);
    }
    ui::addLabel(*this, kStoneBar, ui::format("%d/%d", stonesOwned, row.stoneNeed), {.size = 18}, 1);
}

void ZHeroScrollItem::OnClickBefore()
{
    if (!highlight_) {
        // Made ten by ten and then stretched, hence the division by 10: a card background 200 wide
        // needs a scale of 20. A second call reuses the sprite instead of adding another.
        highlight_ = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
        ui::place(*highlight_, kCardBg);
        const engine::Size box = ui::size(kCardBg);
        highlight_->setScaleX(box.width / 10);
        highlight_->setScaleY(box.height / 10);
        addChild(highlight_, 0);
    }
    highlight_->setVisible(true);
}

void ZHeroScrollItem::OnClickAfter()
{
    if (highlight_) {
        highlight_->removeFromParent();
        highlight_.reset();
    }
}

void ZHeroScrollItem::OnClick()
{
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    if (owned) {
        // These are the steps the list page shows when its entrance ends; tapping an owned card
        // completes them.
        if (const int step = heroguide::openStep(); step == 41 || step == 68)
            heroguide::closeCurStep();
        heroscreens::darken({this, &ZHeroScrollItem::onClickEffect});
    } else if (stonesComplete) {
        openRecruitPrompt();
    } else {
        heroscreens::openItemInfo(recruitKey);
    }
}

void ZHeroScrollItem::onClickEffect(engine::Node* /*sender*/)
{
    // The hero may have gone with a push while the screen darkened; the list then stays.
    if (!hero())
        return;
    heroscreens::openHeroDetail(heroId);
}

void ZHeroScrollItem::openRecruitPrompt()
{
    auto* prompt = ZPromptUI::openPromptUI(ZPromptUI::OkCancel, {this, &ZHeroScrollItem::promptCallFunc});
    prompt->addString(ui::textf("zmyxxyhf", name), engine::kWhite);
    prompt->addString(ui::textf("jinbivalue", goldCost), kYellow);
    prompt->addString(ui::text("shifoujixu"), engine::kWhite);
    // Opening the prompt takes the guide from step 12 to 13. Confirming closes 13, and the list
    // page's reply handler tests for 13 to return home instead of rebuilding the list.
    heroguide::closeIfOpen(12);
    if (heroguide::lastStep() == 12)
        heroguide::showStep(13);
}

void ZHeroScrollItem::promptCallFunc(engine::Node* /*sender*/)
{
    // Checked on confirming, as the gold may have changed while the prompt was open. Gold equal to
    // the cost passes; with less, the purchase prompt opens and no request is sent.
    if (me().gold < goldCost) {
        if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroCenter);
        }
        return;
    }
    ZAnySdkManager::instance()->gameMoneySub(goldCost, "金币招募英雄 ");
    // The page is held weakly and may be gone. It must know the hero before the request leaves,
    // because only the hero code is sent and the reveal also needs grade and star.
    if (ZHeroListShowUI* page = listPage)
        page->setRecruitHero(heroCode, recruitGrade, recruitStar);
    // The list page closes this overlay when the reply arrives.
    ZWaitUI::openWait();
    net::send(kRecruitMsg, heroCode);
    heroguide::closeIfOpen(13);
}
