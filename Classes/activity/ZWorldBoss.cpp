/*
 * Shows the boss event as one screen with two looks, waiting and fight, driven by countdowns in
 * milliseconds. createWorldBoss stores the times and counts, then init builds the nodes and picks
 * the first look by opening_. From there update does the work each frame: while opening_ is above
 * 0 it counts only that down, then it changes to the fight look and runs the fight, revive and two
 * further countdowns until fight_ ends and the waiting look returns. Both looks only show and hide
 * nodes that init made. Damage tips are separate nodes that move, fade and remove themselves.
 */
#include "activity/ZWorldBoss.h"

#include "ZArena/ZArenaLinks.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "activity/ZActivityWidgets.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ZNetMsg kBossPush{14, 6};

constexpr ElementId kBackground{221001};
constexpr ElementId kRules{221002};
constexpr ElementId kTimePlate{221003};
constexpr ElementId kSort{221004};
constexpr ElementId kFormation{221005};
constexpr ElementId kHpBar{221006};
constexpr ElementId kHpText{221007};
constexpr ElementId kChallenge{221008};
constexpr ElementId kGold{221009};
constexpr ElementId kDiamond{221010};
constexpr ElementId kLeap{221011};
constexpr ElementId kPlate1{221012};
constexpr ElementId kPlate2{221013};
constexpr ElementId kCount1{221014};
constexpr ElementId kCount2{221015};
constexpr ElementId kTipArea{221016};
constexpr ElementId kTipEnd{221017};
constexpr ElementId kReviveDiamond{221018};
constexpr ElementId kReviveLabel{221019};
constexpr ElementId kCountdownA{221020};
constexpr ElementId kCountdownB{221021};
constexpr ElementId kBack{210001};

constexpr float kTipSeconds = 1;
constexpr float kValueAboveEnd = 28;

// Accepts null, so a look can run over its whole list even when a picture could not be made.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

}

ZWorldBoss* ZWorldBoss::createWorldBoss(int64_t opening, int64_t fight, int32_t count1, int32_t count2, int64_t revive,
                                        int64_t countdownA, int64_t countdownB)
{
    auto* screen = engine::make<ZWorldBoss>();
    // The values go in before init, which chooses the background and the look by opening_.
    screen->opening_ = opening;
    screen->fight_ = fight;
    screen->count1_ = count1;
    screen->count2_ = count2;
    screen->revive_ = revive;
    screen->countdownA_ = countdownA;
    screen->countdownB_ = countdownB;
    screen->init();
    return screen;
}

ZWorldBoss::~ZWorldBoss()
{
    // The push handler registered in init captures this, so it has to go before the object does.
    arena::removeOwnHandler(kBossPush.id(), this);
}

// The format must take three long long values in the order hours, minutes, seconds; the casts
// match them to %lld whatever type the parts have. With "%02lld:%02lld:%02lld", parts of 1, 2 and
// 5 give "01:02:05".
std::string ZWorldBoss::timeText(std::string_view format, int64_t ms)
{
    const ui::Countdown left = ui::countdownOf(ms);
    return ui::format(format, static_cast<long long>(left.hours), static_cast<long long>(left.minutes),
                      static_cast<long long>(left.seconds));
}

bool ZWorldBoss::init()
{
    ZNetManager::instance()->addNetMsgFunc(kBossPush.id(),
                                           {this, [this](ZByteBuffer* reply) { S_refreshUIMsgFunc(this, reply); }});
    ZSpriteManager::instance()->addPlistFile("pic/worldBoss.plist", false);
    activity::addTitleTab(*this, "wbTitle.png");
    activity::addBackButton(*this, kBack, {this, &ZWorldBoss::UpLeftButtonCallBack});
    setBackground(opening_ > 0 ? "wbBg1.png" : "wbBg2.png");
    timePlate_ = ui::addSprite(*this, kTimePlate, "wbTime.png", ui::Fit::Stretch, 1);
    fightLabel_ = ui::addLabel(*this, kTimePlate, "", {.size = 24}, 2);
    fightLabel_->setName("bossFightTime");
    hpBar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::WorldBossHp, 1, ui::size(kHpBar));
    if (hpBar_) {
        ui::place(*hpBar_, kHpBar);
        addChild(hpBar_, 1);
    }
    hpText_ = ui::addLabel(*this, kHpText, "1000/1000", {.size = 24}, 2);
    // Shares the place of the health text. The two looks show one and hide the other, so they do
    // not overlap.
    waitLabel_ = ui::addLabel(*this, kHpText, "", {.size = 24}, 2);
    waitLabel_->setName("bossWaitTime");
    waitLabel_->setVisible(false);
    activity::addPictureButton(*this, kRules, "wbExplain.png", {}, {this, &ZWorldBoss::explainButtonCallBack},
                               "bossRules");
    activity::addPictureButton(*this, kSort, "wbSort.png", {}, {this, &ZWorldBoss::sortButtonCallBack}, "bossRanking");
    activity::addPictureButton(*this, kFormation, "wbFormation.png", {}, {this, &ZWorldBoss::formationButtonCallBack},
                               "bossFormation");
    challenge_ = activity::addStandardButton(*this, kChallenge, ButtonType::AttackBoss,
                                             {this, &ZWorldBoss::challengeButtonCallBack}, "bossChallenge");
    auto* overlay = engine::Node::create();
    ui::addSprite(*overlay, kReviveDiamond, "wbDiamondRelive.png");
    reviveLabel_ = ui::addLabel(*overlay, kReviveLabel, "", {.size = 22});
    // The picture and label inside are placed by screen points, while the button sets its content
    // relative to itself. Moving the holder by minus the button's point cancels that out: with the
    // button at 500, 80, a label at 510, 90 ends up 10, 10 from it.
    overlay->setPosition(-ui::point(kChallenge).x, -ui::point(kChallenge).y);
    // Has the same place and size as the challenge button; update shows one or the other,
    // depending on revive_.
    revive_button_ = ZButton::create(ui::point(kChallenge), ui::size(kChallenge),
                                     ZSpriteManager::instance()->spriteFromPlistFile("pbButtonBg46.png"), overlay,
                                     {this, &ZWorldBoss::reliveButtonCallBack}, ui::kScreenPriority);
    revive_button_->setName("bossRevive");
    revive_button_->setVisible(false);
    addChild(revive_button_, 1);
    gold_ = activity::addStandardButton(*this, kGold, ButtonType::GoldBoost,
                                        {this, &ZWorldBoss::gameMoneyButtonCallBack}, "bossGold");
    diamond_ = activity::addStandardButton(*this, kDiamond, ButtonType::GemBoost,
                                           {this, &ZWorldBoss::diamondButtonCallBack}, "bossDiamond");
    leap1_ = activity::addStandardButton(*this, kLeap, ButtonType::AutoFight,
                                         {this, &ZWorldBoss::leapfrogButtonCallBack}, "bossLeap");
    leap2_ = activity::addStandardButton(*this, kLeap, ButtonType::StopAuto,
                                         {this, &ZWorldBoss::leapfrogButtonCallBack}, "bossLeap2");
    plate1_ = ui::addSprite(*this, kPlate1, "wbBaoBg.png", ui::Fit::Stretch, 1);
    plate2_ = ui::addSprite(*this, kPlate2, "wbBaoBg.png", ui::Fit::Stretch, 1);
    count1Label_ = ui::addLabel(*this, kCount1, "", {.size = 20, .anchor = {0, 0.5f}}, 2);
    count2Label_ = ui::addLabel(*this, kCount2, "", {.size = 20, .anchor = {0, 0.5f}}, 2);
    labelA_ = ui::addLabel(*this, kCountdownA, "", {.size = 24}, 2);
    labelB_ = ui::addLabel(*this, kCountdownB, "", {.size = 24}, 2);
    // Kept for addHurtTips, which picks its random starting points inside this area.
    tipArea_ = engine::Rect::around(ui::point(kTipArea), ui::size(kTipArea));
    tipEndY_ = ui::point(kTipEnd).y;
    // The nodes are created in their fight state, so only waiting needs a change. It must come
    // after all of them exist, because show passes over null pointers and a node made later would
    // stay visible.
    if (opening_ > 0)
        applyWaitingLook();
    scheduleUpdate();
    return true;
}

bool ZWorldBoss::waiting() const
{
    // The visibility of this label is the record of the current look; there is no separate flag,
    // so it should be changed only through the two looks.
    return waitLabel_ && waitLabel_->isVisible();
}

// The waiting look asks for its background every frame while both countdowns are 0; one sprite of it is enough.
void ZWorldBoss::setBackground(const char* frame)
{
    if (background_ && backgroundFrame_ == frame)
        return;
    if (background_)
        background_->removeFromParent();
    // If the picture cannot be made, background_ is null and the next call tries again. Depth -1
    // keeps a background swapped in later behind the nodes already there.
    background_ = ui::addSprite(*this, kBackground, frame, ui::Fit::Stretch, -1);
    backgroundFrame_ = frame;
}

void ZWorldBoss::onExit()
{
    // The countdowns stop when the screen leaves the scene; init is the only place that starts
    // them.
    unscheduleUpdate();
    engine::Node::onExit();
}

void ZWorldBoss::applyWaitingLook()
{
    // The list type is spelled out because the pointers are of different classes, and a bare
    // braced list in the loop would not compile. Keep the list equal to the one in applyFightLook,
    // or a node hidden here will not return.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{timePlate_, fightLabel_, hpText_, challenge_, gold_, diamond_, leap1_,
                                              leap2_, plate1_, plate2_, count1Label_, count2Label_})
        show(node, false);
    if (hpBar_)
        hpBar_->percentValue(0);
    show(waitLabel_, true);
}

// Shows everything the waiting look hid, even plates with a count of 0 and the challenge button;
// the next update narrows that down by the counts and by revive_.
void ZWorldBoss::applyFightLook()
{
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{timePlate_, fightLabel_, hpText_, challenge_, gold_, diamond_, leap1_,
                                              leap2_, plate1_, plate2_, count1Label_, count2Label_})
        show(node, true);
    if (hpBar_)
        hpBar_->percentValue(1);
    show(waitLabel_, false);
}

// A count below 1 hides the plate and its label together and leaves the old text alone; a count of
// 3 shows "x3".
void ZWorldBoss::showCount(engine::Node* plate, engine::Label* label, int32_t count)
{
    show(plate, count >= 1);
    show(label, count >= 1);
    if (label && count >= 1)
        label->setString(ui::format("x%d", count));
}

void ZWorldBoss::update(float dt)
{
    // Whole milliseconds only, the fraction is cut off: a frame of 0.0167 seconds counts as 16.
    const auto step = static_cast<int64_t>(dt * 1000);
    // While waiting, the fight, revive and other countdowns stand still, since this branch returns
    // before reaching them.
    if (opening_ > 0) {
        waitLabel_->setString(timeText(ui::text("huodongdaojishi3"), opening_));
        opening_ -= step;
        // The last step usually overshoots: 10 ms left minus 16 gives -6, which is set to 0. From
        // the next frame on the fight part below runs.
        if (opening_ <= 0) {
            opening_ = 0;
            setBackground("wbBg2.png");
            applyFightLook();
        }
        return;
    }
    fightLabel_->setString(timeText(ui::text("huodongdaojishi2"), fight_));
    // Divided as double so that large health values keep their precision before narrowing to
    // float; 250 of 1000 gives 0.25. A maximum of 0 shows an empty bar instead of dividing by
    // zero.
    if (hpBar_)
        hpBar_->percentValue(
            maxHp_ > 0 ? static_cast<float>(static_cast<double>(hp_) / static_cast<double>(maxHp_)) : 0, true);
    showCount(plate1_, count1Label_, count1_);
    showCount(plate2_, count2Label_, count2_);
    const bool reviving = revive_ > 0;
    show(challenge_, !reviving);
    show(revive_button_, reviving);
    if (reviving)
        reviveLabel_->setString(timeText(ui::text("fuhuoshijian"), revive_));
    // Each of the two extra countdowns has its own label, which disappears once its time is up.
    show(labelA_, countdownA_ > 0);
    if (countdownA_ > 0)
        labelA_->setString(timeText("%02lld:%02lld:%02lld", countdownA_));
    show(labelB_, countdownB_ > 0);
    if (countdownB_ > 0)
        labelB_->setString(timeText("%02lld:%02lld:%02lld", countdownB_));
    // Time is taken off after the texts are set, so each frame shows what was left at its start.
    // These three may run below 0, which the tests above treat the same as 0.
    countdownA_ -= step;
    countdownB_ -= step;
    revive_ -= step;
    fight_ -= step;
    // Has to stay last. With fight_ held at 0 this runs again every frame, and the lines above
    // have by then shown the challenge button and any counted plates again; the waiting look hides
    // them before the frame ends.
    if (fight_ <= 0) {
        fight_ = 0;
        setBackground("wbBg1.png");
        applyWaitingLook();
    }
}

// The push of the boss's state carries nothing that this screen reads yet.
void ZWorldBoss::refreshUIMsgFunc(ZByteBuffer* /*buffer*/) {}

void ZWorldBoss::explainButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::sortButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::formationButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::challengeButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::reliveButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::gameMoneyButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::diamondButtonCallBack(engine::Node* /*sender*/) {}
void ZWorldBoss::leapfrogButtonCallBack(engine::Node* /*sender*/) {}

void ZWorldBoss::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    ZUtility::instance()->jumpToBeforeUI();
}

void ZWorldBoss::addHurtTips(const std::string& text, engine::Color colour, int64_t value)
{
    // A random offset from the lower corner of the tip area spreads out tips that come close
    // together. The end point keeps the same x, so each tip moves straight up or down to tipEndY_.
    const engine::Point start{
        tipArea_.minX() + static_cast<float>(ZUtility::getRand(static_cast<int>(tipArea_.size.width))),
        tipArea_.minY() + static_cast<float>(ZUtility::getRand(static_cast<int>(tipArea_.size.height)))};
    // Depth 5 puts the tip over this screen's own labels, which are at 2.
    addChild(ZWorldBossHurtTips::createHurtTips(start, {start.x, tipEndY_}, text, colour, value), 5);
}

ZWorldBossHurtTips* ZWorldBossHurtTips::createHurtTips(engine::Point start, engine::Point end, const std::string& text,
                                                       engine::Color colour, int64_t value)
{
    auto* tip = engine::make<ZWorldBossHurtTips>();
    // Both points, the text and the value must be set before init, which places the labels and
    // starts their movement at once.
    tip->start_ = start;
    tip->end_ = end;
    tip->text_ = text;
    tip->colour_ = colour;
    tip->value_ = value;
    tip->init();
    return tip;
}

void ZWorldBossHurtTips::init()
{
    textLabel_ = engine::Label::create(text_, ui::kFont, 28);
    textLabel_->setColor(colour_);
    textLabel_->setPosition(start_);
    addChild(textLabel_);
    valueLabel_ = engine::Label::create(std::to_string(value_), ui::kFont, 36);
    valueLabel_->setColor({255, 0, 0});
    valueLabel_->setPosition(start_);
    addChild(valueLabel_);
    // Moving and fading run side by side for the same second, so the caption is fully faded just
    // as it arrives.
    textLabel_->runAction(
        engine::Spawn::create({engine::MoveTo::create(kTipSeconds, end_), engine::FadeOut::create(kTipSeconds)}));
    // The number starts on the same point as the caption but ends 28 higher, at 628 for an end of
    // 600, so the two draw apart on the way. Only this sequence removes the tip, taking both
    // labels with it, so the caption's time must not be made longer than the number's.
    valueLabel_->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(kTipSeconds, {end_.x, end_.y + kValueAboveEnd}),
                                engine::FadeOut::create(kTipSeconds)}),
         engine::CallFunc::create({this, [this] { removeFromParent(); }})}));
}

void ZWorldBoss::S_refreshUIMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is null or of another class gives null here, and the push is dropped.
    if (auto* self = dynamic_cast<ZWorldBoss*>(target))
        self->refreshUIMsgFunc(reply);
}
