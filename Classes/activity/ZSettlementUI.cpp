// The activity result popup: the damage total and two amounts, three stars, and a close button that brings the
// space rift back.
#include "ZArena/ZArenaLinks.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "activity/ZShiKongLieHen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kCover{112000};
constexpr ElementId kPanel{112002};
constexpr ElementId kTitle{112003};
constexpr ElementId kName{112004};
constexpr ElementId kFirstPicture{112005};
constexpr ElementId kSecondPicture{112006};
constexpr ElementId kValue1{112007};
constexpr ElementId kValue2{112008};
constexpr ElementId kValue3{112009};
constexpr ElementId kSeparator{112010};
constexpr ElementId kSeparatorNext{112011};
constexpr ElementId kClose{112012};
constexpr ElementId kFinishAnimation{137001};
// Kept as a plain number because the count of shown stars is added to it: 137002, 137003 and
// 137004 are the three star places, so these layout ids must stay consecutive.
constexpr int32_t kFirstStar = 137002;

constexpr int kStars = 3;
constexpr float kLabelGap = 5;
constexpr engine::Point kLeft{0, 0.5f};
constexpr engine::Point kRight{1, 0.5f};

}

ZSettlementUI* ZSettlementUI::create(int type, int value1, int value2, int value3, ZSenderCallback callback)
{
    // The type and amounts are stored before init, because init builds the title and rows from
    // them and nothing refreshes those labels later.
    auto* popup = engine::make<ZSettlementUI>();
    popup->type_ = type;
    popup->value1_ = value1;
    popup->value2_ = value2;
    popup->value3_ = value3;
    popup->callback_ = std::move(callback);
    popup->init();
    return popup;
}

void ZSettlementUI::init()
{
    setName("activityResult");
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/battleCalc.plist", false);
    const engine::Size screen = engine::Director::instance().winSize();
    auto* cover = ZUtility::createSprite(0, 0, 0, 200, 10, 10);
    // The cover is made 10 by 10, so the scale is the screen size divided by 10: a width of 960
    // gives 96. A change to the size above must be made in both divisors too.
    cover->setScaleX(screen.width / 10);
    cover->setScaleY(screen.height / 10);
    ui::place(*cover, kCover);
    addChild(cover);
    // Depths stack the popup: panel 1, content 2, this animation 3, and the stars 4 on top.
    arena::addAnimation(*this, "ea/huodongjieshu.ExportJson,100", "huodongjieshu", ui::point(kFinishAnimation), 3);
    ui::addSprite(*this, kPanel, "bcBigBg.png", ui::Fit::Stretch, 1);
    content_ = ui::addPanel(*this, kPanel, {}, 2);
    // The second separator element serves only to give the spacing. With the two at y 400 and 360
    // the step is 40, and the four lines land at 400, 360, 320 and 280.
    const float step = ui::point(kSeparator).y - ui::point(kSeparatorNext).y;
    for (int k = 0; k < 4; ++k)
        if (auto* line = ui::addSprite(*content_, kSeparator, "bcFengGe.png", ui::Fit::Stretch))
            line->setPosition(ui::point(kSeparator).x, ui::point(kSeparator).y - static_cast<float>(k) * step);
    // Indexed by Type, so the order must follow the enum's values 0 to 2. The range check keeps
    // another type from reading outside the array; such a popup just has no title.
    const char* titles[] = {"shijieboss", "shikongliehen", "wujinshilian"};
    if (type_ >= 0 && type_ <= 2)
        ui::addLabel(*content_, kTitle, ui::text(titles[type_]), {.size = 24});
    if (type_ == WorldBoss)
        worldBoss();
    else if (type_ == SpaceRift)
        spaceLiehen();
    auto* close = ZButtonManager::createButton(ButtonType::Ok, ui::point(kClose), ui::size(kClose),
                                               {this, &ZSettlementUI::closeBtnCallFunc}, ui::kScreenPriority);
    close->setName("activityResultClose");
    content_->addChild(close);
    // One star per tick: they appear about 0.2, 0.4 and 0.6 seconds in, and the fourth tick only
    // stops the timer.
    schedule(&ZSettlementUI::starScheduleUpdate, 0.2f);
}

// The picture is held by its left edge and the number by its right edge, so longer numbers grow to
// the left and columns stay aligned. The label is created on kValue2 for every row and then moved
// to valueAt. A missing picture still leaves the number shown.
void ZSettlementUI::addValueRow(const char* picture, engine::Point pictureAt, int value, engine::Point valueAt)
{
    if (auto* sprite = ZSpriteManager::instance()->spriteFromPlistFile(picture)) {
        sprite->setAnchorPoint(kLeft);
        sprite->setPosition(pictureAt);
        content_->addChild(sprite);
    }
    auto* label = ui::addLabel(*content_, kValue2, ui::format("%d", value), {.size = 28, .anchor = kRight});
    label->setPosition(valueAt);
}

// The name and the damage total open every row set.
void ZSettlementUI::spaceLiehen()
{
    // The player must exist by the time the popup is built, since the pointer is dereferenced
    // here.
    const auto& player = *ZPlayerManager::instance()->player;
    ui::addLabel(*content_, kName, player.name,
                 {.size = 28, .color = ZUtility::getColorFromVipLevel(player.vipLevel), .anchor = kLeft});
    auto* total = ui::addLabel(*content_, kValue1, ui::format("%d", value1_), {.size = 28, .anchor = kRight});
    auto* caption = ui::addLabel(*content_, kValue1, ui::text("shanghaizongzhi"), {.size = 28, .anchor = kRight});
    // The caption is held by its right edge, which is set 5 left of where the number begins. A
    // total ending at x 500 and 80 wide puts the caption's right edge at 415, so the two never
    // overlap however long the number is.
    caption->setPosition(total->position().x - total->contentSize().width - kLabelGap, total->position().y);
    // worldBoss also runs this method, with type_ set to WorldBoss, and must get only the name and
    // the total from it.
    if (type_ == SpaceRift) {
        addValueRow("bcSKsp.png", ui::point(kFirstPicture), value2_, ui::point(kValue2));
        addValueRow("bcMoney.png", ui::point(kSecondPicture), value3_, ui::point(kValue3));
    }
}

void ZSettlementUI::worldBoss()
{
    // type_ is switched for the length of the call so that spaceLiehen stops after the shared
    // rows, then put back. The gold row follows in the first place, where the rift shows its own
    // currency, and takes value2_.
    const int keep = type_;
    type_ = WorldBoss;
    spaceLiehen();
    type_ = keep;
    addValueRow("bcMoney.png", ui::point(kFirstPicture), value2_, ui::point(kValue2));
}

void ZSettlementUI::endlessTrial()
{
    // This row stands where the name and the total would be, so it is not to be combined with the
    // other row sets.
    addValueRow("bcJiFen.png", ui::point(kName), value1_, ui::point(kValue1));
}

void ZSettlementUI::starScheduleUpdate(float /*dt*/)
{
    if (stars_ >= kStars) {
        unschedule(&ZSettlementUI::starScheduleUpdate);
        return;
    }
    arena::addAnimation(*this, "ea/Battle_star.ExportJson,100", "Battle_star",
                        ui::point(ElementId{kFirstStar + stars_}), 4);
    ++stars_;
}

void ZSettlementUI::onEnter()
{
    engine::Node::onEnter();
}

void ZSettlementUI::onExit()
{
    // Ends the touch registration that init made, before the base class leaves the scene.
    unregisterTouch();
    engine::Node::onExit();
}

bool ZSettlementUI::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims every touch offered to the popup, wherever it lands.
    return true;
}

void ZSettlementUI::closeBtnCallFunc(engine::Node* /*sender*/)
{
    // The callback or the screen change may take this popup out of its parent and drop the last
    // reference. Holding one here keeps the object alive until removeFromParent below has
    // returned.
    const engine::Ref<engine::Node> keep(this);
    // Runs while the popup is still whole and gets it as the sender, so the receiver can still ask
    // it for its amounts.
    if (callback_)
        callback_(this);
    arena::openScreen([] { return ZShiKongLieHen::createShiKongLieHen(); });
    removeFromParent();
}
