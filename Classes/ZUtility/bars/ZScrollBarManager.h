// Makes every value bar of the game from its kind: the pictures, fill direction and class of each kind are here.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "ZUtility/bars/ZScrollBarBase.h"

class ZScrollBarManager : public ZSingleton<ZScrollBarManager> {
public:
    enum EZSBRMScrollType : int {
        TiLi = 0,
        Exp = 1,
        Hp = 2,
        Pow = 3,
        Update = 4,
        Vip = 5,
        Anger = 6,
        Energy = 7,
        BattleWin = 8,
        BattleLoading = 9,
        HeroAdv = 10,
        HeroDetailInfoHeroLevel = 11,
        HeroDetailInfoHeroAdv = 12,
        ArenaScore = 13,
        Explore = 14,
        FBQuickBattelReward = 15,
        WorldBossHp = 16,
        ChallengeHeroHp = 17,
    };
    static constexpr int kKindCount = 18;

    /// A new bar of that kind and size showing `fraction`, released when the frame ends unless it is added somewhere;
    /// null for a kind outside 0..17.
    ZScrollBarBase* createScrollBar(EZSBRMScrollType kind, float fraction, engine::Size size);

    /// The pictures of a kind, for a kind in 0..17.
    static const ZScrollBarLook& lookOf(EZSBRMScrollType kind);
};
