/*
 * Feeds energy and gold into one hero while the button is held, and shows its values now and at
 * its level cap. A timer runs a feeding step while the button has its pressed colour;
 * curHeroAddEnergy works out the amounts, changes the hero and the player at once and puts the
 * step into a batch. The batch goes to the server when another hero is chosen, when a step is
 * refused or when the screen is left, so those paths must keep calling sendHeroLevelUpInfo.
 * setHeroInfo has to follow show() before there is anything to feed.
 */
#include "hero/growth/ZHeroLevelUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "login/sdk/ZAnySdkManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ElementId kBackground{132042};
constexpr ElementId kNameBg{132002};
constexpr ElementId kPlatformBg{132016};
constexpr ElementId kEnergyBar{132018};
constexpr ElementId kBg4{132017};
constexpr ElementId kPlatform{132019};
constexpr ElementId kLight{132020};
constexpr ElementId kStandArea{132021};
constexpr ElementId kName{132001};
constexpr ElementId kBg3{132004};
constexpr ElementId kLevelCaption{132005};
constexpr ElementId kLevel{132006};
constexpr ElementId kLimit{132007};
constexpr ElementId kHpCaption{132008};
constexpr ElementId kHp{132009};
constexpr ElementId kAttackCaption{132010};
constexpr ElementId kAttack{132011};
constexpr ElementId kDefenseCaption{132012};
constexpr ElementId kDefense{132013};
constexpr ElementId kSpeedCaption{132014};
constexpr ElementId kSpeed{132015};
constexpr ElementId kBg2{132022};
constexpr ElementId kTextBg{132023};
constexpr ElementId kTickBox{132024};
constexpr ElementId kTick{132025};
constexpr ElementId kTickCaption{132026};
constexpr ElementId kNextCaption{132027};
constexpr ElementId kLimitCaption{132028};
constexpr ElementId kEnergyIcon{132029};
constexpr ElementId kEnergyValue{132030};
constexpr ElementId kGoldIcon{132031};
constexpr ElementId kGoldValue{132032};
constexpr ElementId kButton{132041};
constexpr ElementId kListBg{132033};
constexpr ElementId kParticle{132047};
constexpr ElementId kLevelUp{132046};

constexpr const char* kLevelUpFile = "ea/Levelup_hero.ExportJson,100";
constexpr const char* kParticleFile = "ea/in_energy.plist";
constexpr ZNetMsg kFeedMsg{6, 33};
constexpr ZNetMsg kFeedReply{6, 34};
// The strip's depth; its background is placed one below, and both lie above the figure and the
// effects.
constexpr int kListZ = 3;

constexpr engine::Color kYellow{255, 246, 0};
constexpr engine::Color kGreen{19, 255, 1};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

bool soundOn()
{
    return ZUtility::instance()->soundOn != 0;
}

// Null for a level without a row, which callers have to check. The row of a level holds the cost
// of leaving it for the next one.
const ZHeroLevelTable* levelRow(int level)
{
    return zstate::findRow<ZHeroLevelTable>(static_cast<unsigned>(level));
}

std::string number(int64_t value)
{
    return ui::format("%lld", static_cast<long long>(value));
}

}

ZHeroLevelUI* ZHeroLevelUI::show()
{
    auto* screen = engine::make<ZHeroLevelUI>();
    screen->build();
    return screen;
}

// The figure and the level-up animation each hold a file reference that has to be given back; the
// flag tells whether the animation was ever loaded.
ZHeroLevelUI::~ZHeroLevelUI()
{
    figure_.drop();
    if (levelUpReferenced_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kLevelUpFile, true);
}

void ZHeroLevelUI::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroLevel.plist", false);
    sprites->addPlistFile("pic/heroDetailInfo.plist", false);
    auto label = [this](ElementId at, std::string_view text, float size, engine::Color colour, bool left) {
        return ui::addLabel(
            *this, at, text,
            {.size = size, .color = colour, .anchor = left ? engine::Point{0, 0.5f} : engine::Point{0.5f, 0.5f}});
    };
    ui::addSprite(*this, kBackground, "hlLevelBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameBg, "hlNameBg1.png", ui::Fit::Stretch);
    buildFrame();
    ui::addSprite(*this, kPlatformBg, "hlHeroPlatBg.png", ui::Fit::Stretch);
    const engine::Size barSize = ui::size(kEnergyBar);
    energyBar_ =
        ZUtility::createSprite(0, 204, 255, 255, static_cast<int>(barSize.width), static_cast<int>(barSize.height));
    // Anchored at its bottom edge, with the position lowered by half the height to match, so that
    // the y scale fills the bar upwards. A bar 200 high centred at y 300 starts at y 200, and a
    // scale of 0.5 fills it up to 300.
    energyBar_->setAnchorPoint({0.5f, 0});
    energyBar_->setPosition(ui::point(kEnergyBar) - engine::Point(0, barSize.height / 2));
    energyBar_->setScaleY(0);
    addChild(energyBar_);
    ui::addSprite(*this, kBg4, "hlBg4.png", ui::Fit::Stretch);
    ui::addSprite(*this, kPlatform, "hlHeroPlat.png", ui::Fit::Stretch);
    ui::addSprite(*this, kLight, "hlLight.png", ui::Fit::Stretch, 1);
    standArea_ = ui::size(kStandArea);
    // The figure's feet go to the middle of the stand area's lower edge.
    standPoint_ = ui::point(kStandArea) - engine::Point(0, standArea_.height / 2);
    nameLabel_ = ZStrokeLabelTTF::create("", ui::kFont, 28);
    ui::place(*nameLabel_, kName);
    addChild(nameLabel_, 1);

    ui::addSprite(*this, kBg3, "hlBg3.png", ui::Fit::Stretch);
    label(kLevelCaption, ui::text("lvdian"), 20, kYellow, false);
    levelLabel_ = label(kLevel, "", 20, engine::kWhite, true);
    limitLabel_ = label(kLimit, "", 20, kGreen, true);
    // The cap column has no places of its own for the four attributes: it repeats the distance
    // between the two level labels.
    const engine::Point column = ui::point(kLimit) - ui::point(kLevel);
    const std::pair<ElementId, ElementId> rows[] = {
        {kHpCaption, kHp}, {kAttackCaption, kAttack}, {kDefenseCaption, kDefense}, {kSpeedCaption, kSpeed}};
    const char* captions[] = {"shengming:", "gongji:", "fangyu:", "sudu:"};
    // Each entry points at a pair of labels: index 0 is the value now, index 1 the value at the
    // level cap. showValues relies on the same order.
    engine::Ref<engine::Label>* values[] = {hp_, attack_, defense_, speed_};
    for (size_t k = 0; k < 4; ++k) {
        label(rows[k].first, ui::text(captions[k]), 22, kYellow, false);
        values[k][0] = label(rows[k].second, "", 22, engine::kWhite, true);
        values[k][1] = label(rows[k].second, "", 22, kGreen, true);
        values[k][1]->setPosition(values[k][0]->position() + column);
    }

    ui::addSprite(*this, kBg2, "hlBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTextBg, "hlTextBg1.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTickBox, "piSelectBg.png", ui::Fit::Stretch);
    tick_ = ui::addSprite(*this, kTick, "hlSelect.png", ui::Fit::Stretch, 1);
    ui::addSprite(*this, kTickCaption, "hlText2.png", ui::Fit::Stretch);
    label(kNextCaption, ui::text("shengjihaixu"), 20, engine::kWhite, false);
    label(kLimitCaption, ui::text("manjihaixu"), 20, engine::kWhite, false);
    // The costs up to the cap reuse the places of the next level's costs, moved by the distance
    // between the two captions.
    const engine::Point second = ui::point(kLimitCaption) - ui::point(kNextCaption);
    for (ElementId icon : {kEnergyIcon, kGoldIcon})
        for (const engine::Point offset : {engine::Point{}, second})
            if (auto* sprite =
                    ui::addSprite(*this, icon, icon == kEnergyIcon ? "piEnergy.png" : "piMoney.png", ui::Fit::Stretch))
                sprite->setPosition(sprite->position() + offset);
    energyNextLabel_ = label(kEnergyValue, "0", 20, engine::kWhite, false);
    energyLimitLabel_ = label(kEnergyValue, "0", 20, engine::kWhite, false);
    energyLimitLabel_->setPosition(energyLimitLabel_->position() + second);
    goldNextLabel_ = label(kGoldValue, "0", 20, engine::kWhite, false);
    goldLimitLabel_ = label(kGoldValue, "0", 20, engine::kWhite, false);
    goldLimitLabel_->setPosition(goldLimitLabel_->position() + second);

    button_ = ui::addSprite(*this, kButton, "hlButton.png", ui::Fit::Stretch);
    caption_ = ui::addSprite(*this, kButton, "hlText1.png", ui::Fit::Natural, 1);
    // The caption is made at its natural size on the button's place, then takes the button's scale
    // so that both are stretched alike.
    if (button_ && caption_) {
        caption_->setScaleX(button_->scaleX());
        caption_->setScaleY(button_->scaleY());
    }
    ui::addSprite(*this, kListBg, "pic/heroListShow.plist,hlsDragCBg .png", ui::Fit::Stretch, kListZ - 1);
    // The platform's background doubles as the drop rectangle, so a card has to be released over
    // the platform.
    buildDragList(kListZ, ui::point(kPlatformBg), ui::size(kPlatformBg));

    // Without the emitter the screen works as before; the later uses check for null. It stays
    // hidden until a press that can really feed.
    if ((particle_ = engine::ParticleEmitter::create(kParticleFile))) {
        ui::place(*particle_, kParticle);
        particle_->setVisible(false);
        addChild(particle_, 2);
    }
    makeLevelUpAnimation();
    if (levelUp_)
        levelUp_->setVisible(false);
    // The screen opens with the tick set, so feeding starts in half-level steps.
    if (tick_)
        tick_->setVisible(true);
    halfStepAllowed_ = true;
    // Also gives the button its released colour, which isPressed compares against.
    setPressed(false);
}

void ZHeroLevelUI::makeLevelUpAnimation()
{
    auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kLevelUpFile, 1, engine::kWhite);
    // The animation is optional: a failed load leaves levelUp_ as it was, and levelling goes on
    // without it.
    if (!armature)
        return;
    // The new reference is taken before the old one is given back, so one is held throughout and
    // the destructor has just one to return.
    if (levelUpReferenced_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kLevelUpFile, true);
    levelUpReferenced_ = true;
    levelUp_ = armature;
    armature->animation().setMovementHandler({this, &ZHeroLevelUI::onLevelUpMovement});
    ui::place(*armature, kLevelUp);
    addChild(armature, 2);
}

void ZHeroLevelUI::onLevelUpMovement(engine::Armature* armature, engine::MovementEvent event,
                                     const std::string& /*movement*/)
{
    // Only the end of a loop hides it.
    if (event == engine::MovementEvent::LoopComplete && armature)
        armature->setVisible(false);
}

void ZHeroLevelUI::onEnter()
{
    ZHeroGrowthFrame::onEnter();
    registerTouch(ui::kScreenPriority, true);
    // The feeding timer runs as long as the screen is entered; a step does nothing unless the
    // button is pressed.
    schedule(&ZHeroLevelUI::levelUpScheduleUpdate, kStepSeconds);
    scheduleUpdate();
    // Paired with the removal in onExit, since the handler captures this screen.
    ZNetManager::instance()->addNetMsgFunc(kFeedReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_heroLevelMsgFunc(this, reply); }});
    if (heroguide::lastStep() == 42)
        heroguide::showStep(43);
}

void ZHeroLevelUI::onExit()
{
    // The steps in the batch are already applied to the hero and the player here, so they have to
    // be reported before the screen goes.
    sendHeroLevelUpInfo();
    // Leaving in the middle of a press ends it and its sound.
    if (pressing_)
        stopSound();
    setPressed(false);
    unschedule(&ZHeroLevelUI::levelUpScheduleUpdate);
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kFeedReply.id());
    ZHeroGrowthFrame::onExit();
}

// The tick's visibility is the setting itself; no separate flag has to be kept in step with it.
bool ZHeroLevelUI::halfStep() const
{
    return tick_ && tick_->isVisible();
}

// The button's colour is the pressed state, so recolouring the button anywhere else would start or
// stop the feeding.
bool ZHeroLevelUI::isPressed() const
{
    return button_ && button_->color() == kPressed;
}

void ZHeroLevelUI::setPressed(bool pressed)
{
    for (engine::Sprite* sprite : {button_.get(), caption_.get()})
        if (sprite)
            sprite->setColor(pressed ? kPressed : kReleased);
    // Releasing hides the particles, but pressing doesn't show them: onTouchBegan does that only
    // when there is something to feed.
    if (!pressed && particle_)
        particle_->setVisible(false);
}

void ZHeroLevelUI::stopSound()
{
    pressing_ = false;
    // Stops all sound effects, not just the one in soundId_, so a sound meant to be heard after a
    // press has to be started after this call.
    engine::audio::stopAllEffects();
    soundId_ = 0;
}

// Leaves pressing_ set: the feeding stops, but the looping sound ends only when the finger lifts.
void ZHeroLevelUI::endPress()
{
    setPressed(false);
}

// ---- choosing a hero ----

void ZHeroLevelUI::setHeroInfo(ZHero* hero)
{
    // Comes first because the batch belongs to the hero shown so far. It also happens for a null
    // hero, which otherwise changes nothing on the screen.
    sendHeroLevelUpInfo();
    if (!hero)
        return;
    heroId_ = hero->id;
    refreshRedSpr();
    // At the level cap these zeros stay, and the labels show that nothing more is needed.
    energyNext_ = energyLimit_ = goldNext_ = goldLimit_ = 0;
    if (hero->level < hero->levelCap) {
        if (const auto* row = levelRow(hero->level)) {
            levelEnergy_ = row->energyNeed;
            levelGold_ = row->goldCost;
        }
        const int64_t e = levelEnergy_;
        const int64_t h = hero->energy;
        // Keeps a level without an energy need from being divided by.
        if (e > 0) {
            energyBar_->setScaleY(static_cast<float>(h) / static_cast<float>(e));
            energyNext_ = energyLimit_ = e - h;
            // The gold still due is in proportion to the energy still missing. With a need of 100
            // energy and 50 gold and 30 energy already fed, 70 energy remain and 70 * 50 / 100 =
            // 35 gold. Multiplying before dividing keeps the whole-number result from falling to
            // zero.
            goldNext_ = goldLimit_ = (e - h) * levelGold_ / e;
        }
        // The current level's remainder is already counted, so the sum starts one level up and
        // stops before the cap: at level 5 with a cap of 8 it adds the rows of 6 and 7.
        for (int level = hero->level + 1; level < hero->levelCap; ++level)
            if (const auto* row = levelRow(level)) {
                energyLimit_ += row->energyNeed;
                goldLimit_ += row->goldCost;
            }
    } else {
        energyBar_->setScaleY(0);
    }
    nameLabel_->setString(hero->name);
    nameLabel_->setColor(ZUtility::getHeroColorValue(hero->grade));
    showValues(*hero);
    // When there is no standing figure the platform stays empty, and the rest of the screen is
    // filled all the same.
    figure_.show(*this, hero->armature, standPoint_, standArea_.height, 1);
    showCosts();
    // The list depends on the hero chosen: the new one leaves the strip and the previous one
    // returns to it if it is still below its cap.
    refreshDragList();
}

void ZHeroLevelUI::showValues(const ZHero& hero)
{
    // The first column is limited by the player's level, the second by the hero's own cap. A level
    // 30 hero with a cap of 60, under a player level that allows 40, shows 30/40 and 60/60.
    levelLabel_->setString(ui::format("%d/%d", hero.level, growth::levelCapOf(hero)));
    limitLabel_->setString(ui::format("%d/%d", hero.levelCap, hero.levelCap));
    // The copy has to outlive the loop below, which holds only a bare pointer to it.
    const auto atLimit = growth::heroAfter(hero, hero.levelCap, hero.grade, hero.star);
    const std::pair<const ZHero*, int> sides[] = {{&hero, 0}, {atLimit.get(), 1}};
    for (const auto& [shown, side] : sides) {
        hp_[side]->setString(ui::format("%d", static_cast<int>(shown->getHp())));
        attack_[side]->setString(ui::format("%d", static_cast<int>(shown->getAttack())));
        defense_[side]->setString(ui::format("%d", static_cast<int>(shown->getDefense())));
        speed_[side]->setString(ui::format("%d", static_cast<int>(shown->getRate())));
    }
}

void ZHeroLevelUI::showCosts()
{
    energyNextLabel_->setString(number(energyNext_));
    energyLimitLabel_->setString(number(energyLimit_));
    goldNextLabel_->setString(number(goldNext_));
    goldLimitLabel_->setString(number(goldLimit_));
}

void ZHeroLevelUI::refreshDragList()
{
    std::vector<ZHLUIDragObject*> cards;
    const ZHLUIDragObject::Places places = ZHLUIDragObject::standardPlaces();
    // Filtered by the hero's own cap, so a hero held back only by the player's level still appears
    // in the strip.
    for (const int64_t id : heroIdsFor([](const ZHero& hero) { return hero.level < hero.levelCap; }))
        cards.push_back(ZHLUIDragObject::createDragObject(id, places, ZHLUIDragObject::Mark::Formation));
    heroListSort(cards);
    std::vector<ZDragItem*> items(cards.begin(), cards.end());
    dragList_->resetItemList(items);
}

// Formation heroes come first in the order of their index, then the others by descending combat
// power, and equal power by ascending hero code.
void ZHeroLevelUI::heroListSort(std::vector<ZHLUIDragObject*>& cards)
{
    auto& player = me();
    auto first = [&](ZHLUIDragObject* a, ZHLUIDragObject* b) {
        const ZHero* ha = a->hero();
        const ZHero* hb = b->hero();
        // A card whose hero has gone is never exchanged by its own comparison, so it is compared
        // without reading a missing hero.
        if (!ha || !hb)
            return false;
        const int fa = player.heroInFormationIndex(ha->id);
        const int fb = player.heroInFormationIndex(hb->id);
        if ((fa != -1) != (fb != -1))
            return fa != -1;
        // Both heroes are in a formation here, because the case of just one was settled above.
        if (fa != -1)
            return fa < fb;
        if (ha->combatPower != hb->combatPower)
            return ha->combatPower > hb->combatPower;
        return ha->heroCode < hb->heroCode;
    };
    // An exchange sort, as the other hero lists have.
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (first(cards[j], cards[i]))
                std::swap(cards[i], cards[j]);
}

// ---- touches ----

bool ZHeroLevelUI::inside(const engine::Sprite* sprite, engine::Point at) const
{
    if (!sprite)
        return false;
    // The point must be in this screen's space, where the sprite's position is taken as its
    // centre. A point exactly on the border is outside.
    const engine::Size half = sprite->contentSize() * 0.5f;
    const engine::Point d = at - sprite->position();
    return std::abs(d.x) < half.width && std::abs(d.y) < half.height;
}

bool ZHeroLevelUI::onTouchBegan(engine::Touch& touch)
{
    const engine::Point at = convertToNodeSpace(touch.location);
    // Tested by place, not by visibility, so a hidden tick can be tapped to set it again. It comes
    // before the button and needs no hero.
    if (tick_ && inside(tick_, at)) {
        if (tick_->isVisible()) {
            tick_->setVisible(false);
        } else if (halfStepAllowed_) {
            tick_->setVisible(true);
            net::showRefusalText(ui::text("kscnhysjdgmbtdzf"));
        }
        return true;
    }
    const ZHero* hero = currentHero();
    // A second finger on a button already pressed is refused, so one press owns the sound and the
    // feeding.
    if (!hero || !inside(button_, at) || isPressed())
        return false;
    // Kept apart from the pressed colour: this stays set until the press and its sound are over,
    // even after the finger has slid off the button.
    pressing_ = true;
    if (soundOn()) {
        // Only a hero below its cap gets the looping sound, whose id is kept; at the cap a single
        // sound tells that nothing will be fed.
        if (hero->level < hero->levelCap)
            soundId_ = engine::audio::playEffect("music/in_energy.mp3", true);
        else
            engine::audio::playEffect("music/click_shibai.mp3");
    }
    setPressed(true);
    // The particles need gold, energy and a hero below its cap. The press itself goes on without
    // them, so that the next step can give the refusal and its text.
    if (particle_ && me().gold > 0 && me().energy > 0 && hero->level < hero->levelCap)
        particle_->setVisible(true);
    return true;
}

void ZHeroLevelUI::onTouchMoved(engine::Touch& touch)
{
    // After sliding off, the button is no longer pressed, so sliding back doesn't resume the
    // feeding; it takes a new touch.
    if (!isPressed() || !currentHero())
        return;
    // Sliding off stops the feeding; the sound goes on until the finger lifts.
    if (!inside(button_, convertToNodeSpace(touch.location)))
        setPressed(false);
}

void ZHeroLevelUI::onTouchEnded(engine::Touch& /*touch*/)
{
    setPressed(false);
    // The feeding may have spent gold, which the tabs' red points can depend on. The batch is not
    // sent here, so several presses on one hero can go out together.
    refreshRedSpr();
    if (pressing_)
        stopSound();
}

void ZHeroLevelUI::onTouchCancelled(engine::Touch& /*touch*/)
{
    setPressed(false);
    // A cancelled press ends its looping sound too.
    if (pressing_)
        stopSound();
}

// ---- feeding ----

void ZHeroLevelUI::levelUpScheduleUpdate(float /*dt*/)
{
    curHeroAddEnergyCallBack();
}

void ZHeroLevelUI::curHeroAddEnergyCallBack()
{
    ZHero* hero = currentHero();
    // This is where the timer's idle runs end.
    if (!hero || !energyBar_ || !button_ || !tick_ || !isPressed())
        return;
    // Noted before the step, because curHeroAddEnergy can raise the level itself.
    const int startLevel = hero->level;
    SHLUISendAddEnergyInfo info;
    const std::string refusal = curHeroAddEnergy(&info);
    // An empty string means that the step was taken; any other is the text to show the player.
    if (refusal.empty()) {
        if (hero->energyNeed > 0)
            energyBar_->setScaleY(static_cast<float>(hero->energy) / static_cast<float>(hero->energyNeed));
        // The step's full amounts are taken off, even when a double activity lets the player pay
        // half, because the labels count what the hero needs.
        energyNext_ -= info.energy;
        energyLimit_ -= info.energy;
        goldNext_ -= info.gold;
        goldLimit_ -= info.gold;
        if (hero->level != startLevel) {
            hero->refreshHeroCombatPower();
            if (!levelUp_)
                makeLevelUpAnimation();
            if (levelUp_) {
                levelUp_->setVisible(true);
                levelUp_->animation().play("levelup_hero");
            }
            // Without the tick a level ends the press, so the player has to press again for the
            // next one; with it the feeding runs on across levels.
            if (!halfStep())
                endPress();
            showValues(*hero);
            if (hero->level < hero->levelCap) {
                if (const auto* row = levelRow(hero->level)) {
                    // The costs to the next level start afresh from the row, while those up to the
                    // cap keep counting down from setHeroInfo.
                    levelEnergy_ = energyNext_ = row->energyNeed;
                    levelGold_ = goldNext_ = row->goldCost;
                }
            } else {
                levelEnergy_ = levelGold_ = energyNext_ = goldNext_ = energyLimit_ = goldLimit_ = 0;
            }
        }
        showCosts();
        return;
    }
    if (heroguide::openStep() == 43)
        heroguide::closeCurStep();
    if (heroguide::lastStep() == 43)
        heroguide::showStep(44);
    // The refusal ends this run of steps, so what has been fed so far is reported now.
    sendHeroLevelUpInfo();
    setPressed(false);
    // The cap refusal is recognised by its text, so refuseAtCap and this comparison have to use
    // the same key.
    heroscreens::toast(refusal, refusal != ui::text("yxjbyjddsx"));
    if (pressing_)
        stopSound();
    // Looked up again, as the pointer from the start may no longer be the current hero. The sound
    // is started after stopSound, which would otherwise cut it off.
    hero = currentHero();
    if (soundOn() && hero && (hero->level >= hero->levelCap || me().gold <= 0 || me().energy <= 0))
        engine::audio::playEffect("music/click_shibai.mp3");
}

// Takes one feeding step. The checks run from the hero to its caps to the player's stock, and a
// refusal leaves the hero, the player and the batch as they were.
std::string ZHeroLevelUI::curHeroAddEnergy(SHLUISendAddEnergyInfo* info)
{
    ZHero* hero = currentHero();
    if (!hero)
        return ui::text("cuowo");
    info->heroId = hero->id;
    auto& player = me();
    auto refuseAtCap = [] {
        if (soundOn())
            engine::audio::playEffect("music/click_shibai.mp3");
        return ui::text("yxjbyjddsx");
    };
    if (hero->level >= hero->levelCap)
        return refuseAtCap();
    // The player level's cap is looked up only for a hero that has reached the player's level;
    // without a row it holds nobody back.
    if (hero->level >= player.level) {
        const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(player.level));
        if (row && static_cast<uint32_t>(hero->level) >= static_cast<uint32_t>(row->heroLevelCap))
            return refuseAtCap();
    }
    auto quickBuy = [&](ZPublicBuyPrompt::EZPBPType kind) {
        if (auto* buy = ZPublicBuyPrompt::show(kind, {})) {
            // The prompt is told to come back to this screen with this hero after a purchase.
            buy->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroLevel);
            buy->backParams = {std::to_string(hero->id)};
        }
    };
    if (player.gold == 0) {
        quickBuy(ZPublicBuyPrompt::Gold);
        return ui::text("bqjbbzkusjjbb");
    }
    if (player.energy == 0) {
        quickBuy(ZPublicBuyPrompt::Energy);
        return ui::text("bqnlbzkusjnlb");
    }
    // A level without its row costs nothing known: no step is taken rather than one divided by zero.
    if (levelEnergy_ <= 0 || levelGold_ < 0)
        return ui::text("cuowo");

    const auto E = static_cast<float>(levelEnergy_);
    const auto G = static_cast<float>(levelGold_);
    const int64_t h64 = hero->energy;
    const auto h = static_cast<float>(h64);
    const auto Pg = static_cast<float>(player.gold);
    const auto Pe = static_cast<float>(player.energy);
    const bool half = halfStep();
    // A step is half of the level's whole need with the tick and a tenth without it: a need of
    // 1000 energy and 400 gold gives 500 and 200, or 100 and 40.
    const float e = half ? E * 0.5f : E / 10;
    const float g = half ? G * 0.5f : G / 10;
    // Sent along with the step: 0 for a full step, 1 when the player's gold limited it, 2 when the
    // rest of the level or the player's energy did.
    int32_t clip = 0;
    // The half added here and to the gold rounds to the nearest whole number once the casts below
    // cut the fraction off: 10.5 becomes 11.
    float A = e + 0.5f;
    float B = 0;
    // The step would overshoot the level, so only the missing part is fed and the gold shrinks
    // with it. With 950 of 1000 fed and a price of 400 gold, A is 50 and B is 400 * 50 / 1000 =
    // 20.
    if (h + A > E) {
        A = static_cast<float>(levelEnergy_ - h64);
        B = G * A / E;
        clip = 2;
    } else {
        B = g;
    }
    B = B + 0.5f;
    if (Pg >= B) {
        // The gold is enough but the energy is not: all the energy goes in, at its share of the
        // price.
        if (Pe < A) {
            B = G * Pe / E + 0.5f;
            A = Pe;
            clip = 2;
        }
    } else if (Pe >= A) {
        // The energy is enough but the gold is not: all the gold is spent and buys its share of
        // energy. With 10 gold at 1000 energy for 400 gold, that is 25.
        A = E * Pg / G + 0.5f;
        B = Pg;
        clip = 1;
    } else {
        // Both fall short, so the price of all the player's energy decides which runs out first.
        // At 1000 energy for 400 gold, 30 energy cost 12: with 20 gold all the energy goes in,
        // with 10 gold the gold sets the limit and 25 energy go in.
        const float C = G * Pe / E + 0.5f;
        if (C <= Pg) {
            A = Pe;
            B = C;
            clip = 2;
        } else {
            A = E * Pg / G + 0.5f;
            B = Pg;
            clip = 1;
        }
    }
    info->clipFlag = clip;
    info->energy = static_cast<int32_t>(A);
    info->gold = static_cast<int32_t>(B);
    // Read before addEnergy, so the step carries the level it was taken at, not the one it may
    // lead to.
    info->heroLevel = hero->level;

    // Applied without waiting for the server, so the bar and the labels can follow the press at
    // once.
    hero->addEnergy(info->energy);
    auto* sdk = ZAnySdkManager::instance();
    if (player.getActiveIsDouble(4)) {
        // The hero gets the full amount while the player pays half, rounded up: 25 energy cost 13.
        player.energy -= (info->energy + 1) / 2;
        player.gold -= (info->gold + 1) / 2;
        sdk->gameMoneySub(static_cast<int32_t>((B + 1) * 0.5f), "金币英雄升级 ");
        sdk->energySub(static_cast<int32_t>((A + 1) * 0.5f), "能量英雄升级 ");
    } else {
        player.energy -= info->energy;
        player.gold -= info->gold;
        sdk->gameMoneySub(info->gold, "金币英雄升级 ");
        sdk->energySub(info->energy, "能量英雄升级 ");
    }
    heroscreens::refreshInfoBar();
    // Added last, so the batch holds only steps that were really applied.
    batch_.push_back(*info);
    return {};
}

// Can be called at any moment, as an empty batch sends nothing.
void ZHeroLevelUI::sendHeroLevelUpInfo()
{
    if (!currentHero() || batch_.empty())
        return;
    auto request = kFeedMsg.request();
    // The number of steps comes first, then five fields for each step in a fixed order that the
    // receiver has to read the same way.
    request->writeShort(static_cast<int16_t>(batch_.size()));
    for (const auto& step : batch_) {
        request->writeLong(step.heroId);
        request->writeInt(step.heroLevel);
        request->writeInt(step.clipFlag);
        request->writeInt(step.energy);
        request->writeInt(step.gold);
    }
    net::send(std::move(request));
    // Cleared right after sending, so the next call doesn't report the same steps twice.
    batch_.clear();
}

void ZHeroLevelUI::heroLevelMsgFunc(ZByteBuffer* reply)
{
    // Nothing is undone: the server's pushes put the state right.
    net::showRefusal<int32_t>(*reply);
}

void ZHeroLevelUI::S_heroLevelMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is not a level screen is ignored.
    if (auto* screen = dynamic_cast<ZHeroLevelUI*>(target))
        screen->heroLevelMsgFunc(reply);
}

void ZHeroLevelUI::tabTo(Tab tab)
{
    openGrowth(tab, heroId_);
}

void ZHeroLevelUI::UpLeftButtonEffectCallBack(engine::Node* /*sender*/)
{
    // Closes the guide's step 44 if it is open, then goes to the detail screen at once, without
    // the darkening that backCallback starts.
    heroguide::closeIfOpen(44);
    leaveToDetail();
}
