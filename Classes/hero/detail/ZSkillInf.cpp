/*
 * Shows one hero's skill page over the whole screen and handles its back button, touches and the
 * reply that a skill level changed. The factory only stores its arguments, so createInitAll has to
 * follow it: the frame that touches are tested against is made in createInit2. The back button
 * first darkens the screen and then either removes this node or opens the hero's detail. The reply
 * is listened for only between onEnter and onExit.
 */
#include "hero/detail/ZSkillInf.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTitleBox.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "mainscene/ZMainScene.h"

#include <utility>

namespace {

constexpr ZNetMsg kSkillLevelReply{6, 40};
constexpr ElementId kFrame{115001};

}

ZSkillInf* ZSkillInf::create(int64_t heroId, int kind, bool backRemoves)
{
    auto* screen = engine::make<ZSkillInf>();
    screen->heroId_ = heroId;
    screen->kind_ = kind;
    screen->backRemoves_ = backRemoves;
    return screen;
}

// Looks the hero up by id on each call instead of keeping a pointer; null while there is no
// player.
ZHero* ZSkillInf::hero() const
{
    const auto& player = ZPlayerManager::instance()->player;
    return player ? player->getHeroByHeroId(heroId_) : nullptr;
}

void ZSkillInf::createInit1()
{
    if (auto* main = ZMainScene::getMainScene())
        main->evolutionHeroId = heroId_;
}

void ZSkillInf::createInit2()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/equipSkillInf.plist", false);
    sprites->addPlistFile("pic/main.plist", false);
    frame_ = ui::addPanel(*this, kFrame);
    const engine::Size size = ui::size(kFrame);
    if (auto* backdrop = sprites->spriteFromPlistFile("piBlackBg.png")) {
        const engine::Size own = backdrop->contentSize();
        // A picture without a size keeps its own scale, which avoids a division by zero.
        if (own.width > 0 && own.height > 0) {
            backdrop->setScaleX(size.width / own.width);
            backdrop->setScaleY(size.height / own.height);
        }
        frame_->addChild(backdrop);
    }
    // The square is 10 by 10, so a tenth of the frame's size is its scale: a frame 900 wide gives
    // 90.
    auto* shade = ZUtility::createSprite(0, 0, 0, 150, 10, 10);
    shade->setScaleX(size.width / 10);
    shade->setScaleY(size.height / 10);
    frame_->addChild(shade);
    auto* title = ZTitleBox::create();
    title->setTitleString(ui::text("jinengshengji"));
    title->setLeftButton(1, {this, &ZSkillInf::backBtn});
    if (title->leftButton())
        title->leftButton()->setName("skillInfBack");
    addChild(title, 2);
    engine::Node& plate = *ui::addPanel(*this, ElementId{120001}, "public2.png", 1);
    for (const auto& [element, picture] :
         {std::pair{120003, "public1.png"}, std::pair{120007, "LabelPng1.png"}, std::pair{120009, "LabelPng3.png"},
          std::pair{120011, "fenGe.png"}, std::pair{120027, "public3.png"}})
        ui::addSprite(plate, ElementId{element}, picture, ui::Fit::Stretch);
    // The label is anchored at its left edge, so it is moved back by half the element's width: for
    // an element 100 wide it starts 50 left of the element's point.
    auto* type = ui::addLabel(plate, ElementId{120005}, ui::text("jinengleixing:"), {.size = 22, .anchor = {0, 0.5f}});
    type->setPosition(ui::point(ElementId{120005}) - engine::Point(ui::size(ElementId{120005}).width / 2, 0));
}

void ZSkillInf::createInit3()
{
    setRefreshSkillInf();
}

void ZSkillInf::createInitAll()
{
    createInit1();
    createInit2();
    createInit3();
}

bool ZSkillInf::onTouchBegan(engine::Touch& touch)
{
    if (!frame_)
        return false;
    const engine::Point at = frame_->convertToNodeSpace(touch.location);
    const engine::Size size = frame_->contentSize();
    // The frame's origin is its middle, so a frame 900 wide takes x from -450 to 450, edges
    // included. Touches beyond it are refused.
    return at.x >= -size.width / 2 && at.x <= size.width / 2 && at.y >= -size.height / 2 && at.y <= size.height / 2;
}

void ZSkillInf::backBtn(engine::Node* /*sender*/)
{
    heroscreens::darken({this, &ZSkillInf::afterDarkening});
}

void ZSkillInf::afterDarkening(engine::Node* /*sender*/)
{
    // Removing the node can release its last reference, so this one keeps it alive until the
    // function returns.
    engine::Ref<engine::Node> hold(this);
    if (backRemoves_)
        removeFromParent(true);
    else
        heroscreens::openHeroDetail(heroId_);
}

void ZSkillInf::heroSkillLevelMsgFunc(ZByteBuffer* reply)
{
    // A refusal ends here; the info bar is refreshed only after an accepted request.
    if (net::showRefusal<int16_t>(*reply, net::Refusal::Prompt))
        return;
    heroscreens::refreshInfoBar();
}

void ZSkillInf::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kSkillLevelReply.id(), this, &ZSkillInf::heroSkillLevelMsgFunc);
}

void ZSkillInf::onExit()
{
    // Undoes what onEnter registered, so no reply is routed to a screen that has left the stage.
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kSkillLevelReply.id());
    Node::onExit();
}
