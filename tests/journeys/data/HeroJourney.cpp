// A hero as the server sends it, worked out from the sample pack's rows by hand, and the red dot that soul stones
// from the server bring: the player opens the hero centre, finds Aurel's card without a dot, goes home, and after
// the server's item push finds it with one.
#include "tests/journeys/data/DataJourney.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace datajourney {
namespace {

constexpr localserver::MessageId kItems{6, 2};
constexpr int32_t kAurelSoulStone = 2101;

class HeroJourney : public DataJourney {
protected:
    HeroJourney() : DataJourney(game(true))
    {
        // As the login screen does: a successful game login places the main layer.
        login->onSignedIn = [] { ZMainScene::scene(); };
    }

    // Aurel at level 5, grade 1 and star 1. On the wire each pair is strengthen count first: sword (slot 0) level 1
    // strengthened 3 times, plate (slot 1) level 0 strengthened twice, the leader skill level 1 twice, the anger
    // skill untouched, the passive skill level 1 once. Twelve soul stones of the twenty that star 2 needs.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [](Role& role) {
        auto& aurel = role.heroes.front();
        aurel.level = 5;
        aurel.values = {1, 1, 3, 1, 2, 0, 0, 0, 0, 0, 2, 1, 0, 0, 1, 1};
        role.items.push_back({0, kAurelSoulStone, 12});
        // Past the new-player guide, which would otherwise hold every touch.
        role.profile.guideStep = localserver::kGuideFinished;
    });
    LocalAccount account{server, ann};

    ZHero& aurel() const
    {
        auto* hero = state().getHeroByHeroCode(kAurel);
        if (!hero)
            throw std::logic_error("no Aurel");
        return *hero;
    }

    static ZHeroCenterContainer* centre()
    {
        auto* home = ZMainScene::getMainScene();
        return home ? dynamic_cast<ZHeroCenterContainer*>(home->curShowNode()) : nullptr;
    }

    void tapButton(std::string_view name)
    {
        const engine::Node* button = support::findByName(name);
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        player.tapAt(button->parent()->convertToWorldSpace(button->position()));
    }

    /// Opens the hero centre from the home view's menu, and waits for its rows to slide in.
    void openCentre()
    {
        tapButton("menuHeroes");
        player.wait(1.2);
        ASSERT_NE(centre(), nullptr) << "the hero centre did not open";
    }

    /// Whether Aurel's card in the open hero centre carries the red point.
    static bool aurelCardHasRedPoint()
    {
        const auto* redPoint = engine::FrameCache::instance().peek("piRedInfo.png");
        for (const auto& card : centre()->listPage()->ownedCards()) {
            if (card->heroCode != kAurel)
                continue;
            for (const auto& child : card->children()) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                if (redPoint && sprite && sprite->displayFrame() == redPoint && support::isShown(*sprite))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(HeroJourney, StatsAndPowerFollowTheFormulasAndSoulStonesFromTheServerRaiseTheRedDot)
{
    signIn(account);
    const ZHero& hero = aurel();
    ASSERT_EQ(hero.level, 5);
    ASSERT_EQ(hero.grade, 1);
    ASSERT_EQ(hero.star, 1);

    // The multiplier: 1.15 for the star times 1.1 for the grade, as floats, times 100 and cut: 126. Base plus four
    // levels of growth: HP 37080 + 4 x 2680 = 47800, attack 3440, defence 11750, speed 916; each x 126 / 1000.
    EXPECT_EQ(hero.getSelfHp(), 6022);
    EXPECT_EQ(hero.getSelfAttack(), 433);
    EXPECT_EQ(hero.getSelfDefense(), 1480);
    EXPECT_EQ(hero.getSelfRate(), 115);
    // Grade 1 opens slots 0 and 1. The sword: base 200, one level of 10 steps of 20, then 3 steps of the level-1
    // growth 40: 520 attack. The plate: HP 1000 + 2 x 100, defence 100 + 2 x 10.
    ASSERT_EQ(hero.equips.size(), 2u);
    EXPECT_EQ(hero.getEquipAdd(ZHero::Attack), 520);
    EXPECT_EQ(hero.getEquipAdd(ZHero::Hp), 1200);
    EXPECT_EQ(hero.getEquipAdd(ZHero::Defense), 120);
    EXPECT_EQ(hero.getEquipAdd(ZHero::Crit), 0) << "the sword's crit opens at level 2";
    // The passive skill's buff raises attack in per mille: 60 at level 1 plus 5 x (1 + 1) strengthen, of
    // (433 + 520): 66.
    EXPECT_EQ(hero.getPassiveSkillAdd(ZHero::Attack), 66);
    EXPECT_EQ(hero.getHp(), 7222);
    EXPECT_EQ(hero.getAttack(), 1019);
    EXPECT_EQ(hero.getDefense(), 1600);
    EXPECT_EQ(hero.getRate(), 115);
    EXPECT_EQ(hero.getHitRate(), 200);
    EXPECT_EQ(hero.getDodge(), 600);
    EXPECT_EQ(hero.getCrit(), 800);
    EXPECT_EQ(hero.getToughness(), 1200);

    // Power: 1.1 x 1.08 as floats times 100 (118.80001) times 320 + 4 x 30, over 100: 522. The sword
    // (100 + 10 x 5) x 110% + 3 x 10 = 195, the plate 100 + 2 x 5 = 110. The leader skill 7 steps x 50 + level 1
    // x 50 = 400, the passive 6 x 50 + 50 = 350.
    EXPECT_EQ(hero.combatPower, 522 + 195 + 110 + 400 + 350);
    EXPECT_EQ(state().getFormationCombatPower(0), hero.combatPower);

    // Twelve stones are not enough for the next star, and nothing else can be improved yet: the card has no dot.
    EXPECT_EQ(hero.starStoneNeed, 20);
    EXPECT_EQ(state().getItemNum(kAurelSoulStone), 12);
    EXPECT_EQ(hero.heroCenterShowPonint(), 0);
    player.app().step(2);
    ASSERT_NO_FATAL_FAILURE(openCentre());
    EXPECT_TRUE(player.sees(std::to_string(hero.combatPower))) << "the card shows the power worked out above";
    EXPECT_FALSE(aurelCardHasRedPoint());
    tapButton("heroCentreBack");
    player.wait(1.5);
    ASSERT_EQ(centre(), nullptr) << "the back button did not go home";

    // The server grants eight more and pushes the items: the stack keeps its object and takes the new count.
    const ZItem* stack = state().getItemFromItemCode(kAurelSoulStone).front();
    ASSERT_TRUE(server->changeRole(ann.id, [](Role& role) { role.items.front().count = 20; }));
    ASSERT_TRUE(server->push(ann.id, kItems));
    ASSERT_TRUE(pump.until([] { return state().getItemNum(kAurelSoulStone) == 20; }));
    EXPECT_EQ(state().getItemFromItemCode(kAurelSoulStone).front(), stack);
    EXPECT_EQ(aurel().heroCenterShowPonint(), 1);
    ASSERT_NO_FATAL_FAILURE(openCentre());
    EXPECT_TRUE(aurelCardHasRedPoint()) << "twenty stones make the next star";
    player.shoot("hero-red-dot");
}

}
}
