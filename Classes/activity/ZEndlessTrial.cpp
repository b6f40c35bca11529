/*
 * Builds the endless trial screen from fixed layout elements and wires its buttons to member
 * handlers. create runs init, which loads the picture list, lays down the background and makes
 * dataPanel_, the node that both data builders add to, so init must come before either of them.
 * Leaving takes two steps: backCallFunc hands backButtonEffect to the darkening overlay, and that
 * second handler makes the jump to the previous screen.
 */
#include "activity/ZEndlessTrial.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "activity/ZActivityWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kBackground{121001};
constexpr ElementId kRules{121002};
constexpr ElementId kUpData{121003};
constexpr ElementId kRanking{121009};
constexpr ElementId kLeft{121021};
constexpr ElementId kRight{121022};
constexpr ElementId kBack{147002};

constexpr int kEndlessRules = 3;
constexpr int kPlaceholderValue = 100;
constexpr float kPanelGap = 6;

}

ZEndlessTrial* ZEndlessTrial::create()
{
    auto* screen = engine::make<ZEndlessTrial>();
    screen->init();
    return screen;
}

void ZEndlessTrial::init()
{
    // The picture list is loaded first because the sprites and buttons below are looked up by
    // frame name.
    ZSpriteManager::instance()->addPlistFile("pic/endlessTrial.plist", false);
    ui::addSprite(*this, kBackground, "etBigbg.png", ui::Fit::Stretch);
    dataPanel_ = ui::addPanel(*this, kBackground, {}, 1);
    activity::addTitleTab(*this, "etTrialText.png");
    activity::addBackButton(*this, kBack, {this, &ZEndlessTrial::backCallFunc});
    activity::addPictureButton(*this, kRules, "etExplainImg.png", {}, {this, &ZEndlessTrial::shuoMingBtn},
                               "trialRules");
    activity::addPictureButton(*this, kRanking, "etExpBg.png", {}, {this, &ZEndlessTrial::rankingBtnCallFunc},
                               "trialRanking");
    // The ranking button is only a plate; its picture is a separate sprite on the same element, at
    // depth 2.
    ui::addSprite(*this, kRanking, "etRankImg.png", ui::Fit::Natural, 2);
    activity::addStandardButton(*this, kLeft, ButtonType::StartTrial, {this, &ZEndlessTrial::leftBtnCallFunc},
                                "trialLeft");
    activity::addStandardButton(*this, kRight, ButtonType::QuickTrial, {this, &ZEndlessTrial::rightBtnCallFunc},
                                "trialRight");
}

void ZEndlessTrial::backCallFunc(engine::Node* /*sender*/)
{
    // The jump is passed on as a callback instead of being made here, so the overlay decides when
    // it happens.
    ZScreenDarkened::show({this, &ZEndlessTrial::backButtonEffect});
}

void ZEndlessTrial::backButtonEffect(engine::Node* /*sender*/)
{
    ZUtility::instance()->jumpToBeforeUI();
}

void ZEndlessTrial::shuoMingBtn(engine::Node* /*sender*/)
{
    activity::showRules(kEndlessRules);
}

// The trial's ranking and its two fights: the buttons are shown and do nothing.
void ZEndlessTrial::rankingBtnCallFunc(engine::Node* /*sender*/) {}
void ZEndlessTrial::leftBtnCallFunc(engine::Node* /*sender*/) {}
void ZEndlessTrial::rightBtnCallFunc(engine::Node* /*sender*/) {}

void ZEndlessTrial::addUpDataInfo()
{
    const engine::Size box = ui::size(kUpData);
    // Tiles run to the right in steps of box width plus gap: with a width of 100 they sit 0, 106,
    // 212 and 318 from the element's x. A tile whose picture is missing is skipped and leaves its
    // place empty.
    for (int k = 0; k < 4; ++k)
        if (auto* sprite = ui::addSprite(*dataPanel_, kUpData, "etUpSamllBg.png"))
            sprite->setPosition(ui::point(kUpData).x + static_cast<float>(k) * (box.width + kPanelGap),
                                ui::point(kUpData).y);
    for (int k = 0; k < 3; ++k) {
        auto* label = ui::addLabel(*dataPanel_, kUpData, ui::text("hunshibuzu") + ui::format(" %d", kPlaceholderValue),
                                   {.size = 22});
        // Labels use the same horizontal step as the tiles, one box height lower.
        label->setPosition(ui::point(kUpData).x + static_cast<float>(k) * (box.width + kPanelGap),
                           ui::point(kUpData).y - box.height);
    }
}

void ZEndlessTrial::addDownDataInfo()
{
    const engine::Point at = ui::point(kUpData);
    // Two box heights down puts this plate below the label row of addUpDataInfo, which sits one
    // height down. With a height of 40, the plate and first label are 80 below the element and the
    // second label 120.
    const float down = ui::size(kUpData).height * 2;
    if (auto* sprite = ui::addSprite(*dataPanel_, kUpData, "epDownSmallBg.png"))
        sprite->setPosition(at.x, at.y - down);
    ui::addLabel(*dataPanel_, kUpData, ui::text("shengming:") + ui::format(" %d", kPlaceholderValue), {.size = 22})
        ->setPosition(at.x, at.y - down);
    ui::addLabel(*dataPanel_, kUpData, ui::text("gongji:") + ui::format(" %d", kPlaceholderValue), {.size = 22})
        ->setPosition(at.x, at.y - down - ui::size(kUpData).height);
}
