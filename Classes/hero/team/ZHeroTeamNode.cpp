/*
 * Draws one page of a formation, with three heroes on platforms, and lets the screen change who
 * stands where. Two numberings meet here: places are the formation's order, slots run from left to
 * right, and place p stands in slot 2 - p. Pages with edit 1 show the player's own heroes and
 * remember their ids, while other pages own hero objects made from an opponent's record. Changes
 * come in through setPlaceHero or the per-place setters, which check the guide step and then pass
 * to putHero. Armature resources are loaded per slot and released when the slot is cleared or the
 * page is destroyed.
 */
#include "hero/team/ZHeroTeamNode.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/team/ZHeroTeamUI.h"

namespace {

// The pictures and element numbers of one slot; the index into kPlaces is a slot, not a place.
struct PlaceElements {
    const char* platform;
    int plat, stars, shadow, shadow2;
    const char* caption;
    int captionAt, type, area, touch;
};

// Left to right: places 2, 1 and 0.
constexpr std::array<PlaceElements, 3> kPlaces = {{
    {"htPlat.png", 155003, 155004, 155007, 155008, "htDownText.png", 155006, 155005, 155009, 155010},
    {"htLeaderPlat.png", 155011, 155012, 155015, 155016, "htLeaderText.png", 155014, 155013, 155017, 155018},
    {"htPlat.png", 155019, 155020, 155023, 155024, "htUpText.png", 155022, 155021, 155025, 155026},
}};
constexpr ElementId kHpBar{132045};
// Figures are scaled by the height of their area over this value: an area 165 high gives a scale
// of 0.5.
constexpr float kStandardHeroHeight = 330;
constexpr int kStarZ = 11;
constexpr int kFigureZ = 10;

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

/// A hero of another player's record, as the record gives it: no skills or pieces beyond their level 0.
std::unique_ptr<ZHero> heroFromRecord(const SPHeroInfo& entry)
{
    return std::make_unique<ZHero>(entry.heroId, entry.heroCode, entry.level, entry.values[SPHeroInfo::Grade],
                                   entry.values[SPHeroInfo::Star], 0, ZHero::SGrowthValues{});
}

/// The opponent's team of a read-only page, in place order; empty when the record has no such team.
std::vector<std::unique_ptr<ZHero>> opponentTeam(int index, int mode, int edit)
{
    std::vector<std::unique_ptr<ZHero>> team;
    auto& player = me();
    // In mode 1 the edit value picks the arena or the revenge opponent and index picks the team;
    // in mode 2 index is not used. Empty entries are kept as null so that the later heroes stay in
    // their places.
    if (mode == 1 && (edit == 2 || edit == 3)) {
        const auto& teams = (edit == 2 ? player.arenaEnemy : player.revengeEnemy).teams;
        if (index >= 0 && static_cast<size_t>(index) < teams.size())
            for (const SPHeroInfo& entry : teams[static_cast<size_t>(index)])
                team.push_back(entry.heroId != 0 ? heroFromRecord(entry) : nullptr);
    } else if (mode == 2 && edit == 2) {
        for (const SPHeroInfo& entry : player.endlessEnemies)
            team.push_back(entry.heroCode != 0 ? heroFromRecord(entry) : nullptr);
    }
    return team;
}

std::vector<ZHero*> formationOf(int index, int mode)
{
    switch (mode) {
    case 0: return me().getFormationHero(index);
    case 1: {
        const auto teams = me().getArenaHero();
        // A negative index becomes a huge unsigned number in the cast, so this one comparison
        // turns away both ends of the range.
        return static_cast<size_t>(index) < teams.size() ? teams[static_cast<size_t>(index)] : std::vector<ZHero*>{};
    }
    case 2: return me().getIsFightingList();
    case 3: return me().getSpaceCracksFormation(index);
    case 4: return me().getWorldBossFormation(index);
    default: return {};
    }
}

}

ZHeroTeamNode* ZHeroTeamNode::create(int index, int mode, int edit)
{
    auto* page = engine::make<ZHeroTeamNode>();
    page->build(index, mode, edit);
    return page;
}

// Gives back the armature resources of the slots still filled. clearPlace empties a spec once it
// has released it, so nothing is released twice.
ZHeroTeamNode::~ZHeroTeamNode()
{
    for (const auto& spec : specs_)
        if (!spec.empty())
            ZSpriteManager::instance()->removeRoleArmatureRes(spec, true);
}

void ZHeroTeamNode::build(int index, int mode, int edit)
{
    index_ = index;
    mode_ = mode;
    edit_ = edit;
    ZSpriteManager::instance()->addPlistFile("pic/heroTeam.plist", false);
    // Has to be set before the places are filled, because showHero reads it to decide on the HP
    // bar.
    showHp_ = mode == 2 && edit == 1;
    std::vector<ZHero*> heroes;
    if (edit == 1) {
        heroes = formationOf(index, mode);
    } else {
        // Another player's heroes, made from the record and kept by the page.
        auto team = opponentTeam(index, mode, edit);
        // The raw pointer is taken before the owner moves to others_. Moving a unique_ptr leaves
        // the hero at the same address, so the pointers in heroes stay valid. Entries beyond the
        // third are dropped.
        for (size_t place = 0; place < team.size() && place < 3; ++place) {
            heroes.push_back(team[place].get());
            others_[place] = std::move(team[place]);
        }
    }
    for (size_t slot = 0; slot < 3; ++slot) {
        // Comes before showHero, which needs the slot's size and standing position. Slot 0 on the
        // left then takes place 2, slot 1 place 1 and slot 2 place 0.
        buildPlace(slot);
        const size_t place = 2 - slot;
        if (place < heroes.size() && heroes[place]) {
            heroIds_[place] = heroes[place]->id;
            showHero(slot, *heroes[place]);
        }
    }
}

// The player's own hero is looked up by id at each call rather than kept as a pointer; id 0 marks
// an empty place. A place outside 0 to 2 gives null.
const ZHero* ZHeroTeamNode::heroOf(int place) const
{
    if (place < 0 || place > 2)
        return nullptr;
    if (edit_ != 1)
        return others_[static_cast<size_t>(place)].get();
    const int64_t id = heroIds_[static_cast<size_t>(place)];
    return id != 0 ? me().getHeroByHeroId(id) : nullptr;
}

void ZHeroTeamNode::buildPlace(size_t slot)
{
    const PlaceElements& e = kPlaces[slot];
    ui::addSprite(*this, ElementId{e.plat}, e.platform, ui::Fit::Stretch);
    shadows_[slot] = ui::addSprite(*this, ElementId{e.shadow}, "htShadow.png", ui::Fit::Stretch);
    ui::addSprite(*this, ElementId{e.shadow2}, "htShadow.png", ui::Fit::Stretch);
    ui::addSprite(*this, ElementId{e.captionAt}, e.caption, ui::Fit::Stretch);
    if (shadows_[slot])
        shadows_[slot]->setVisible(false);
    const engine::Point area = ui::point(ElementId{e.area});
    heroSizes_[slot] = ui::size(ElementId{e.area});
    // A figure stands at the bottom middle of its area: a centre at y 500 with a height of 200
    // puts its feet at 400.
    heroPositions_[slot] = {area.x, area.y - heroSizes_[slot].height / 2};
    touchPositions_[slot] = ui::point(ElementId{e.touch});
    touchSizes_[slot] = ui::size(ElementId{e.touch});
}

// Takes a hero's parts off the slot but leaves the platform, the caption and the second shadow.
// The first shadow is hidden, not removed, so showHero can switch it on again. The figure leaves
// the page before its armature resources are released.
void ZHeroTeamNode::clearPlace(size_t slot)
{
    if (stars_[slot]) {
        stars_[slot]->removeFromParent();
        stars_[slot].reset();
    }
    if (shadows_[slot])
        shadows_[slot]->setVisible(false);
    if (typeIcons_[slot]) {
        typeIcons_[slot]->removeFromParent();
        typeIcons_[slot].reset();
    }
    if (figures_[slot]) {
        figures_[slot]->removeFromParent(true);
        figures_[slot].reset();
    }
    if (!specs_[slot].empty()) {
        ZSpriteManager::instance()->removeRoleArmatureRes(specs_[slot], true);
        specs_[slot].clear();
    }
    if (hpBars_[slot]) {
        hpBars_[slot]->removeFromParent();
        hpBars_[slot].reset();
    }
}

// Fills an empty slot. It overwrites the slot's handles without taking the former parts off the
// page, so a filled slot has to go through clearPlace first.
void ZHeroTeamNode::showHero(size_t slot, const ZHero& hero)
{
    const PlaceElements& e = kPlaces[slot];
    // As many stars as the evolution grade, drawn without a longer row of unlit ones.
    stars_[slot] = ZStarUI::create(ZStarUI::ZStarUIType::Centred, hero.grade, ui::size(ElementId{e.stars}),
                                   ZStarUI::kFifthOfStar, hero.grade);
    ui::place(*stars_[slot], ElementId{e.stars});
    addChild(stars_[slot], kStarZ);
    if (shadows_[slot])
        shadows_[slot]->setVisible(true);
    typeIcons_[slot] =
        ui::addSprite(*this, ElementId{e.type}, ZHero::getHeroTypeSpriteName(hero.element), ui::Fit::Stretch);
    auto* sprites = ZSpriteManager::instance();
    const float scale = heroSizes_[slot].height / kStandardHeroHeight;
    std::string spec = ZUtility::armaturePathToStandPath(hero.armature);
    // The file name is the part of the spec before the comma; without a comma the whole spec is
    // used. Checking that the file exists first avoids loading an armature that is not there.
    engine::Armature* figure = engine::files::find(spec.substr(0, spec.find(',')))
                                   ? sprites->parseAndAddRoleArmatureRes(spec, scale, engine::kWhite)
                                   : nullptr;
    // A stand armature without a "stand" movement cannot be played below, so its resources are
    // given back and the hero's full armature is tried instead.
    if (figure && !figure->animation().hasMovement("stand")) {
        sprites->removeRoleArmatureRes(spec, true);
        figure = nullptr;
    }
    if (!figure) {
        spec = hero.armature;
        figure = engine::files::find(spec.substr(0, spec.find(',')))
                     ? sprites->parseAndAddRoleArmatureRes(spec, scale, engine::kWhite)
                     : nullptr;
    }
    // Without a figure the stars, the type icon and the shadow remain, but there is no HP bar and
    // no spec to release later.
    if (!figure)
        return;
    // The spec that was really loaded is kept, be it the stand or the full one, because the
    // release must name the same one.
    specs_[slot] = spec;
    figures_[slot] = figure;
    figure->animation().play("stand", true);
    figure->setPosition(heroPositions_[slot]);
    addChild(figure, kFigureZ);
    if (showHp_) {
        // What the endless challenge has left of the hero, above its head.
        const float hp = static_cast<float>(me().getIsFightHpToHeroId(hero.id)) / 100;
        if ((hpBars_[slot] = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::ChallengeHeroHp, hp,
                                                                            ui::size(kHpBar)))) {
            hpBars_[slot]->setPosition(heroPositions_[slot].x, heroPositions_[slot].y + heroSizes_[slot].height);
            addChild(hpBars_[slot], kFigureZ);
        }
    }
}

// Replaces the hero of a place, or empties it when hero is null. The place must be 0 to 2. The new
// id is stored before the team is gathered, since heroOf reads the stored ids.
bool ZHeroTeamNode::putHero(int place, const ZHero* hero)
{
    const size_t slot = slotOf(place);
    clearPlace(slot);
    heroIds_[static_cast<size_t>(place)] = hero ? hero->id : 0;
    if (hero)
        showHero(slot, *hero);
    std::array<const ZHero*, 3> team{};
    for (size_t k = 0; k < 3; ++k)
        team[k] = heroOf(static_cast<int>(k));
    ZHeroTeamUI* screen = owner;
    // The message appears when a hero was added and the three now pass the group check. It is held
    // back while the screen is rearranging, when heroes are being put down one after another.
    if (hero && ZHero::heroIsInSameGroup(team[0], team[1], team[2]) && !(screen && screen->isRearranging()))
        heroscreens::toast(ui::text("gxnyylyzwmdzd"), false);
    return true;
}

// Place 0 is refused while guide step 17 is open, as that step waits for place 2. During step 16
// the placement closes the step and, if 16 is then the last one recorded, opens 17.
bool ZHeroTeamNode::setRightHero(const ZHero* hero)
{
    if (heroguide::openStep() == 17)
        return false;
    if (heroguide::openStep() == 16) {
        heroguide::closeCurStep();
        if (heroguide::lastStep() == 16)
            heroguide::showStep(17);
    }
    return putHero(0, hero);
}

// The mirror of setRightHero: step 16 refuses the placement, step 17 is completed by it and leads
// to 18.
bool ZHeroTeamNode::setLeftHero(const ZHero* hero)
{
    if (heroguide::openStep() == 16)
        return false;
    if (heroguide::openStep() == 17) {
        heroguide::closeCurStep();
        if (heroguide::lastStep() == 17)
            heroguide::showStep(18);
    }
    return putHero(2, hero);
}

bool ZHeroTeamNode::setMiddleHero(const ZHero* hero)
{
    // Both guide steps ask for a side place, so the middle is refused during either of them.
    if (const int step = heroguide::openStep(); step == 16 || step == 17)
        return false;
    putHero(1, hero);
    // Unlike the side places, the middle one also has the screen refresh its team information,
    // after the hero is in place.
    if (ZHeroTeamUI* screen = owner)
        screen->refreshShowTeamInfo();
    return true;
}

// Goes through the three setters rather than straight to putHero, so the guide's refusals hold
// here too. False means that nothing was changed.
bool ZHeroTeamNode::setPlaceHero(int place, const ZHero* hero)
{
    switch (place) {
    case 0: return setRightHero(hero);
    case 1: return setMiddleHero(hero);
    case 2: return setLeftHero(hero);
    default: return false;
    }
}

// Puts the middle figure back on its spot and undoes an enlargement by 1.2: a scale of 0.6 returns
// to 0.5. It divides at each call, so it belongs after exactly one such enlargement.
void ZHeroTeamNode::resetMiddleHeroPos()
{
    const size_t slot = slotOf(1);
    if (!figures_[slot])
        return;
    figures_[slot]->setPosition(heroPositions_[slot]);
    figures_[slot]->setScale(figures_[slot]->scaleX() / 1.2f);
}

engine::Node* ZHeroTeamNode::figureAt(int place) const
{
    // Null stands for a place out of range as well as for one without a figure.
    return place >= 0 && place < 3 ? figures_[slotOf(place)].get() : nullptr;
}

// Gives the point where the feet stand, also for an empty place. The place has to be 0 to 2, as it
// is not checked here.
engine::Point ZHeroTeamNode::heroPosition(int place) const
{
    return heroPositions_[slotOf(place)];
}
