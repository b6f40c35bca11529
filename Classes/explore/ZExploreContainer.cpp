/*
 * Shows one of three pages under a tab bar and runs the search animation that the pages can use. A
 * tab click lands in its topButtonCallFunc method, which first lets a visible exchange list slide
 * out and then calls the matching add method. That method hides the other pages and shows its own,
 * building it on the first visit and keeping it afterwards. ZExploreSearch drives ZExploreAnimate:
 * a press starts the looping second step, its first finished loop calls back, and the reply either
 * re-arms the search or moves on to the third step.
 */
#include "explore/ZExploreContainer.h"

#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/animation/Armature.h"
#include "engine/render/ClippingRect.h"
#include "explore/ZExploreExchange.h"
#include "explore/ZExploreResourceMap.h"
#include "explore/ZVisitFriendMap.h"
#include "shop/exchange/ZPresitigeShop.h"

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kBack{210001};
constexpr ElementId kMap{211001};
constexpr const char* kSearchAnimation = "ea/tansuo.ExportJson,100";

}

// --- The search animation.

ZExploreAnimate* ZExploreAnimate::create(ZSenderCallback onSecondLoop)
{
    auto* node = engine::make<ZExploreAnimate>();
    node->init(std::move(onSecondLoop));
    return node;
}

void ZExploreAnimate::init(ZSenderCallback onSecondLoop)
{
    onSecondLoop_ = std::move(onSecondLoop);
    const engine::Size size = ui::size(kMap);
    setContentSize(size);
    // The steps show only inside the map's rectangle, centred on this node.
    auto* clip = engine::ClippingRect::create(size);
    // The clip's origin is its lower left corner, so it is shifted back by half its size. With a
    // width of 600 it starts at -300, and a step placed at 300 inside it stands at 0, the middle
    // of this node.
    clip->setPosition(-size.width / 2, -size.height / 2);
    addChild(clip);
    auto* sprites = ZSpriteManager::instance();
    for (auto* step : {&first_, &second_, &third_}) {
        *step = sprites->parseAndAddRoleArmatureRes(kSearchAnimation, 1, engine::kWhite);
        // A step that could not be made stays empty, which is why the methods below test a step
        // before using it.
        if (*step) {
            (*step)->setPosition(size.width / 2, size.height / 2);
            clip->addChild(*step);
        }
    }
    // The second and third steps wait hidden until they are played. The first has no handler
    // because nothing depends on its end.
    if (second_) {
        second_->setVisible(false);
        second_->animation().setMovementHandler({this, &ZExploreAnimate::secondLoopEvent});
    }
    if (third_) {
        third_->setVisible(false);
        third_->animation().setMovementHandler({this, &ZExploreAnimate::thirdLoopEvent});
    }
}

ZExploreAnimate::~ZExploreAnimate()
{
    for (auto* step : {&first_, &second_, &third_})
        release(*step);
}

// A spare instance goes back to the cache: it must not keep calling this node.
void ZExploreAnimate::release(engine::Ref<engine::Armature>& step)
{
    if (!step)
        return;
    step->animation().setMovementHandler({});
    step->animation().stop();
    step->removeFromParent();
    // This node's own reference is dropped before the cache is told about the returned instance.
    step = nullptr;
    if (auto* sprites = ZSpriteManager::existing())
        sprites->removeRoleArmatureRes(kSearchAnimation, true);
}

void ZExploreAnimate::playFirstStep()
{
    if (first_)
        first_->animation().play("tansuo_1");
}

// The second step is played as a loop, because it has to last until the reply arrives;
// secondLoopEvent watches for the end of each round.
void ZExploreAnimate::playScecondStep()
{
    if (!second_)
        return;
    second_->setVisible(true);
    second_->animation().play("tansuo_2", true);
}

void ZExploreAnimate::playThirdStep()
{
    if (!third_)
        return;
    third_->setVisible(true);
    third_->animation().play("tansuo_3", false);
}

// Gives up the first two steps for good. A later rebackSecond finds no second step to rewind, so
// this belongs at the successful end of a search.
void ZExploreAnimate::stopSecondAndPlayThird()
{
    release(first_);
    release(second_);
    playThirdStep();
}

// Takes the second step back to its state before the press: stopped, hidden and with its handler
// set. The first step is left as it is.
void ZExploreAnimate::rebackSecond()
{
    if (second_) {
        second_->animation().stop();
        second_->setVisible(false);
        second_->animation().setMovementHandler({this, &ZExploreAnimate::secondLoopEvent});
    }
    // Without this the next press would still play the loop, but secondLoopEvent would return
    // early and onSecondLoop_ would not be called again.
    armed_ = true;
}

// The button is hidden while the search runs, so a second press cannot start before the reply;
// refused() brings it back.
void ZExploreSearch::pressed()
{
    if (animate)
        animate->playScecondStep();
    if (button)
        button->setVisible(false);
}

void ZExploreSearch::refused()
{
    if (animate)
        animate->rebackSecond();
    if (button)
        button->setVisible(true);
}

void ZExploreSearch::found()
{
    if (animate)
        animate->stopSecondAndPlayThird();
    // Only the reference held here is dropped. The animation stays a child of the map and can
    // finish its third step, while running() is false from now on.
    animate = nullptr;
    if (button)
        button->removeFromParent();
    button = nullptr;
}

bool ZExploreSearch::replied(ZByteBuffer& reply)
{
    if (net::showRefusal<int32_t>(reply, net::Refusal::RedToast)) {
        refused();
        return false;
    }
    found();
    return true;
}

// The loop goes on after its first round, and each round raises the event again. armed_ lets the
// first one through and holds back the rest until rebackSecond.
void ZExploreAnimate::secondLoopEvent(engine::Armature*, engine::MovementEvent event, const std::string&)
{
    if (event != engine::MovementEvent::LoopComplete || !armed_ || !onSecondLoop_)
        return;
    // Cleared before the call, so that a callback which leads straight to rebackSecond leaves the
    // search armed; clearing it afterwards would undo that.
    armed_ = false;
    onSecondLoop_(this);
}

void ZExploreAnimate::thirdLoopEvent(engine::Armature*, engine::MovementEvent event, const std::string&)
{
    if (event == engine::MovementEvent::Complete)
        release(third_);
}

// --- The screen.

ZExploreContainer* ZExploreContainer::create(int tab)
{
    auto* screen = engine::make<ZExploreContainer>();
    screen->init(tab);
    return screen;
}

void ZExploreContainer::init(int tab)
{
    // Kept for onEnter, which opens the first page; init builds only the tab bar and the back
    // button.
    startTab_ = tab;
    setName("exploration");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/exploreUI.plist", false);
    tags_ = ZTagList::create(ZTagList::ETLType::Standard);
    // The captions and callbacks are matched by index: k = 2 joins the exchange caption with
    // topButtonCallFunc3. A change in one array needs the same change in the other.
    const char* captions[] = {"expFindText.png", "eplVisitFriText.png", "eplExchangeText.png"};
    void (ZExploreContainer::*callbacks[])(engine::Node*) = {&ZExploreContainer::topButtonCallFunc1,
                                                             &ZExploreContainer::topButtonCallFunc2,
                                                             &ZExploreContainer::topButtonCallFunc3};
    for (size_t k = 0; k < 3; ++k)
        tags_->addTagItem(sprites->spriteFromPlistFile("piGreyBg3.png"), sprites->spriteFromPlistFile("piLightBg3.png"),
                          sprites->spriteFromPlistFile(captions[k]), {this, callbacks[k]});
    tags_->setName("exploreTabs");
    ui::place(*tags_, kTabBar);
    // The tab bar and the back button lie at depth 2, above the pages, which are added at depth 1.
    addChild(tags_, 2);
    fb::addBackButton(*this, kBack, {this, &ZExploreContainer::backButtonCallFunc}, 2);
}

void ZExploreContainer::onEnter()
{
    engine::Node::onEnter();
    // Runs on every entry, so a screen that is entered again returns to its start tab and not to
    // the tab last shown.
    tags_->onClickTagIndex(startTab_);
}

// A tab change waits for the shown exchange list to slide out.
void ZExploreContainer::topButtonCallFunc1(engine::Node*)
{
    if (exchange_ && exchange_->isVisible())
        exchange_->scrollLeaveEffect(this, {this, [this](engine::Node*) { addExploreResourceInfo(); }});
    else
        addExploreResourceInfo();
}

void ZExploreContainer::topButtonCallFunc2(engine::Node*)
{
    if (exchange_ && exchange_->isVisible())
        exchange_->scrollLeaveEffect(this, {this, [this](engine::Node*) { addVisitFriendInfo(); }});
    else
        addVisitFriendInfo();
}

// A click on this tab while its page is showing slides the list out and then in again, as the
// delayed call ends in scrollEnterEffect.
void ZExploreContainer::topButtonCallFunc3(engine::Node*)
{
    if (exchange_ && exchange_->isVisible())
        exchange_->scrollLeaveEffect(this, {this, [this](engine::Node*) { addExploreExchangeInfo(); }});
    else
        addExploreExchangeInfo();
}

void ZExploreContainer::addExploreResourceInfo()
{
    if (badgeRefresh_)
        badgeRefresh_->setVisible(false);
    if (visits_)
        visits_->setVisible(false);
    if (exchange_)
        exchange_->setVisible(false);
    // A page built earlier is shown again as it was left; it is not rebuilt.
    if (resources_) {
        resources_->setVisible(true);
        return;
    }
    resources_ = ZExploreResourceMap::create();
    ui::place(*resources_, kMap);
    addChild(resources_, 1);
}

void ZExploreContainer::addVisitFriendInfo()
{
    if (badgeRefresh_)
        badgeRefresh_->setVisible(false);
    if (resources_)
        resources_->setVisible(false);
    if (visits_)
        visits_->setVisible(true);
    else {
        visits_ = ZVisitFriendMap::create();
        addChild(visits_, 1);
    }
    if (exchange_)
        exchange_->setVisible(false);
}

// The badge exchange is the shops' exchange page in its explore form.
void ZExploreContainer::addExploreExchangeInfo()
{
    if (badgeRefresh_)
        badgeRefresh_->setVisible(false);
    if (resources_)
        resources_->setVisible(false);
    if (visits_)
        visits_->setVisible(false);
    // A kept page is made visible and its scrolling stopped before the entry effect starts. A new
    // page goes straight to the entry effect.
    if (exchange_) {
        exchange_->setVisible(true);
        exchange_->scrollStopEffect(this, {});
    } else {
        exchange_ = ZPresitigeShop::create(ZPresitigeShop::ExploreBadges);
        addChild(exchange_, 1);
    }
    exchange_->scrollEnterEffect(this, {});
}

// Rebuilds the second badge exchange after its paid refresh; nothing shows that page.
void ZExploreContainer::refreshExploreExchange(engine::Node*)
{
    // badgeRefresh_ still refers to the old page after it leaves the screen; the reference changes
    // hands at the assignment below.
    if (badgeRefresh_)
        badgeRefresh_->removeFromParent();
    // The page stands alone in the screen, as the other pages do.
    for (engine::Node* page : {static_cast<engine::Node*>(resources_.get()), static_cast<engine::Node*>(visits_.get()),
                               static_cast<engine::Node*>(exchange_.get())})
        if (page)
            page->setVisible(false);
    // The new page gets this same method as its callback, so one refresh can follow another.
    badgeRefresh_ = ZExploreExchange::create({this, &ZExploreContainer::refreshExploreExchange});
    ui::place(*badgeRefresh_, kMap);
    addChild(badgeRefresh_, 1);
}

// The jump is not made here: backButtonEffect is handed to the darkening as its callback.
void ZExploreContainer::backButtonCallFunc(engine::Node*)
{
    ZScreenDarkened::show({this, &ZExploreContainer::backButtonEffect});
}

void ZExploreContainer::backButtonEffect(engine::Node*)
{
    // The jump may take this screen out of the scene, so a reference holds it until the method has
    // returned.
    const engine::Ref<engine::Node> keep(this);
    ZUtility::instance()->jumpToBeforeUI();
}
