/*
 * Starts the recruit animation with everything else hidden and lets it drive the rest. A frame
 * event carrying the number 1 uncovers the hero, its name and its stars; the end of the animation
 * uncovers the close button, shows the toast text and moves the guide on. Closing resumes the draw
 * stage behind the weak owner reference and takes the reveal down. The owner is no constructor
 * argument, so setOwner must be called before the player can close.
 */
#include "shop/treasure/ZSVFTCHeroShowArmature.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/animation/Armature.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopLook.h"
#include "shop/treasure/ZSVFTDrawStage.h"

#include <charconv>

namespace {

constexpr ElementId kHeroStand{170026};
constexpr ElementId kName{170027};
constexpr ElementId kStar{170028};
constexpr ElementId kStarGap{170029};
constexpr ElementId kClose{170030};
/// The close button is as large as the hero screens' big buttons.
constexpr ElementId kCloseSize{128027};
constexpr ElementId kRecruit{170031};
/// The height of a standard hero animation.
constexpr float kStandardHeroHeight = 330;

}

ZSVFTCHeroShowArmature* ZSVFTCHeroShowArmature::create(int32_t heroCode, int32_t grade, int32_t starValue,
                                                       std::string text, int ownerKind)
{
    return engine::make<ZSVFTCHeroShowArmature>(heroCode, grade, starValue, std::move(text), ownerKind);
}

// Z-orders: recruit animation 1, hero 2, name and stars 3, close button 4. Only the hero's part
// depends on finding its row.
ZSVFTCHeroShowArmature::ZSVFTCHeroShowArmature(int32_t heroCode, int32_t grade, int32_t starValue, std::string text,
                                               int ownerKind)
    : text_(std::move(text)), ownerKind_(ownerKind)
{
    setName("heroReveal");
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 229);

    auto* sprites = ZSpriteManager::instance();
    recruit_ = sprites->parseAndAddRoleArmatureRes(kRecruitSpec, 1, engine::kWhite);
    if (recruit_) {
        recruit_->animation().setFrameEventHandler({this, &ZSVFTCHeroShowArmature::onBgArmatureFrameEvent});
        recruit_->animation().setMovementHandler({this, &ZSVFTCHeroShowArmature::onBgAnimationEvent});
        ui::place(*recruit_, kRecruit);
        addChild(recruit_, 1);
        recruit_->animation().play("zhaomu01");
    }

    const auto* row = zstate::findRow<ZHeroTable>(static_cast<unsigned>(heroCode));
    // The grade indexes both lists, so it must fit each: with four armatures and three names,
    // grade 2 passes and grade 3 is refused.
    const bool gradeFits = row && grade >= 0 && static_cast<size_t>(grade) < row->armatures.size() &&
                           static_cast<size_t>(grade) < row->names.size();
    // A grade beyond the lists shows no hero rather than another one's entry.
    if (gradeFits) {
        const auto g = static_cast<size_t>(grade);
        heroSpec_ = ZUtility::armaturePathToStandPath(row->armatures[g]);
        const engine::Size stand = ui::size(kHeroStand);
        // The scale fits a hero of standard height into the stand area: an area 165 high gives 165
        // / 330 = 0.5.
        hero_ = sprites->parseAndAddRoleArmatureRes(heroSpec_, stand.height / kStandardHeroHeight, engine::kWhite);
        if (hero_) {
            hero_->animation().play("stand");
            hero_->setVisible(false);
            const engine::Point at = ui::point(kHeroStand);
            hero_->setPosition({at.x, at.y - stand.height / 2});
            addChild(hero_, 2);
            name_ =
                ui::addLabel(*this, kName, row->names[g], {.size = 26, .color = ZUtility::getHeroColorValue(grade)}, 3);
            name_->setVisible(false);
            stars_ = ZStarUI::create(ZStarUI::ZStarUIType::Centred, starValue + 1, ui::size(kStar),
                                     ui::size(kStarGap).width, 0);
            if (stars_) {
                ui::place(*stars_, kStar);
                stars_->setVisible(false);
                addChild(stars_, 3);
            }
        } else {
            // The destructor takes a non-empty spec as the sign of a loaded resource, so a failed
            // load must leave it empty.
            heroSpec_.clear();
        }
    }

    // Made outside the hero branch, so a missing row or an unfitting grade still gets a close
    // button when the recruit animation ends.
    close_ = ZButtonManager::createButton(ButtonType::Ok, ui::point(kClose), ui::size(kCloseSize),
                                          {this, &ZSVFTCHeroShowArmature::closeButtonCallback}, ui::kScreenPriority);
    if (close_) {
        close_->setName("revealClose");
        close_->setVisible(false);
        addChild(close_, 4);
    }
}

ZSVFTCHeroShowArmature::~ZSVFTCHeroShowArmature()
{
    auto* sprites = ZSpriteManager::instance();
    if (recruit_)
        sprites->removeRoleArmatureRes(kRecruitSpec, true);
    if (!heroSpec_.empty())
        sprites->removeRoleArmatureRes(heroSpec_, true);
}

bool ZSVFTCHeroShowArmature::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZSVFTCHeroShowArmature::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZSVFTCHeroShowArmature::onBgArmatureFrameEvent(std::string_view /*bone*/, std::string_view eventName,
                                                    int /*originFrame*/, int /*currentFrame*/)
{
    // from_chars stops at the first character that is no digit and the rest is not looked at: "1"
    // and "1,20" both count, "2", "+1" and "x" do not. hero_ is null when the constructor could
    // not build it.
    int value = 0;
    const auto [end, error] = std::from_chars(eventName.data(), eventName.data() + eventName.size(), value);
    if (error != std::errc() || value != 1 || !hero_)
        return;
    hero_->setVisible(true);
    if (name_)
        name_->setVisible(true);
    if (stars_)
        stars_->setVisible(true);
}

void ZSVFTCHeroShowArmature::onBgAnimationEvent(engine::Armature* /*animation*/, engine::MovementEvent movementType,
                                                std::string_view /*movementName*/)
{
    if (movementType != engine::MovementEvent::Complete && movementType != engine::MovementEvent::LoopComplete)
        return;
    if (close_)
        close_->setVisible(true);
    if (!text_.empty())
        shoplook::markupToast(text_);
    const int last = mainhooks::guideLastStep();
    if (last == 3)
        mainhooks::guideShowStep(5);
    else if (last == 13)
        mainhooks::guideShowStep(14);
}

void ZSVFTCHeroShowArmature::closeButtonCallback(engine::Node* /*sender*/)
{
    // removeAllChildren drops the button whose press is being handled, and removeFromParent may
    // drop the last reference to this node; self keeps it alive to the end of the method.
    const engine::Ref<ZSVFTCHeroShowArmature> self = this;
    // The weak reference yields null once the stage has gone, and the cast yields null for a node
    // of another kind. The reveal then closes without resuming anything.
    if (auto* stage = dynamic_cast<ZSVFTDrawStage*>(owner_.get()))
        stage->resumeDraw();
    removeAllChildren(true);
    removeFromParent(true);
    // Steps 5 and 14 are the ones onBgAnimationEvent shows. After 14 comes 15 here; after 5 the
    // confirm dialog carries on with 6.
    const int open = mainhooks::guideOpenStep();
    if (open == 5 || open == 14)
        mainhooks::guideCloseCurStep();
    if (mainhooks::guideLastStep() == 14)
        mainhooks::guideShowStep(15);
}
