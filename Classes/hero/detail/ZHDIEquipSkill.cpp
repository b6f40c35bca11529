/*
 * Shows a hero's equipment and skills as rows of tappable slots, and sells the points used to
 * strengthen them. ZHDIUpgradePage holds the common part: build() lays the row out once,
 * clearSlots() and showSlot() refill it for each hero, and slotAt() turns a touch into a slot
 * number. ZHDIEquip and ZHDISkill supply the layout ids and the data, and open the upgrade panel
 * for a tapped slot. Their buy buttons show ZHDIPointBuy, which prices the purchase from a table
 * and either sends the request or leads to a prompt about missing diamonds. Both pages keep only
 * the hero's id between refreshes.
 */
#include "hero/detail/ZHDIEquipSkill.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "login/sdk/ZAnySdkManager.h"

#include <cmath>

namespace {

// Neither request carries arguments, so the message number alone tells the server which kind of
// points is being bought.
constexpr ZNetMsg kBuyEquipPoints{11, 17};
constexpr ZNetMsg kBuySkillPoints{11, 19};
constexpr ElementId kDim{102000};
constexpr ElementId kPanel{131001};
constexpr ElementId kRole{131006};
constexpr ElementId kOk{131002};
constexpr ElementId kCancel{131003};
constexpr ElementId kTitle{115057};
constexpr ElementId kQuestion{115058};
constexpr ElementId kCount{115059};
// The buy dialog and the prompt that may follow it are added to the parent at this depth, not to
// the page.
constexpr int kDetailZ = 2;
constexpr engine::Color kYellow{255, 255, 0};

// Dereferences the manager's player without a test, so a player must be set before a page updates
// or a dialog is built.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

engine::Point stepped(ElementId first, float step, size_t k)
{
    // Moves along x only: with a step of 90, slot 0 stays on the first place and slot 2 lies 180
    // to its right.
    return ui::point(first) + engine::Point(step * static_cast<float>(k), 0);
}

/// A piece or skill may evolve now: below the quality its hero's grade allows, with the material and with every
/// strengthen step of its level done.
bool canEvolve(int level, int heroGrade, int materialCode, int materialCount, const std::vector<int32_t>& steps,
               int strengthenCount)
{
    // A level outside the list counts as needing no steps, so the strengthen condition then holds
    // for any count of 0 or more.
    const int stepCount = level >= 0 && level < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(level)] : 0;
    return level < ZUtility::getHeroColorFromEvoNum(heroGrade) && me().getItemNum(materialCode) >= materialCount &&
           strengthenCount >= stepCount;
}

// Index outside the list, negative included, gives 0 instead of reading past the end.
int entryOf(const std::vector<int32_t>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

}

// ---- the shared page ----

void ZHDIUpgradePage::build(const Elements& e, size_t slots)
{
    slots_ = slots;
    ui::addSprite(*this, ElementId{e.background}, e.backgroundPicture, ui::Fit::Stretch);
    // The layout gives places for the first two slots only, and the rest follow from their
    // distance: with x at 100 and 190 the step is 90 and slot 3 lies at 370. Level backs, numbers
    // and red marks each have their own step.
    const float levelStep = ui::point(ElementId{e.levelBgNext}).x - ui::point(ElementId{e.levelBg}).x;
    const float numberStep = ui::point(ElementId{e.numberNext}).x - ui::point(ElementId{e.number}).x;
    const float redStep = ui::point(ElementId{e.redNext}).x - ui::point(ElementId{e.red}).x;
    const engine::Size levelSize = ui::size(ElementId{e.levelBg});
    // These parts look alike for every hero, so they are made once, hidden, and later only shown
    // or changed. Frames and icons depend on the item and are created in showSlot(). Depth 1 keeps
    // the parts here above those, which are added later without a depth.
    for (size_t k = 0; k < slots; ++k) {
        auto* back = ZUtility::createSprite(0, 0, 0, 102, 10, 10);
        ui::stretch(*back, levelSize);
        back->setPosition(stepped(ElementId{e.levelBg}, levelStep, k));
        back->setVisible(false);
        addChild(back, 1);
        levelBgs_.emplace_back(back);
        auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::StrengthenLevel, "l0",
                                                    static_cast<int32_t>(ui::size(ElementId{e.number}).height),
                                                    ZNMNumBase::ENMNBDirection::Centred);
        number->setPosition(stepped(ElementId{e.number}, numberStep, k));
        number->setVisible(false);
        addChild(number, 1);
        numbers_.emplace_back(number);
        auto* red = ui::addSprite(*this, ElementId{e.red}, "hdiDownEquipUp.png", ui::Fit::Stretch, 1);
        if (red) {
            red->setPosition(stepped(ElementId{e.red}, redStep, k));
            red->setVisible(false);
        }
        // Stored even when the sprite is null, so that an index into reds_ stays equal to the slot
        // number. Every reader tests the entry first.
        reds_.emplace_back(red);
    }
    // The entries start out null, which is how slotShown() and slotAt() recognise an empty slot.
    frames_.resize(slots);
    icons_.resize(slots);
    ui::addSprite(*this, ElementId{e.question}, "hdiDwonQuestion.png", ui::Fit::Stretch);
    ui::addLabel(*this, ElementId{e.caption}, ui::text(e.captionKey), {.size = 24});
    ui::addSprite(*this, ElementId{e.valueBg}, "hdiDownValueBg.png", ui::Fit::Stretch);
    pointsLabel_ = ui::addLabel(*this, ElementId{e.points}, "0", {.size = 24, .color = kYellow});
    framePlace_ = ui::point(ElementId{e.frame});
    frameSize_ = ui::size(ElementId{e.frame});
    iconPlace_ = ui::point(ElementId{e.icon});
    iconSize_ = ui::size(ElementId{e.icon});
    // Frames and icons share this one step, taken from the frames; the layout has no second icon
    // place.
    step_ = ui::point(ElementId{e.frameNext}).x - ui::point(ElementId{e.frame}).x;
    // update() in both pages uses buyButton_, which create() makes after this call. It has to
    // exist before the next frame.
    scheduleUpdate();
}

void ZHDIUpgradePage::clearSlots()
{
    for (size_t k = 0; k < slots_; ++k) {
        for (auto* picture : {&frames_[k], &icons_[k]})
            if (*picture) {
                (*picture)->removeFromParent();
                // Taking the node off the page is not enough: the reference must become null too,
                // or the slot would still count as shown and still answer touches.
                picture->reset();
            }
        levelBgs_[k]->setVisible(false);
        numbers_[k]->setVisible(false);
        if (reds_[k])
            reds_[k]->setVisible(false);
    }
}

// Expects a slot emptied by clearSlots(). The assignments below replace the references without
// taking an earlier frame or icon off the page, so a second call for the same slot would leave the
// old pictures in place.
void ZHDIUpgradePage::showSlot(size_t k, int quality, const std::string& icon, int strengthenCount, bool red)
{
    const engine::Point offset{step_ * static_cast<float>(k), 0};
    // The assignment is the condition: without a box the entry stays null and slotShown() reports
    // the slot as empty, even if its icon was drawn.
    if ((frames_[k] = ZUtility::getItemBox(quality))) {
        frames_[k]->setPosition(framePlace_ + offset);
        ui::stretch(*frames_[k], frameSize_);
        addChild(frames_[k]);
    }
    if ((icons_[k] = ZSpriteManager::instance()->parseSpriteFormPlistFile(icon))) {
        icons_[k]->setPosition(iconPlace_ + offset);
        ui::stretch(*icons_[k], iconSize_);
        addChild(icons_[k]);
    }
    levelBgs_[k]->setVisible(true);
    // The number picture needs the "l" in front, and the count is shown from 1: a count of 0
    // becomes "l1".
    numbers_[k]->setNumber(ui::format("l%d", strengthenCount + 1));
    numbers_[k]->setVisible(true);
    if (reds_[k])
        reds_[k]->setVisible(red);
}

bool ZHDIUpgradePage::slotShown(size_t slot) const
{
    // The range is tested first, so a negative int converted to size_t, which becomes a huge
    // number, is simply not shown.
    return slot < slots_ && frames_[slot] != nullptr;
}

bool ZHDIUpgradePage::redPointShown(size_t slot) const
{
    return slot < slots_ && reds_[slot] && reds_[slot]->isVisible();
}

bool ZHDIUpgradePage::anyRedPoint() const
{
    for (size_t k = 0; k < slots_; ++k)
        if (redPointShown(k))
            return true;
    return false;
}

engine::Point ZHDIUpgradePage::iconCentre(size_t slot) const
{
    return iconPlace_ + engine::Point(step_ * static_cast<float>(slot), 0);
}

// Takes a point in the page's own coordinates and returns the first slot whose icon covers it, or
// -1. Empty slots have no icon and can't be hit.
int ZHDIUpgradePage::slotAt(engine::Point at) const
{
    for (size_t k = 0; k < slots_; ++k) {
        const auto& icon = icons_[k];
        if (!icon)
            continue;
        const engine::Point d = at - icon->position();
        // Half the size as drawn, since the icon was stretched to its place. An icon 100 wide at
        // scale 0.8 reaches 40 to each side: 40 away still hits, 41 misses. abs() keeps the
        // extents positive for a mirrored scale.
        const engine::Size half{icon->contentSize().width * std::abs(icon->scaleX()) / 2,
                                icon->contentSize().height * std::abs(icon->scaleY()) / 2};
        if (std::abs(d.x) <= half.width && std::abs(d.y) <= half.height)
            return static_cast<int>(k);
    }
    return -1;
}

void ZHDIUpgradePage::onEnter()
{
    // The children enter before the page registers, the reverse of ZHDIPointBuy::onEnter(). The
    // page claims only touches that fall on an icon, so those elsewhere are left for its buy
    // button.
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZHDIUpgradePage::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZHDIUpgradePage::onOtherHeroScreen() const
{
    // A page with no parent, or one under any other kind of node, counts as showing the player's
    // own hero.
    const auto* screen = dynamic_cast<const ZHeroDetailInfo*>(parent());
    return screen && screen->isOtherHero();
}

bool ZHDIUpgradePage::onTouchBegan(engine::Touch& touch)
{
    if (!isVisible())
        return false;
    // Another player's pieces are only to look at.
    if (onOtherHeroScreen())
        return false;
    // Claims the touch only on a filled slot; returning false leaves it to others.
    return slotAt(convertToNodeSpace(touch.location)) >= 0;
}

void ZHDIUpgradePage::onTouchEnded(engine::Touch& touch)
{
    // The slot is worked out again from the point of release. Letting go off the icons does
    // nothing, and sliding from one icon to another opens the second.
    const int slot = slotAt(convertToNodeSpace(touch.location));
    if (slot >= 0)
        onClickSlot(slot);
}

// ---- the equipment page ----

ZHDIEquip* ZHDIEquip::create()
{
    auto* page = engine::make<ZHDIEquip>();
    // The last argument is the number of slots. refreshHeroEquip() shows no more pieces than that,
    // however many the hero has.
    page->build({.background = 117001,
                 .backgroundPicture = "hdiDownEquipBg.png",
                 .frame = 117002,
                 .frameNext = 117003,
                 .icon = 117004,
                 .red = 117006,
                 .redNext = 117007,
                 .levelBg = 117008,
                 .levelBgNext = 117009,
                 .number = 117010,
                 .numberNext = 117011,
                 .question = 117012,
                 .caption = 117013,
                 .captionKey = "qianghuadian",
                 .valueBg = 117014,
                 .points = 117015,
                 .buy = 117017},
                4);
    page->countdownLabel_ = ui::addLabel(*page, ElementId{117016}, "(00:00)", {.size = 24, .color = kYellow});
    page->buyButton_ =
        ZButtonManager::createButton(ButtonType::BuyPoints, ui::point(ElementId{117017}), ui::size(ElementId{117017}),
                                     {page, &ZHDIEquip::buyButtonCallback}, ui::kScreenPriority);
    page->buyButton_->setName("equipBuyPoints");
    page->addChild(page->buyButton_);
    return page;
}

void ZHDIEquip::refreshHeroEquip(const ZHero* hero)
{
    // Clearing comes before the null test, so passing no hero empties the page. heroId_ then
    // becomes 0, which onClickEquip() takes as nothing to open.
    clearSlots();
    heroId_ = hero ? hero->id : 0;
    if (!hero)
        return;
    for (size_t k = 0; k < hero->equips.size() && k < slots_; ++k) {
        const ZEquip& piece = *hero->equips[k];
        // The piece's level is the index of its next evolution, so the material code and count at
        // that index are the ones still to be paid.
        const bool red =
            canEvolve(piece.level, hero->grade, entryOf(piece.evolveMaterialCodes, piece.level),
                      entryOf(piece.evolveMaterialCounts, piece.level), piece.strengthenSteps, piece.strengthenCount);
        showSlot(k, piece.level, piece.icon, piece.strengthenCount, red);
    }
}

bool ZHDIEquip::isHaveEquip() const
{
    // Slots are filled from the front, so the first one answers for the whole row.
    return slotShown(0);
}

void ZHDIEquip::update(float /*dt*/)
{
    const auto& player = me();
    pointsLabel_->setString(ui::format("%d", player.equipPoints));
    countdownLabel_->setString("(" + ui::minutesSeconds(static_cast<int>(player.equipPointSecs)) + ")");
    // Points are bought for the player's own heroes, not from another player's.
    buyButton_->setIsCanClick(player.equipPoints == 0 && !onOtherHeroScreen());
}

void ZHDIEquip::onClickEquip(int slot)
{
    if (heroId_ == 0)
        return;
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    heroscreens::openUpgradePanel(heroscreens::UpgradePanel::Equipment, slot, heroId_);
}

void ZHDIEquip::buyButtonCallback(engine::Node* /*sender*/)
{
    auto* dialog = ZHDIPointBuy::show(ZHDIPointBuy::StrengthenPoints);
    // okCallback() writes this id into the prompt's return parameters, so it is set before the
    // dialog can be tapped.
    dialog->heroId = heroId_;
    if (parent())
        parent()->addChild(dialog, kDetailZ);
}

void ZHDIEquip::refreshHeroEquipCallFunc(engine::Node* /*sender*/)
{
    auto* screen = dynamic_cast<ZHeroDetailInfo*>(parent());
    // The hero is fetched again by id, so the screen is redrawn from the current object. If the
    // hero isn't found or the parent is not the detail screen, nothing happens.
    if (const ZHero* hero = me().getHeroByHeroId(heroId_); hero && screen)
        screen->refreshHero(*hero);
}

// ---- the skill page ----

ZHDISkill* ZHDISkill::create()
{
    auto* page = engine::make<ZHDISkill>();
    // The slot count of 3 must match the array in refreshHeroSkill(), whose loop runs up to
    // slots_; a larger count would read past the array's end.
    page->build({.background = 118001,
                 .backgroundPicture = "hdiDownSkillBg.png",
                 .frame = 118002,
                 .frameNext = 118003,
                 .icon = 118004,
                 .red = 118006,
                 .redNext = 118007,
                 .levelBg = 118008,
                 .levelBgNext = 118009,
                 .number = 118010,
                 .numberNext = 118011,
                 .question = 118012,
                 .caption = 118013,
                 .captionKey = "shuliandu",
                 .valueBg = 118014,
                 .points = 118015,
                 .buy = 118016},
                3);
    page->buyButton_ =
        ZButtonManager::createButton(ButtonType::BuyPoints, ui::point(ElementId{118016}), ui::size(ElementId{118016}),
                                     {page, &ZHDISkill::buyButtonCallback}, ui::kScreenPriority);
    page->buyButton_->setName("skillBuyPoints");
    page->addChild(page->buyButton_);
    return page;
}

void ZHDISkill::refreshHeroSkill(const ZHero* hero)
{
    clearSlots();
    heroId_ = hero ? hero->id : 0;
    if (!hero)
        return;
    // The first, third and fourth skills: leader, anger and passive; the normal attack is not strengthened.
    const ZSkill* shown[] = {hero->leaderSkill.get(), hero->angerSkill.get(), hero->passiveSkill.get()};
    for (size_t k = 0; k < slots_; ++k) {
        const ZSkill* skill = shown[k];
        // A missing skill leaves a gap and the others don't move up, because the slot number tells
        // the upgrade panel which skill is meant. With no anger skill, the passive one still sits
        // in slot 2.
        if (!skill || skill->skillId == 0)
            continue;
        // A skill carries a single material code and count for its current level, where a piece
        // has lists indexed by level.
        const bool red = canEvolve(skill->level, hero->grade, skill->materialCode, skill->materialCount,
                                   skill->strengthenSteps, skill->strengthenCount);
        showSlot(k, skill->level, skill->icon, skill->strengthenCount, red);
    }
}

void ZHDISkill::update(float /*dt*/)
{
    const auto& player = me();
    pointsLabel_->setString(ui::format("(%d/%d)", player.skillPoints, player.maxSkillPoints));
    buyButton_->setIsCanClick(player.skillPoints == 0 && !onOtherHeroScreen());
}

void ZHDISkill::onClickSkill(int slot)
{
    // Guards against gaps in the row as well as numbers out of range.
    if (!slotShown(static_cast<size_t>(slot)))
        return;
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    heroscreens::openUpgradePanel(heroscreens::UpgradePanel::Skill, slot, heroId_);
}

void ZHDISkill::buyButtonCallback(engine::Node* /*sender*/)
{
    auto* dialog = ZHDIPointBuy::show(ZHDIPointBuy::SkillPoints);
    dialog->heroId = heroId_;
    if (parent())
        parent()->addChild(dialog, kDetailZ);
}

void ZHDISkill::refreshHeroSkillCallFunc(engine::Node* /*sender*/)
{
    auto* screen = dynamic_cast<ZHeroDetailInfo*>(parent());
    if (const ZHero* hero = me().getHeroByHeroId(heroId_); hero && screen)
        screen->refreshHero(*hero);
}

// ---- buying points ----

int32_t ZHDIPointBuy::priceFor(EZHDIPBType kind, int32_t bought)
{
    // Strengthen points are priced by row 1 of the table and every other kind by row 2.
    const auto* row = zstate::findRow<ZEquipSkillStrenPointTable>(kind == StrengthenPoints ? 1u : 2u);
    int32_t price = 0;
    if (!row)
        return price;
    // The shortest of the three columns sets the limit, so columns of uneven length are never read
    // past their end.
    const size_t tiers = std::min({row->countFrom.size(), row->countTo.size(), row->prices.size()});
    for (size_t b = 0; b < tiers; ++b)
        if (bought + 1 >= row->countFrom[b] && bought < row->countTo[b])
            price = row->prices[b];
    return price;
}

ZHDIPointBuy* ZHDIPointBuy::show(EZHDIPBType kind)
{
    auto* dialog = engine::make<ZHDIPointBuy>();
    // build() reads kind_ for the price and the texts, so it has to be set first. The dialog comes
    // back without a parent, and the caller adds it to the scene.
    dialog->kind_ = kind;
    dialog->build();
    return dialog;
}

void ZHDIPointBuy::build()
{
    ZSpriteManager::instance()->addPlistFile("pic/titleBox.plist", false);
    dialogs::addScreenCover(*this, 200, ui::point(kDim));
    ui::addSprite(*this, kPanel, "tbPromptBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRole, "tbPromptRole.png", ui::Fit::Stretch);
    const auto& player = me();
    const int32_t bought = kind_ == StrengthenPoints ? player.equipPointsBought : player.skillPointsBought;
    // Fixed when the dialog is built; okCallback() tests and reports this same figure, so it
    // agrees with the price the player reads.
    price_ = priceFor(kind_, bought);
    ui::addLabel(*this, kTitle, ui::text(kind_ == StrengthenPoints ? "goumaiqianghuadian" : "goumaishuliandu"),
                 {.size = 28, .color = kYellow});
    auto rich = [this](ElementId at, int size, const std::string& text) {
        auto* shown = ZRichText::create(size, ui::size(at), false, engine::kWhite);
        // Shifts from the element's centre to its top left corner: centre (300, 200) and size 200
        // by 40 give (200, 220).
        shown->setPosition(ui::point(at) + engine::Point(-ui::size(at).width / 2, ui::size(at).height / 2));
        shown->addStringWithColor(text);
        addChild(shown);
    };
    rich(kQuestion, 24, ui::textf(kind_ == StrengthenPoints ? "sfhfzsgmqhd?" : "sfhfzsgmsld?", price_, 10));
    rich(kCount, 22, ui::textf("jinriyigoumaicishu", bought));
    auto* ok = ZButtonManager::createButton(ButtonType::Ok, ui::point(kOk), ui::size(kOk),
                                            {this, &ZHDIPointBuy::okCallback}, ui::kScreenPriority);
    ok->setName("pointBuyOk");
    addChild(ok, 3);
    auto* cancel = ZButtonManager::createButton(ButtonType::Cancel, ui::point(kCancel), ui::size(kCancel),
                                                {this, &ZHDIPointBuy::cancelCallback}, ui::kScreenPriority);
    cancel->setName("pointBuyCancel");
    addChild(cancel, 3);
}

void ZHDIPointBuy::onEnter()
{
    // Modal: it claims every touch; its own buttons, registered after it, are asked first.
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
}

void ZHDIPointBuy::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZHDIPointBuy::okCallback(engine::Node* /*sender*/)
{
    // Keeps the dialog alive until this method ends, since removeFromParent() below may drop the
    // last other reference to it.
    engine::Ref<engine::Node> hold(this);
    // Having exactly the price is enough; the prompt comes up only below it.
    if (me().diamonds < price_) {
        auto* shortOf = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
        const bool strengthen = kind_ == StrengthenPoints;
        using Back = ZUtility::EZU_BackType;
        // A popupSlot of 0 sends the player back to the hero's tab, with only the hero id as
        // parameter. Any other value leads back to the popup of that piece or skill and needs the
        // slot as a second parameter.
        if (popupSlot != 0) {
            shortOf->backType = static_cast<int32_t>(strengthen ? Back::HeroEquipPiece : Back::HeroSkillPiece);
            shortOf->backParams = {std::to_string(heroId), std::to_string(popupSlot)};
        } else {
            shortOf->backType = static_cast<int32_t>(strengthen ? Back::HeroEquipTab : Back::HeroSkillTab);
            shortOf->backParams = {std::to_string(heroId)};
        }
        // The prompt goes on the dialog's parent, since the dialog itself is about to go. This
        // must come before removeFromParent(), after which parent() no longer leads there.
        if (parent())
            parent()->addChild(shortOf, kDetailZ);
    } else if (kind_ == StrengthenPoints) {
        ZAnySdkManager::instance()->diamondSub("000002 ", 1, price_, "no reason");
        ZWaitUI::openWait();
        net::send(kBuyEquipPoints);
    } else if (kind_ == SkillPoints) {
        ZAnySdkManager::instance()->diamondSub("000001 ", 1, price_, "no reason");
        ZWaitUI::openWait();
        net::send(kBuySkillPoints);
    }
    // Reached on every path, so the dialog closes at once and does not wait for the server's
    // answer.
    removeFromParent(true);
}

void ZHDIPointBuy::cancelCallback(engine::Node* /*sender*/)
{
    // Held for the same reason as in okCallback(): the removal must not destroy the dialog while
    // its own method is running.
    engine::Ref<engine::Node> hold(this);
    removeFromParent(true);
}
