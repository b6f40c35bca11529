/*
 * Builds the hero detail screen, fills it with one hero and reacts to tabs, swipes and the back
 * button. After either create function, createInitAll must run before anything touches the header,
 * the tab list or the pages. refreshHero then hands the hero to each of them, and tagListChange
 * decides which page is visible. Whether otherHero_ is set selects the mode: the player's own hero
 * is looked up by id and gets swipes, purchase replies and red points, while another player's hero
 * is owned here and gets none of these.
 */
#include "hero/detail/ZHeroDetailInfo.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "hero/detail/ZHDIEquipSkill.h"

#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/detail/ZHDIHeroAttribute.h"
#include "hero/detail/ZHDIPages.h"
#include "hero/detail/ZHDITagList.h"

namespace {

constexpr ElementId kSwipeArea{115046};
constexpr ElementId kDownBg{115047};
constexpr ElementId kTypeIcon{115053};
constexpr ElementId kName{115054};
constexpr ElementId kExplanationPicture{115055};
constexpr ElementId kExplanationArea{115056};
constexpr ElementId kFrame{115061};
constexpr ElementId kBackButton{201020};
constexpr float kSwipeDistance = 50;
constexpr ZNetMsg kBuyEquipPointsReply{11, 18};
constexpr ZNetMsg kBuySkillPointsReply{11, 20};

// Dereferences the current player unchecked, so it may only be called while a player is loaded.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

engine::Rect rectOf(ElementId element)
{
    return engine::Rect::around(ui::point(element), ui::size(element));
}

}

ZHeroDetailInfo* ZHeroDetailInfo::create(int64_t heroId)
{
    auto* screen = engine::make<ZHeroDetailInfo>();
    screen->heroId_ = heroId;
    return screen;
}

// Owning a hero is what makes isOtherHero() true, so otherHero_ has to be set before createInit1
// chooses between the two modes.
ZHeroDetailInfo* ZHeroDetailInfo::createShowOtherHero(std::unique_ptr<ZHero> hero)
{
    auto* screen = engine::make<ZHeroDetailInfo>();
    screen->otherHero_ = std::move(hero);
    return screen;
}

// Defined here because the header only forward-declares ZHero, and the unique_ptr needs the
// complete type to delete it.
ZHeroDetailInfo::~ZHeroDetailInfo() = default;

void ZHeroDetailInfo::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

void ZHeroDetailInfo::createInit1()
{
    // A second call would add every child again and append the hero ids twice.
    if (built_)
        return;
    built_ = true;
    if (isOtherHero()) {
        // The overlay registers for touches while it is built; the player's own screen does so in
        // onEnter. Both are unregistered in onExit.
        registerTouch(ui::kScreenPriority, true);
        // An overlay over another screen: a dark cover keeps what lies below from showing through.
        auto* cover = ZUtility::createSprite(8, 6, 24, 235, 10, 10);
        // The scales are 640 / 10 = 64 and 960 / 10 = 96, which stretch a 10 by 10 patch over a
        // 640 by 960 screen. Order -1 puts it behind the other children.
        cover->setScaleX(640.0f / 10);
        cover->setScaleY(960.0f / 10);
        addChild(cover, -1);
    }
    // Has to come before the frame, back button and background below, which name their pictures
    // without giving a sheet.
    ZSpriteManager::instance()->addPlistFile("pic/heroDetailInfo.plist", false);
    swipeArea_ = rectOf(kSwipeArea);
    attribute_ = ZHDIHeroAttribute::create();
    addChild(attribute_);
    ui::addSprite(*this, kFrame, "hdiFrame.png", ui::Fit::Stretch);
    auto* back = ZButton::create(ui::point(kBackButton), ui::size(kBackButton), nullptr,
                                 ZSpriteManager::instance()->spriteFromPlistFile("piBackBtn.png"),
                                 {this, &ZHeroDetailInfo::UpLeftButtonCallBack}, ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("heroDetailBack");
    addChild(back);
    tagList_ = ZHDITagList::create();
    addChild(tagList_);
    ui::addSprite(*this, kDownBg, "hdiDownBg.png", ui::Fit::Stretch);
    peiYang_ = ZHDIPeiYang::create();
    equip_ = ZHDIEquip::create();
    skill_ = ZHDISkill::create();
    group_ = ZHDIGroup::create();
    describe_ = ZHDIDescribe::create();
    // Training is the page shown first; for another player's hero, refreshHero changes that a few
    // lines later.
    for (engine::Node* page : pages()) {
        addChild(page);
        page->setVisible(page == peiYang_.get());
    }
    // refreshHero uses the header, the tab list and all five pages without null checks, so it can
    // run only once they exist. A hero that has gone leaves the pages unfilled.
    if (const ZHero* hero = shownHero())
        refreshHero(*hero);
    if (!isOtherHero()) {
        for (const auto& [id, hero] : me().heroes)
            heroIds_.push_back(id);
        heroListSort();
    }
    explanationArea_ = rectOf(kExplanationArea);
}

std::vector<engine::Node*> ZHeroDetailInfo::pages() const
{
    std::vector<engine::Node*> all;
    // The casts give all the list's elements the type engine::Node*, without which its type could
    // not be deduced. Null pages are skipped, so before createInit1 the result is empty.
    for (engine::Node* page : {static_cast<engine::Node*>(peiYang_.get()), equip_.get(), skill_.get(),
                               static_cast<engine::Node*>(group_.get()), static_cast<engine::Node*>(describe_.get())})
        if (page)
            all.push_back(page);
    return all;
}

const ZHero* ZHeroDetailInfo::shownHero() const
{
    if (otherHero_)
        return otherHero_.get();
    // Looked up again on each call and never stored, since the player's hero objects can be
    // replaced while the screen is open. Callers must handle null.
    return me().getHeroByHeroId(heroId_);
}

void ZHeroDetailInfo::onEnter()
{
    Node::onEnter();
    if (!isOtherHero())
        registerTouch(ui::kScreenPriority, true);
    // Only the player's own screen listens for purchase replies. onExit tests the same condition,
    // so an overlay closing on top does not remove the handlers of the screen below.
    if (!isOtherHero()) {
        auto* net = ZNetManager::instance();
        net->addNetMsgFunc(kBuyEquipPointsReply.id(),
                           {this, [this](ZByteBuffer* reply) { S_buyEquipPointMsgFunc(this, reply); }});
        net->addNetMsgFunc(kBuySkillPointsReply.id(),
                           {this, [this](ZByteBuffer* reply) { S_buySkillPointMsgFunc(this, reply); }});
    }
    // Entering the screen moves the guide on by one step from 41, 44 or 68; any other step is left
    // alone.
    switch (heroguide::lastStep()) {
    case 41: heroguide::showStep(42); break;
    case 44: heroguide::showStep(45); break;
    case 68: heroguide::showStep(69); break;
    default: break;
    }
}

void ZHeroDetailInfo::onExit()
{
    unregisterTouch();
    if (!isOtherHero()) {
        auto* net = ZNetManager::instance();
        net->removeNetMsgFunc(kBuyEquipPointsReply.id());
        net->removeNetMsgFunc(kBuySkillPointsReply.id());
    }
    Node::onExit();
}

ZHDIEquip* ZHeroDetailInfo::equipPage() const
{
    // equip_ is held as a plain node, so the cast recovers its real type; the result is null
    // before the page is built.
    return dynamic_cast<ZHDIEquip*>(equip_.get());
}

ZHDISkill* ZHeroDetailInfo::skillPage() const
{
    return dynamic_cast<ZHDISkill*>(skill_.get());
}

void ZHeroDetailInfo::buyEquipPointMsgFunc(ZByteBuffer* reply)
{
    // The wait overlay is closed before the result is read, so a refused purchase does not leave
    // it up.
    ZWaitUI::closeWait();
    // A refused purchase leaves the points as they were and says nothing.
    if (reply->readInt() != 0)
        return;
    me().equipPoints = static_cast<int16_t>(reply->readInt());
}

void ZHeroDetailInfo::S_buyEquipPointMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is not this kind of screen is ignored and the reply stays unread.
    if (auto* screen = dynamic_cast<ZHeroDetailInfo*>(target))
        screen->buyEquipPointMsgFunc(reply);
}

void ZHeroDetailInfo::buySkillPointMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (reply->readInt() != 0)
        return;
    // The reply carries the new total, which replaces the old one and is not added to it.
    me().skillPoints = static_cast<int16_t>(reply->readInt());
}

void ZHeroDetailInfo::S_buySkillPointMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* screen = dynamic_cast<ZHeroDetailInfo*>(target))
        screen->buySkillPointMsgFunc(reply);
}

void ZHeroDetailInfo::heroListSort()
{
    // A hero that has gone counts as power 0, so a stale id cannot break the sort.
    auto power = [](int64_t id) {
        const ZHero* hero = me().getHeroByHeroId(id);
        return hero ? hero->combatPower : 0;
    };
    heroExchangeSort(heroIds_, [&](int64_t b, int64_t a) { return power(b) > power(a); });
    // Sorting moves the ids, so the shown hero's index is searched for again; an id not in the
    // list gives index 0.
    const auto found = std::ranges::find(heroIds_, heroId_);
    curIndex_ = found == heroIds_.end() ? 0 : static_cast<int32_t>(found - heroIds_.begin());
}

void ZHeroDetailInfo::changHeroDetailInfo(bool next)
{
    const auto n = static_cast<int32_t>(heroIds_.size());
    // With one hero there is nowhere to go, and with none the remainder below would divide by
    // zero.
    if (n <= 1)
        return;
    // Wraps at both ends. With 4 heroes, next from 3 gives 4 % 4 = 0, and previous from 0 gives (0
    // + 3) % 4 = 3; adding n - 1 keeps the left side from going negative.
    curIndex_ = next ? (curIndex_ + 1) % n : (curIndex_ + n - 1) % n;
    const ZHero* hero = me().getHeroByHeroId(heroIds_[static_cast<size_t>(curIndex_)]);
    // The index has already moved, so another swipe the same way passes over the hero that has
    // gone.
    if (!hero)
        return;
    heroId_ = hero->id;
    refreshHero(*hero);
    // Each swipe returns to the training tab, whichever page was open before.
    tagList_->onClickTag(ZHDITagList::Training);
}

void ZHeroDetailInfo::refreshHero(const ZHero& hero)
{
    // Cleared before the pages refresh, so a point set through tagListShowPoint during the refresh
    // is kept. lightRedPoints sets only the first three tabs and would leave old points on the
    // other two.
    for (int tab = 0; tab < ZHDITagList::kTabCount; ++tab)
        tagList_->tagPointState(tab, false);
    attribute_->refreshAttributeShow(hero, !isOtherHero());
    peiYang_->refreshHeroPeiYang(hero);
    equipPage()->refreshHeroEquip(&hero);
    skillPage()->refreshHeroSkill(&hero);
    group_->refreshHeroGroup(hero);
    describe_->refreshHeroDescribe(hero);
    if (typeIcon_)
        typeIcon_->removeFromParent();
    typeIcon_ = ui::addSprite(*this, kTypeIcon, ZHero::getHeroTypeSpriteName(hero.element), ui::Fit::Stretch);
    if (nameLabel_)
        nameLabel_->removeFromParent();
    nameLabel_ = ui::addLabel(*this, kName, hero.name,
                              {.size = 28, .color = ZUtility::getHeroColorValue(hero.grade), .anchor = {0, 0.5f}});
    // The label is anchored at its left edge, so moving it by half the box width makes the name
    // start at the left of its box. A box 200 wide at x 320 gives x 220.
    nameLabel_->setPositionX(nameLabel_->position().x - ui::size(kName).width / 2);
    // Must be set before the equipment tab is clicked below, because tagListChange refuses that
    // tab while this is false.
    tagList_->equipEnabled = equipPage()->isHaveEquip();
    if (isOtherHero()) {
        tagList_->onClickTag(ZHDITagList::Equipment);
        // Another player's training is never shown, also while the equipment page cannot take its place.
        peiYang_->setVisible(false);
        return;
    }
    lightRedPoints(hero);
}

void ZHeroDetailInfo::lightRedPoints(const ZHero& hero)
{
    // Reads the training page's five materials, so that page must already have been refreshed with
    // this hero.
    bool materials = true;
    for (size_t i = 0; i < 5; ++i)
        materials = materials && peiYang_->materialEnough(i);
    // A hero of grade 2 out of 5, at level 20 with evolveLevel 20 and all five materials, lights
    // the training point; at level 19, or at its top grade, it does not. Enough soul stones for
    // the next star light the same point by themselves.
    const bool evolve = hero.grade < hero.maxGrade && hero.level >= hero.evolveLevel && materials;
    const bool advance = hero.star < hero.starCount && me().getItemNum(hero.soulStoneCode) >= hero.starStoneNeed;
    tagList_->tagPointState(ZHDITagList::Training, evolve || advance);
    tagList_->tagPointState(ZHDITagList::Equipment, equipPage()->anyRedPoint());
    tagList_->tagPointState(ZHDITagList::Skill, skillPage()->anyRedPoint());
    // A hero whose grade has opened no piece has nothing to show on the equipment tab.
    tagList_->equipEnabled = equipPage()->isHaveEquip();
}

bool ZHeroDetailInfo::tagListChange(int tab)
{
    engine::Node* page = nullptr;
    switch (tab) {
    case ZHDITagList::Training: page = isOtherHero() ? nullptr : peiYang_.get(); break;
    case ZHDITagList::Equipment: page = tagList_->equipEnabled ? equip_.get() : nullptr; break;
    case ZHDITagList::Skill: page = skill_.get(); break;
    case ZHDITagList::Group: page = group_.get(); break;
    case ZHDITagList::Describe: page = describe_.get(); break;
    default: break;
    }
    // A refused or unknown tab leaves the current page showing, and false tells the caller that no
    // switch took place.
    if (!page)
        return false;
    for (engine::Node* each : pages())
        each->setVisible(each == page);
    return true;
}

int ZHeroDetailInfo::visiblePage() const
{
    // The order matches the tab numbers of ZHDITagList, so the index found is also the tab.
    const std::array<engine::Node*, 5> all = {peiYang_.get(), equip_.get(), skill_.get(), group_.get(),
                                              describe_.get()};
    for (size_t k = 0; k < all.size(); ++k)
        if (all[k] && all[k]->isVisible())
            return static_cast<int>(k);
    return -1;
}

void ZHeroDetailInfo::tagListShowPoint(int tab)
{
    tagList_->tagPointState(tab, true);
}

bool ZHeroDetailInfo::onTouchBegan(engine::Touch& touch)
{
    // The overlay claims every touch, and onTouchEnded then does nothing with it.
    if (isOtherHero())
        return true;
    const engine::Point local = convertToNodeSpace(touch.location);
    // Tested first, so a touch lying in both areas counts as the start of a swipe.
    if (swipeArea_.contains(local))
        return true;
    if (explanationArea_.contains(local)) {
        // Only the equipment and skill pages have an explanation picture; on the others the touch
        // is not claimed.
        const char* picture = equip_ && equip_->isVisible() ? "pic/heroDetailInfo.plist,hdiEquipStrengthenDescribe.png"
                              : skill_ && skill_->isVisible()
                                  ? "pic/heroDetailInfo.plist,hdiSkillStrengthenDescribe.png"
                                  : nullptr;
        if (picture) {
            if (explanation_)
                explanation_->removeFromParent();
            explanation_ = ui::addSprite(*this, kExplanationPicture, picture, ui::Fit::Stretch);
            return true;
        }
    }
    return false;
}

void ZHeroDetailInfo::onTouchEnded(engine::Touch& touch)
{
    if (isOtherHero())
        return;
    // Letting go takes the explanation down and ends there, so the same touch cannot also turn to
    // another hero.
    if (explanation_) {
        explanation_->removeFromParent();
        explanation_.reset();
        return;
    }
    if (!swipeArea_.contains(convertToNodeSpace(touch.location)))
        return;
    // Positive when the finger moved left. From x 400 to 340 gives 60, more than 50, and shows the
    // next hero; the same distance to the right shows the previous one, and exactly 50 does
    // nothing.
    const float dx = touch.startInView.x - touch.locationInView.x;
    if (dx > kSwipeDistance)
        changHeroDetailInfo(true);
    else if (dx < -kSwipeDistance)
        changHeroDetailInfo(false);
}

void ZHeroDetailInfo::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    // The screen is left only in the callback passed here, not at the click itself.
    heroscreens::darken({this, &ZHeroDetailInfo::UpLeftButtonEffectCallBack});
}

void ZHeroDetailInfo::UpLeftButtonEffectCallBack(engine::Node* /*sender*/)
{
    if (isOtherHero()) {
        // Removal from the parent may drop the last reference to this screen; the local one keeps
        // it alive until the function returns.
        engine::Ref<ZHeroDetailInfo> hold(this);
        heroscreens::forgetOtherHeroScreen(this);
        removeAllChildren();
        removeFromParent(true);
        return;
    }
    heroscreens::openHeroCentre();
}
