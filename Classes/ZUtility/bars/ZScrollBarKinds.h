// The eighteen kinds of value bar, one class each, so that a screen can tell them apart.
#pragma once

#include "ZUtility/bars/ZScrollBarBase.h"

/// Stamina on the home view.
class ZTiLiType final : public ZPlainScrollBar {};
/// Experience on the home view.
class ZExpType final : public ZPlainScrollBar {};
/// A fighter's HP in battle.
class ZHpType final : public ZPlainScrollBar {};
/// A fighter's anger in battle.
class ZPowType final : public ZPlainScrollBar {};
/// Download, package update and exploration progress.
class ZUpdateType final : public ZPlainScrollBar {};
/// VIP progress on the recharge list and the VIP page.
class ZVipType final : public ZPlainScrollBar {};
/// An upright anger bar.
class ZAngerType final : public ZPlainScrollBar {};
class ZEnergyType final : public ZPlainScrollBar {};
class ZBattleWinType final : public ZPlainScrollBar {};
/// The battle loading screen.
class ZBattleLoadingType final : public ZPlainScrollBar {};
/// Advancement on the hero list rows.
class ZHeroAdvType final : public ZPlainScrollBar {};
/// The training tab's level.
class ZHeroDetailInfoHeroLevelType final : public ZPlainScrollBar {};
/// The training tab's advancement.
class ZHeroDetailInfoHeroAdvType final : public ZPlainScrollBar {};
/// The arena score grade.
class ZArenaScoreType final : public ZPlainScrollBar {};
/// Exploration map and friend visits.
class ZExploreType final : public ZPlainScrollBar {};
/// Sweep progress.
class ZFBQuickBattelRewardType final : public ZPlainScrollBar {};
/// Hero HP in the formation editor.
class ZChallengeHeroHp final : public ZPlainScrollBar {};

/// The world boss's HP. Its fill picture has broad ends, so the fraction spans only 6.5 % to 93.5 % of it.
class ZWorldBossHp final : public ZScrollBarBase {
public:
    void percentValue(float fraction, bool animate = false, engine::Callback<engine::Node*> done = {}) override;
};
