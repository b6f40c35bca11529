/*
 * Builds the hero list page from the player's state and rebuilds it whole after a successful
 * recruit. initViewUI makes the owned and recruit cards, sorts them, lays them into a new
 * container and starts its entrance, whose end moves the guide on. A recruit card leaves its
 * hero's code, grade and star here before it sends the request, and the reply handler, registered
 * while the page is entered, uses them for the reveal. The slide methods pass on to the container.
 */
#include "hero/center/ZHeroListShowUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/center/ZHeroListContainer.h"
#include "hero/center/ZHeroScrollItem.h"
#include "mainscene/ZMainScene.h"

#include <set>

namespace {

constexpr ElementId kView{122001};
constexpr ElementId kCard{122002};
constexpr ElementId kCaption{122015};
constexpr ZNetMsg kRecruitReply{6, 28};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

}

ZHeroListShowUI* ZHeroListShowUI::show(bool restoreScroll)
{
    auto* page = engine::make<ZHeroListShowUI>();
    page->init(restoreScroll);
    return page;
}

ZHeroListShowUI::~ZHeroListShowUI() = default;

void ZHeroListShowUI::init(bool restoreScroll)
{
    restoreScroll_ = restoreScroll;
    ZSpriteManager::instance()->addPlistFile("pic/heroListShow.plist", false);
    holder_ = engine::make<engine::Node>();
    holder_->setContentSize(ui::size(kView));
    ui::place(*holder_, kView);
    addChild(holder_);
    initViewUI();
}

void ZHeroListShowUI::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kRecruitReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_heroExchangeMsgFunc(this, reply); }});
}

void ZHeroListShowUI::onExit()
{
    // The handler captures this page, so it must not stay registered after the page has left.
    ZNetManager::instance()->removeNetMsgFunc(kRecruitReply.id());
    Node::onExit();
}

void ZHeroListShowUI::initViewUI()
{
    ZSpriteManager::instance()->addPlistFile("pic/heroListShow.plist", false);
    owned_.clear();
    recruits_.clear();
    if (list_) {
        list_->removeFromParent();
        list_.reset();
    }
    holder_->removeAllChildren();

    const engine::Size card = ui::size(kCard);
    std::set<int32_t> ownedCodes;
    // The codes gathered here keep a hero the player already has out of the recruit cards below.
    for (const auto& [id, hero] : me().heroes) {
        auto* item = ZHeroScrollItem::create(hero.get(), nullptr);
        item->setContentSize(card);
        owned_.emplace_back(item);
        ownedCodes.insert(hero->heroCode);
    }
    zstate::forEachRow<ZHeroRecruitTable>([&](const ZHeroRecruitTable& row) {
        if (ownedCodes.contains(row.heroCode))
            return;
        auto* item = ZHeroScrollItem::create(nullptr, &row);
        item->setContentSize(card);
        item->listPage = this;
        recruits_.emplace_back(item);
    });
    // The container takes the cards in the order of these vectors, so sorting must come before
    // they are handed over.
    sortScrollItem();

    list_ = ZHeroListContainer::create(ui::size(kView), card, card);
    list_->setPosition(0, 0);
    holder_->addChild(list_);
    auto* caption = ZSpriteManager::instance()->spriteFromPlistFile("hcTextSpr.png");
    std::vector<ZHeroItem*> owned(owned_.begin(), owned_.end());
    list_->addHasHeroList(owned);
    if (!recruits_.empty()) {
        list_->addText(caption, ui::size(kCaption));
        std::vector<ZHeroItem*> recruits(recruits_.begin(), recruits_.end());
        list_->addNoHasHeroList(recruits);
    }
    // Comes after all cards are laid, because the scroll range depends on the content height, and
    // before the entrance, whose row lags depend on the scroll offset.
    if (restoreScroll_)
        if (auto* main = ZMainScene::getMainScene())
            list_->setPosPercent(main->heroListPosPercent);
    list_->playOnEnterEffect({this, &ZHeroListShowUI::playListEnterEffect1});
}

void ZHeroListShowUI::sortScrollItem()
{
    using Card = engine::Ref<ZHeroScrollItem>;
    const int step = heroguide::lastStep();
    if (step == 40 || step == 67) {
        // The guide points at the first card: the middle hero of the first team must be there.
        const auto team = me().getFormationHero(0);
        // Stays 0 when the team has no second hero; the order then falls back to combat power
        // alone. Otherwise powers 900, 700 (guided) and 800 become 700, 900, 800.
        const int64_t guided = team.size() > 1 && team[1] ? team[1]->id : 0;
        heroExchangeSort(owned_, [guided](const Card& b, const Card& a) {
            return b->heroId == guided || (a->heroId != guided && b->combatPower > a->combatPower);
        });
    } else {
        heroExchangeSort(owned_, [](const Card& b, const Card& a) { return b->combatPower > a->combatPower; });
    }
    // More stones owned come first, however many are needed, and equal counts go by the lower hero
    // code: code 7 with 20, code 3 with 20 and code 5 with 35 end up as 5, 3, 7.
    heroExchangeSort(recruits_, [](const Card& b, const Card& a) {
        return b->stonesOwned > a->stonesOwned || (b->stonesOwned == a->stonesOwned && b->heroCode < a->heroCode);
    });
}

// Must be called before the request is sent, since the reply handler takes the hero from these
// fields and not from the reply.
void ZHeroListShowUI::setRecruitHero(int heroCode, int grade, int star)
{
    recruitHeroCode_ = heroCode;
    recruitGrade_ = grade;
    recruitStar_ = star;
}

void ZHeroListShowUI::heroExchangeMsgFunc(ZByteBuffer* reply)
{
    // Closed before the refusal test, so that the wait overlay opened by the card goes away on
    // either outcome.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedPrompt))
        return;
    // Copied before the guided recruit removes the page that holds them.
    const int heroCode = recruitHeroCode_;
    const int grade = recruitGrade_;
    const int star = recruitStar_;
    if (heroguide::lastStep() == 13) {
        heroscreens::showHome();
        ZUtility::instance()->clearUiBackInfo();
    } else {
        // A full rebuild turns the recruit card into an owned one, provided the player's heroes
        // already include the new hero.
        initViewUI();
    }
    heroscreens::showRecruitReveal(heroCode, grade, star);
}

void ZHeroListShowUI::S_heroExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* list = dynamic_cast<ZHeroListShowUI*>(target))
        list->heroExchangeMsgFunc(reply);
}

// The callback runs in either case: with a list it gets the container as sender when the slide
// ends, without one it gets this page at once.
void ZHeroListShowUI::scrollEnterEffect(engine::Callback<engine::Node*> done)
{
    if (list_)
        list_->playOnEnterEffect(std::move(done));
    else if (done)
        done(this);
}

void ZHeroListShowUI::scrollLeaveEffect(engine::Callback<engine::Node*> done)
{
    if (list_)
        list_->playOnExitEffect(std::move(done));
    else if (done)
        done(this);
}

// Stopping drops the callback given to the running slide; only the one passed here is run, and
// without delay.
void ZHeroListShowUI::scrollStopEffect(engine::Callback<engine::Node*> done)
{
    if (list_)
        list_->stopEnterAndExitEffect();
    if (done)
        done(this);
}

// Moves on only from these exact steps. At 40 and 67 sortScrollItem has put the guided hero first,
// and a tap on an owned card later closes 41 or 68.
void ZHeroListShowUI::playListEnterEffect1(engine::Node* /*sender*/)
{
    switch (heroguide::lastStep()) {
    case 11: heroguide::showStep(12); break;
    case 40: heroguide::showStep(41); break;
    case 67: heroguide::showStep(68); break;
    default: break;
    }
}
