/*
 * Draws one fighter's card and keeps it in step with the unit bound to it. The constructor makes
 * the fixed parts once for its side, and setBattleUnit swaps the portrait, element icon and name
 * and strips the old unit's buff icons. refreshBattleUnitProperty copies level, HP and anger when
 * it is called, while update looks at the unit every frame to choose the covers, the dead text and
 * the anger effect. Buff icons take two calls: addSkillBuffIcon makes one and refreshSkilBuff puts
 * it on the card. The unit is held by a plain pointer, so it has to outlive its binding.
 */
#include "ZBattle/views/ZBattleRoleInfo.h"

#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/objects/ZHero.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

/// The parts of a card of each side, from the card's centre.
struct CardParts {
    ElementId background, portrait, levelCaption, level, name, hpFrame, hpText, hpBar, angerFrame, angerText, angerBar,
        element;
    // Ids in the order the places are filled: on the left the first good icon stands at 100082 and
    // the fifth at 100078.
    std::array<int, 5> good, bad;
};

constexpr CardParts kLeft{ElementId{100039},
                          ElementId{100041},
                          ElementId{100042},
                          ElementId{100043},
                          ElementId{100044},
                          ElementId{100045},
                          ElementId{100046},
                          ElementId{100047},
                          ElementId{100048},
                          ElementId{100049},
                          ElementId{100050},
                          ElementId{100063},
                          {100082, 100081, 100080, 100079, 100078},
                          {100087, 100086, 100085, 100084, 100083}};
// Frame and text ids swap their order against the left side: hpFrame is 100058 and hpText 100057
// here, but 100045 and 100046 there, so this table is not the left one plus an offset.
constexpr CardParts kRight{ElementId{100051},
                           ElementId{100053},
                           ElementId{100054},
                           ElementId{100055},
                           ElementId{100056},
                           ElementId{100058},
                           ElementId{100057},
                           ElementId{100059},
                           ElementId{100061},
                           ElementId{100060},
                           ElementId{100062},
                           ElementId{100064},
                           {100092, 100091, 100090, 100089, 100088},
                           {100097, 100096, 100095, 100094, 100093}};
constexpr ElementId kRestrain{100072};
constexpr ElementId kAngerEffect{100075};
constexpr const char* kAngerEffectSpec = "ea/UI_xulimao.ExportJson,100";
constexpr engine::Color kLevelColour{255, 246, 0};
constexpr int kAllGrey = 125;
constexpr int kAllDark = 204;

// Card parts are laid out from the card's top-left corner; the nodes stand on the card's centre.
engine::Point partPoint(ElementId part)
{
    return ui::point(part);
}

engine::Label* cardLabel(engine::Node& card, ElementId part, std::string_view text, float size, engine::Point anchor,
                         engine::Color colour = engine::kWhite)
{
    auto* label = ui::addLabel(card, part, text, {.size = size, .color = colour, .anchor = anchor});
    return label;
}

}

ZBattleRoleInfo* ZBattleRoleInfo::create(EBRI_TYPE type, engine::Point position, engine::Size size, ZBattleUnit* unit)
{
    auto* card = engine::make<ZBattleRoleInfo>(type, size);
    card->setPosition(position);
    card->setBattleUnit(unit);
    return card;
}

ZBattleRoleInfo::ZBattleRoleInfo(EBRI_TYPE type, engine::Size size) : type_(type)
{
    // build reads contentSize to scale the frame and to size the covers, so the size has to be set
    // first.
    setContentSize(size);
    build();
}

ZBattleRoleInfo::~ZBattleRoleInfo()
{
    if (angerEffect_)
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kAngerEffectSpec, true);
}

void ZBattleRoleInfo::build()
{
    ZSpriteManager::instance()->addPlistFile(battle::kSheet, false);
    const CardParts& parts = type_ == Left ? kLeft : kRight;
    ui::addSprite(*this, parts.background, type_ == Left ? "bRoleInfoBg1.png" : "bRoleInfoBg2.png", ui::Fit::Stretch);
    levelCaption_ = cardLabel(*this, parts.levelCaption, ui::text("lvdian"), 18, {0, 0.5f}, kLevelColour);
    level_ = cardLabel(*this, parts.level, "0", 18, {0, 0.5f}, kLevelColour);
    name_ = cardLabel(*this, parts.name, "", 20, {1, 0.5f});
    // The anchor decides which way a value grows: on the left its right edge stays put and longer
    // text runs leftwards, on the right it is the other way round.
    const engine::Point valueAnchor = type_ == Left ? engine::Point{1, 0.5f} : engine::Point{0, 0.5f};
    hpFrame_ = ui::addSprite(*this, parts.hpFrame, "bRoleInfoHp.png", ui::Fit::Stretch);
    hpText_ = cardLabel(*this, parts.hpText, "0/0", 18, valueAnchor);
    auto* bars = ZScrollBarManager::instance();
    hpBar_ = bars->createScrollBar(ZScrollBarManager::Hp, 0, ui::size(parts.hpBar));
    ui::place(*hpBar_, parts.hpBar);
    addChild(hpBar_);
    angerFrame_ = ui::addSprite(*this, parts.angerFrame, "bRoleInfoPow.png", ui::Fit::Stretch);
    angerText_ = cardLabel(*this, parts.angerText, "0/0", 18, valueAnchor);
    angerBar_ = bars->createScrollBar(ZScrollBarManager::Pow, 0, ui::size(parts.angerBar));
    ui::place(*angerBar_, parts.angerBar);
    addChild(angerBar_);
    // The frame is stretched to the card and mirrored on the right: a 100 wide picture on a 200
    // wide card gets scale 2 or -2. Order 1 keeps it above the portrait, which setBattleUnit adds
    // later.
    if (auto* frame = ui::addSprite(*this, battle::kScreen, "bRoleInfoFrame.png", ui::Fit::Natural, 1)) {
        frame->setPosition(0, 0);
        frame->setScaleX(contentSize().width / frame->contentSize().width * (type_ == Left ? 1.f : -1.f));
        frame->setScaleY(contentSize().height / frame->contentSize().height);
    }
    // Only left cards get arrows; on a right card both stay null, which makes refreshRestrainState
    // stop early.
    if (type_ == Left) {
        upArrow_ = ui::addSprite(*this, kRestrain, "bRestrainUp.png", ui::Fit::Stretch, 100);
        downArrow_ = ui::addSprite(*this, kRestrain, "bRestrainDown.png", ui::Fit::Stretch, 100);
        for (engine::Sprite* arrow : {upArrow_.get(), downArrow_.get()})
            if (arrow)
                arrow->setVisible(false);
    }
    angerEffect_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kAngerEffectSpec, 1, engine::kWhite);
    if (angerEffect_) {
        ui::place(*angerEffect_, kAngerEffect);
        if (type_ == Right)
            angerEffect_->setScaleX(-angerEffect_->scaleX());
        // The animation is started once here; afterwards update only shows or hides it.
        angerEffect_->animation().play("UI_xulimao");
        angerEffect_->setVisible(false);
        addChild(angerEffect_, 2);
    }
    const engine::Size size = contentSize();
    greyCover_ = ZUtility::createSprite(0, 0, 0, kAllGrey, static_cast<int>(size.width), static_cast<int>(size.height));
    darkCover_ = ZUtility::createSprite(0, 0, 0, kAllDark, static_cast<int>(size.width), static_cast<int>(size.height));
    // Covers sit at order 2, over the portrait and frame but under the buff icons, which
    // refreshSkilBuff adds at 3.
    for (engine::Sprite* cover : {greyCover_.get(), darkCover_.get()}) {
        cover->setVisible(false);
        addChild(cover, 2);
    }
    emptyText_ = ZSpriteManager::instance()->spriteFromPlistFile("bNothingText.png");
    deadText_ = ZSpriteManager::instance()->spriteFromPlistFile("bDeadText.png");
    for (engine::Sprite* text : {emptyText_.get(), deadText_.get()}) {
        if (!text)
            continue;
        text->setVisible(false);
        addChild(text, 2);
    }
    for (size_t k = 0; k < 5; ++k) {
        goodPlaces_[k] = partPoint(ElementId{parts.good[k]});
        badPlaces_[k] = partPoint(ElementId{parts.bad[k]});
    }
}

void ZBattleRoleInfo::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
}

int64_t ZBattleRoleInfo::unitIdOf() const
{
    // A null unit and a unit with id 0 both give 0, which hasBattleUnit takes as an empty card.
    return unit_ ? unit_->unitId : 0;
}

void ZBattleRoleInfo::setPartsVisible(bool visible)
{
    // Background and frame are left out, so an empty card still shows its box; the portrait and
    // element icon are not listed because setBattleUnit removes them altogether.
    for (engine::Node* part : std::initializer_list<engine::Node*>{levelCaption_, level_, name_, hpFrame_, hpText_,
                                                                   hpBar_, angerFrame_, angerText_, angerBar_})
        if (part)
            part->setVisible(visible);
}

void ZBattleRoleInfo::setBattleUnit(ZBattleUnit* unit)
{
    for (engine::Ref<engine::Node>* part : {&portrait_, &elementIcon_})
        if (*part) {
            (*part)->removeFromParent();
            *part = nullptr;
        }
    level_->setString("0");
    name_->setString("");
    hpText_->setString("0/0");
    angerText_->setString("0/0");
    hpBar_->percentValue(0);
    angerBar_->percentValue(0);
    // This has to happen before unit_ changes, as the old list is reached through it, and the old
    // unit must still be alive here. Binding the same unit again also strips its icons; they
    // return only after new addSkillBuffIcon calls.
    if (unit_)
        for (const auto& buff : unit_->skillBuffs)
            if (engine::Node* icon = buff->icon.get()) {
                icon->removeFromParent();
                buff->icon = nullptr;
            }
    unit_ = unit;
    const bool bound = hasBattleUnit();
    if (emptyText_)
        emptyText_->setVisible(!bound);
    setPartsVisible(bound);
    if (!bound)
        return;
    const CardParts& parts = type_ == Left ? kLeft : kRight;
    if (auto* portrait = ZSpriteManager::instance()->parseSpriteFormPlistFile(unit_->icon)) {
        ui::place(*portrait, parts.portrait);
        const engine::Size box = ui::size(parts.portrait);
        // Each axis is fitted to the box on its own, and the right side is mirrored: an 80 wide
        // box and a 160 wide picture give 0.5 or -0.5.
        portrait->setScaleX(box.width / portrait->contentSize().width * (type_ == Left ? 1.f : -1.f));
        portrait->setScaleY(box.height / portrait->contentSize().height);
        addChild(portrait);
        portrait_ = portrait;
    }
    name_->setColor(ZUtility::getHeroColorValue(unit_->grade));
    name_->setString(ZUtility::GBKToUTF8(unit_->name));
    refreshBattleUnitProperty();
    if (auto* icon =
            ZSpriteManager::instance()->parseSpriteFormPlistFile(ZHero::getHeroTypeSpriteName(unit_->element))) {
        ui::place(*icon, parts.element);
        const engine::Size box = ui::size(parts.element);
        // Scaled by height alone so that the icon keeps its proportions.
        icon->setScale(box.height / icon->contentSize().height);
        addChild(icon, 1);
        elementIcon_ = icon;
    }
}

void ZBattleRoleInfo::refreshBattleUnitProperty()
{
    if (!unit_)
        return;
    level_->setString(ui::format("%d", unit_->level));
    const int64_t maxHp = unit_->getHp();
    hpText_->setString(ui::format("%d/%lld", unit_->curHp, static_cast<long long>(maxHp)));
    // The bar takes a fraction, so 50 of 200 HP gives 0.25; the casts avoid integer division, and
    // a maximum of zero gives an empty bar.
    hpBar_->percentValue(maxHp > 0 ? static_cast<float>(unit_->curHp) / static_cast<float>(maxHp) : 0.f, true);
    if (unit_->hasAngerSkill()) {
        angerText_->setString(ui::format("%d/%d", unit_->curAnger, ZBattleUnit::kMaxAnger));
        angerBar_->percentValue(static_cast<float>(unit_->curAnger) / ZBattleUnit::kMaxAnger, true);
    } else {
        angerBar_->percentValue(0, false);
        angerText_->setString("0/0");
    }
}

void ZBattleRoleInfo::update(float /*dt*/)
{
    if (unit_) {
        const bool alive = unit_->curHp > 0;
        if (angerEffect_)
            angerEffect_->setVisible(alive && unit_->curAnger >= ZBattleUnit::kMaxAnger);
        if (alive) {
            darkCover_->setVisible(false);
            if (deadText_)
                deadText_->setVisible(false);
        } else {
            // Grey goes off first, or the check at the end of the method would hide the dark cover
            // of a dead fighter.
            greyCover_->setVisible(false);
            darkCover_->setVisible(true);
            if (deadText_)
                deadText_->setVisible(true);
        }
    } else {
        if (angerEffect_)
            angerEffect_->setVisible(false);
        greyCover_->setVisible(false);
        darkCover_->setVisible(false);
        if (deadText_)
            deadText_->setVisible(false);
    }
    // Grey wins over dark, so the two covers do not add up on one card after an update.
    if (greyCover_->isVisible())
        darkCover_->setVisible(false);
}

// The point is compared with position(), so it has to be in the coordinates of the card's parent.
// The card stands on its centre and the edges count: a 100 wide card at x 200 takes 150 to 250.
bool ZBattleRoleInfo::contains(engine::Point layerPoint) const
{
    const engine::Size size = contentSize();
    const engine::Point p = position();
    return layerPoint.x >= p.x - size.width / 2 && layerPoint.x <= p.x + size.width / 2 &&
           layerPoint.y >= p.y - size.height / 2 && layerPoint.y <= p.y + size.height / 2;
}

// On a living fighter this lasts until it is changed; for a dead or missing unit the next update
// clears it.
void ZBattleRoleInfo::setGreyCoverVisible(bool visible)
{
    greyCover_->setVisible(visible);
}

bool ZBattleRoleInfo::isGreyCoverVisible() const
{
    return greyCover_->isVisible();
}

bool ZBattleRoleInfo::isDarkCoverVisible() const
{
    return darkCover_->isVisible();
}

bool ZBattleRoleInfo::isUpArrowVisible() const
{
    return upArrow_ && upArrow_->isVisible();
}

bool ZBattleRoleInfo::isDownArrowVisible() const
{
    return downArrow_ && downArrow_->isVisible();
}

// Holds only until the next update, which sets the dark cover again from HP and the grey cover.
void ZBattleRoleInfo::setDarkCoverVisible(bool visible)
{
    darkCover_->setVisible(visible);
}

bool ZBattleRoleInfo::isInOneKeyAttack() const
{
    // The layer is held weakly, so a card whose layer is gone or was never set answers false, as
    // does a right card.
    const auto layer = layer_.get();
    return layer && layer->oneKeyRunning() && type_ == Left;
}

void ZBattleRoleInfo::clearRestrainState()
{
    for (engine::Sprite* arrow : {upArrow_.get(), downArrow_.get()})
        if (arrow)
            arrow->setVisible(false);
}

void ZBattleRoleInfo::refreshRestrainState(int element)
{
    // Old arrows go first, so each early return below leaves the card without one.
    clearRestrainState();
    if (greyCover_->isVisible() || !unit_ || !upArrow_)
        return;
    const int restrain = ZBattleManager::battleUnitAttributeRestrain(unit_->element, element);
    if (restrain == 1)
        upArrow_->setVisible(true);
    else if (restrain == -1)
        downArrow_->setVisible(true);
}

// Only makes the icon and stores it in the buff. It has no parent yet, so it is kept alive until
// the frame ends, which gives refreshSkilBuff time to attach it. If no picture is found, the buff
// is left as it was.
void ZBattleRoleInfo::addSkillBuffIcon(ZSkillBuff& buff)
{
    auto* icon = ZBattleSkillBuffIcon::create(buff);
    if (!icon)
        return;
    buff.icon = icon;
    engine::keepUntilFrameEnds(engine::Ref<engine::Object>(icon));
}

// Lays out the icons anew in list order, counting good and bad ones apart, so the places close up
// when a buff has left the list. Good, bad, good go to good place 0, bad place 0 and good place 1.
void ZBattleRoleInfo::refreshSkilBuff()
{
    if (!unit_)
        return;
    size_t good = 0;
    size_t bad = 0;
    for (const auto& buff : unit_->skillBuffs) {
        engine::Node* icon = buff->icon.get();
        if (!icon)
            continue;
        if (!icon->parent())
            addChild(icon, 3);
        // A sixth icon of a kind shares the last place.
        if (buff->isGood)
            icon->setPosition(goodPlaces_[std::min<size_t>(good++, 4)]);
        else
            icon->setPosition(badPlaces_[std::min<size_t>(bad++, 4)]);
    }
}
