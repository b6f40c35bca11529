/*
 * Draws one page of heroes per team, side by side in a clipped container, and turns them by
 * swipes. The heroes' display data is copied first, the pages are built from that copy, and then
 * the pages are ordered around the shown team. A drag moves the pages directly, and lifting the
 * finger either opens the formation screen or slides a neighbour in. After a slide the new team
 * goes to the tag list, which makes the strip replace this node by a new one, so a node does not
 * outlive its finished page turn there.
 */
#include "mainscene/team/ZMainTeamNode.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/team/ZMainTeamInf.h"
#include "mainscene/team/ZTeamChangeTaglist.h"

#include <cmath>

namespace {

constexpr ElementId kPageArea{102007};
constexpr ElementId kPage{102017};
constexpr ElementId kGround{102087};
constexpr ElementId kTouchArea{102094};
constexpr ElementId kLeaderIcon{102004};
/// Places 0, 1 and 2: on the right, in the middle (the leader) and on the left.
constexpr std::array<ElementId, 3> kPlaceIds{ElementId{102074}, ElementId{102073}, ElementId{102006}};
// This and the arrays below are indexed by place in the order of kPlaceIds, so a change of order
// must be made in all of them.
constexpr std::array<ElementId, 3> kStandIds{ElementId{102076}, ElementId{102075}, ElementId{102016}};
constexpr std::array<ElementId, 3> kStarIds{ElementId{102025}, ElementId{102021}, ElementId{102013}};
constexpr std::array<ElementId, 3> kPlateIds{ElementId{102097}, ElementId{102098}, ElementId{102099}};
constexpr std::array<const char*, 3> kBoxes{"mheroBox1.png", "mheroBox2.png", "mheroBox1.png"};
constexpr int kFigureZ = 11;
constexpr int kPlateZ = 12;
/// The standard hero figure is 330 points tall.
constexpr float kFigureHeight = 330;
constexpr float kStarGap = 2;

// A spec "a" becomes "a,100", while "a,80" keeps its own scale.
std::string withScale(const std::string& spec)
{
    // The table's figure specs name the file alone; the cache wants a scale percent after it.
    return spec.find(',') == std::string::npos ? spec + ",100" : spec;
}

// The layout gives an element's centre, while a rectangle starts at its lower left corner. A
// centre of (100, 50) with a size of 40 by 20 gives the corner (80, 40).
engine::Rect elementRect(ElementId element)
{
    const engine::Point centre = ui::point(element);
    const engine::Size size = ui::size(element);
    return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
}

void stretchTo(engine::Sprite& sprite, ElementId element)
{
    const engine::Size own = sprite.contentSize();
    const engine::Size box = ui::size(element);
    // A sprite without a size keeps its scale, as the division needs a width and height above
    // zero. The two axes are scaled apart, so the picture fills the box whatever its proportions.
    if (own.width > 0 && own.height > 0) {
        sprite.setScaleX(box.width / own.width);
        sprite.setScaleY(box.height / own.height);
    }
}

/// The right place's frame is the left one's mirror image, occupied or not.
void mirrorRightBox(engine::Sprite* box, int place)
{
    // Flipping the sign keeps the width that the stretch has set. A second call on the same box
    // would turn it back.
    if (box && place == 0)
        box->setScaleX(-box->scaleX());
}

}

ZMainTeamNode* ZMainTeamNode::create(int team)
{
    auto* node = engine::make<ZMainTeamNode>();
    node->init(team);
    return node;
}

ZMainTeamNode::~ZMainTeamNode()
{
    // At shutdown the cache may be gone before the scene: then there is nothing to give back.
    auto* sprites = ZSpriteManager::existing();
    if (!sprites)
        return;
    // The list has one entry per figure kept, so a hero standing on two pages is in it twice and
    // is given back twice, matching its two loads.
    for (const auto& spec : loadedSpecs_)
        sprites->removeRoleArmatureRes(spec, true);
}

void ZMainTeamNode::init(int team)
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet :
         {"pic/heroListShow.plist", "pic/main.plist", "pic/heroTeam.plist", "pic/heroColorBg.plist"})
        sprites->addPlistFile(sheet, false);
    curTeamIndex_ = team;
    const engine::Size area = ui::size(kPageArea);
    setContentSize(area);
    touchRect_ = elementRect(kTouchArea);
    pageWidth_ = ui::size(kPage).width;

    // Pages are drawn only inside the strip: the clip stands on the area's lower left corner.
    auto* clip = engine::ClippingRect::create(area);
    clip->setPosition(-area.width / 2, -area.height / 2);
    addChild(clip);
    pageContainer_ = engine::Node::create();
    pageContainer_->setContentSize(area);
    // This offset cancels the clip's: with an area 600 wide the clip stands at -300 and the
    // container at +300. A page at 0 therefore lies on this node's own origin, where the layout
    // positions are measured from.
    pageContainer_->setPosition(area.width / 2, area.height / 2);
    clip->addChild(pageContainer_);

    // The order matters from here on: teamCount() is the size of the array filled here, buildPage
    // reads that array and pageWidth_, and the final ordering needs every page to exist.
    initArray();
    for (int i = 0; i < teamCount(); ++i)
        pages_.emplace_back(buildPage(i));
    resiveContianerPos();
}

void ZMainTeamNode::initArray()
{
    const auto& player = *ZPlayerManager::instance()->player;
    teams_.clear();
    // At least one team is kept, so pages_[0] exists even for a count of 0. At most three are
    // kept, which is what the page ordering and the swipes can handle.
    const int count = std::clamp(player.formationCount, 1, 3);
    for (int team = 0; team < count; ++team) {
        std::array<SPlace, kPlaces> places{};
        const auto heroes = player.getFormationHero(team);
        for (int p = 0; p < kPlaces && p < static_cast<int>(heroes.size()); ++p) {
            const ZHero* hero = heroes[static_cast<size_t>(p)];
            // A missing hero, like a list shorter than three, leaves the place at its defaults.
            // The empty armature is what addHero takes as the mark of an empty place.
            if (!hero)
                continue;
            auto& place = places[static_cast<size_t>(p)];
            // The hero's star value counts from zero, so a value of 0 shows one star.
            place.star = hero->star + 1;
            place.showPicture = hero->gradeText1;
            place.showRect = hero->gradeText2;
            place.armature = hero->armature;
            place.plate = ui::textf("mainTeamHeroPlate", hero->level, hero->name);
        }
        teams_.push_back(places);
    }
}

engine::Node* ZMainTeamNode::buildPage(int team)
{
    auto* page = engine::Node::create();
    page->setContentSize(ui::size(kPage));
    // Only starting positions, with team 2 on the left. resiveContianerPos sets them again for the
    // team that is shown.
    page->setPosition(team == 2 ? -pageWidth_ : static_cast<float>(team) * pageWidth_, 0);
    pageContainer_->addChild(page);
    ui::addSprite(*page, kGround, "mDiMian.png", ui::Fit::Stretch, 10);
    for (int p = 0; p < kPlaces; ++p)
        addHero(*page, team, p);
    return page;
}

void ZMainTeamNode::addHero(engine::Node& page, int team, int p)
{
    const auto at = static_cast<size_t>(p);
    const SPlace& place = teams_[static_cast<size_t>(team)][at];
    const ElementId element = kPlaceIds[at];
    auto* sprites = ZSpriteManager::instance();
    if (place.armature.empty()) {
        // An empty place shows the plain colour card and the grey plate, with no figure and no stars.
        ui::addSprite(page, element, ZHero::getHeroProBgName(0), ui::Fit::Stretch);
        ui::addSprite(page, element, "hcbHuiSeBg.png", ui::Fit::Stretch);
        mirrorRightBox(ui::addSprite(page, element, kBoxes[at], ui::Fit::Stretch), p);
        return;
    }
    const auto parts = ZUtility::parseString(place.showRect, ',');
    // Missing parts of the rectangle read as 0, so "10,20" gives a corner of (10, 20) and no size.
    auto number = [&parts](size_t i) { return i < parts.size() ? std::strtof(parts[i].c_str(), nullptr) : 0.0f; };
    // When the picture or its cut-out fails, only the portrait is left out; the rest of the place
    // is still built.
    if (auto* picture = sprites->parseSpriteFormPlistFile(place.showPicture)) {
        auto* portrait =
            sprites->getSpriteFromShowRect(picture, engine::Rect{{number(0), number(1)}, {number(2), number(3)}});
        if (portrait) {
            ui::place(*portrait, element);
            stretchTo(*portrait, element);
            page.addChild(portrait);
        }
    }
    ui::addSprite(page, element, "hcbHuiSeBg.png", ui::Fit::Stretch);
    mirrorRightBox(ui::addSprite(page, element, kBoxes[at], ui::Fit::Stretch), p);

    // The standing pose, or the figure itself when the pack has no standing file or it has no standing movement.
    std::string spec = withScale(ZUtility::armaturePathToStandPath(place.armature));
    // The file search needs the bare name, so the scale after the comma is cut off: "a,100" gives
    // "a".
    const std::string standFile = spec.substr(0, spec.find(','));
    auto* figure =
        engine::files::find(standFile) ? sprites->parseAndAddRoleArmatureRes(spec, 1, engine::kWhite) : nullptr;
    if (figure && !figure->animation().hasMovement("stand")) {
        // The figure was loaded but will not be shown. It is given back here because the
        // destructor only knows the specs in loadedSpecs_, and this one is not entered there.
        sprites->removeRoleArmatureRes(spec, true);
        figure = nullptr;
    }
    if (!figure) {
        // The variable is reused on purpose of what follows: the spec recorded below must be that
        // of the figure that was really kept, whichever of the two it is.
        spec = withScale(place.armature);
        figure = sprites->parseAndAddRoleArmatureRes(spec, 1, engine::kWhite);
    }
    if (figure) {
        loadedSpecs_.push_back(spec);
        const ElementId stand = kStandIds[at];
        figure->animation().play("stand");
        // The figure's position is the middle of the stand element's lower edge, so the element's
        // height sets its size and not its ground line.
        figure->setPosition(ui::point(stand).x, ui::point(stand).y - ui::size(stand).height / 2);
        // The scale from the spec is kept and multiplied by the height ratio. A stand element 165
        // points high halves the figure.
        figure->setScale(figure->scaleX() * ui::size(stand).height / kFigureHeight);
        page.addChild(figure, kFigureZ);
    }
    addStars(page, p, place.star);
    if (p == 1)
        ui::addSprite(page, kLeaderIcon, "leaderIcon.png", ui::Fit::Stretch);
    ui::addSprite(page, kPlateIds[at], "plateName.png", ui::Fit::Stretch, kPlateZ);
    ui::addLabel(page, kPlateIds[at], place.plate, {.size = 18}, kPlateZ);
}

void ZMainTeamNode::addStars(engine::Node& page, int p, int stars)
{
    const ElementId element = kStarIds[static_cast<size_t>(p)];
    const engine::Point centre = ui::point(element);
    const float width = ui::size(element).width;
    // x is the centre of a star, half a width right of the row's left edge. Stars 20 points wide
    // stand 18 apart, so neighbours overlap by the gap of 2. The step is taken even when a sprite
    // is missing, which keeps the others in place.
    float x = ZStarUI::rowLeft(centre.x, stars, width, kStarGap) + width / 2;
    for (int i = 0; i < stars; ++i) {
        if (auto* star = ui::addSprite(page, element, "piStar1.png", ui::Fit::Stretch))
            star->setPosition(x, centre.y);
        x += width - kStarGap;
    }
}

// For three teams the list means shown, right and left. With team 1 shown it holds teams 1, 2 and
// 0, so team 0 waits on the left. With two teams the other page waits on the right until a drag
// calls for it on the left.
void ZMainTeamNode::resiveContianerPos()
{
    const int count = teamCount();
    pageList_.clear();
    if (count == 1) {
        pageList_ = {pages_[0]};
        pages_[0]->setPosition(0, 0);
        return;
    }
    if (count == 2) {
        const int shown = curTeamIndex_ == 1 ? 1 : 0;
        pageList_ = {pages_[static_cast<size_t>(shown)], pages_[static_cast<size_t>(1 - shown)]};
        pageList_[0]->setPosition(0, 0);
        pageList_[1]->setPosition(pageWidth_, 0);
        return;
    }
    for (int i = 0; i < 3; ++i)
        pageList_.push_back(pages_[static_cast<size_t>((curTeamIndex_ + i) % 3)]);
    pageList_[0]->setPosition(0, 0);
    pageList_[1]->setPosition(pageWidth_, 0);
    pageList_[2]->setPosition(-pageWidth_, 0);
}

void ZMainTeamNode::onEnter()
{
    engine::Node::onEnter();
    // Paired with the unregistering in onExit, so the node takes touches only while it is on the
    // scene.
    registerTouch(0, false);
}

void ZMainTeamNode::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZMainTeamNode::onTouchBegan(engine::Touch& touch)
{
    const engine::Point local = convertToNodeSpace(touch.location);
    if (!touchRect_.contains(local))
        return false;
    // Kept in the touch's own coordinates, not the node's, because onTouchEnded takes its
    // difference from a raw location too.
    touchBeginPos_ = touch.location;
    return true;
}

void ZMainTeamNode::onTouchMoved(engine::Touch& touch)
{
    // A single page never moves, and a finger outside the touch area stops dragging until it is
    // back inside.
    if (teamCount() < 2 || !touchRect_.contains(convertToNodeSpace(touch.location)))
        return;
    dragPages(touch.location.x - touch.previous.x);
}

void ZMainTeamNode::dragPages(float dx)
{
    for (auto& page : pageList_)
        page->setPositionX(page->position().x + dx);
    if (teamCount() == 2) {
        // Two pages must cover both sides, so the hidden one changes sides as soon as a gap would
        // show. With a width of 600, pages at 0 and 600 dragged by 10 stand at 10 and 610; the
        // second moves to -590 and becomes the front. The list then runs from left to right, which
        // onTouchEnded relies on.
        if (pageList_.front()->position().x > 0) {
            auto last = pageList_.back();
            pageList_.pop_back();
            last->setPositionX(pageList_.front()->position().x - pageWidth_);
            pageList_.insert(pageList_.begin(), last);
        } else if (pageList_.back()->position().x < 0) {
            auto first = pageList_.front();
            pageList_.erase(pageList_.begin());
            first->setPositionX(pageList_.back()->position().x + pageWidth_);
            pageList_.push_back(first);
        }
        return;
    }
    const float shown = pageList_[0]->position().x;
    // Past a full page width the roles rotate. With a width of 600 and the shown page at 610, the
    // left page has reached 10 and becomes the first entry, and the page that was on the right
    // goes round to the left.
    if (shown > pageWidth_) {
        pageList_ = {pageList_[2], pageList_[0], pageList_[1]};
        pageList_[2]->setPositionX(-pageWidth_);
    } else if (shown < -pageWidth_) {
        pageList_ = {pageList_[1], pageList_[2], pageList_[0]};
        pageList_[1]->setPositionX(pageWidth_);
    }
}

void ZMainTeamNode::onTouchEnded(engine::Touch& touch)
{
    touchEndPos_ = touch.location;
    const float dx = touchEndPos_.x - touchBeginPos_.x;
    const float dy = touchEndPos_.y - touchBeginPos_.y;
    // Both distances must stay under 20 points for a tap. A movement of 5 by 25 is therefore
    // handled as a page turn below.
    if (std::abs(dx) < kTapDistance && std::abs(dy) < kTapDistance) {
        if (touchRect_.contains(convertToNodeSpace(touch.location)))
            mainhooks::darken({this, &ZMainTeamNode::changeTeamBtnEffectCallFunc});
        return;
    }
    const int count = teamCount();
    if (count == 2) {
        if (dx > kTapDistance) {
            curTeamIndex_ = (curTeamIndex_ + 1) % 2;
            // After a drag to the right dragPages has put the incoming page in front, so entry 0
            // slides to the middle and entry 1 leaves to the right.
            slide(pageList_[0], {0, 0}, false);
            slide(pageList_[1], {pageWidth_, 0}, true);
        } else {
            curTeamIndex_ = (curTeamIndex_ + 1) % 2;
            slide(pageList_[0], {-pageWidth_, 0}, false);
            slide(pageList_[1], {0, 0}, true);
        }
    } else if (count == 3) {
        if (dx > kTapDistance) {
            // Adding 2 modulo 3 steps one team back without going negative: team 0 leads to 2, and
            // team 1 to 0. The index is changed before the slide because moveCallFunc reads it
            // when the slide ends.
            curTeamIndex_ = (curTeamIndex_ + 2) % 3;
            slide(pageList_[0], {pageWidth_, 0}, false);
            slide(pageList_[2], {0, 0}, true);
        } else {
            curTeamIndex_ = (curTeamIndex_ + 1) % 3;
            slide(pageList_[0], {-pageWidth_, 0}, false);
            slide(pageList_[1], {0, 0}, true);
        }
    }
}

void ZMainTeamNode::slide(engine::Node* page, engine::Point to, bool last)
{
    // Exactly one page of a turn is passed with `last`, so moveCallFunc runs once per turn and not
    // once per page.
    auto* move = engine::MoveTo::create(kSlideSeconds, to);
    if (last)
        page->runAction(
            engine::Sequence::create({move, engine::CallFunc::create({this, &ZMainTeamNode::moveCallFunc})}));
    else
        page->runAction(move);
}

void ZMainTeamNode::moveCallFunc()
{
    auto* main = ZMainScene::getMainScene();
    // For an open team this call leads through the strip's changeTeam to loadingHeroInf, which
    // removes this very node. Nothing that uses the members should be added after it.
    if (main && main->mainTeamInf() && main->mainTeamInf()->teamTaglist())
        main->mainTeamInf()->teamTaglist()->onClickTag(curTeamIndex_);
}

void ZMainTeamNode::changeTeamBtnEffectCallFunc(engine::Node* /*sender*/)
{
    if (mainhooks::guideOpenStep() == 15)
        mainhooks::guideCloseCurStep();
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    auto* main = ZMainScene::getMainScene();
    auto* formation = mainhooks::teamFormation(curTeamIndex_, 0, 1);
    // The formation screen is created before the home view is touched, so a null result leaves the
    // current view standing.
    if (!main || !formation)
        return;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::info());
    main->showScreen(formation, 0);
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::Home, 1, 1, 1, 1, 1, 1));
}
