// Waves and teams: the boss dialogue, the heroes' entry, the knock-out and the banner between waves, the boss
// entrance, the first strike, binding fighters to figures and cards, and the next team.
#include "ZBattle/ZBattleElements.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/overlays/ZBattleOverlays.h"
#include "ZBattle/overlays/ZBattleTalkUI.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZBattle/views/ZBattleViewNodes.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleTargets.h"
#include "ZData/ZBattle/ZBattleWaves.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"

namespace {

constexpr ZNetMsg kBossTalkShownMsg{7, 16};
// Z orders among this layer's children: the start, boss and first-strike armatures at 100 lie
// under the wave banner at 1000, and the boss dialogue at 1002 lies over both.
constexpr int kOverlayZ = 100;
constexpr int kBannerZ = 1000;
constexpr int kTalkZ = 1002;

}

// Moves the battle on to its next wave. Wave 1 goes through playBossTalk and the entry jumps to
// playFirstAnimation. A later wave waits one second, then passes through the knock-out, the banner
// and battleChangePlayerCallBack2, which binds the new enemies. Being asked for a wave beyond the
// last one means the player has won.
void ZBattleLayer::startNewBattle()
{
    if (ended_)
        return;
    if (skillSelect_)
        skillSelect_->setVisible(false);
    holdTime_ = -1;
    // Counts from 1, so the wave being fought is enemyWaves[waveNum_ - 1] and waveNum_ itself is
    // the index of the one after it. With three waves, the call that raises it to 4 ends in
    // battleWin.
    ++waveNum_;
    auto* manager = ZBattleManager::instance();
    const int waves = static_cast<int>(manager->enemyWaves.size());
    if (waveNum_ == 1) {
        manager->getBattleRecord()->startNewBattle();
        roundCounter_ = 0;
        playBossTalk();
    } else {
        if (waveNum_ > waves) {
            battleWin();
            return;
        }
        roundCounter_ = 0;
        manager->getBattleRecord()->startNewBattle();
        setTouchEnabled(false);
        scheduleOnce(&ZBattleLayer::battleNumCompleteInterval, 1.0f);
        resetHits();
    }
    // Reached only when a wave really starts, since the win returns above. It relies on waveNum_
    // having been raised already.
    preloadNextWave();
}

// Loads the armatures of the wave after the current one in the background. The specs are kept in
// nextWaveArmatures_ and nextWaveSpecials_ because the load callbacks receive only a progress
// value and look their spec up again by place.
void ZBattleLayer::preloadNextWave()
{
    using Update = void (ZBattleLayer::*)(float);
    // One method for each place: loadAhead takes a plain member function with a float, so the
    // place has to be fixed in the method chosen here.
    static constexpr Update kArmature[] = {&ZBattleLayer::asyncAddArmatureResUpdate1,
                                           &ZBattleLayer::asyncAddArmatureResUpdate2,
                                           &ZBattleLayer::asyncAddArmatureResUpdate3};
    static constexpr Update kStand[] = {&ZBattleLayer::asyncAddArmatureResUpdate11,
                                        &ZBattleLayer::asyncAddArmatureResUpdate22,
                                        &ZBattleLayer::asyncAddArmatureResUpdate33};
    static constexpr Update kSpecial[] = {&ZBattleLayer::asyncAddBiShaArmatureResUpdate1,
                                          &ZBattleLayer::asyncAddBiShaArmatureResUpdate2,
                                          &ZBattleLayer::asyncAddBiShaArmatureResUpdate3};
    nextWaveArmatures_.clear();
    nextWaveSpecials_.clear();
    auto* manager = ZBattleManager::instance();
    // During wave 1 of 3 this reads index 1, the second wave. During wave 3 the test is 3 >= 3,
    // and nothing is left to load.
    if (waveNum_ >= static_cast<int>(manager->enemyWaves.size()))
        return;
    const auto wave = ZBattleManager::units(manager->enemyWaves, waveNum_);
    for (size_t place = 0; place < 3; ++place) {
        const ZBattleUnit* unit = place < wave.size() ? wave[place] : nullptr;
        if (!unit) {
            // An empty place adds empty strings so that the entries after it do not move down by
            // one. registerAhead skips an empty string.
            nextWaveArmatures_.emplace_back();
            nextWaveSpecials_.emplace_back();
            continue;
        }
        const auto fields = battle::split(unit->armature, ',');
        if (fields.size() < 2)
            continue;
        nextWaveArmatures_.push_back(unit->armature);
        nextWaveSpecials_.push_back(unit->effectArmatures);
        // The files load while this wave is fought; once loaded they are registered for the next wave.
        loadAhead(fields.front(), kArmature[place]);
        const auto stand = battle::split(ZUtility::armaturePathToStandPath(unit->armature), ',');
        // The stand file is optional: it is requested only if it can be found, so its callback
        // runs only for units that have one.
        if (!stand.empty() && engine::files::find(stand.front()).has_value())
            loadAhead(stand.front(), kStand[place]);
        const auto special = battle::split(unit->effectArmatures, ',');
        if (special.size() >= 2)
            loadAhead(special.front(), kSpecial[place]);
    }
}

// Turns the loader's yes or no into the progress value the update methods expect: 1 when loaded, 0
// when not. registerAhead ignores anything below 1, so a failed load registers nothing.
void ZBattleLayer::loadAhead(const std::string& file, void (ZBattleLayer::*update)(float))
{
    engine::AnimationCache::instance().loadAsync(
        file, {this, [this, update](bool loaded) { (this->*update)(loaded ? 1.0f : 0.0f); }});
}

// Common end of the nine update methods. It parses the spec so that its resources are registered
// before the next wave is bound; the place check covers lists that are shorter than three or were
// cleared in the meantime.
void ZBattleLayer::registerAhead(const std::vector<std::string>& specs, size_t place, float progress, bool stand)
{
    if (progress < 1 || place >= specs.size() || specs[place].empty())
        return;
    const std::string spec = stand ? ZUtility::armaturePathToStandPath(specs[place]) : specs[place];
    // The armature is not shown here, the call is made for the registration it does. The reference
    // holds the object until the frame ends and then lets it go.
    if (auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, 1.0f, engine::kWhite))
        engine::keepUntilFrameEnds(engine::Ref<engine::Object>(armature));
}

void ZBattleLayer::asyncAddArmatureResUpdate1(float progress)
{
    registerAhead(nextWaveArmatures_, 0, progress, false);
}

void ZBattleLayer::asyncAddArmatureResUpdate2(float progress)
{
    registerAhead(nextWaveArmatures_, 1, progress, false);
}

void ZBattleLayer::asyncAddArmatureResUpdate3(float progress)
{
    registerAhead(nextWaveArmatures_, 2, progress, false);
}

// The stand variants read the same list as the plain ones; registerAhead derives the stand path
// from the armature spec.
void ZBattleLayer::asyncAddArmatureResUpdate11(float progress)
{
    registerAhead(nextWaveArmatures_, 0, progress, true);
}

void ZBattleLayer::asyncAddArmatureResUpdate22(float progress)
{
    registerAhead(nextWaveArmatures_, 1, progress, true);
}

void ZBattleLayer::asyncAddArmatureResUpdate33(float progress)
{
    registerAhead(nextWaveArmatures_, 2, progress, true);
}

// These three read the effect specs, whose paths are used as they are.
void ZBattleLayer::asyncAddBiShaArmatureResUpdate1(float progress)
{
    registerAhead(nextWaveSpecials_, 0, progress, false);
}

void ZBattleLayer::asyncAddBiShaArmatureResUpdate2(float progress)
{
    registerAhead(nextWaveSpecials_, 1, progress, false);
}

void ZBattleLayer::asyncAddBiShaArmatureResUpdate3(float progress)
{
    registerAhead(nextWaveSpecials_, 2, progress, false);
}

// --- The first wave.

void ZBattleLayer::playBossTalk()
{
    // Binding comes first, because bindFighter makes each figure visible. The loop after it hides
    // them all again until the dialogue is over.
    resetBattleUnitShowInfo(true);
    for (const auto& figure : roles_)
        figure->setVisible(false);
    ZPlayer& player = *ZPlayerManager::instance()->player;
    // The point is marked as talked on the first visit even if no dialogue can be shown for want
    // of a leader, picture or text. The message to the server goes out only when one is shown.
    const bool talked = player.fbBossIsTalk(pointId_) != 0;
    if (!talked)
        player.setFbBossTalk(pointId_);
    const auto formation = player.getFormationHero(0);
    // The leader is the middle of the first three formation places. A shorter formation or an
    // empty middle place gives null, and the dialogue is skipped.
    const ZHero* leader = formation.size() >= 3 ? formation[1] : nullptr;
    // An empty dialogue text means none, as "0" does.
    const bool hasTalk = !bossTalk_.empty() && bossTalk_ != "0";
    if (!talked && leader && !bossPicture_.empty() && hasTalk) {
        net::send(kBossTalkShownMsg, int32_t{pointId_});
        auto* talk = ZBattleTalkUI::create(leader->talkPicture, bossPicture_, ZUtility::GBKToUTF8(player.name),
                                           ZUtility::GBKToUTF8(bossName_), false, true, bossTalk_,
                                           {this, &ZBattleLayer::playBossTalkEndCallBack});
        talk->setName("battleBossTalk");
        addChild(talk, kTalkZ);
        return;
    }
    playBossTalkEndCallBack();
}

// Goes on with the entry, either as the dialogue's end callback or directly when there was no
// dialogue.
void ZBattleLayer::playBossTalkEndCallBack()
{
    for (const auto& figure : roles_)
        figure->setVisible(true);
    if (autoButton_)
        autoButton_->setVisible(true);
    if (manualButton_)
        manualButton_->setVisible(false);
    // Made once and kept hidden, since the entry of a later team plays it again. If it cannot be
    // made, playHeroEnterArmatureDown goes straight to the first strike.
    if (!startArmature_) {
        startArmature_ =
            ZSpriteManager::instance()->parseAndAddRoleArmatureRes(battle::kStartArmature, 1, engine::kWhite);
        if (startArmature_) {
            ui::place(*startArmature_, ElementId{100076});
            startArmature_->setVisible(false);
            startArmature_->animation().setMovementHandler({this, &ZBattleLayer::startBattleAnimationEvent});
            addChild(startArmature_, kOverlayZ);
        }
    }
    playEntryJumps();
}

// Starts the chain of entry jumps, for the first wave and for each replacement team. All three
// figures are prepared before the first one jumps; then they go in the order 1, 0, 2, each jump's
// callback starting the next, and the last callback plays the start armature.
void ZBattleLayer::playEntryJumps()
{
    for (int pos = 0; pos < 3; ++pos)
        roles_[static_cast<size_t>(pos)]->initJumpArmature();
    roles_[1]->playJumpArmature({this, &ZBattleLayer::playHeroEnterArmatureMiddle});
}

void ZBattleLayer::playHeroEnterArmatureMiddle()
{
    roles_[0]->playJumpArmature({this, &ZBattleLayer::playHeroEnterArmatureUp});
}

void ZBattleLayer::playHeroEnterArmatureUp()
{
    roles_[2]->playJumpArmature({this, &ZBattleLayer::playHeroEnterArmatureDown});
}

void ZBattleLayer::playHeroEnterArmatureDown()
{
    if (!startArmature_) {
        playFirstAnimation();
        return;
    }
    startArmature_->setVisible(true);
    startArmature_->animation().play("start_battle");
}

void ZBattleLayer::startBattleAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                             const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Start)
        return;
    // Hidden, not removed, so that startArmature_ can be used for the next team.
    armature->setVisible(false);
    playFirstAnimation();
}

// --- Between waves.

void ZBattleLayer::battleNumCompleteInterval(float /*dt*/)
{
    // The battle may have ended during the one-second wait.
    if (!ended_)
        ZBattleNumComplete::create(ZBattleNumComplete::KnockOut, this,
                                   {this, &ZBattleLayer::battleChangePlayerCallBack});
}

void ZBattleLayer::battleChangePlayerCallBack(engine::Node* /*node*/)
{
    if (ended_)
        return;
    auto* banner = ZBattlePlayedUI::create({this, &ZBattleLayer::battleChangePlayerCallBack2});
    banner->setBattleName(pointName_, stageName_);
    banner->setRoundNum(waveNum_, static_cast<int>(ZBattleManager::instance()->enemyWaves.size()));
    banner->setName("battleWaveBanner");
    addChild(banner, kBannerZ);
}

// The banner reports its phases through the pointer; only phase 1 brings in the new wave, and a
// null pointer or another phase is ignored. The heroes keep their bindings, because false rebinds
// only the enemies.
void ZBattleLayer::battleChangePlayerCallBack2(engine::Node* /*node*/, int* phase)
{
    if (!phase || *phase != 1 || ended_)
        return;
    resetBattleUnitShowInfo(false);
    if (!roles_[ZBattleUnit::kFriendPos]->battleUnit()) {
        if (friendButton_)
            friendButton_->setIsCanClick(false);
        if (friendGlow_)
            friendGlow_->setVisible(false);
    }
    for (const auto& card : roleInfos_) {
        card->refreshBattleUnitProperty();
        card->hasActed = false;
        card->isSelected = false;
    }
    // Wave 1 does not come this way: it reaches playFirstAnimation through the entry jumps.
    if (waveNum_ == bossWave_)
        bossArmaturePlay();
    else
        playFirstAnimation();
}

void ZBattleLayer::bossArmaturePlay()
{
    ZBattleScreens::playBattleEffect("music/find_boss.mp3");
    bossArmature_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(battle::kBossArmature, 1, engine::kWhite);
    // Without the armature no movement event would ever arrive, so the battle goes on at once.
    // This comes before the buttons are locked, because only bossAnimationEvent unlocks them.
    if (!bossArmature_) {
        playFirstAnimation();
        return;
    }
    ui::place(*bossArmature_, ElementId{100074});
    bossArmature_->setName("battleBossEntrance");
    bossArmature_->animation().setMovementHandler({this, &ZBattleLayer::bossAnimationEvent});
    bossArmature_->animation().play("Find_Boss");
    addChild(bossArmature_, kOverlayZ);
    if (friendButton_)
        friendButton_->setIsCanClick(false);
    if (autoButton_)
        autoButton_->setIsCanClick(false);
    if (manualButton_)
        manualButton_->setIsCanClick(false);
}

void ZBattleLayer::bossAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                      const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Start)
        return;
    // Holds the layer until the handler returns, as the lines after playFirstAnimation still use
    // its members.
    const engine::Ref<ZBattleLayer> keep(this);
    if (friendButton_)
        friendButton_->setIsCanClick(friendCountdown_ < 1 && roles_[ZBattleUnit::kFriendPos]->battleUnit());
    if (autoButton_)
        autoButton_->setIsCanClick(true);
    if (manualButton_)
        manualButton_->setIsCanClick(true);
    playFirstAnimation();
    armature->removeFromParent();
    bossArmature_ = nullptr;
    // The entrance resources are dropped after use; bossArmaturePlay parses them again when
    // needed.
    ZSpriteManager::instance()->removeRoleArmatureRes(battle::kBossArmature, true);
}

// --- First strike.

void ZBattleLayer::playFirstAnimation()
{
    if (ended_)
        return;
    leftFirst_ = zbattle::playerStrikesFirst(cardUnits());
    leftTurn_ = leftFirst_;
    if (!isArena()) {
        startNewRound();
        return;
    }
    firstArmature_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(battle::kFirstArmature, 1, engine::kWhite);
    if (!firstArmature_) {
        // Stands in for the animation's end, so the round and the skip button are still handled.
        // The null armature does no harm, as the handler does not use that argument.
        firstAnimationEvent(nullptr, engine::MovementEvent::Complete, "");
        return;
    }
    ui::place(*firstArmature_, ElementId{100076});
    firstArmature_->setName("battleFirstStrike");
    firstArmature_->animation().setMovementHandler({this, &ZBattleLayer::firstAnimationEvent});
    // The movement names are looked up in the armature's data, so their spelling has to stay as it
    // is there.
    firstArmature_->animation().play(leftFirst_ ? "Frist_left" : "Frist_right");
    addChild(firstArmature_, kOverlayZ);
}

void ZBattleLayer::firstAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                                       const std::string& /*movement*/)
{
    if (event == engine::MovementEvent::Start)
        return;
    const engine::Ref<ZBattleLayer> keep(this);
    if (firstArmature_) {
        firstArmature_->removeFromParent();
        firstArmature_ = nullptr;
    }
    startNewRound();
    if (skipButton_ && !skipButton_->isCanClick()) {
        const auto& player = *ZPlayerManager::instance()->player;
        // The VIP records are read at level + 1: level 0 reads record 1. If the record is missing,
        // only isAdjust_ can unlock the button.
        const ZVipTable* vip =
            ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(player.vipLevel + 1));
        if (isAdjust_ || (vip && vip->battleSkip == 1))
            skipButton_->setIsCanClick(true);
    }
}

// --- Binding.

void ZBattleLayer::bindFighter(ZBattleUnit* unit, int pos)
{
    ZBattleRole* figure = roles_[static_cast<size_t>(pos)];
    // The unit leaving the figure is used here once more, so units of earlier waves and teams must
    // stay alive until their place is bound again.
    if (ZBattleUnit* previous = figure->battleUnit(); previous && previous != unit)
        previous->clearAllSkillBuff();
    if (unit) {
        unit->battleLayer = this;
        unit->pos = pos;
        unit->role = figure;
        unit->roleInfo = pos <= 5 ? roleInfos_[static_cast<size_t>(pos)].get() : nullptr;
        unit->clearAllSkillBuff();
    }
    figure->setBattleUnit(unit);
    figure->setVisible(true);
    if (pos <= 5)
        roleInfos_[static_cast<size_t>(pos)]->setBattleUnit(unit);
}

// Binds the fighters for the current wave. With true it also binds the heroes and the friend, as
// at the start of a battle; with false only the enemies change, and the heroes keep their state
// from the last wave.
void ZBattleLayer::resetBattleUnitShowInfo(bool withSkills)
{
    auto* manager = ZBattleManager::instance();
    if (withSkills) {
        const auto team = ZBattleManager::units(manager->myWaves, teamIndex_);
        for (int pos = 0; pos < 3; ++pos)
            bindFighter(static_cast<size_t>(pos) < team.size() ? team[static_cast<size_t>(pos)] : nullptr, pos);
        ZBattleUnit* friendUnit = manager->friendUnit.get();
        if (friendUnit) {
            // The friend starts each battle with full HP and its starting anger.
            friendUnit->resetData();
            friendUnit->battleLayer = this;
            friendUnit->pos = ZBattleUnit::kFriendPos;
            friendUnit->role = roles_[ZBattleUnit::kFriendPos].get();
        }
        roles_[ZBattleUnit::kFriendPos]->setBattleUnit(friendUnit);
    }
    const auto wave = ZBattleManager::units(manager->enemyWaves, waveNum_ - 1);
    for (int pos = 3; pos < 6; ++pos) {
        const size_t place = static_cast<size_t>(pos - 3);
        // A wave with two units gives null for pos 5, which clears the enemy of the wave before
        // from that place.
        ZBattleUnit* unit = place < wave.size() ? wave[place] : nullptr;
        bindFighter(unit, pos);
        if (unit)
            unit->resetData();
    }
    // Buffs come after all binding, because bindFighter clears them. The call with true is limited
    // to the full reset, so it is not repeated at each wave. The cards are refreshed last, to show
    // the values after the buffs.
    const auto cards = cardUnits();
    if (withSkills)
        zbattle::giveLeaderAndGroupBuffs(cards, true);
    zbattle::giveLeaderAndGroupBuffs(cards, false);
    for (const auto& card : roleInfos_)
        card->refreshBattleUnitProperty();
}

// --- The next team.

void ZBattleLayer::resetLeftNextBattleUnit()
{
    if (ended_)
        return;
    auto* manager = ZBattleManager::instance();
    const int formations = ZPlayerManager::instance()->player->formationCount;
    for (int next = teamIndex_ + 1;; ++next) {
        if (next >= formations || next >= static_cast<int>(manager->myWaves.size())) {
            battleLose();
            return;
        }
        const auto team = ZBattleManager::units(manager->myWaves, next);
        // Only the first three places count, since no others are bound. The minimum keeps the
        // range inside a shorter team.
        const bool anyone = std::any_of(team.begin(), team.begin() + std::min<size_t>(3, team.size()),
                                        [](const ZBattleUnit* u) { return u != nullptr; });
        if (anyone) {
            // Set one below the team found, because the callback raises it again. With teamIndex_
            // 0, team 1 empty and team 2 manned, it becomes 1 here and 2 in the callback.
            teamIndex_ = next - 1;
            setTouchEnabled(false);
            ZBattleNumComplete::create(ZBattleNumComplete::KnockOut, this,
                                       {this, &ZBattleLayer::resetLeftNextBattleUnitCallBack});
            return;
        }
    }
}

void ZBattleLayer::resetLeftNextBattleUnitCallBack(engine::Node* /*node*/)
{
    if (ended_)
        return;
    ++teamIndex_;
    const auto team = ZBattleManager::units(ZBattleManager::instance()->myWaves, teamIndex_);
    for (int pos = 0; pos < 3; ++pos)
        bindFighter(static_cast<size_t>(pos) < team.size() ? team[static_cast<size_t>(pos)] : nullptr, pos);
    playEntryJumps();
}
