/*
 * Shows three heroes as a ring that a swipe turns, and sends the create-role request for the one
 * in the middle with the typed name. The touch handlers turn finger movement into offset_ through
 * heroArmatureMove, and update carries the ring on after the finger lifts. left_, middle_ and
 * right_ hold hero indices and change only when the offset reaches 1 or -1, so the hero sent is
 * the one of the last completed turn. Both requests open a wait overlay that their replies close.
 */
#include "login/role/ZLoginSelectHero.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "login/ZLoginLinks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ElementId kBackground{159000};
constexpr ElementId kDescription{159001};
constexpr ElementId kCaption{159002};
constexpr ElementId kHeroName{159003};
constexpr ElementId kLeftStand{159004};
constexpr ElementId kMiddleStand{159005};
constexpr ElementId kRightStand{159006};
constexpr ElementId kNamePanel{159007};
constexpr ElementId kNameCaption{159008};
constexpr ElementId kNameBox{159009};
constexpr ElementId kDice{159010};
constexpr ElementId kStart{159011};

constexpr ZNetMsg kCreateRoleMsg{2, 3};
constexpr ZNetMsg kCreateRoleReply{2, 4};
constexpr ZNetMsg kNoRolePush{2, 5};
constexpr ZNetMsg kRandomNameMsg{2, 8};
constexpr ZNetMsg kRandomNameReply{2, 9};

// The same text loads the hint in init and releases it in the destructor.
constexpr const char* kSwipeHint = "ea/zuoyouhua.ExportJson,100,100";
/// The height of the standard hero figure, which the stand areas scale.
constexpr float kFigureHeight = 330;
// Applied once per update call and not scaled by the frame time: a flick let go at 0.3 needs about
// 14 calls to reach 1.
constexpr float kSettleStep = 0.05f;
/// A finger that rested this long before lifting settles the carousel instead of flicking it.
constexpr int64_t kRestMs = 99;
// A name has to be longer than this: 3 bytes are refused and 4 are accepted.
constexpr size_t kShortestName = 3;

// Takes half the height off the stand's y to get the spot for the figure: y 300 with height 200
// gives 200.
engine::Point feet(ElementId stand, float height)
{
    return ui::point(stand) - engine::Point{0, height / 2};
}

// Rounds first, so 192.5 becomes 193, and clamps before the cast, which would otherwise wrap a
// value above 255.
uint8_t grey(float level)
{
    return static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 255L));
}

}

engine::Scene* ZLoginSelectHero::scene()
{
    auto* scene = engine::Scene::create();
    // Without its three heroes the layer is not made, and the scene stays empty rather than adding nothing.
    if (auto* layer = create()) {
        const auto* utility = ZUtility::instance();
        layer->setPosition({utility->designWidth / 2, utility->designHeight / 2});
        scene->addChild(layer, kZ, kTag);
    }
    ZTouchEffectNode::addTouchEffect(scene);
    return scene;
}

// Gives null when init fails, which happens if one of the three hero rows is missing.
ZLoginSelectHero* ZLoginSelectHero::create()
{
    auto* layer = engine::make<ZLoginSelectHero>();
    return layer->init() ? layer : nullptr;
}

ZLoginSelectHero::ZLoginSelectHero()
{
    auto* net = ZNetManager::instance();
    // The lambdas hold a plain this, so the destructor has to take the handlers out again.
    net->addNetMsgFunc(kCreateRoleReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_createPlayerMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRandomNameReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_requestPlayerNameMsgFunc(this, reply); }});
    // A re-login while the role is being made is answered with the no-role push again; it only has to end the wait.
    net->addNetMsgFunc(kNoRolePush.id(), ZNetManager::Receiver(this, &ZLoginSelectHero::noRolePushMsgFunc));
}

ZLoginSelectHero::~ZLoginSelectHero()
{
    if (auto* sprites = ZSpriteManager::existing()) {
        sprites->removeRoleArmatureRes(kSwipeHint, true);
        // An entry is still empty if init stopped before reaching it, and then there is nothing to
        // release.
        for (const auto& spec : specs_)
            if (!spec.empty())
                sprites->removeRoleArmatureRes(spec, true);
    }
    if (auto* net = ZNetManager::existing()) {
        net->removeNetMsgFunc(kCreateRoleReply.id());
        net->removeNetMsgFunc(kRandomNameReply.id());
        net->removeNetMsgFunc(kNoRolePush.id());
    }
}

bool ZLoginSelectHero::init()
{
    registerTouch(0, true);
    scheduleUpdate();
    auto* tables = ZStaticTableManager::instance();
    std::array<const ZSelectHeroTable*, 3> rows{};
    for (unsigned i = 0; i < rows.size(); ++i) {
        // The table keys start at 1 and the arrays at 0; middleChoice adds the same 1 when the
        // role is created. All rows are read before the first sprite is added, so a missing one
        // ends init with nothing drawn.
        rows[i] = tables->getRecord<ZSelectHeroTable>(i + 1);
        if (!rows[i])
            return false;
    }
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/loginSelectHero.plist", "pic/main.plist", "pic/loginUI.plist"})
        sprites->addPlistFile(sheet, false);
    ui::addSprite(*this, kBackground, "lshBigBg.png", ui::Fit::Stretch);
    // The three pictures share one place, so only that of hero 1, who starts in the middle, is
    // visible at first; placeHero fades them from then on.
    for (size_t i = 0; i < rows.size(); ++i) {
        descriptions_[i] = ui::addSprite(*this, kDescription, rows[i]->picture1, ui::Fit::Stretch);
        if (descriptions_[i] && i != 1)
            descriptions_[i]->setOpacity(0);
    }
    ui::addSprite(*this, kCaption, "lshSelectHeroText.png");
    for (size_t i = 0; i < rows.size(); ++i) {
        names_[i] = ui::addSprite(*this, kHeroName, rows[i]->picture2, ui::Fit::Stretch);
        if (names_[i] && i != 1)
            names_[i]->setOpacity(0);
    }
    // The left stand's size serves both sides, so a hero has the same scale at either one.
    sideSize_ = ui::size(kLeftStand);
    middleSize_ = ui::size(kMiddleStand);
    leftPlace_ = feet(kLeftStand, sideSize_.height);
    middlePlace_ = feet(kMiddleStand, middleSize_.height);
    rightPlace_ = feet(kRightStand, sideSize_.height);
    // A stand 165 high gives 165 / 330 = 0.5.
    sideScale_ = sideSize_.height / kFigureHeight;
    middleScale_ = middleSize_.height / kFigureHeight;
    for (size_t i = 0; i < rows.size(); ++i) {
        ZHero hero(0, rows[i]->heroCode, 1, 0, 0, 0, {});
        // Stored before loading, because the destructor releases the figure by this text.
        specs_[i] = ZUtility::armaturePathToStandPath(hero.armature);
        heroes_[i] = sprites->parseAndAddRoleArmatureRes(specs_[i], 1.0f, engine::kWhite);
        if (!heroes_[i])
            continue;
        // The loaded scale has to be saved before the first placeHero, which overwrites it with
        // this value times the stand's scale.
        baseScales_[i] = heroes_[i]->scaleX();
        addChild(heroes_[i]);
        heroes_[i]->animation().play("stand");
    }
    placeHero(0, leftPlace_, sideScale_, kSideGrey, 0, 1);
    placeHero(1, middlePlace_, middleScale_, 255, 1, 2);
    placeHero(2, rightPlace_, sideScale_, kSideGrey, 0, 3);
    ui::addSprite(*this, kNamePanel, "lshHeroBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameCaption, "lshHerName.png", ui::Fit::Stretch);
    ui::addButton(*this, kStart, ButtonType::Start, {this, &ZLoginSelectHero::startGameCallBack})->setName("roleStart");
    addNameBox();
    auto* dice = sprites->spriteFromPlistFile("lshIcon1.png");
    auto* roll = ZButton::create(ui::point(kDice), ui::size(kDice), nullptr, dice,
                                 {this, &ZLoginSelectHero::shaiZiCallBack}, ui::kScreenPriority);
    roll->setName("roleDice");
    addChild(roll);
    if (auto* hint = sprites->parseAndAddRoleArmatureRes(kSwipeHint, 1.0f, engine::kWhite)) {
        addChild(hint);
        hint->animation().play("zuoyouhua");
    }
    ZUtility::instance()->addScreenSideSprite(this, 94, 94);
    return true;
}

void ZLoginSelectHero::addNameBox()
{
    auto* frame = engine::NineSlice::create("lshNameFrame.png");
    nameBox_ = ZEditBox::create(ui::size(kNameBox), frame);
    if (!nameBox_)
        return;
    nameBox_->setPosition(ui::point(kNameBox));
    nameBox_->setTouchPriority(ui::kScreenPriority);
    nameBox_->setFont(ui::kFont, 24);
    nameBox_->setFontColor({255, 249, 184});
    nameBox_->setPlaceholder("");
    nameBox_->setPlaceholderFontColor(engine::kWhite);
    nameBox_->setMaxLength(30);
    nameBox_->setReturnType(engine::ReturnType::Done);
    nameBox_->setDelegate(this);
    // The box starts with the suggested name, which requestPlayerNameMsgFunc replaces after each
    // roll of the dice.
    nameBox_->setText(ZLoginLinks::suggestedName());
    addChild(nameBox_);
}

// Sets the whole look of one hero. pictures is the visibility of its description and name from 0
// to 1, so 0.5 gives 127.5, rounded to 128. The pictures are set before the check for a missing
// figure, so they fade even without one.
void ZLoginSelectHero::placeHero(int index, engine::Point at, float scale, uint8_t level, float pictures, int z)
{
    const auto opacity = static_cast<uint8_t>(std::clamp(std::lround(pictures * 255), 0L, 255L));
    if (descriptions_[index])
        descriptions_[index]->setOpacity(opacity);
    if (names_[index])
        names_[index]->setOpacity(opacity);
    auto* hero = heroes_[index];
    if (!hero)
        return;
    hero->setPosition(at);
    hero->setScale(scale * baseScales_[index]);
    hero->setColor({level, level, level});
    hero->setZOrder(z);
}

// offset_ is the part of a turn made since the last completed one. Place, scale, grey and picture
// opacity are worked out afresh from it in each call, so no error builds up in them over many
// small moves.
void ZLoginSelectHero::heroArmatureMove(float delta)
{
    // The clamp drops any excess, so one call completes at most one turn: 0.9 plus 0.4 stops at 1.
    offset_ = std::clamp(offset_ + delta, -1.0f, 1.0f);
    const float o = offset_;
    const float s = sideScale_;
    const float m = middleScale_;
    const auto L = leftPlace_;
    const auto M = middlePlace_;
    const auto R = rightPlace_;
    // Turning left: the right hero comes to the middle in front, the middle one goes left, and the
    // left one crosses behind to the right. At -0.5 the middle hero's grey is 255 - 62.5, rounded
    // to 193, the right one's is 187.5, rounded to 188, and the pictures of both are half visible.
    if (o > -1 && o < 0) {
        placeHero(left_, L - (R - L) * o, s, kSideGrey, 0, 1);
        placeHero(middle_, M + (M - L) * o, m + (m - s) * o, grey(255 + 125 * o), 1 + o, 2);
        placeHero(right_, R + (R - M) * o, m - (m - s) * (o + 1), grey(125 - 125 * o), -o, 3);
    } else if (o > 0 && o < 1) {
        // The mirror case, with the left hero coming to the middle. At 0.2, with a side scale of
        // 0.5 and a middle scale of 1, its scale is 1 - 0.5 * 0.8 = 0.6.
        placeHero(left_, L + (M - L) * o, m - (m - s) * (1 - o), grey(125 + 125 * o), o, 3);
        placeHero(middle_, M + (R - M) * o, m - (m - s) * o, grey(255 - 125 * o), 1 - o, 2);
        placeHero(right_, R + (L - R) * o, s, kSideGrey, 0, 1);
    } else if (o <= -1) {
        // The old indices are copied first because each assignment overwrites one that a later
        // line needs. From 0, 1, 2 the ring becomes 1, 2, 0, so middleChoice goes from 2 to 3.
        const int oldLeft = left_, oldMiddle = middle_, oldRight = right_;
        left_ = oldMiddle;
        middle_ = oldRight;
        right_ = oldLeft;
        // Starting again from 0 lets a finger that is still down go on into the next turn, and
        // stops update once it is up.
        offset_ = 0;
        placeHero(left_, L, s, kSideGrey, 0, 1);
        placeHero(right_, R, s, kSideGrey, 0, 3);
        placeHero(middle_, M, m, 255, 1, 2);
    } else if (o >= 1) {
        // The other way round, 0, 1, 2 becomes 2, 0, 1, and middleChoice goes from 2 to 1.
        const int oldLeft = left_, oldMiddle = middle_, oldRight = right_;
        left_ = oldRight;
        middle_ = oldLeft;
        right_ = oldMiddle;
        offset_ = 0;
        placeHero(left_, L, s, kSideGrey, 0, 1);
        placeHero(right_, R, s, kSideGrey, 0, 3);
        placeHero(middle_, M, m, 255, 1, 2);
    }
}

void ZLoginSelectHero::update(float /*dt*/)
{
    // While a finger is down only onTouchMoved turns the ring; otherwise the two would pull
    // against each other.
    if (touchDown_ || offset_ == 0)
        return;
    if (lastEvent_ - previousEvent_ > kRestMs) {
        // After a rest the ring goes to the nearer end: 0.6 moves on to 1, while 0.3 and exactly
        // 0.5 go back. The last step back is the exact remainder, because a fixed step would take
        // 0.03 to -0.02 and back again without end.
        if (offset_ > 0.5f)
            heroArmatureMove(kSettleStep);
        else if (offset_ < -0.5f)
            heroArmatureMove(-kSettleStep);
        else if (std::fabs(offset_) <= kSettleStep)
            heroArmatureMove(-offset_);
        else
            heroArmatureMove(offset_ > 0 ? -kSettleStep : kSettleStep);
        return;
    }
    // A flick finishes the turn in the direction already begun, however small: even 0.1 goes on to
    // 1.
    heroArmatureMove(offset_ > 0 ? kSettleStep : -kSettleStep);
}

bool ZLoginSelectHero::onTouchBegan(engine::Touch& /*touch*/)
{
    // Equal times mean no rest yet; only endTouch sets them apart.
    previousEvent_ = lastEvent_ = ZUtility::getCurTime();
    touchDown_ = true;
    return true;
}

void ZLoginSelectHero::onTouchMoved(engine::Touch& touch)
{
    previousEvent_ = lastEvent_ = ZUtility::getCurTime();
    // The factor makes two thirds of the design width one full turn: at a width of 960, a move of
    // 64 changes the offset by 0.1.
    heroArmatureMove((touch.location.x - touch.previous.x) / ZUtility::instance()->designWidth * 1.5f);
}

void ZLoginSelectHero::endTouch()
{
    // The time of the last touch event must move over before the new one is taken, so that their
    // difference is how long the finger rested. A last move at 1000 and a lift at 1150 give 150,
    // which settles; a lift at 1040 gives 40, a flick.
    previousEvent_ = lastEvent_;
    lastEvent_ = ZUtility::getCurTime();
    touchDown_ = false;
}

void ZLoginSelectHero::onTouchEnded(engine::Touch& /*touch*/)
{
    endTouch();
}

void ZLoginSelectHero::onTouchCancelled(engine::Touch& /*touch*/)
{
    endTouch();
}

void ZLoginSelectHero::startGameCallBack(engine::Node* /*sender*/)
{
    // Counted in bytes, so that two characters of a three-byte script are long enough.
    if (nameBox_ && nameBox_->text().size() > kShortestName) {
        sendCreatePlayer();
        return;
    }
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOk, ui::text("mingzichangdubufu"), engine::kWhite);
}

// Reads nameBox_ unchecked, so it must exist; startGameCallBack makes sure of that before calling.
void ZLoginSelectHero::sendCreatePlayer()
{
    auto* net = ZNetManager::instance();
    // Checked before the overlay opens; after it, this return would leave the wait showing with no
    // reply to close it.
    if (!net->account()) {
        engine::logError("no account to create the role for");
        return;
    }
    const ZGameLogin login = net->account()->gameLogin();
    ZLinkScreens::openWait();
    net->sendMsg(net::request(kCreateRoleMsg, login.accountId, login.zoneId, login.tokens[0], login.tokens[1],
                              nameBox_->text(), middleChoice(), ZLoginLinks::subChannel()));
}

void ZLoginSelectHero::createPlayerMsgFunc(ZByteBuffer* reply)
{
    ZLinkScreens::closeWait();
    if (reply->readInt() == 0) {
        ZLoginLinks::openMainScene();
        return;
    }
    // The server's text is read only after a status other than 0, and the screen stays open for
    // another try.
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOk, reply->readStringFromServer(), engine::kWhite);
}

void ZLoginSelectHero::shaiZiCallBack(engine::Node* /*sender*/)
{
    sendRequestPlayerName();
}

void ZLoginSelectHero::sendRequestPlayerName()
{
    ZLinkScreens::openWait();
    ZNetManager::instance()->sendMsg(kRandomNameMsg.request());
}

void ZLoginSelectHero::requestPlayerNameMsgFunc(ZByteBuffer* reply)
{
    ZLinkScreens::closeWait();
    const std::string name = reply->readStringFromServer();
    // Stored as well as shown, since addNameBox fills a newly made box from it.
    ZLoginLinks::setSuggestedName(name);
    if (nameBox_)
        nameBox_->setText(name);
}

void ZLoginSelectHero::noRolePushMsgFunc(ZByteBuffer* /*reply*/)
{
    ZLinkScreens::closeWait();
}

// A null target drops the reply unread.
void ZLoginSelectHero::S_createPlayerMsgFunc(ZLoginSelectHero* target, ZByteBuffer* reply)
{
    if (target)
        target->createPlayerMsgFunc(reply);
}

void ZLoginSelectHero::S_requestPlayerNameMsgFunc(ZLoginSelectHero* target, ZByteBuffer* reply)
{
    if (target)
        target->requestPlayerNameMsgFunc(reply);
}
