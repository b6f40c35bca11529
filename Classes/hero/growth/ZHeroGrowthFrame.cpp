/*
 * Gives the level-up, evolution and advancement screens their common frame: tab bar, back button,
 * red points, card strip, standing figure and attribute table. A screen builds the frame and the
 * strip once; after that a card dropped on the platform reaches setHeroInfo through
 * dragItemCallback, and a tab tap reaches openGrowth, which builds the other screen and swaps it
 * in for the same hero. Screens and cards keep hero ids and look the hero up on each use, because
 * the hero objects can be replaced while a screen is open. Figures and effects hold a reference to
 * their animation file that drop gives back.
 */
#include "hero/growth/ZHeroGrowthFrame.h"

#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/ZHeroCardPicture.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/growth/ZHeroAdvancedUI.h"
#include "hero/growth/ZHeroEvolutionUI.h"
#include "hero/growth/ZHeroLevelUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBack{210001};
constexpr ElementId kEvolutionRed{150004};
constexpr ElementId kAdvancementRed{150006};
constexpr ElementId kList{132033};
constexpr ElementId kLeftArrow{132034};
constexpr ElementId kRightArrow{132035};
constexpr ElementId kContainer{132036};
constexpr ElementId kCard{132037};
constexpr ElementId kCardHead{132038};
constexpr ElementId kCardHeadPicture{132039};
constexpr ElementId kCardLevelBg{132040};
constexpr ElementId kCardLevel{132043};
constexpr ElementId kCardStars{132044};
constexpr ElementId kCardStarGap{132048};
constexpr ElementId kCardMark{132050};
// Depth of the tab bar and the back button; the red points lie one above it so that the tabs don't
// cover them.
constexpr int kBarZ = 5;

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

engine::Sprite* frame(const char* name)
{
    return ZSpriteManager::instance()->spriteFromPlistFile(name);
}

}

namespace growth {

// May be called with nothing shown. The node leaves its parent before the file reference goes, and
// the cleared spec keeps a second call from giving the same reference back twice.
void StandFigure::drop()
{
    if (node) {
        node->removeFromParent(true);
        node.reset();
    }
    if (!spec.empty())
        ZSpriteManager::instance()->removeRoleArmatureRes(spec, true);
    spec.clear();
}

// The earlier figure goes first, so a hero without a standing figure leaves the place empty
// instead of keeping the last hero's. The scale is the wanted height over the standard one: a
// stand area 165 high gives 165 / 330 = 0.5.
bool StandFigure::show(engine::Node& parent, const std::string& armature, engine::Point feet, float height, int z)
{
    drop();
    const std::string stand = ZUtility::armaturePathToStandPath(armature);
    // Heroes without a standing figure in the pack stand as an empty platform.
    if (stand.empty() || !engine::files::find(stand.substr(0, stand.find(','))))
        return false;
    auto* figure =
        ZSpriteManager::instance()->parseAndAddRoleArmatureRes(stand, height / kStandardHeroHeight, engine::kWhite);
    if (!figure)
        return false;
    // Recorded only once the figure exists, so drop gives back only a reference that was really
    // taken.
    spec = stand;
    node = figure;
    figure->animation().play("stand");
    figure->setPosition(feet);
    parent.addChild(figure, z);
    return true;
}

// The order is fixed: leader skill at 0 and 1, anger skill at 2 and 3, passive skill at 4 and 5,
// then the pieces from 6 on, level before strengthen count each time. A skill the hero lacks
// leaves its pair at zero.
std::vector<int> growthValuesOf(const ZHero& hero)
{
    ZHero::SGrowthValues values{};
    auto skill = [&](const std::unique_ptr<ZSkill>& s, size_t at) {
        if (s) {
            values[at] = s->level;
            values[at + 1] = s->strengthenCount;
        }
    };
    skill(hero.leaderSkill, 0);
    skill(hero.angerSkill, 2);
    skill(hero.passiveSkill, 4);
    // Pieces past the fourth are left out, as the array has room for four pairs: slot 3 fills 12
    // and 13.
    for (size_t slot = 0; slot < hero.equips.size() && slot < 4; ++slot) {
        values[6 + 2 * slot] = hero.equips[slot]->level;
        values[7 + 2 * slot] = hero.equips[slot]->strengthenCount;
    }
    return {values.begin(), values.end()};
}

void stretch(engine::Node& picture, engine::Size size)
{
    // A picture without a width or height keeps its scale, since the division below would have no
    // meaning.
    const engine::Size own = picture.contentSize();
    if (own.width > 0 && own.height > 0) {
        picture.setScaleX(size.width / own.width);
        picture.setScaleY(size.height / own.height);
    }
}

engine::Label* label(std::string_view text, float size, engine::Point anchor)
{
    auto* made = engine::Label::create(text, ui::kFont, size);
    made->enableShadow(ui::kShadowOffset);
    made->setAnchorPoint(anchor);
    return made;
}

std::unique_ptr<ZHero> heroAfter(const ZHero& hero, int level, int grade, int star)
{
    const auto values = growthValuesOf(hero);
    ZHero::SGrowthValues v{};
    // Both sides have the same length, because growthValuesOf copies out a whole array of this
    // very type.
    std::copy_n(values.begin(), v.size(), v.begin());
    return std::make_unique<ZHero>(hero.id, hero.heroCode, level, grade, star, 0, v);
}

int levelCapOf(const ZHero& hero)
{
    // A player level without a row caps nothing.
    const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(me().level));
    if (!row)
        return hero.levelCap;
    // The comparison is unsigned, so a negative cap in the row counts as a huge one and doesn't
    // lower the hero's limit. A row cap of 40 against a hero limit of 60 gives 40; a row cap of 80
    // gives 60.
    return static_cast<uint32_t>(row->heroLevelCap) < static_cast<uint32_t>(hero.levelCap) ? row->heroLevelCap
                                                                                           : hero.levelCap;
}

}

namespace growth {

// Has to run before show and clear, which write to the labels made here without checking them.
void AttributeTable::build(engine::Node& screen, engine::Point columnOffset, int firstMax)
{
    // The table's places are the evolution screen's: the second column and each further row are offsets from the
    // first caption.
    constexpr ElementId kLine{128004};
    constexpr ElementId kBackground{128005};
    constexpr ElementId kFirstCaption{128006};
    constexpr ElementId kFirstValue{128007};
    constexpr ElementId kSecondCaption{128008};
    constexpr ElementId kCaptionColumn{128010};
    constexpr ElementId kArrow{128011};
    for (const engine::Point offset : {engine::Point{}, columnOffset})
        if (auto* line = ui::addSprite(screen, kLine, "hlsHENLine.png", ui::Fit::Stretch))
            line->setPosition(line->position() + offset);
    ui::addSprite(screen, kBackground, "hlsHEAttBg.png", ui::Fit::Stretch);
    // Only the first caption and value have places that are used directly; the other cells are
    // reached by adding these two vectors. The After value of row 2 lies at the first value's
    // point plus two row steps plus one column.
    const engine::Point column = ui::point(kCaptionColumn) - ui::point(kFirstCaption);
    const engine::Point rowStep = ui::point(kSecondCaption) - ui::point(kFirstCaption);
    const char* texts[] = {"shengming:", "gongji:", "fangyu:", "sudu:"};
    for (size_t row = 0; row < 4; ++row) {
        const engine::Point step = rowStep * static_cast<float>(row);
        for (size_t side = 0; side < 2; ++side) {
            const engine::Point across = side == After ? column : engine::Point{};
            auto* caption = ui::addLabel(screen, kFirstCaption, ui::text(texts[row]), {.size = 22, .color = kYellow});
            caption->setPosition(caption->position() + step + across);
            captions[side][row] = caption;
            // Anchored at the middle of its left edge, so numbers of different lengths start at
            // the same x.
            auto* value =
                ui::addLabel(screen, kFirstValue, "",
                             {.size = 22, .color = side == After ? kGreen : engine::kWhite, .anchor = {0, 0.5f}});
            value->setPosition(value->position() + step + across);
            values[side][row] = value;
        }
    }
    ui::addSprite(screen, kArrow, "hlsHEArrow.png", ui::Fit::Stretch);
    // The four marks use consecutive element ids: a firstMax of 100 takes 100 to 103, from the HP
    // row down to the speed row.
    for (size_t row = 0; row < 4; ++row)
        maxMarks[row] =
            ui::addSprite(screen, ElementId{firstMax + static_cast<int>(row)}, "hlMaxTextmax.png", ui::Fit::Stretch, 1);
    showMaxMarks(false);
}

void AttributeTable::show(Column column, const ZHero& hero)
{
    // The order must match the captions in build: HP, attack, defence, speed. The values are cut
    // to int because the format below expects one.
    const int64_t shown[] = {hero.getHp(), hero.getAttack(), hero.getDefense(), hero.getRate()};
    for (size_t row = 0; row < 4; ++row)
        values[column][row]->setString(ui::format("%d", static_cast<int>(shown[row])));
}

void AttributeTable::clear(Column column)
{
    for (auto& value : values[column])
        value->setString("");
}

void AttributeTable::showMaxMarks(bool shown)
{
    // A mark whose picture could not be made is null and is passed over.
    for (auto& mark : maxMarks)
        if (mark)
            mark->setVisible(shown);
}

engine::Armature* GrowthEffect::play(engine::Node& parent, const std::string& movement, int z)
{
    // Giving the previous effect back first means that one GrowthEffect holds at most one file
    // reference, however often it plays.
    drop();
    auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(file, 1, engine::kWhite);
    if (!armature)
        return nullptr;
    node = armature;
    armature->animation().play(movement);
    parent.addChild(armature, z);
    return armature;
}

void GrowthEffect::drop()
{
    // The node also tells whether a file reference is held: without one there is nothing to give
    // back, so repeated calls do no harm.
    if (!node)
        return;
    node->removeFromParent(true);
    node.reset();
    ZSpriteManager::instance()->removeRoleArmatureRes(file, true);
}

}

// ---- cards ----

ZHLUIDragObject::Places ZHLUIDragObject::standardPlaces()
{
    // The card's elements hang off the card: their points are from its centre.
    auto from = [](ElementId element) { return ui::point(element); };
    Places p;
    p.card = ui::size(kCard);
    p.box = from(kCardHead);
    p.boxSize = ui::size(kCardHead);
    p.head = from(kCardHeadPicture);
    p.headSize = ui::size(kCardHeadPicture);
    p.levelBg = from(kCardLevelBg);
    p.levelBgSize = ui::size(kCardLevelBg);
    p.levelText = from(kCardLevel);
    p.stars = from(kCardStars);
    p.starSize = ui::size(kCardStars);
    // The gap is the element's width made negative and cut to a whole number: a width of 12.7
    // gives -12.
    p.starGap = static_cast<float>(static_cast<int32_t>(-ui::size(kCardStarGap).width));
    p.mark = from(kCardMark);
    p.markSize = ui::size(kCardMark);
    return p;
}

// The id, places and mark have to be set before the picture is built, as getShowSprite reads all
// three.
ZHLUIDragObject* ZHLUIDragObject::createDragObject(int64_t heroId, const Places& places, Mark mark)
{
    auto* card = engine::make<ZHLUIDragObject>();
    card->heroId_ = heroId;
    card->places_ = places;
    card->mark_ = mark;
    card->rebuildPicture();
    return card;
}

ZHero* ZHLUIDragObject::hero() const
{
    return ZPlayerManager::instance()->player->getHeroByHeroId(heroId_);
}

void ZHLUIDragObject::setMark(Mark mark)
{
    mark_ = mark;
    rebuildPicture();
}

void ZHLUIDragObject::rebuildPicture()
{
    // The old picture goes first, so that rebuilding after a change of mark doesn't stack
    // pictures.
    removeAllChildren();
    setContentSize(places_.card);
    if (auto* picture = getShowSprite())
        addChild(picture);
}

void ZHLUIDragObject::refreshInfo()
{
    rebuildPicture();
}

engine::Node* ZHLUIDragObject::getShowSprite(bool carriesCard)
{
    const ZHero* shown = hero();
    // With carriesCard the picture is given this card, which is what droppedCard later reads back
    // from its user data. When the hero has gone, the picture comes back without a corner mark.
    auto* merge = herocard::picture(shown, places_, carriesCard ? this : nullptr);
    if (!shown)
        return merge;
    // The mark's place is measured from the card's centre, while the merged picture counts from
    // its corner, so half the card is added. On a card of 100 by 120 a mark at (30, -40) lands at
    // (80, 20).
    const engine::Point mark = places_.mark + engine::Point{places_.card.width / 2, places_.card.height / 2};
    auto* sprites = ZSpriteManager::instance();
    // The formation mark is a request rather than a fact: it is drawn only if the hero has a
    // formation index other than -1, so a whole strip can be created with Mark::Formation.
    if (mark_ == Mark::CanEvolve)
        merge->addSprite(sprites->parseSpriteFormPlistFile("pic/heroListShow.plist,hlsHeroCanEvo.png"), mark,
                         places_.markSize);
    else if (mark_ == Mark::Formation && me().heroInFormationIndex(heroId_) != -1)
        merge->addSprite(sprites->parseSpriteFormPlistFile("pic/heroListShow.plist,hlsHeroFormation.png"), mark,
                         places_.markSize);
    return merge;
}

// The card starts without a mark; setCanEvolutionState chooses one and builds the picture anew.
ZHEUIDragObject* ZHEUIDragObject::create(int64_t heroId)
{
    auto* card = engine::make<ZHEUIDragObject>();
    card->heroId_ = heroId;
    card->places_ = standardPlaces();
    card->rebuildPicture();
    return card;
}

void ZHEUIDragObject::setCanEvolutionState(bool canEvolve)
{
    canEvolution_ = canEvolve;
    // Without the can-evolve mark a hero of a main formation shows the formation mark.
    setMark(canEvolve ? Mark::CanEvolve : Mark::Formation);
}

ZHAUIDragObject* ZHAUIDragObject::create(int64_t heroId)
{
    auto* card = engine::make<ZHAUIDragObject>();
    card->heroId_ = heroId;
    card->places_ = standardPlaces();
    card->mark_ = Mark::Formation;
    // Worked out once, at creation: gold or soul stones spent later don't change canAdvance until
    // the card is made again. Holding exactly the cost is enough, and a hero at its full star
    // count can't advance.
    if (const ZHero* hero = card->hero())
        card->canAdvance_ = hero->star < hero->starCount && me().gold >= hero->starGoldCost &&
                            me().getItemNum(hero->soulStoneCode) >= hero->starStoneNeed;
    card->rebuildPicture();
    return card;
}

// ---- the frame ----

ZHeroGrowthFrame::~ZHeroGrowthFrame() = default;

// An id of 0 stands for no hero. Don't keep the pointer across anything that may let a server push
// in; ask again instead.
ZHero* ZHeroGrowthFrame::currentHero() const
{
    return heroId_ == 0 ? nullptr : me().getHeroByHeroId(heroId_);
}

void ZHeroGrowthFrame::buildFrame()
{
    auto* sprites = ZSpriteManager::instance();
    // The sheet is loaded before frame() asks for pictures by their bare names.
    sprites->addPlistFile("pic/publicImage.plist", false);
    tagList_ = ZTagList::create(ZTagList::ETLType::Standard);
    const char* texts[] = {"hlLevelText.png", "hlEvoText.png", "hlAdvText.png"};
    // The screen's own tab gets an empty callback, so tapping it does not open the same screen
    // again; the other two share tabCallback, which tells them apart by the selected index.
    for (int tab = 0; tab < 3; ++tab)
        tagList_->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame(texts[tab]),
                             tab == tab_ ? ZSenderCallback() : ZSenderCallback(this, &ZHeroGrowthFrame::tabCallback));
    tagList_->showTagIndex(tab_);
    ui::place(*tagList_, kTabBar);
    addChild(tagList_, kBarZ);

    backButton_ = ZButton::create(ui::point(kBack), ui::size(kBack), nullptr, frame("piBackBtn.png"),
                                  {this, &ZHeroGrowthFrame::backCallback}, ui::kScreenPriority);
    backButton_->clickSoundKind = 1;
    backButton_->setName("growthBack");
    addChild(backButton_, kBarZ);

    evolutionRed_ = ui::addSprite(*this, kEvolutionRed, "piRedInfo.png", ui::Fit::Stretch, kBarZ + 1);
    advancementRed_ = ui::addSprite(*this, kAdvancementRed, "piRedInfo.png", ui::Fit::Stretch, kBarZ + 1);
    showRedPoints(false, false);
}

// The drop point is the centre of the drop rectangle, not a corner. Until this has run there is no
// strip, and cards() gives an empty list.
void ZHeroGrowthFrame::buildDragList(int z, engine::Point dropPoint, engine::Size dropSize)
{
    dragList_ =
        ZDragList::createDragList(ui::point(kList), ui::size(kList), ui::point(kLeftArrow), ui::size(kLeftArrow),
                                  ui::point(kRightArrow), ui::size(kRightArrow), ui::point(kContainer),
                                  ui::size(kContainer), {this, &ZHeroGrowthFrame::dragItemCallback});
    addChild(dragList_, z);
    dropPoint_ = dropPoint;
    dropSize_ = dropSize;
}

engine::Rect ZHeroGrowthFrame::dropRect() const
{
    return engine::Rect::around(dropPoint_, dropSize_);
}

std::vector<ZHLUIDragObject*> ZHeroGrowthFrame::cards() const
{
    std::vector<ZHLUIDragObject*> out;
    if (dragList_)
        for (ZDragItem* item : dragList_->getDragItemList())
            if (auto* card = dynamic_cast<ZHLUIDragObject*>(item))
                out.push_back(card);
    return out;
}

ZHLUIDragObject* ZHeroGrowthFrame::droppedCard(engine::Node* dragPicture) const
{
    // getDragSprie made the picture and tied it to its card; a node that carries no card counts as
    // no drop.
    auto* card = dragPicture ? dynamic_cast<ZHLUIDragObject*>(dragPicture->userData()) : nullptr;
    // The position below is in the parent's space, so a picture already taken off its parent can't
    // be converted.
    if (!card || !dragPicture->parent())
        return nullptr;
    // The picture stands centred on the finger: its position is its visual centre.
    const engine::Point at = convertToNodeSpace(dragPicture->parent()->convertToWorldSpace(dragPicture->position()));
    // The border of the rectangle is outside: a release exactly on the edge shows no hero.
    return dropRect().containsStrictly(at) ? card : nullptr;
}

// A hero that vanished during the drag arrives as null, which setHeroInfo has to accept.
void ZHeroGrowthFrame::dragItemCallback(engine::Node* object)
{
    if (ZHLUIDragObject* card = droppedCard(object))
        setHeroInfo(card->hero());
}

void ZHeroGrowthFrame::refreshRedSpr()
{
    // The rules for the points belong to the two screens themselves; the frame only asks them and
    // shows the answer.
    const ZHero* hero = currentHero();
    showRedPoints(ZHeroEvolutionUI::getRedSprState(hero), ZHeroAdvancedUI::getRedSprState(hero));
}

void ZHeroGrowthFrame::showRedPoints(bool evolution, bool advancement)
{
    if (evolutionRed_)
        evolutionRed_->setVisible(evolution);
    if (advancementRed_)
        advancementRed_->setVisible(advancement);
}

void ZHeroGrowthFrame::tabCallback(engine::Node* /*sender*/)
{
    const int selected = tagList_ ? tagList_->selectedIndex() : -1;
    if (selected < 0 || selected == tab_)
        return;
    openGrowth(static_cast<Tab>(selected), heroId_);
}

// The id is taken by value and nothing of the calling screen is used after the swap, because the
// caller is usually a method of the very screen that is being removed.
void ZHeroGrowthFrame::openGrowth(Tab tab, int64_t heroId)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    ZHero* hero = me().getHeroByHeroId(heroId);
    // Holds the new screen while it belongs to no parent yet, until showScreen takes it.
    engine::Ref<engine::Node> screen;
    switch (tab) {
    case LevelTab: {
        auto* level = ZHeroLevelUI::show();
        screen = level;
        level->setHeroInfo(hero);
        break;
    }
    case EvolutionTab: {
        auto* evolution = ZHeroEvolutionUI::show();
        screen = evolution;
        // This screen and the advancement screen need createInitAll before they can show a hero;
        // the level screen is already built by its show().
        evolution->createInitAll();
        evolution->setHeroInfo(hero);
        break;
    }
    case AdvancementTab: {
        auto* advancement = ZHeroAdvancedUI::show();
        screen = advancement;
        advancement->createInitAll();
        advancement->setHeroInfo(hero);
        break;
    }
    }
    // The old screen goes only after the new one is built and filled. Its removal may run its
    // onExit, where the level screen sends the feeding steps it still holds.
    main->removeCurShowNode();
    main->showScreen(screen, 0);
}

// The way out continues in backDone, which each screen defines, once the darkening has ended.
void ZHeroGrowthFrame::backCallback(engine::Node* /*sender*/)
{
    heroscreens::darken({this, &ZHeroGrowthFrame::backDone});
}

void ZHeroGrowthFrame::leaveToDetail()
{
    const ZHero* hero = currentHero();
    if (hero) {
        const int64_t id = hero->id;
        heroscreens::openHeroDetail(id);
        return;
    }
    heroscreens::showHome();
}

void ZHeroGrowthFrame::leaveHomeWithGuideStep(int step)
{
    heroscreens::showHome();
    heroguide::showStep(step);
}

void ZHeroGrowthFrame::leaveClosingGuideStep(int step)
{
    // The step is closed before lastStep is read, so that closing it can count as finishing it.
    // With step 10 last finished, the home view opens with step 11; with any other last step the
    // hero's detail screen opens.
    heroguide::closeIfOpen(step);
    if (heroguide::lastStep() == step) {
        leaveHomeWithGuideStep(step + 1);
        return;
    }
    leaveToDetail();
}

void ZHeroGrowthFrame::loadGrowthSheets()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroListShow.plist", false);
    sprites->addPlistFile("pic/heroLevel.plist", false);
    sprites->addPlistFile("pic/heroDetailInfo.plist", false);
}

void ZHeroGrowthFrame::openItemPrompt(int itemCode, int openerKind)
{
    // When no prompt can be made for the item, nothing is shown; without a running scene the
    // prompt is not attached either.
    auto* prompt = ZPropsPrompt::create(itemCode, static_cast<ZPropsPrompt::ENCenterType>(openerKind), nullptr, {});
    if (!prompt)
        return;
    auto& director = engine::Director::instance();
    prompt->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(prompt, ZPropsPrompt::kSceneZ);
}

void ZHeroGrowthFrame::offerGold(int backType) const
{
    if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
        buy->backType = backType;
        // The parameters are strings, with the hero id first, so that the trip back can open this
        // hero again.
        buy->backParams = {std::to_string(heroId_), "0", "0"};
    }
}

// The overlay opened here stays until readGrowthReply closes it, so every reply to such a request
// has to pass through there. The spend is reported at sending, before the server has answered.
void ZHeroGrowthFrame::sendGrowthRequest(ZNetMsg msg, int64_t heroId, int64_t gold, const char* reason)
{
    ZAnySdkManager::instance()->gameMoneySub(static_cast<int32_t>(gold), reason);
    ZWaitUI::openWait();
    net::send(msg, heroId);
}

bool ZHeroGrowthFrame::readGrowthReply(ZByteBuffer& reply)
{
    // Closed before the reply is judged, so a refusal doesn't leave the overlay standing.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(reply))
        return false;
    // Moves past the hero id, so that the caller reads on from the field behind it.
    reply.readLong();
    return true;
}

std::vector<int64_t> ZHeroGrowthFrame::heroIdsFor(const std::function<bool(const ZHero&)>& wanted) const
{
    std::vector<int64_t> ids;
    // Entries without a hero are passed over. The current hero is left out because it already
    // stands on the platform.
    for (const auto& [id, hero] : me().heroes)
        if (hero && hero->id != heroId_ && wanted(*hero))
            ids.push_back(hero->id);
    return ids;
}
